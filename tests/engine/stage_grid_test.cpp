// Stage layouts drawn as character grids: which rectangles the terrain merges into,
// the objects a grid expands to, how open faces are dressed, and the one line a bad
// cell gets.
#include "engine/core/stage_grid.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gfx/sprite_renderer.h"
#include "engine/physics/box_area.h"
#include "support/world_fixture.h"

namespace {

using engine::CellRect;

// Each test calls load() to turn a few rows of text into a fresh world, then reads the result back
// with areas() for the terrain or dressing() for the pieces hung on one block.
class StageGrid : public testsupport::WorldFixture {
protected:
    StageGrid() {
        writeTemplate("Block", R"({"name": "Block", "tag": "Ground", "components": [
            {"type": "BoxArea"}, {"type": "SpriteRenderer", "color": "7A5230"}]})");
        // The template is called Block_Top but the object in it is just Top, and that object name
        // is what dressing() prints. Stone gets no such pieces here, so only Block has templates
        // to be dressed with.
        for (const char* piece : {"Top", "Side", "Corner"})
            writeTemplate(std::string("Block_") + piece,
                          std::string(R"({"name": ")") + piece +
                              R"(", "components": [{"type": "SpriteRenderer"}]})");
        writeTemplate("Stone", R"({"name": "Stone", "components": [
            {"type": "BoxArea"}, {"type": "SpriteRenderer"}]})");
        writeTemplate("Coin", R"({"name": "Coin", "components": [{"type": "SpriteRenderer"}]})");
    }
    // A scene of one grid with the legend '#' Block, 's' Stone, 'c' Coin (named "Coin").
    bool load(const std::vector<std::string>& rows, const std::string& legend = "") {
        // The extra legend is pasted in as text before the closing brace, so it has to begin with
        // a comma. With the origin at (0, 0) a cell is one unit wide and the bottom row lies
        // between y 0 and 1.
        nlohmann::json scene = {{"grid",
                                 {{"origin", {0, 0}},
                                  {"legend", nlohmann::json::parse(R"({"#": {"terrain": "Block"},
                  "s": {"terrain": "Stone"}, "c": {"template": "Coin", "name": "Coin"})" +
                                                                   legend + "}")},
                                  {"rows", rows}}}};
        // A new world for each load lets a test load one grid after another without counting
        // objects of the last one.
        makeWorld();
        return world->loadSceneText(scene.dump());
    }
    struct Area {
        engine::Vec2 centre, size;
    };
    std::vector<Area> areas() {
        std::vector<Area> out;
        for (const auto& o : world->objects())
            if (auto* a = o->getComponent<engine::BoxArea>()) {
                auto p = o->transform.position();
                out.push_back({{p.x, p.y}, a->size()});
            }
        return out;
    }
    // Pieces of dressing under an object: (name, centre relative to it, drawn size).
    std::vector<std::string> dressing(const char* path) {
        std::vector<std::string> out;
        engine::GameObject& block = object(path);
        // The pieces come out in the order the world lists them, so the expected vectors fix that
        // order as well: top, sides from left to right, then corners.
        for (const auto& o : world->objects())
            if (o->parent() == &block) {
                auto p = o->transform.position() - block.transform.position();
                auto s = o->getComponent<engine::SpriteRenderer>()->size;
                char buf[96];
                std::snprintf(buf, sizeof buf, "%s %.2f,%.2f %.2fx%.2f", o->name.c_str(), p.x, p.y,
                              s.x, s.y);
                out.emplace_back(buf);
            }
        return out;
    }
};

// Each row is cut into runs, then runs directly below one another join if they start and end at
// the same columns. In "..##", "..##", "####" the first two runs join into a 2x2, while the third
// is wider and stays a 4x1 of its own. Rows may differ in length or be empty.
TEST(MergeCells, RunsAlongRowsThenStackedRunsOfTheSameColumns) {
    struct Case {
        std::vector<std::string> rows;
        std::vector<CellRect> rects;  // {col, row, width, height}, row 0 on top
    } cases[] = {
        {{"####"}, {{0, 0, 4, 1}}},
        {{"###", "###", "###"}, {{0, 0, 3, 3}}},
        {{"#.##"}, {{0, 0, 1, 1}, {2, 0, 2, 1}}},
        {{"#..", "###"}, {{0, 0, 1, 1}, {0, 1, 3, 1}}},
        {{"..##", "..##", "####"}, {{2, 0, 2, 2}, {0, 2, 4, 1}}},
        {{"##", "..", "##"}, {{0, 0, 2, 1}, {0, 2, 2, 1}}},
        {{"#", "#c", "#"}, {{0, 0, 1, 3}}},  // another character beside it breaks nothing
        {{"...", ""}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.rows));
        auto got = engine::mergeCells(c.rows, '#');
        // Sorted by row, then column, to match the table, so the order in which mergeCells returns
        // its rectangles does not matter.
        std::sort(got.begin(), got.end(), [](const CellRect& a, const CellRect& b) {
            return std::tie(a.row, a.col) < std::tie(b.row, b.col);
        });
        EXPECT_EQ(got, c.rects);
    }
}

// Rows count down from the top but world y goes up, so the row index is flipped. In the three-row
// grid row 0 has its centre at y 2.5, and the two full rows below merge into a 6x2 area centred at
// (3, 1).
TEST_F(StageGrid, TerrainBecomesOneAreaPerRectangleInWorldUnits) {
    struct Case {
        std::vector<std::string> rows;
        std::vector<Area> areas;  // centre, size; the grid's bottom-left corner at (0, 0)
    } cases[] = {
        {{"######"}, {{{3, 0.5f}, {6, 1}}}},
        {{"#....#", "######", "######"},
         {{{0.5f, 2.5f}, {1, 1}}, {{5.5f, 2.5f}, {1, 1}}, {{3, 1}, {6, 2}}}},
        {{"##ss"}, {{{1, 0.5f}, {2, 1}}, {{3, 0.5f}, {2, 1}}}},  // one look each
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.rows));
        ASSERT_TRUE(load(c.rows)) << world->lastError();
        auto got = areas();
        // With the counts equal and the wanted areas all different, finding each one also proves
        // there is no extra area.
        ASSERT_EQ(got.size(), c.areas.size());
        for (const Area& want : c.areas) {
            bool found = false;
            // Equality without a tolerance works because the expected values are whole or half
            // units, which a float holds exactly.
            for (const Area& a : got)
                found |= a.centre.x == want.centre.x && a.centre.y == want.centre.y &&
                         a.size.x == want.size.x && a.size.y == want.size.y;
            EXPECT_TRUE(found) << want.centre.x << "," << want.centre.y << " " << want.size.x << "x"
                               << want.size.y;
        }
        // The sprite has to be stretched along with the area, or a merged block would be drawn at
        // another size than it collides at.
        for (const auto& o : world->objects()) {
            if (o->getComponent<engine::BoxArea>()) {
                EXPECT_EQ(o->getComponent<engine::SpriteRenderer>()->size,
                          o->getComponent<engine::BoxArea>()->size());
            }
        }
    }
}

TEST_F(StageGrid, OpenFacesGetTopsSidesAndCornersAndFacesAgainstTerrainNone) {
    // A 3x2 block standing on a row of stone, with a stone pillar on its right: its top
    // is open, its left side too, its right side is against stone, and the bottom is
    // never dressed.
    ASSERT_TRUE(load({"...s", "###s", "###s", "ssss"})) << world->lastError();
    // Pieces lie inside the block, flush with its edges. Those are 1.5 and 1 from the centre, so
    // the 0.25 high top strip is centred near 0.88, the 0.12 wide side strip near 1.44, and the
    // 0.32 corner at 1.34 and 0.84. A corner needs both its top and its side open, hence none on
    // the right.
    EXPECT_EQ(dressing("Block0"),
              (std::vector<std::string>{"Top 0.00,0.88 3.00x0.25", "Side -1.44,0.00 0.12x2.00",
                                        "Corner -1.34,0.84 0.32x0.32"}));
    // A step: the upper cell is open on top and on both sides.
    ASSERT_TRUE(load({"#..", "###"})) << world->lastError();
    // The step touches the upper and left borders of the grid and still gets pieces there, so the
    // space outside the grid counts as open.
    EXPECT_EQ(dressing("Block0"),
              (std::vector<std::string>{"Top 0.00,0.38 1.00x0.25", "Side -0.44,0.00 0.12x1.00",
                                        "Side 0.44,0.00 0.12x1.00", "Corner -0.34,0.34 0.32x0.32",
                                        "Corner 0.34,0.34 0.32x0.32"}));
    // Below it, the lower run: open on both ends, its top open right of the step only.
    EXPECT_EQ(dressing("Block1"),
              (std::vector<std::string>{"Top 0.50,0.38 2.00x0.25", "Side -1.44,0.00 0.12x1.00",
                                        "Side 1.44,0.00 0.12x1.00", "Corner 1.34,0.34 0.32x0.32"}));
}

// A thing stands at the centre of its cell plus the entry's offset: the w is at (4.5, 2.5), raised
// by 0.25 to 2.75. The three coins share a name and are numbered from 0, along a row and then
// down; Walker, used once, keeps its name bare.
TEST_F(StageGrid, ThingsStandAtTheirCellsNamedInReadingOrder) {
    ASSERT_TRUE(load({"c.c.w", "..c..", "#####"},
                     R"(, "w": {"template": "Coin", "name": "Walker", "offset": [0, 0.25],
                           "shown": false})"))
        << world->lastError();
    struct Want {
        const char* name;
        float x, y;
    } want[] = {{"Coin0", 0.5f, 2.5f},
                {"Coin1", 2.5f, 2.5f},
                {"Coin2", 2.5f, 1.5f},
                {"Walker", 4.5f, 2.75f}};
    for (const Want& w : want) {
        SCOPED_TRACE(w.name);
        const engine::GameObject* o = nullptr;
        // The full list is searched because world->find passes over objects that are not shown, as
        // the last check of this test expects.
        for (const auto& obj : world->objects())
            if (obj->name == w.name) o = obj.get();
        ASSERT_TRUE(o);
        EXPECT_FLOAT_EQ(o->transform.position().x, w.x);
        EXPECT_FLOAT_EQ(o->transform.position().y, w.y);
    }
    EXPECT_FALSE(world->find("Walker")) << "the entry's shown: false";
}

// The index in grid.rows[1] counts from 0, the row and column in brackets from 1: the x at index 2
// of the second row is row 2, column 3. A fault in the legend itself names the key instead, and is
// reported even when no cell uses it, as with q.
TEST_F(StageGrid, ABadCellIsOneLineWithTheFileTheRowAndTheColumn) {
    struct Case {
        std::vector<std::string> rows;
        std::string legend, error;
    } cases[] = {
        {{"....", "##x#"},
         "",
         "inline scene: grid.rows[1] (row 2, column 3): 'x' is not in the legend"},
        {{"..b.", "####"},
         R"(, "b": {"template": "Bok"})",
         "inline scene: grid.rows[0] (row 1, column 3): 'b' names no template \"Bok\""},
        {{"#g"},
         R"(, "g": {"terrain": "Gras"})",
         "inline scene: grid.rows[0] (row 1, column 2): 'g' names no template \"Gras\""},
        {{"#"},
         R"(, "q": {"template": "Coin", "sped": 1})",
         "inline scene: grid.legend.q: unknown key \"sped\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_FALSE(load(c.rows, c.legend));
        EXPECT_EQ(world->lastError(), c.error);
    }
}

}  // namespace
