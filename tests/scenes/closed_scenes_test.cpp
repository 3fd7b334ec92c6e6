// No scene of the build list lets a character out of its playable space: walls,
// floors and ceilings close it all round, so nothing (a pad launch, a wall climb, a
// dash) can carry the character out of the stage or into an endless fall.
#include <algorithm>
#include <fstream>
#include <optional>
#include <queue>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/core/project.h"
#include "engine/physics/area.h"
#include "engine/physics/physics.h"
#include "support/game_fixture.h"

namespace {

using engine::Bounds;
using engine::Vec2;

std::vector<std::string> buildList() {
    std::ifstream in(std::string(GAME_ASSETS_DIR) + "/project.json");
    return nlohmann::json::parse(in, nullptr, true, true)
        .at("scenes")
        .get<std::vector<std::string>>();
}

Bounds unite(const Bounds& a, const Bounds& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

class ClosedScenes : public testsupport::GameFixture,
                     public ::testing::WithParamInterface<std::string> {
protected:
    static constexpr float kCell = 0.25f;

    // The box around the solid areas of one character's own object.
    static std::optional<Bounds> bodyBounds(const engine::GameObject& o) {
        std::optional<Bounds> b;
        for (const auto& c : o.components())
            if (auto* a = dynamic_cast<const engine::Area*>(c.get()); a && !a->isTrigger())
                b = b ? unite(*b, a->bounds()) : a->bounds();
        return b;
    }

    // From `start`, every place a box of `size` can reach in small steps without
    // overlapping the terrain; the first one outside `terrain`, if any.
    std::optional<Vec2> wayOut(Vec2 start, Vec2 size, const Bounds& terrain, uint32_t mask) {
        std::set<std::pair<int, int>> seen;
        std::queue<std::pair<int, int>> open;
        open.push({0, 0});
        seen.insert({0, 0});
        while (!open.empty()) {
            auto [i, j] = open.front();
            open.pop();
            const Vec2 p{start.x + i * kCell, start.y + j * kCell};
            if (p.x < terrain.min.x || p.x > terrain.max.x || p.y < terrain.min.y ||
                p.y > terrain.max.y)
                return p;
            for (auto [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                std::pair next{i + di, j + dj};
                if (seen.count(next)) continue;
                seen.insert(next);
                const Vec2 q{start.x + next.first * kCell, start.y + next.second * kCell};
                if (!world->physics().overlapBox(q, size, 0, mask)) open.push(next);
            }
        }
        return std::nullopt;
    }
};

TEST_P(ClosedScenes, NoCharacterCanLeaveThePlayableSpace) {
    makeShippedWorld();
    ASSERT_TRUE(world->loadSceneNow(GetParam())) << world->lastError();
    frames(1);  // the areas are in the physics world

    const uint32_t ground = world->project().layerMask({"Ground"});
    std::optional<Bounds> terrain;
    for (const auto& o : world->objects())
        if (o->activeInHierarchy() && (ground >> o->layer & 1u))
            if (auto b = bodyBounds(*o)) terrain = terrain ? unite(*terrain, *b) : *b;

    int characters = 0;
    for (const auto& o : world->objects()) {
        if (!o->activeInHierarchy() || o->tag != "Player") continue;
        auto body = bodyBounds(*o);
        if (!body) continue;
        ++characters;
        ASSERT_TRUE(terrain) << "characters and no terrain";
        // A little smaller than the body, so that standing on the floor counts as free.
        const Vec2 size = body->size() - Vec2{0.1f, 0.1f};
        auto out = wayOut(body->center(), size, *terrain, ground);
        EXPECT_FALSE(out) << o->path() << " gets out of the stage at (" << out->x << ", " << out->y
                          << ")";
    }
    if (characters == 0) GTEST_SKIP() << "no character in " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(BuildList, ClosedScenes, ::testing::ValuesIn(buildList()),
                         [](const auto& info) { return info.param; });

}  // namespace
