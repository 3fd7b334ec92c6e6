#pragma once
// Runs an executable with arguments (no shell) and collects its exit code, standard
// output and standard error. Standard input gets `input`. The program inherits this
// process's environment with `environment` applied: "NAME=VALUE" sets a variable,
// a bare "NAME" removes it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace testsupport {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input = {},
                         const std::vector<std::string>& environment = {});

// How a bad argument or file must end a run: exit code 2 and one line on standard
// error that contains `says`.
::testing::AssertionResult refusedWithOneLine(const ProcessResult& r, const std::string& says);

}  // namespace testsupport
