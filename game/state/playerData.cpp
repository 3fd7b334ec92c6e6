/*
 * Turns a playerData into the bytes of an NRBF stream and back, and reads and writes that stream
 * as a file. One table, expanded from the saved-member list, drives both directions: encoding
 * walks it to build a Document whose metadata and values follow the table's order, and decoding
 * holds a stream's metadata against it before copying values out. The file functions call the byte
 * functions, and the decoder hands its Document to the check that callers can also use directly.
 * Failures come back as error results or text.
 */
#include "game/state/playerData.h"

#include <memory>

#include "engine/core/assert.h"
#include "engine/services/atomic_file.h"

namespace game {

namespace nrbf = engine::nrbf;

namespace {

using K = playerDataField::Kind;

// The type of the member pointer picks the overload and with it the Kind; the other two pointers
// stay null. A saved member of a fourth type would match no overload and fail to compile.
playerDataField field(const char* name, int playerData::*member) {
    return {name, K::Int32, member, nullptr, nullptr};
}
playerDataField field(const char* name, bool playerData::*member) {
    return {name, K::Boolean, nullptr, member, nullptr};
}
playerDataField field(const char* name, std::optional<std::string> playerData::*member) {
    return {name, K::String, nullptr, nullptr, member};
}

// Keeps the name and drops the other arguments, so one macro serves both the ordinary entries and
// the always-null ones, which pass a name alone.
#define GAME_RECORD_FIELD(name, ...) field(#name, &playerData::name),
const std::array<playerDataField, kPlayerDataMemberCount> kFields{
    {GAME_SAVED_MEMBERS(GAME_RECORD_FIELD, GAME_RECORD_FIELD)}};
#undef GAME_RECORD_FIELD

constexpr std::string_view kClassName = "playerData";

nrbf::TypeInfo typeOf(K kind) {
    switch (kind) {
        case K::Int32:
            return nrbf::TypeInfo::of(nrbf::PrimitiveType::Int32);
        case K::Boolean:
            return nrbf::TypeInfo::of(nrbf::PrimitiveType::Boolean);
        case K::String:
            return nrbf::TypeInfo::string();
    }
    // Reached only by a value outside the enum. With no default label, a compiler can warn here
    // when a new Kind is added.
    return {};
}

std::shared_ptr<const nrbf::ClassInfo> makeClassInfo(std::string_view library) {
    auto info = std::make_shared<nrbf::ClassInfo>();
    info->name = kClassName;
    info->library = std::string(library);
    info->members.reserve(kFields.size());
    for (const auto& f : kFields) info->members.push_back({f.name, typeOf(f.kind)});
    return info;
}

// An identity other than the game's own gets fresh metadata on each call. The metadata is const,
// so several documents can share one instance.
std::shared_ptr<const nrbf::ClassInfo> classInfoFor(std::string_view library) {
    // The game's own identity is the common case: build its metadata once.
    static const std::shared_ptr<const nrbf::ClassInfo> standard =
        makeClassInfo(kPlayerDataLibrary);
    return library == kPlayerDataLibrary ? standard : makeClassInfo(library);
}

std::string_view kindName(K kind) {
    switch (kind) {
        case K::Int32:
            return "Int32";
        case K::Boolean:
            return "Boolean";
        case K::String:
            return "String";
    }
    return "?";
}

std::string describeType(const nrbf::TypeInfo& t) {
    if (t.kind == nrbf::BinaryType::Primitive) return std::string(nrbf::toString(t.primitive));
    return std::string(nrbf::toString(t.kind));
}

}  // namespace

const std::array<playerDataField, kPlayerDataMemberCount>& playerDataFields() { return kFields; }

nrbf::Result<std::vector<std::uint8_t>> encodePlayerData(const playerData& data,
                                                         std::string_view library) {
    nrbf::Document doc;
    auto info = classInfoFor(library);
    std::vector<nrbf::Value> values;
    values.reserve(kFields.size());
    // Points at the texts inside data, which outlives this list, so looking for an equal text
    // needs no copies.
    std::vector<std::pair<const std::string*, std::int32_t>> strings;  // text -> string object
    // Id 1 is kept for the root, so strings count up from 2. The texts "A", "B", "A" get ids 2, 3,
    // 2 and add two string objects.
    std::int32_t nextId = 2;
    for (const auto& f : kFields) {
        switch (f.kind) {
            case K::Int32:
                values.emplace_back(nrbf::Primitive::int32(data.*f.i));
                break;
            case K::Boolean:
                values.emplace_back(nrbf::Primitive::boolean(data.*f.b));
                break;
            case K::String: {
                const auto& s = data.*f.s;
                // Null and empty text stay distinct in the stream: a null member becomes Null, an
                // empty one a reference to a string object without characters.
                if (!s) {
                    values.emplace_back(nrbf::Null{});
                    break;
                }
                // 0 stands for "no equal text so far", which cannot clash with a real id since
                // those start at 2.
                std::int32_t id = 0;
                for (auto& [text, sid] : strings)
                    if (*text == *s) id = sid;
                if (id == 0) {
                    id = nextId++;
                    strings.emplace_back(&*s, id);
                    doc.add(nrbf::StringObject{id, *s, 0});
                }
                values.emplace_back(nrbf::Ref{id});
                break;
            }
        }
    }
    doc.add(nrbf::ClassObject{1, std::move(info), std::move(values), 0});
    doc.rootId = 1;
    auto bytes = nrbf::encode(doc);
    // Measured on the finished stream: 65536 bytes pass, 65537 fail. If encoding itself failed,
    // the test is skipped and that error is returned.
    if (bytes && bytes->size() > kMaxSaveFileBytes)
        return nrbf::Error{"the record takes " + std::to_string(bytes->size()) +
                           " bytes, more than the save file limit of " +
                           std::to_string(kMaxSaveFileBytes)};
    return bytes;
}

// Works in two passes: the first compares the names, order and types with the table, the second
// copies the values. The copy relies on each value being of the kind its metadata declares, as
// std::get throws on any other alternative.
nrbf::Result<playerData> playerDataFromDocument(const nrbf::Document& doc, bool* rootIsOtherClass) {
    if (rootIsOtherClass) *rootIsOtherClass = false;
    const nrbf::Object* root = doc.find(doc.rootId);
    const auto* c = root ? std::get_if<nrbf::ClassObject>(root) : nullptr;
    // A decoded Document always fits its own metadata; one built in code must as well.
    ENGINE_ASSERT(!c || (c->info && c->values.size() == c->info->members.size()),
                  "a class object has metadata and one value per member");
    // Set ahead of the checks below, so a playerData with the wrong members still reports false
    // and its error is not passed over as some other record.
    if (rootIsOtherClass) *rootIsOtherClass = !c || c->info->name != kClassName;
    if (!c) {
        std::size_t at = root ? std::visit([](const auto& o) { return o.offset; }, *root) : 1;
        return nrbf::Error{"the root object is not a class instance, so not a playerData", at};
    }
    const nrbf::ClassInfo& info = *c->info;
    if (info.name != kClassName)
        return nrbf::Error{"the root object is of class \"" + info.name + "\", not playerData",
                           c->offset};
    // Has to come before the loop, which indexes info.members by the table's positions.
    if (info.members.size() != kFields.size())
        return nrbf::Error{"playerData has " + std::to_string(info.members.size()) +
                               " members, expected " + std::to_string(kFields.size()),
                           c->offset};
    // Position counts as well as name: two swapped members fail at the first of them. The message
    // numbers members from 1.
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const auto& f = kFields[i];
        const auto& m = info.members[i];
        if (m.name != f.name)
            return nrbf::Error{"playerData member " + std::to_string(i + 1) + " is \"" + m.name +
                                   "\", expected \"" + f.name + "\"",
                               c->offset};
        if (!(m.type == typeOf(f.kind)))
            return nrbf::Error{std::string("playerData member ") + f.name + " has type " +
                                   describeType(m.type) + ", expected " +
                                   std::string(kindName(f.kind)),
                               c->offset};
    }
    playerData out;
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const auto& f = kFields[i];
        const nrbf::Value& v = c->values[i];
        switch (f.kind) {
            case K::Int32:
                out.*f.i = std::get<nrbf::Primitive>(v).asInt32();
                break;
            case K::Boolean:
                out.*f.b = std::get<nrbf::Primitive>(v).asBool();
                break;
            case K::String:
                if (std::holds_alternative<nrbf::Null>(v)) {
                    out.*f.s = std::nullopt;
                } else {
                    // The reader has checked that a String member's reference names a string.
                    const auto* s = doc.get<nrbf::StringObject>(std::get<nrbf::Ref>(v).id);
                    if (!s)
                        return nrbf::Error{
                            std::string("playerData member ") + f.name + " is not a string",
                            c->offset};
                    out.*f.s = s->value;
                }
                break;
        }
    }
    return out;
}

nrbf::Result<playerData> decodePlayerData(std::span<const std::uint8_t> bytes,
                                          bool* rootIsOtherClass) {
    // Cleared here too, because a stream that fails to decode returns before the Document check
    // could set the flag.
    if (rootIsOtherClass) *rootIsOtherClass = false;
    nrbf::Limits limits;
    limits.maxInputBytes = kMaxSaveFileBytes;
    auto doc = nrbf::decode(bytes, limits);
    if (!doc) return doc.error();
    return playerDataFromDocument(*doc, rootIsOtherClass);
}

nrbf::Result<playerData> readPlayerDataFile(const std::filesystem::path& file,
                                            bool* rootIsOtherClass) {
    if (rootIsOtherClass) *rootIsOtherClass = false;
    std::vector<std::uint8_t> bytes;
    if (auto error = engine::readFileBounded(file, kMaxSaveFileBytes, bytes))
        return nrbf::Error{*error};
    // The file's name goes into the message while the offset stays a field of its own, so
    // describing the error can still tell where the stream is at fault.
    auto record = decodePlayerData(bytes, rootIsOtherClass);
    if (!record)
        return nrbf::Error{file.string() + ": " + record.error().message, record.error().offset};
    return record;
}

std::optional<std::string> writePlayerDataFile(const std::filesystem::path& file,
                                               const playerData& data) {
    // The whole stream is built in memory before the file is touched, so a record that cannot be
    // encoded leaves the old save as it was.
    auto bytes = encodePlayerData(data);
    if (!bytes) return bytes.error().describe();
    return engine::writeFileAtomic(file, *bytes);
}

}  // namespace game
