#pragma once
// Runs an executable with arguments (no shell) and collects its exit code, standard
// output and standard error. Standard input gets `input`.
#include <string>
#include <vector>

namespace testsupport {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input = {});

}  // namespace testsupport
