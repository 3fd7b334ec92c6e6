#pragma once
// Sprites: the small drawings of assets/sprites/NAME.json, read on first use and
// kept as triangles. The file:
//
//   {
//     "size": [0.8, 1.5],          // the box the drawing fills, in world units
//     "outline": "1E1E28",         // border colour of shapes marked "outline": true
//     "outlineWidth": 0.05,
//     "shapes": [                  // drawn in order, later on top
//       {"type": "rect", "center": [0, 0], "size": [1, 1], "color": "FFFFFF"},
//       {"type": "roundrect", "center": [0, 0], "size": [0.8, 1.2], "radius": 0.3,
//        "color": "E8F4FF", "outline": true},
//       {"type": "circle", "center": [0, 0.3], "radius": 0.2, "color": "00C8FF"},
//       {"type": "polygon", "points": [[0, 0], [1, 0], [0, 1]], "color": "FFB300"},
//       {"type": "line", "from": [0, 0], "to": [1, 1], "width": 0.1, "color": "202020"}
//     ]
//   }
//
// Coordinates are world units around the object's position (x right, y up); polygons
// are convex, corners counter-clockwise. Colours are "RRGGBB" or "RRGGBBAA".
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/backend/sdl/shape_mesh.h"

namespace engine {

struct Sprite {
    Vec2 size{1, 1};
    Mesh mesh;
};

class SpriteLibrary {
public:
    explicit SpriteLibrary(std::filesystem::path spritesDir) : dir_(std::move(spritesDir)) {}

    // The sprite, or nullptr for a name that is not a plain name, has no file or a bad
    // one: each such name logs one error line, the first time it is asked for.
    const Sprite* find(std::string_view name);

    // Reads a sprite file; throws ContentError naming the file and the place in it.
    static Sprite load(const std::filesystem::path& file);

private:
    std::filesystem::path dir_;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;  // null: refused
};

}  // namespace engine
