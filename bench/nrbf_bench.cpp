// Save and load of one playerData record, against Mono's BinaryFormatter doing the
// same work in the same run.
//   save: encode + create/truncate the file + write + close (no fsync: what Mono's
//         File.Create + Serialize + Close does); SaveAtomic adds the game's temp file,
//         fsync, rename and directory fsync.
//   load: open + read + close + decode.
// After the benchmarks, runs `mono NrbfPeer.exe bench N DIR` (NRBF_PEER_EXE, or the
// default build's tests/interop/NrbfPeer.exe) and prints both side by side.
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/services/atomic_file.h"
#include "game/state/playerData.h"

namespace {

// Times encoding, decoding, saving and loading one fixed record, then sets the results beside
// those of a Mono process. The file benchmarks share one temporary directory, made on the first
// call here and removed at the end of main. Recorder stores each result in nanoseconds under its
// benchmark name while still printing the usual console report, and main looks those names up once
// the peer has printed its own four times. The peer must therefore run after the benchmarks and
// before the directory is removed.
std::filesystem::path benchDir() {
    static const std::filesystem::path dir = [] {
        std::string tmpl = (std::filesystem::temp_directory_path() / "nrbf-bench-XXXXXX").string();
        // mkdtemp overwrites the X's in place, hence the writable string; the path returned below
        // is the directory really created.
        if (!::mkdtemp(tmpl.data())) std::abort();
        return std::filesystem::path(tmpl);
    }();
    return dir;
}

// BM_Load checks for this coin value after decoding, so the two must change together.
game::playerData sample() {
    game::playerData d;
    d.coin = 1234;
    d.IsUnlockNova = true;
    d.X100 = true;
    return d;
}

// A short write counts as failure and aborts the run, since a truncated file would make the
// timings meaningless.
void writePlain(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        std::abort();
    ::close(fd);
}

void BM_Encode(benchmark::State& state) {
    auto d = sample();
    for (auto _ : state) {
        auto bytes = game::encodePlayerData(d);
        // Keeps the compiler from dropping an encode whose result is not otherwise used.
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_Encode);

void BM_Decode(benchmark::State& state) {
    auto bytes = *game::encodePlayerData(sample());
    for (auto _ : state) {
        auto d = game::decodePlayerData(bytes);
        if (!d.ok()) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_Decode);

void BM_Save(benchmark::State& state) {
    auto d = sample();
    auto file = benchDir() / "player.fun";
    for (auto _ : state) {
        // Encoding stays inside the loop because the Mono save figure covers it too.
        auto bytes = game::encodePlayerData(d);
        writePlain(file, *bytes);
    }
}
BENCHMARK(BM_Save);

void BM_SaveAtomic(benchmark::State& state) {
    auto d = sample();
    auto file = benchDir() / "player.fun";
    for (auto _ : state) {
        auto bytes = game::encodePlayerData(d);
        // A true result means an error here, as with readFileBounded below.
        if (engine::writeFileAtomic(file, *bytes)) state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_SaveAtomic)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    auto file = benchDir() / "player.fun";
    // Writes its own input, so the benchmark also works when a filter leaves BM_Save out.
    writePlain(file, *game::encodePlayerData(sample()));
    // Declared outside the loop so that one vector serves all the reads, each capped at 1 MiB.
    std::vector<std::uint8_t> bytes;
    for (auto _ : state) {
        if (engine::readFileBounded(file, 1 << 20, bytes)) state.SkipWithError("read failed");
        auto d = game::decodePlayerData(bytes);
        if (!d.ok() || d->coin != 1234) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_Load);

// Keeps each benchmark's real time per iteration in ns, for the comparison.
class Recorder : public benchmark::ConsoleReporter {
public:
    // The adjusted time comes in the run's own unit, so 250 from a microsecond benchmark is stored
    // as 250,000 ns. Failed runs are left out of the map, and a later run of the same name
    // replaces the earlier one.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& r : runs)
            if (!r.error_occurred) {
                double ns = r.GetAdjustedRealTime();
                if (r.time_unit == benchmark::kMicrosecond) ns *= 1e3;
                if (r.time_unit == benchmark::kMillisecond) ns *= 1e6;
                times[r.benchmark_name()] = ns;
            }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

std::string peerPath() {
    // The environment variable wins even if its path does not exist; main checks that.
    if (const char* p = std::getenv("NRBF_PEER_EXE")) return p;
    return std::string(GAME_ASSETS_DIR) + "/../build/default/tests/interop/NrbfPeer.exe";
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);

    std::string peer = peerPath();
    if (!std::filesystem::exists(peer)) {
        std::printf("\nMono comparison skipped: %s not found (set NRBF_PEER_EXE)\n", peer.c_str());
    } else {
        std::string cmd = "mono '" + peer + "' bench 20000 '" + benchDir().string() + "'";
        FILE* p = ::popen(cmd.c_str(), "r");
        char line[512] = {0};
        double save = 0, load = 0, encode = 0, decode = 0;
        // Only the first line of output is read, and all four numbers must parse; otherwise the
        // comparison is reported as failed.
        if (p && std::fgets(line, sizeof line, p) &&
            std::sscanf(line, "save_ns=%lf load_ns=%lf encode_ns=%lf decode_ns=%lf", &save, &load,
                        &encode, &decode) == 4) {
            auto row = [&](const char* what, double mono, const char* ours) {
                // A benchmark that was filtered out or failed has no entry and shows as 0 with a
                // ratio of 0.0x, which avoids a division by zero. With 90,000 ns for Mono and
                // 30,000 here the row shows 3.0x.
                double o = recorder.times.count(ours) ? recorder.times[ours] : 0;
                std::printf("%-28s mono %10.0f ns   ours %9.0f ns   %6.1fx\n", what, mono, o,
                            o > 0 ? mono / o : 0.0);
            };
            std::printf("\nSame work, same run (Mono BinaryFormatter vs ours):\n");
            row("save (encode + write file)", save, "BM_Save");
            row("load (read file + decode)", load, "BM_Load");
            row("encode only", encode, "BM_Encode");
            row("decode only", decode, "BM_Decode");
        } else {
            std::printf("\nMono comparison failed: %s\n", cmd.c_str());
        }
        // Waits for the peer to exit, so it is done with the directory before that is deleted.
        if (p) ::pclose(p);
    }
    std::error_code ec;
    // The error_code overload does not throw on a file system error, so a failed clean-up leaves
    // the exit status at 0.
    std::filesystem::remove_all(benchDir(), ec);
    benchmark::Shutdown();
    return 0;
}
