#pragma once
// Sends enemies in waves from its spawn points, with a pause before each wave, and
// starts again from the first wave after the last. It cycles COUNTING (the pause)
// -> SPAWNING (the wave routine is sending enemies, 1 / rate seconds apart) ->
// WAITING (all sent; the next step completes the wave) -> COUNTING. It does not wait
// for the enemies to die. Without spawn points or waves a due wave sends nothing:
// the spawner says so once and holds.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/handle.h"
#include "engine/gfx/enum_field.h"

namespace game {

class WaveSpawner : public engine::Component {
public:
    enum class SpawnState { SPAWNING = 0, WAITING = 1, COUNTING = 2 };

    struct Wave {
        std::string name;  // for the log
        engine::TemplateRef enemy;
        int count = 0;   // enemies in the wave
        float rate = 0;  // enemies per second
    };

    std::vector<Wave> waves;
    int nextWave = 0;  // index of the wave to send next
    std::vector<engine::Ref<engine::GameObject>> spawnPoints;
    float timeBetweenWaves = 5;  // seconds
    float waveCountdown = 0;     // seconds left in the pause
    SpawnState state = SpawnState::COUNTING;

    // For a screen display: the next wave counted from 1, the pause left, the state.
    int NextWave() const { return nextWave + 1; }
    float WaveCountdown() const { return waveCountdown; }
    SpawnState State() const { return state; }

    void onStart() override;
    void onFixedStep() override;

private:
    void waveCompleted();
    engine::Routine SpawnWave(Wave wave);
    void SpawnEnemy(const engine::TemplateRef& enemy);

    bool holdReported_ = false;
};

}  // namespace game

namespace engine {

template <>
struct EnumNames<game::WaveSpawner::SpawnState> {
    using S = game::WaveSpawner::SpawnState;
    static constexpr std::array<std::pair<S, std::string_view>, 3> values{
        {{S::SPAWNING, "SPAWNING"}, {S::WAITING, "WAITING"}, {S::COUNTING, "COUNTING"}}};
};

// {"name": "Wave 1", "enemy": "#Walker", "count": 3, "rate": 2} in files.
template <>
struct FieldCodec<game::WaveSpawner::Wave> {
    static void load(const nlohmann::json& j, game::WaveSpawner::Wave& v, LoadContext& ctx);
    static nlohmann::json dump(const game::WaveSpawner::Wave& v);
};

}  // namespace engine
