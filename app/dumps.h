#pragma once
// What --dump-scene and --dump-registers print at exit.
namespace engine {
class World;
}

// Every object as one JSON line: name, path, tag, shown, position.
void dumpScene(const engine::World& world);
