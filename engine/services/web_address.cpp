#include "engine/services/web_address.h"

#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

namespace {
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}
}  // namespace

bool isWebAddress(std::string_view address) {
    size_t schemeLength = startsWithNoCase(address, "https://")  ? 8
                          : startsWithNoCase(address, "http://") ? 7
                                                                 : 0;
    if (schemeLength == 0 || address.size() == schemeLength) return false;
    for (char c : address) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return false;
    }
    return true;
}

bool launchBrowser(const std::string& address) {
#ifdef __EMSCRIPTEN__
    // The game is a page already: the address opens in a new tab, which cannot reach
    // back to the game's (false where the browser blocks it).
    return EM_ASM_INT(
        {
            var tab = window.open(UTF8ToString($0), '_blank');
            if (tab) tab.opener = null;
            return tab ? 1 : 0;
        },
        address.c_str());
#else
    // Everything the child needs is made before fork: after it, only exec and _exit.
    char program[] = "xdg-open";
    std::string argument = address;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        // The grandchild runs the opener; the child exits at once, so the opener is
        // nobody's zombie and the game never waits on it.
        pid_t opener = fork();
        if (opener == 0) {
            execvp(program, argv);
            _exit(127);
        }
        _exit(opener < 0 ? 1 : 0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
#endif
}

}  // namespace engine
