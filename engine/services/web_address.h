#pragma once
// Opening web pages in the user's browser. Addresses come from settings and scene
// files, so only plain web addresses pass, and the opener is started without a shell.
#include <string>
#include <string_view>

namespace engine {

// http:// or https:// (either case) followed by at least one character, with no
// spaces and no control characters anywhere.
bool isWebAddress(std::string_view address);

// Starts xdg-open with the address as its only argument, detached from the game so
// that it never waits on the browser. False when the opener could not be started.
// In the browser build, opens the address in a new tab instead.
bool launchBrowser(const std::string& address);

}  // namespace engine
