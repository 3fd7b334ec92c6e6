/*
 * Turns JSON values from scene files into typed field values and refuses those of the wrong shape.
 * Loaders report a mismatch through LoadContext::fail, which throws, so the code after a check can
 * rely on it. Vectors, rectangles and colour arrays have their length checked first, then their
 * elements read through one range-checked helper. An object reference yields only its path here,
 * to be resolved later, while CopyMap translates references by position between a prepared
 * template and its spawn. The argument parsers have no LoadContext and throw ContentError
 * themselves.
 */
#include "engine/core/fields.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

void LoadContext::fail(std::string_view message) const {
    std::string text = file;
    if (!where.empty()) text += ": " + where;
    text += ": ";
    text += message;
    // Names from the file are quoted as they stand; a control character among them
    // (a "\n" inside a key) is shown escaped, so the message stays one line.
    std::string line;
    for (char c : text) {
        // Where plain char is signed, a UTF-8 byte such as 0xc3 would be negative and get escaped
        // as if below 0x20; as unsigned it passes through unchanged.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7f) {
            line += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", u);
            line += escaped;
        }
    }
    throw ContentError(line);
}

// Searches by address; the index of the hit picks the twin in `to_`, so both lists must keep the
// same order.
GameObject* CopyMap::counterpart(const GameObject* original) const {
    for (size_t i = 0; i < from_.size(); ++i)
        if (from_[i].get() == original) return to_[i].get();
    return nullptr;
}

// Finds the owning object first, then the component's index in it, so a spawned object must hold
// its components in the same order as the prepared one.
Component* CopyMap::counterpart(const Component* original) const {
    if (!original) return nullptr;
    for (size_t i = 0; i < from_.size(); ++i) {
        if (from_[i].get() != &original->gameObject()) continue;
        const auto& originals = from_[i]->components();
        for (size_t k = 0; k < originals.size(); ++k)
            if (originals[k].get() == original) return to_[i]->components()[k].get();
    }
    return nullptr;
}

std::string describeJson(const nlohmann::json& j) {
    if (j.is_string()) return j.dump();
    if (j.is_null()) return "null";
    if (j.is_boolean()) return j.get<bool>() ? "true" : "false";
    if (j.is_number()) return "the number " + j.dump();
    if (j.is_array()) return "an array";
    return "an object";
}

namespace {
// The caller must have checked the length, as indexing a const array past its end is undefined. A
// number such as 1e39 fits a double but becomes infinity as a float, so it is refused.
float numberAt(const nlohmann::json& j, size_t i, LoadContext& ctx) {
    if (!j[i].is_number()) ctx.fail("expected numbers in the array, got " + describeJson(j[i]));
    const auto v = j[i].get<float>();
    if (!std::isfinite(v)) ctx.fail("the number " + j[i].dump() + " is out of range");
    return v;
}
void expectArray(const nlohmann::json& j, size_t min, size_t max, LoadContext& ctx,
                 const char* what) {
    if (!j.is_array() || j.size() < min || j.size() > max)
        ctx.fail(std::string("expected ") + what + ", got " + describeJson(j));
}
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

void FieldCodec<Vec2>::load(const nlohmann::json& j, Vec2& v, LoadContext& ctx) {
    expectArray(j, 2, 2, ctx, "[x, y]");
    v = {numberAt(j, 0, ctx), numberAt(j, 1, ctx)};
}

void FieldCodec<Vec3>::load(const nlohmann::json& j, Vec3& v, LoadContext& ctx) {
    expectArray(j, 2, 3, ctx, "[x, y] or [x, y, z]");
    v = {numberAt(j, 0, ctx), numberAt(j, 1, ctx), j.size() > 2 ? numberAt(j, 2, ctx) : 0.0f};
}

void FieldCodec<Rect>::load(const nlohmann::json& j, Rect& v, LoadContext& ctx) {
    expectArray(j, 4, 4, ctx, "[x, y, width, height]");
    v = {numberAt(j, 0, ctx), numberAt(j, 1, ctx), numberAt(j, 2, ctx), numberAt(j, 3, ctx)};
}

void FieldCodec<Color>::load(const nlohmann::json& j, Color& v, LoadContext& ctx) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if (s.size() != 6 && s.size() != 8)
            ctx.fail("expected a colour \"RRGGBB\" or \"RRGGBBAA\", got " + j.dump());
        // Alpha starts at 1, so six digits give an opaque colour: "FF8000" becomes 1, 128/255
        // (about 0.502), 0, 1.
        float ch[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < s.size(); i += 2) {
            int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
            if (hi < 0 || lo < 0)
                ctx.fail("expected hexadecimal digits in the colour, got " + j.dump());
            ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        v = {ch[0], ch[1], ch[2], ch[3]};
        return;
    }
    expectArray(j, 3, 4, ctx, "a colour \"RRGGBB\" or [r, g, b, a]");
    v = {numberAt(j, 0, ctx), numberAt(j, 1, ctx), numberAt(j, 2, ctx),
         j.size() > 3 ? numberAt(j, 3, ctx) : 1.0f};
}

void FieldCodec<TemplateRef>::load(const nlohmann::json& j, TemplateRef& v, LoadContext& ctx) {
    // Cleared first, so that null leaves an empty reference rather than the field's former value.
    v = {};
    if (j.is_null()) return;
    if (!j.is_string() || j.get_ref<const std::string&>().size() < 2 ||
        j.get_ref<const std::string&>()[0] != '#')
        ctx.fail("expected a template \"#Name\", got " + describeJson(j));
    std::string name = j.get<std::string>().substr(1);
    // With no `templateExists` set, the name is accepted unchecked.
    if (ctx.templateExists && !ctx.templateExists(name)) ctx.fail("no template \"" + name + "\"");
    v.name = std::move(name);
}

std::string objectPathOf(const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_string() || j.get_ref<const std::string&>().size() < 2 ||
        j.get_ref<const std::string&>()[0] != '@')
        ctx.fail("expected an object reference \"@Path/To/Object\", got " + describeJson(j));
    return j.get<std::string>().substr(1);
}

nlohmann::json dumpObjectRef(const GameObject* o) {
    return o ? nlohmann::json("@" + o->path()) : nlohmann::json(nullptr);
}

template <>
std::string parseArgument<std::string>(const std::string& text) {
    return text;
}

template <>
int parseArgument<int>(const std::string& text) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be used up: "12x" stops at the x and is refused, as are "+12", " 12" and
    // a number too large for an int.
    if (ec != std::errc() || end != text.data() + text.size())
        throw ContentError("expected a whole number as the argument, got \"" + text + "\"");
    return v;
}

template <>
float parseArgument<float>(const std::string& text) {
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    // Empty text needs its own test: strtof reads nothing and leaves `end` at the start, which is
    // also the end of "", so it would pass as 0.
    if (text.empty() || end != text.c_str() + text.size())
        throw ContentError("expected a number as the argument, got \"" + text + "\"");
    return v;
}

template <>
bool parseArgument<bool>(const std::string& text) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    throw ContentError("expected true or false as the argument, got \"" + text + "\"");
}

Vec3 withinWorld(Vec3 v, const LoadContext& ctx) {
    // Written as a negated `<=` so that NaN, which fails every ordered comparison, is refused too;
    // exactly 1000000 passes.
    for (float c : {v.x, v.y, v.z})
        if (!(std::fabs(c) <= kMaxWorldValue))
            ctx.fail("the value " + nlohmann::json(c).dump() +
                     " is beyond the world's size (at most 1000000)");
    return v;
}

}  // namespace engine
