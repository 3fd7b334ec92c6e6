// A stage in play allocates only for what it spawns and for the routines it starts:
// the heaviest colosseum, fought with its demo's input, counted on the game thread.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "support/alloc_counter.h"
#include "support/shipped_scene.h"

namespace {

class SteadyFrames : public testsupport::ShippedScene {};

TEST_F(SteadyFrames, AStageInPlayAllocatesOnlyForItsSpawnsAndRoutines) {
    load("Colosseum18");
    world->countSpawnAllocationsWith(&testsupport::allocations);
    // As the game runs: lines go to the console and are not kept.
    engine::Log::keepLines(false);
    struct KeepLinesAgain {
        ~KeepLinesAgain() { engine::Log::keepLines(true); }
    } keepLinesAgain;
    script = std::make_unique<engine::InputScript>(
        engine::InputScript::load(std::string(GAME_ASSETS_DIR) + "/demos/Colosseum18.txt"));
    frames(60);  // a scene's first second may allocate

    const engine::World::SpawnCounts spawnsBefore = world->spawnCounts();
    const uint64_t routinesBefore = engine::Routine::framesMade();
    const uint64_t before = testsupport::allocations();
    frames(600);
    const uint64_t allocations = testsupport::allocations() - before;
    const engine::World::SpawnCounts& spawnsAfter = world->spawnCounts();

    const uint64_t spawns = spawnsAfter.spawns - spawnsBefore.spawns;
    const uint64_t spawnAllocations = spawnsAfter.allocations - spawnsBefore.allocations;
    const uint64_t otherRoutines = (engine::Routine::framesMade() - routinesBefore) -
                                   (spawnsAfter.routineFrames - spawnsBefore.routineFrames);
    ASSERT_GT(spawns, 50u);  // shots, walkers, gunners and their effects came and went
    EXPECT_EQ(allocations - spawnAllocations - otherRoutines, 0u)
        << allocations << " allocations, " << spawnAllocations << " of them by " << spawns
        << " spawns, " << otherRoutines << " routines started outside spawns";
    // A spawn copies its template's prepared objects: about a dozen allocations for a
    // shot or an enemy, where building them from the template's file again took twice that.
    EXPECT_LE(spawnAllocations, 16 * spawns) << spawnAllocations << " by " << spawns << " spawns";
}

}  // namespace
