/*
 * Runs a child program through three pipes wired to its standard streams, moving the data in a
 * single poll loop. The loop lasts until both outputs reach end of file and the input is delivered
 * or refused; only then is the child reaped and its wait status turned into an exit code.
 * refusedWithOneLine judges such a result afterwards and runs nothing itself.
 */
#include "support/run_process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& input, const std::vector<std::string>& environment) {
    ProcessResult result;
    int in[2], out[2], err[2];
    if (pipe(in) || pipe(out) || pipe(err)) return result;
    // A child may exit without reading its input. Writing to it then fails with an error the loop
    // handles, where the default SIGPIPE would kill the test process.
    std::signal(SIGPIPE, SIG_IGN);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        // Were the child to keep its copy of in[1], its own standard input would never reach end
        // of file.
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
        for (const std::string& change : environment) {
            const size_t eq = change.find('=');
            if (eq == std::string::npos)
                unsetenv(change.c_str());
            else
                setenv(change.substr(0, eq).c_str(), change.c_str() + eq + 1, 1);
        }
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    // The parent's copies of the write ends must go too, or its reads would never see end of file.
    close(in[0]);
    close(out[1]);
    close(err[1]);
    size_t written = 0;
    if (input.empty()) {
        close(in[1]);
        // poll skips a negative descriptor, so -1 marks a stream as done here and in the loop.
        in[1] = -1;
    }
    pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {in[1], POLLOUT, 0}};
    int open = 2;
    while (open > 0 || fds[2].fd >= 0) {
        if (poll(fds, 3, -1) < 0 && errno != EINTR) break;
        for (int i = 0; i < 2; ++i) {
            // A closed pipe with nothing left in it can report POLLHUP alone; the read then
            // returns 0 and retires the stream.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buf[4096];
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n <= 0) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            } else {
                (i == 0 ? result.out : result.err).append(buf, static_cast<size_t>(n));
            }
        }
        if (fds[2].fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            ssize_t n = write(fds[2].fd, input.data() + written, input.size() - written);
            if (n > 0) written += static_cast<size_t>(n);
            if (n <= 0 || written == input.size()) {
                close(fds[2].fd);
                fds[2].fd = -1;
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // Death by a signal is told apart from a normal exit: SIGKILL, 9, gives 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

::testing::AssertionResult refusedWithOneLine(const ProcessResult& r, const std::string& says) {
    if (r.exitCode != 2)
        return ::testing::AssertionFailure() << "exit code " << r.exitCode << ", not 2: " << r.err;
    if (r.err.find(says) == std::string::npos)
        return ::testing::AssertionFailure() << "no \"" << says << "\" in: " << r.err;
    // Counts newlines, so a message without its final newline fails just as two lines do.
    if (std::count(r.err.begin(), r.err.end(), '\n') != 1)
        return ::testing::AssertionFailure() << "not one line: " << r.err;
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
