#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A bad scene, template or project file. The message names the file and the place
// inside it: `assets/scenes/X.json: objects[3].components[1]: Movement has no field "sped"`.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace engine
