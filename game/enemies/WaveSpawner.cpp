/*
 * Turns waves into JSON and back, and runs the cycle that sends them. onFixedStep owns the pause
 * and the choice of wave and starts one SpawnWave routine when a wave is due. The routine answers
 * only through `state`: when it sets WAITING, the next step calls waveCompleted, which refills the
 * pause and moves `nextWave` on. Wave number and countdown are therefore changed by the step,
 * never by the routine.
 */
#include "game/enemies/WaveSpawner.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"

namespace engine {

// Keys may come in any order, and a key that is absent leaves its member as it was in `v`.
void FieldCodec<game::WaveSpawner::Wave>::load(const nlohmann::json& j, game::WaveSpawner::Wave& v,
                                               LoadContext& ctx) {
    if (!j.is_object()) ctx.fail("expected a wave object, got " + describeJson(j));
    const std::string base = ctx.where;
    for (const auto& [key, value] : j.items()) {
        // The path starts again from `base` for each key; appending alone would turn the second
        // key into something like ".name.enemy".
        ctx.where = base;
        ctx.where += '.';
        ctx.where += key;
        if (key == "name")
            FieldCodec<std::string>::load(value, v.name, ctx);
        else if (key == "enemy")
            FieldCodec<TemplateRef>::load(value, v.enemy, ctx);
        else if (key == "count")
            FieldCodec<int>::load(value, v.count, ctx);
        else if (key == "rate")
            FieldCodec<float>::load(value, v.rate, ctx);
        else
            ctx.fail("a wave has no field \"" + key + "\" (name, enemy, count, rate)");
    }
    // Messages from here on, the caller's included, must point at the wave and not at the last key
    // read.
    ctx.where = base;
    // The routine waits 1 / rate seconds after each enemy: without a rate it would
    // never finish the wave.
    if (v.count > 0 && !(v.rate > 0)) ctx.fail("a wave with enemies needs a rate above 0");
}

nlohmann::json FieldCodec<game::WaveSpawner::Wave>::dump(const game::WaveSpawner::Wave& v) {
    return {{"name", v.name},
            {"enemy", FieldCodec<TemplateRef>::dump(v.enemy)},
            {"count", v.count},
            {"rate", v.rate}};
}

}  // namespace engine

namespace game {

void WaveSpawner::onStart() {
    if (spawnPoints.empty()) engine::Log::error("No spawn points referenced.");
    waveCountdown = timeBetweenWaves;
}

// The pause is used up first, and the step that takes it to zero or below still returns, so the
// wave starts on the following step.
void WaveSpawner::onFixedStep() {
    // This comes before the countdown test so that the refilled pause holds back the next wave in
    // this same step.
    if (state == SpawnState::WAITING) waveCompleted();
    if (waveCountdown > 0) {
        waveCountdown -= world().time().dt();
        return;
    }
    // The countdown stays at or below zero while a wave is being sent, so without this test each
    // step would start another routine.
    if (state == SpawnState::SPAWNING) return;
    if (waves.empty() || spawnPoints.empty()) {
        // The missing spawn points were reported at the start.
        if (!holdReported_ && waves.empty())
            engine::Log::error("WaveSpawner on \"" + gameObject().path() +
                               "\": a wave is due but there are no waves to send");
        holdReported_ = true;
        return;
    }
    // `nextWave` is a public, registered field and may hold an index outside the list; such a
    // value falls back to the first wave.
    if (nextWave < 0 || nextWave >= static_cast<int>(waves.size())) nextWave = 0;
    startRoutine(SpawnWave(waves[nextWave]));
}

void WaveSpawner::waveCompleted() {
    engine::Log::info("Wave Completed!");
    waveCountdown = timeBetweenWaves;
    state = SpawnState::COUNTING;
    // With 3 waves, index 1 gives 2 > 2, false, and moves on to 2; index 2 gives 3 > 2 and wraps
    // to 0. The cast keeps the subtraction signed, so an empty list gives -1 and not a huge
    // number.
    if (nextWave + 1 > static_cast<int>(waves.size()) - 1) {
        nextWave = 0;
        engine::Log::info("ALL WAVES COMPLETE! Looping...");
    } else {
        ++nextWave;
    }
}

// The wave is taken by value because the routine outlives the call: its own copy stays valid
// across each co_await even if `waves` changes.
engine::Routine WaveSpawner::SpawnWave(Wave wave) {
    engine::Log::info({"Spawning Wave: ", wave.name});
    state = SpawnState::SPAWNING;
    for (int i = 0; i < wave.count; ++i) {
        SpawnEnemy(wave.enemy);
        // The wait follows the last enemy too: count 3 at rate 2 sends at about 0, 0.5 and 1 s and
        // reaches WAITING at about 1.5 s. A count of 0 never gets to this division.
        co_await engine::waitSeconds(1 / wave.rate);
    }
    state = SpawnState::WAITING;
}

void WaveSpawner::SpawnEnemy(const engine::TemplateRef& enemy) {
    engine::Log::info({"Spawning Enemy: ", enemy.name});
    // Needs at least one spawn point; onFixedStep checks that before it starts the routine.
    const int n = static_cast<int>(spawnPoints.size());
    engine::GameObject* point = spawnPoints[engine::Random::range(0, n - 1)].get();
    // A point that is gone or a wave without a template skips this enemy only; the routine still
    // counts it and waits its turn.
    if (!point || !enemy) return;
    world().spawn(enemy.name, point->transform.position(), point->transform.rotation());
}

}  // namespace game
