#pragma once
// Stage layouts drawn as a grid of characters, for a level designer to read and
// change in a text editor. A scene may hold one beside its objects:
//
//   "grid": {
//     "origin": [0, -4],   // world point of the grid's bottom-left corner; a cell is 1 unit
//     "legend": {
//       "#": {"terrain": "Terrain_Grass"},
//       "c": {"template": "Pickup_Coin", "name": "Coin"},
//       "1": {"template": "Walker", "name": "Grunt1", "offset": [0, 0.1],
//             "overrides": {"EnemyDamaged": {"Health": 250}}}
//     },
//     "rows": [            // the top row first; '.' and ' ' are empty cells
//       "..c.1..",
//       "#######"
//     ]
//   }
//
// A thing ("template") is one template instance at its cell's centre (plus "offset"),
// with the entry's "overrides" and "shown". It is named "name", or "name" and its
// index in reading order (left to right, top to bottom) where the character appears
// more than once; without "name" it keeps the template's.
//
// Terrain cells of one entry are merged into as few rectangles as the rows allow
// (runs along each row, then runs of equal extent stacked in consecutive rows), so a
// character sliding along the ground never meets a seam. Each rectangle is one
// instance of the terrain template, whose root holds one BoxArea and one
// SpriteRenderer, both sized to the rectangle. Where the templates NAME_Top,
// NAME_Side and NAME_Corner exist, the rectangle's open faces are dressed with them:
// a top strip along every face open to the sky, side strips along open sides, and a
// corner cap where an open top meets an open side. A face against any terrain cell is
// not open.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class LoadContext;

// A rectangle of cells; row 0 is the grid's top row.
struct CellRect {
    int col = 0, row = 0, width = 0, height = 0;
    bool operator==(const CellRect&) const = default;
};

// The cells of `rows` equal to `c`, merged into rectangles: runs along each row, then
// runs of the same columns in consecutive rows stacked into one.
std::vector<CellRect> mergeCells(const std::vector<std::string>& rows, char c);

struct GridObject {
    nlohmann::json object;  // in the scene's object form
    std::string where;      // its place in the file, for messages
};

// Expands a scene's "grid" into objects. Throws ContentError through ctx, naming the
// row and column of a character that is not in the legend or whose entry names no
// template.
std::vector<GridObject> expandGrid(const nlohmann::json& grid, LoadContext& ctx);

}  // namespace engine
