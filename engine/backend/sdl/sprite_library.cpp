/*
 * Turns the JSON drawings of a folder into triangle meshes and keeps them by name. find() looks in
 * the cache first, then checks the name and calls load(), which reads the file-wide values and
 * hands each shape to addShape(). All shapes append to the same mesh, so their order in the file
 * is the order they paint in. One LoadContext travels through the whole load and carries the place
 * in the file that an error reports.
 */
#include "engine/backend/sdl/sprite_library.h"

#include <memory>

#include "engine/backend/sdl/asset_name.h"
#include "engine/core/content_error.h"
#include "engine/core/fields.h"
#include "engine/core/json_file.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// The key is added to ctx.where while the codec runs, so a bad value is reported as, say,
// shapes[2].color, and taken off again because the next read shares ctx. An absent key gives the
// fallback.
template <class T>
T read(const nlohmann::json& j, const char* key, T fallback, LoadContext& ctx) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    std::string where = ctx.where;
    ctx.where += std::string(ctx.where.empty() ? "" : ".") + key;
    T v = fallback;
    FieldCodec<T>::load(*it, v, ctx);
    ctx.where = where;
    return v;
}

void addShape(Sprite& sprite, const nlohmann::json& s, Color outline, float outlineWidth,
              LoadContext& ctx) {
    if (!s.is_object()) ctx.fail("expected a shape object, got " + describeJson(s));
    std::string type = read<std::string>(s, "type", "", ctx);
    Color color = read<Color>(s, "color", Color::white(), ctx);
    std::vector<Vec2> points;
    if (type == "rect") {
        rectOutline(points, read<Vec2>(s, "center", {}, ctx), read<Vec2>(s, "size", {1, 1}, ctx));
    } else if (type == "roundrect") {
        roundRectOutline(points, read<Vec2>(s, "center", {}, ctx),
                         read<Vec2>(s, "size", {1, 1}, ctx), read<float>(s, "radius", 0.1f, ctx));
    } else if (type == "circle") {
        circleOutline(points, read<Vec2>(s, "center", {}, ctx),
                      read<float>(s, "radius", 0.5f, ctx));
    } else if (type == "polygon") {
        points = read<std::vector<Vec2>>(s, "points", {}, ctx);
        if (points.size() < 3) ctx.fail("a polygon needs at least 3 points");
    } else if (type == "line") {
        // A line goes straight into the mesh and returns: it leaves no points for the fill below,
        // and its "outline" is not read.
        fillLine(sprite.mesh, read<Vec2>(s, "from", {}, ctx), read<Vec2>(s, "to", {1, 0}, ctx),
                 read<float>(s, "width", 0.05f, ctx), color);
        return;
    } else {
        ctx.fail(
            "expected \"type\" to be one of \"rect\", \"roundrect\", \"circle\", "
            "\"polygon\", \"line\", got \"" +
            type + "\"");
    }
    // The border goes in before the fill, which then covers its middle; swapped, the border colour
    // would hide the shape.
    if (read<bool>(s, "outline", false, ctx)) fillGrown(sprite.mesh, points, outlineWidth, outline);
    fillConvex(sprite.mesh, points, color);
}
}  // namespace

Sprite SpriteLibrary::load(const std::filesystem::path& file) {
    nlohmann::json j = readJsonFile(file);
    LoadContext ctx;
    ctx.file = displayPath(file);
    if (!j.is_object()) ctx.fail("expected an object with \"shapes\"");
    Sprite sprite;
    sprite.size = read<Vec2>(j, "size", {1, 1}, ctx);
    Color outline = read<Color>(j, "outline", Color{0.12f, 0.12f, 0.16f, 1}, ctx);
    float outlineWidth = read<float>(j, "outlineWidth", 0.05f, ctx);
    auto shapes = j.find("shapes");
    if (shapes == j.end() || !shapes->is_array()) ctx.fail("expected \"shapes\": [ ... ]");
    for (size_t i = 0; i < shapes->size(); ++i) {
        ctx.where = "shapes[" + std::to_string(i) + "]";
        addShape(sprite, (*shapes)[i], outline, outlineWidth, ctx);
    }
    return sprite;
}

const Sprite* SpriteLibrary::find(std::string_view name) {
    // A refused name is found here too, as a null entry, so it is neither read nor logged again.
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second.get();
    std::unique_ptr<Sprite> sprite;
    if (!isPlainAssetName(name)) {
        Log::error("sprite \"" + std::string(name) +
                   "\" is not a plain name (letters, digits, '_', '-', '.')");
    } else {
        try {
            sprite = std::make_unique<Sprite>(load(dir_ / (std::string(name) + ".json")));
        } catch (const ContentError& e) {
            // Only ContentError marks the name as refused; another exception leaves find() before
            // anything is stored.
            Log::error(e.what());
        }
    }
    // Taken before the move below empties sprite. The map holds the Sprite by pointer, so the
    // address stays good as more are added.
    const Sprite* result = sprite.get();
    sprites_.emplace(std::string(name), std::move(sprite));
    return result;
}

}  // namespace engine
