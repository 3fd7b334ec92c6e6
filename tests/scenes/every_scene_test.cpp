// Every scene of the build list runs headless for a few seconds without an error
// line. Under the sanitizer build this also shows the scenes free of memory faults.
#include <sstream>

#include <gtest/gtest.h>

#include "support/build_list.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

class EveryScene : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryScene, RunsThreeSecondsHeadlessWithoutErrors) {
    testsupport::TempDir data;  // a save folder of its own: no other run's save file
    auto r =
        testsupport::runProcess(GAME_BINARY, {"--headless", "--scene", GetParam(), "--seconds", "3",
                                              "--seed", "1", "--data-dir", data.path().string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // A fresh data directory has no save yet: that one line is expected, and the plain
    // line the sandbox writes on purpose; nothing else.
    std::istringstream lines(r.err);
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(line.starts_with("not found save") ||
                    line == "Sandbox: one second of game time")
            << line;
}

INSTANTIATE_TEST_SUITE_P(BuildList, EveryScene, ::testing::ValuesIn(testsupport::buildList()),
                         [](const auto& info) { return info.param; });

}  // namespace
