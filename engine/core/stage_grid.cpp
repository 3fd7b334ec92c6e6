/*
 * Expands a grid of characters into JSON objects that name templates, in the same form as those
 * written by hand under a scene's "objects". expandGrid first checks every cell and marks the
 * terrain ones; only then are terrain cells merged into rectangles and dressed along their open
 * faces, since dressing asks about neighbouring cells. The remaining cells become one object each,
 * after all the terrain. A cell is one unit wide and high, and row 0 is the top one.
 */
#include "engine/core/stage_grid.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "engine/core/fields.h"

namespace engine {

namespace {

// Thickness of the dressing along open faces, in units.
constexpr float kTopStrip = 0.25f;
constexpr float kSideStrip = 0.12f;
// Side of a square cap, larger than both strips are thick, so that it covers the place where they
// meet.
constexpr float kCornerCap = 0.32f;

const char* const kEntryKeys[] = {"terrain", "template", "name", "offset", "overrides", "shown"};

bool isEmptyCell(char c) { return c == '.' || c == ' '; }

nlohmann::json vec2(float x, float y) { return nlohmann::json::array({x, y}); }

// The index counts from 0 as in the JSON, the words in brackets from 1: row 0, column 4 gives
// "grid.rows[0] (row 1, column 5)".
std::string cellWhere(size_t row, size_t col) {
    return "grid.rows[" + std::to_string(row) + "] (row " + std::to_string(row + 1) + ", column " +
           std::to_string(col + 1) + ")";
}

// Rows may differ in length. The width is that of the longest, and the cells missing from a
// shorter row stay false in the terrain mask.
struct Grid {
    std::vector<std::string> rows;
    float originX = 0, originY = 0;
    std::vector<bool> terrain;  // per cell, row-major: any terrain character
    size_t width = 0;

    // Takes signed numbers because callers ask about row -1 or the column past the end. Everything
    // outside the grid is open, so terrain at its border is dressed too. Which terrain fills a
    // cell does not matter: two different kinds side by side have no open face between them.
    bool solid(int row, int col) const {
        if (row < 0 || col < 0 || row >= static_cast<int>(rows.size()) ||
            col >= static_cast<int>(width))
            return false;
        return terrain[static_cast<size_t>(row) * width + static_cast<size_t>(col)];
    }
    // World x of a column's left edge, and y of a row's top edge.
    float left(int col) const { return originX + static_cast<float>(col); }
    // Rows count downwards while y grows upwards. With three rows and origin 0, row 0 has its top
    // at 3 and row 2 at 1, so the origin is the grid's lower left corner.
    float top(int row) const {
        return originY + static_cast<float>(rows.size()) - static_cast<float>(row);
    }
};

// Runs of cells in [from, to) of one line where open(i) holds, as (start, length).
template <class Open>
std::vector<std::pair<int, int>> runs(int from, int to, Open open) {
    // With cells 1, 2 and 4 open in [0, 5) this gives (1, 2) and (4, 1).
    std::vector<std::pair<int, int>> out;
    for (int i = from; i < to;) {
        if (!open(i)) {
            ++i;
            continue;
        }
        int j = i;
        while (j < to && open(j)) ++j;
        out.emplace_back(i, j - i);
        i = j;
    }
    return out;
}

// The size goes in as an override, so the template's root must have exactly one SpriteRenderer or
// the scene builder refuses the piece.
nlohmann::json piece(const std::string& templ, float x, float y, float w, float h) {
    return {{"template", templ},
            {"position", vec2(x, y)},
            {"overrides", {{"SpriteRenderer", {{"size", vec2(w, h)}}}}}};
}

// The dressing of one rectangle's open faces, in positions relative to its centre.
nlohmann::json dressing(const Grid& g, const CellRect& r, const std::string& terrain,
                        const LoadContext& ctx) {
    nlohmann::json children = nlohmann::json::array();
    const float w = static_cast<float>(r.width), h = static_cast<float>(r.height);
    const std::string top = terrain + "_Top", side = terrain + "_Side",
                      corner = terrain + "_Corner";
    // Each kind of dressing is optional: a terrain without the matching template simply goes
    // without it.
    const bool hasTop = ctx.templateExists(top), hasSide = ctx.templateExists(side),
               hasCorner = ctx.templateExists(corner);
    const int last = r.col + r.width - 1, bottom = r.row + r.height - 1;
    auto openAbove = [&](int col) { return !g.solid(r.row - 1, col); };
    // Only part of the top may be open, so each open run gets its own strip, lying inside the
    // rectangle with its upper edge on the top. For a rectangle at column 2, 4 wide, open above
    // columns 4 and 5, x is 4 - 2 + 1 - 2 = 1, so the strip covers 0 to 2 right of the centre.
    if (hasTop)
        for (auto [start, len] : runs(r.col, r.col + r.width, openAbove))
            children.push_back(piece(top, static_cast<float>(start - r.col) + len / 2.0f - w / 2,
                                     h / 2 - kTopStrip / 2, static_cast<float>(len), kTopStrip));
    // For the left and then the right face: the neighbouring column, the face's distance from the
    // left edge, and the direction inwards, which keeps the strip inside the rectangle. Undersides
    // get no dressing.
    if (hasSide)
        for (const auto& [col, dx, sign] :
             {std::tuple{r.col - 1, 0.0f, 1.0f}, std::tuple{last + 1, w, -1.0f}})
            for (auto [start, len] :
                 runs(r.row, bottom + 1, [&, c = col](int row) { return !g.solid(row, c); }))
                children.push_back(piece(side, dx - w / 2 + sign * kSideStrip / 2,
                                         h / 2 - static_cast<float>(start - r.row) - len / 2.0f,
                                         kSideStrip, static_cast<float>(len)));
    // A cap needs both of its faces open, the one above and the one beside the top row's end cell.
    if (hasCorner) {
        if (openAbove(r.col) && !g.solid(r.row, r.col - 1))
            children.push_back(piece(corner, -w / 2 + kCornerCap / 2, h / 2 - kCornerCap / 2,
                                     kCornerCap, kCornerCap));
        if (openAbove(last) && !g.solid(r.row, last + 1))
            children.push_back(piece(corner, w / 2 - kCornerCap / 2, h / 2 - kCornerCap / 2,
                                     kCornerCap, kCornerCap));
    }
    return children;
}

}  // namespace

// A rectangle grows downwards only while the next row has a run with the same first column and
// width. "##.", "##.", "###" gives one of 2 by 2 and below it one of 3 by 1. Each cell holding c
// lands in exactly one rectangle.
std::vector<CellRect> mergeCells(const std::vector<std::string>& rows, char c) {
    std::vector<CellRect> done;
    std::map<std::pair<int, int>, CellRect> open;  // by (first column, width)
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::string& line = rows[r];
        std::map<std::pair<int, int>, CellRect> next;
        for (auto [start, len] : runs(0, static_cast<int>(line.size()),
                                      [&](int i) { return line[static_cast<size_t>(i)] == c; })) {
            auto it = open.find({start, len});
            if (it != open.end()) {
                ++it->second.height;
                // Moved from open to next, so what is left in open after the row is what this row
                // did not continue, and it is finished.
                next.insert(*it);
                open.erase(it);
            } else {
                next[{start, len}] = CellRect{start, static_cast<int>(r), len, 1};
            }
        }
        for (auto& [key, rect] : open) done.push_back(rect);
        open = std::move(next);
    }
    // Rectangles that reach the last row have no later row to close them.
    for (auto& [key, rect] : open) done.push_back(rect);
    return done;
}

std::vector<GridObject> expandGrid(const nlohmann::json& grid, LoadContext& ctx) {
    ctx.where = "grid";
    if (!grid.is_object()) ctx.fail("expected an object with \"legend\" and \"rows\"");
    for (auto& [key, value] : grid.items())
        if (key != "origin" && key != "legend" && key != "rows")
            ctx.fail("unknown key \"" + key +
                     "\" (a grid has \"origin\", \"legend\" and \"rows\")");

    Grid g;
    if (grid.contains("origin")) {
        ctx.where = "grid.origin";
        Vec2 origin;
        FieldCodec<Vec2>::load(grid["origin"], origin, ctx);
        g.originX = origin.x;
        g.originY = origin.y;
    }
    ctx.where = "grid.rows";
    if (!grid.contains("rows") || !grid["rows"].is_array())
        ctx.fail("expected an array of strings, the top row first");
    for (size_t r = 0; r < grid["rows"].size(); ++r) {
        ctx.where = "grid.rows[" + std::to_string(r) + "]";
        if (!grid["rows"][r].is_string()) ctx.fail("expected a string of cells");
        g.rows.push_back(grid["rows"][r].get<std::string>());
        g.width = std::max(g.width, g.rows.back().size());
    }

    ctx.where = "grid.legend";
    // A named local, because legend may refer to it and must last as long as the function.
    const nlohmann::json empty = nlohmann::json::object();
    const nlohmann::json& legend = grid.contains("legend") ? grid["legend"] : empty;
    if (!legend.is_object()) ctx.fail("expected an object of \"c\": { entry }");
    std::map<char, const nlohmann::json*> entries;
    for (auto& [key, entry] : legend.items()) {
        ctx.where = "grid.legend." + key;
        // The size is in bytes, so a character outside ASCII, which takes several in UTF-8, is
        // refused.
        if (key.size() != 1 || isEmptyCell(key[0]))
            ctx.fail("a legend key is one character other than '.' and ' '");
        // The two tests being equal means both keys or neither; an entry needs exactly one of
        // them.
        if (!entry.is_object() || entry.contains("terrain") == entry.contains("template"))
            ctx.fail("expected { \"terrain\": NAME } or { \"template\": NAME, ... }");
        for (auto& [k, v] : entry.items())
            if (std::find(std::begin(kEntryKeys), std::end(kEntryKeys), k) == std::end(kEntryKeys))
                ctx.fail("unknown key \"" + k + "\"");
        if (entry.contains("terrain") && entry.size() != 1)
            ctx.fail("a terrain entry has only \"terrain\"");
        if (entry.contains("name") && !entry["name"].is_string())
            ctx.fail("expected a name string");
        // Points into the caller's JSON, which must outlive this call; the objects returned hold
        // copies.
        entries[key[0]] = &entry;
    }

    // Every cell's character is known and its entry's template exists; count each
    // thing's cells for its names.
    g.terrain.assign(g.rows.size() * g.width, false);
    std::map<char, int> count;
    std::map<char, bool> checked;
    for (size_t r = 0; r < g.rows.size(); ++r)
        for (size_t c = 0; c < g.rows[r].size(); ++c) {
            const char ch = g.rows[r][c];
            if (isEmptyCell(ch)) continue;
            ctx.where = cellWhere(r, c);
            auto it = entries.find(ch);
            if (it == entries.end()) ctx.fail(std::string("'") + ch + "' is not in the legend");
            const nlohmann::json& entry = *it->second;
            const bool terrain = entry.contains("terrain");
            // Looks a template up once for each character instead of once for each cell. A legend
            // entry that no cell uses is never looked up.
            if (!checked[ch]) {
                const nlohmann::json& name = entry[terrain ? "terrain" : "template"];
                if (!name.is_string() || !ctx.templateExists(name.get<std::string>()))
                    ctx.fail(std::string("'") + ch + "' names no template " + name.dump());
                checked[ch] = true;
            }
            // Indexed by the full width, not by this row's length, to agree with solid().
            if (terrain) g.terrain[r * g.width + c] = true;
            ++count[ch];
        }

    std::vector<GridObject> out;
    // Goes by character order, not by place in the grid, and puts all terrain ahead of the other
    // objects.
    for (auto& [ch, entry] : entries) {
        if (!entry->contains("terrain") || !count[ch]) continue;
        const std::string terrain = (*entry)["terrain"].get<std::string>();
        int index = 0;
        for (const CellRect& r : mergeCells(g.rows, ch)) {
            const float w = static_cast<float>(r.width), h = static_cast<float>(r.height);
            // The position is the rectangle's centre. With origin 0 and three rows, one at column
            // 2, row 1, 4 wide and 2 high has x = 2 + 2 = 4 and y = 2 - 1 = 1. The overrides need
            // one BoxArea and one SpriteRenderer on the template's root.
            nlohmann::json o = {{"template", terrain},
                                {"name", terrain + std::to_string(index++)},
                                {"position", vec2(g.left(r.col) + w / 2, g.top(r.row) - h / 2)},
                                {"overrides",
                                 {{"BoxArea", {{"size", vec2(w, h)}}},
                                  {"SpriteRenderer", {{"size", vec2(w, h)}}}}}};
            nlohmann::json children = dressing(g, r, terrain, ctx);
            if (!children.empty()) o["children"] = std::move(children);
            out.push_back(
                {std::move(o), cellWhere(static_cast<size_t>(r.row), static_cast<size_t>(r.col))});
        }
    }

    std::map<char, int> seen;
    for (size_t r = 0; r < g.rows.size(); ++r)
        for (size_t c = 0; c < g.rows[r].size(); ++c) {
            const char ch = g.rows[r][c];
            // Terrain cells already lie in a rectangle. For the others the entry is sure to exist,
            // as the first pass refused unknown characters.
            if (isEmptyCell(ch) || g.terrain[r * g.width + c]) continue;
            const nlohmann::json& entry = *entries[ch];
            Vec2 offset;
            if (entry.contains("offset")) {
                ctx.where = "grid.legend." + std::string(1, ch) + ".offset";
                FieldCodec<Vec2>::load(entry["offset"], offset, ctx);
            }
            // The cell's centre plus the entry's offset. With origin 0 and three rows, row 2,
            // column 3 gives (3.5, 0.5), and an offset of (0, 0.25) lifts that to (3.5, 0.75).
            nlohmann::json o = {{"template", entry["template"]},
                                {"position", vec2(g.left(static_cast<int>(c)) + 0.5f + offset.x,
                                                  g.top(static_cast<int>(r)) - 0.5f + offset.y)}};
            if (entry.contains("name")) {
                std::string name = entry["name"].get<std::string>();
                // A thing placed once keeps its plain name, so a reference can use it as written.
                // Three cells named "Coin" become Coin0, Coin1 and Coin2, row by row from the top
                // left.
                if (count[ch] > 1) name += std::to_string(seen[ch]++);
                o["name"] = name;
            }
            // Copied as they stand; the scene builder checks their contents when it builds the
            // object.
            for (const char* key : {"overrides", "shown"})
                if (entry.contains(key)) o[key] = entry[key];
            out.push_back({std::move(o), cellWhere(r, c)});
        }
    return out;
}

}  // namespace engine
