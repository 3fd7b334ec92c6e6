/*
 * Prints the world's objects to standard output, one JSON object per line, skipping those already
 * removed.
 */
#include "app/dumps.h"

#include <iostream>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/core/world.h"

void dumpScene(const engine::World& world) {
    for (const auto& o : world.objects()) {
        if (o->removed()) continue;
        engine::Vec3 p = o->transform.position();
        // Ordered, so the keys come out as inserted; plain json would sort them.
        nlohmann::ordered_json line;
        line["name"] = o->name;
        line["path"] = o->path();
        line["tag"] = o->tag;
        line["shown"] = o->activeInHierarchy();
        line["position"] = {p.x, p.y, p.z};
        std::cout << line.dump() << '\n';
    }
}
