// The writer: a Document laid out as the .NET formatter lays it out (see encode in
// nrbf.h), checking that the Document fits its own metadata as it goes.
#include <algorithm>
#include <deque>
#include <limits>
#include <new>
#include <unordered_map>

#include "engine/core/assert.h"
#include "engine/services/nrbf.h"
#include "engine/services/nrbf_format.h"

namespace engine::nrbf {

using format::Failure;

namespace {

// Walks the document breadth first from the root. Each queued object becomes one record, and a
// reference inside it is written as an id while its target waits in queue_. Strings are the
// exception: the first use writes them in place. Objects, strings and libraries draw their ids
// from one counter, so no two share a number. One Writer serves one run(), as the id, library and
// metadata tables describe the stream written so far.
class Writer {
public:
    Writer(const Document& doc, std::vector<std::uint8_t>& out) : doc_(doc), out_(out) {}

    void run() {
        const Object* root = doc_.find(doc_.rootId);
        if (!root)
            fail("root id " + std::to_string(doc_.rootId) + " names no object of the document");
        // Scheduled before the header, which holds the root's stream id. The counter starts at 0,
        // so the root gets 1.
        std::int32_t rootNew = schedule(doc_.rootId);
        record(RecordType::SerializedStreamHeader);
        i32(rootNew);
        i32(doc_.headerId);
        i32(1);
        i32(0);
        // Writing an object may queue more. Since schedule queues a document id only once, cycles
        // end, and a long chain of objects costs queue entries, not call depth.
        while (!queue_.empty()) {
            std::int32_t id = queue_.front();
            queue_.pop_front();
            // Both lookups succeed because an id is queued only after doc_.find has resolved it,
            // and schedule enters it in ids_.
            writeTopLevel(*doc_.find(id), ids_.at(id));
        }
        record(RecordType::MessageEnd);
    }

private:
    // Leaves the whole run by exception; encode catches it and removes the partial output.
    [[noreturn]] void fail(std::string message) { throw Failure{std::move(message), Error::npos}; }

    void u8(std::uint8_t v) { out_.push_back(v); }
    void record(RecordType type) { u8(std::uint8_t(type)); }
    // Appends the low n bytes of v, least significant first, whatever the host's byte order; n may
    // be at most 8. For example, 258 in four bytes gives 02 01 00 00.
    void raw(std::uint64_t v, std::size_t n) {
        std::uint8_t b[8];
        for (std::size_t i = 0; i < n; ++i) b[i] = std::uint8_t(v >> (8 * i));
        out_.insert(out_.end(), b, b + n);
    }
    void i32(std::int32_t v) { raw(static_cast<std::uint32_t>(v), 4); }

    // A string with its byte length in front. Both checks come before the first byte; what names
    // the string in the message.
    void lps(std::string_view s, const char* what) {
        if (s.size() > format::kMaxStringBytes) fail(std::string(what) + " is too long");
        if (format::firstInvalidUtf8(s) != std::string_view::npos)
            fail(std::string(what) + " is not valid UTF-8");
        std::uint32_t n = static_cast<std::uint32_t>(s.size());
        // Seven bits of the length per byte, lowest first, with the high bit set while more
        // follow. A length of 300 gives AC 02: 300 | 0x80 cut to a byte is AC, and 300 >> 7 leaves
        // 2.
        while (n >= 0x80) {
            u8(std::uint8_t(n | 0x80));
            n >>= 7;
        }
        u8(std::uint8_t(n));
        out_.insert(out_.end(), s.begin(), s.end());
    }

    // Ids start at 1, so 0 is free to mean "none" in writeClass. The limit is tested before the
    // increment, which would otherwise overflow a signed integer.
    std::int32_t nextId() {
        if (counter_ == std::numeric_limits<std::int32_t>::max()) fail("too many objects");
        return ++counter_;
    }

    // Assigns the next id to an object met for the first time and queues it.
    std::int32_t schedule(std::int32_t oldId) {
        // An object reached again keeps its first id, whether it is still waiting, being written
        // or done.
        auto it = ids_.find(oldId);
        if (it != ids_.end()) return it->second;
        std::int32_t id = nextId();
        ids_.emplace(oldId, id);
        queue_.push_back(oldId);
        return id;
    }

    // Returns the stream id of a library, writing its BinaryLibrary record on first use. That
    // record may go only between other records, so callers make the first call before they open
    // their own.
    std::int32_t library(const std::string& name) {
        for (auto& [n, id] : libraries_)
            if (n == name) return id;
        std::int32_t id = nextId();
        libraries_.emplace_back(name, id);
        record(RecordType::BinaryLibrary);
        i32(id);
        lps(name, "library name");
        return id;
    }

    // Writes the bare value without a type byte; the reader learns the type from metadata or from
    // a byte the caller wrote before.
    void primitive(const Primitive& p) {
        switch (p.type) {
            case PrimitiveType::Boolean:
                u8(p.bits ? 1 : 0);
                break;
            case PrimitiveType::Char: {
                // A Char goes out as UTF-8 in one to three bytes. Surrogate halves are refused
                // because UTF-8 has no form for one alone. For example, 0xE9 gives C3 A9 and
                // 0x20AC gives E2 82 AC.
                std::uint64_t c = p.bits;
                if (c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF))
                    fail("Char value is not a UTF-16 code unit");
                if (c < 0x80) {
                    u8(std::uint8_t(c));
                } else if (c < 0x800) {
                    u8(std::uint8_t(0xC0 | (c >> 6)));
                    u8(std::uint8_t(0x80 | (c & 0x3F)));
                } else {
                    u8(std::uint8_t(0xE0 | (c >> 12)));
                    u8(std::uint8_t(0x80 | ((c >> 6) & 0x3F)));
                    u8(std::uint8_t(0x80 | (c & 0x3F)));
                }
                break;
            }
            case PrimitiveType::Decimal:
                fail("a Decimal travels as a Decimal value, not a Primitive");
            default:
                // Checked first because fixedSize is then asked only about types the format knows.
                if (!format::validPrimitive(std::uint8_t(p.type))) fail("invalid primitive type");
                raw(p.bits, format::fixedSize(p.type));
                break;
        }
    }

    // The first use carries the text and takes an id on the spot, bypassing the queue; later uses
    // of the same document id are references to it.
    void writeString(const StringObject& s, std::int32_t oldId) {
        auto it = ids_.find(oldId);
        if (it != ids_.end()) {
            record(RecordType::MemberReference);
            i32(it->second);
            return;
        }
        std::int32_t id = nextId();
        ids_.emplace(oldId, id);
        record(RecordType::BinaryObjectString);
        i32(id);
        lps(s.value, "string");
    }

    // One member value or array item of declared type t.
    // Where a value sits, for messages; rendered only on failure.
    struct Where {
        const ClassInfo* info = nullptr;  // a member of this class ...
        std::size_t member = 0;
        std::int32_t arrayId = 0;  // ... or an item of this array
        std::string text() const {
            return info ? info->name + "." + info->members[member].name
                        : "array " + std::to_string(arrayId);
        }
    };
    friend std::string operator+(const Where& w, const char* s) { return w.text() + s; }

    // Writes v in the form its declared type asks for. The order of the tests matters: a declared
    // primitive is raw bytes with no record around it, so it is settled before the forms that
    // start with a record type.
    void value(const Value& v, const TypeInfo& t, const Where& where) {
        if (t.kind == BinaryType::Primitive) {
            const Primitive* p = std::get_if<Primitive>(&v);
            const Decimal* d = std::get_if<Decimal>(&v);
            // A declared Decimal needs the Decimal alternative; any other primitive needs a
            // Primitive of exactly that type, with no conversion. Null fails here too, as raw
            // bytes cannot express it.
            if (t.primitive == PrimitiveType::Decimal ? !d : (!p || p->type != t.primitive))
                fail(where + ": declared " + std::string(toString(t.primitive)) +
                     " needs a value of that type");
            if (d)
                lps(d->text, "Decimal text");
            else
                primitive(*p);
            return;
        }
        // Any declared type that is not primitive accepts null.
        if (std::holds_alternative<Null>(v)) {
            record(RecordType::ObjectNull);
            return;
        }
        if (const Decimal* d = std::get_if<Decimal>(&v)) {
            if (t.kind != BinaryType::Object)
                fail(where + ": a primitive cannot stand for binary type " +
                     std::string(toString(t.kind)));
            // A boxed value carries its own type byte, since a member declared as Object tells the
            // reader nothing about it.
            record(RecordType::MemberPrimitiveTyped);
            u8(std::uint8_t(PrimitiveType::Decimal));
            lps(d->text, "Decimal text");
            return;
        }
        if (const Primitive* p = std::get_if<Primitive>(&v)) {
            if (t.kind != BinaryType::Object)
                fail(where + ": a primitive cannot stand for binary type " +
                     std::string(toString(t.kind)));
            if (!format::validPrimitive(std::uint8_t(p->type)))
                fail(where + ": invalid primitive type");
            record(RecordType::MemberPrimitiveTyped);
            u8(std::uint8_t(p->type));
            primitive(*p);
            return;
        }
        // Null, Decimal and Primitive have been dealt with, so the value is read as a reference.
        std::int32_t oldId = std::get<Ref>(v).id;
        const Object* o = doc_.find(oldId);
        if (!o)
            fail(where + ": reference to object id " + std::to_string(oldId) +
                 " that is not in the document");
        // Checked before anything is scheduled, so a target of the wrong kind never gets an id.
        if (!format::referenceFits(t.kind, *o))
            fail(where + ": object id " + std::to_string(oldId) + " does not fit binary type " +
                 std::string(toString(t.kind)));
        if (const auto* s = std::get_if<StringObject>(o)) {
            writeString(*s, oldId);
            return;
        }
        // The target may not be written yet: schedule fixes its id now and its record follows
        // later in the stream.
        record(RecordType::MemberReference);
        i32(schedule(oldId));
    }

    // What a type needs beyond its kind byte. Kinds that reach the default add nothing.
    void additionalInfo(const TypeInfo& t) {
        switch (t.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                if (!format::validPrimitive(std::uint8_t(t.primitive)))
                    fail("invalid primitive type");
                u8(std::uint8_t(t.primitive));
                break;
            case BinaryType::SystemClass:
                lps(t.className, "class name");
                break;
            case BinaryType::Class: {
                // Looks the library up instead of calling library(), which could write a
                // BinaryLibrary record into the middle of the record now open. writeClass and
                // writeArray have registered it by this point.
                auto it = std::find_if(libraries_.begin(), libraries_.end(),
                                       [&](const auto& l) { return l.first == t.library; });
                ENGINE_ASSERT(it != libraries_.end(),
                              "the library a Class-typed member names is written before the "
                              "record that names it");
                lps(t.className, "class name");
                i32(it->second);
                break;
            }
            default:
                break;
        }
    }

    // ClassInfo and MemberTypeInfo: the class name through the AdditionalInfos.
    void writeMetadata(const ClassInfo& info) {
        lps(info.name, "class name");
        i32(static_cast<std::int32_t>(info.members.size()));
        // The layout goes by column: all names, then all kinds, then all extra information, hence
        // three passes over the same members.
        for (const MemberInfo& m : info.members) lps(m.name, "member name");
        for (const MemberInfo& m : info.members) u8(std::uint8_t(m.type.kind));
        for (const MemberInfo& m : info.members) additionalInfo(m.type);
    }

    // Writes an object with its full metadata the first time its class appears, and afterwards
    // with just a pointer back to that first object.
    void writeClass(const ClassObject& c, std::int32_t id) {
        if (!c.info) fail("class object " + std::to_string(c.id) + " has no metadata");
        const ClassInfo& info = *c.info;
        // The loop at the end indexes values and members together, so the counts must agree.
        if (c.values.size() != info.members.size())
            fail("class " + info.name + " has " + std::to_string(info.members.size()) +
                 " members but " + std::to_string(c.values.size()) + " values");
        std::int32_t metadataId = 0;
        // The pointer test is the quick path; the comparison by content lets separate but equal
        // ClassInfo instances share one description.
        for (auto& [written, metaId] : metadata_)
            if (written == c.info.get() || *written == info) {
                metadataId = metaId;
                break;
            }
        // metadataId is the id of the object that first carried the metadata. If object 1 did,
        // object 4 of the same class is written as ClassWithId, 4, 1.
        if (metadataId != 0) {
            record(RecordType::ClassWithId);
            i32(id);
            i32(metadataId);
        } else {
            // All libraries this record will name are written now, before its first byte.
            if (info.library) library(*info.library);
            for (const MemberInfo& m : info.members)
                if (m.type.kind == BinaryType::Class) library(m.type.library);
            metadata_.emplace_back(c.info.get(), id);
            record(info.library ? RecordType::ClassWithMembersAndTypes
                                : RecordType::SystemClassWithMembersAndTypes);
            i32(id);
            writeMetadata(info);
            // Already registered above, so this call returns the id and writes no record.
            if (info.library) i32(library(*info.library));
        }
        // The values follow either form of header, in member order.
        for (std::size_t i = 0; i < info.members.size(); ++i)
            value(c.values[i], info.members[i].type, Where{&info, i, 0});
    }

    // Checks shape, rank, bounds and item count, then writes a header and the items in their
    // stored order.
    void writeArray(const ArrayObject& a, std::int32_t id) {
        std::size_t rank = a.lengths.size();
        if (!format::validArrayShape(std::uint8_t(a.shape))) fail("invalid array shape");
        bool offsetShape = format::hasLowerBounds(a.shape);
        if (format::isRectangular(a.shape) ? (rank < 2 || rank > std::size_t(format::kMaxRank))
                                           : rank != 1)
            fail("array rank does not fit its shape");
        if (offsetShape != (a.lowerBounds.size() == rank) ||
            (!offsetShape && !a.lowerBounds.empty()))
            fail("array lower bounds do not fit its shape");
        std::uint64_t total = 1;  // stays at most items + 1, so the product cannot overflow
        for (std::int32_t len : a.lengths) {
            if (len < 0) fail("negative array length");
            // Lengths 3 and 4 with 12 items give 3, then 12, a match. Lengths 100000 and 100000
            // stop at 13, which differs from 12. A zero length brings the total to 0, so such an
            // array must have no items.
            total = std::min<std::uint64_t>(total * std::uint64_t(len), a.items.size() + 1);
        }
        if (total != a.items.size()) fail("array item count does not match its lengths");
        if (a.itemType.kind == BinaryType::Class) library(a.itemType.library);
        // The short records have no room for a class name or lower bounds. Other item kinds, even
        // in a plain one-dimensional array, take the general BinaryArray.
        bool single = a.shape == ArrayShape::Single && (a.itemType.kind == BinaryType::Primitive ||
                                                        a.itemType.kind == BinaryType::String ||
                                                        a.itemType.kind == BinaryType::Object);
        if (single) {
            record(a.itemType.kind == BinaryType::Primitive ? RecordType::ArraySinglePrimitive
                   : a.itemType.kind == BinaryType::Object  ? RecordType::ArraySingleObject
                                                            : RecordType::ArraySingleString);
            i32(id);
            i32(a.lengths[0]);
            if (a.itemType.kind == BinaryType::Primitive) {
                if (!format::validPrimitive(std::uint8_t(a.itemType.primitive)))
                    fail("invalid primitive type");
                u8(std::uint8_t(a.itemType.primitive));
            }
        } else {
            record(RecordType::BinaryArray);
            i32(id);
            u8(std::uint8_t(a.shape));
            i32(static_cast<std::int32_t>(rank));
            for (std::int32_t len : a.lengths) i32(len);
            for (std::int32_t lb : a.lowerBounds) i32(lb);
            u8(std::uint8_t(a.itemType.kind));
            additionalInfo(a.itemType);
        }
        // The document's id, not the stream's, so that a message names the array as the caller
        // knows it.
        Where where{nullptr, 0, a.id};
        std::size_t nulls = 0;
        // Writes the pending run of nulls in the smallest form: 1 gives ObjectNull, 5 gives a
        // record with a one-byte count, 300 one with a four-byte count. The one-byte form ends at
        // 255.
        auto flushNulls = [&]() {
            if (nulls == 1) {
                record(RecordType::ObjectNull);
            } else if (nulls > 1 && nulls < 256) {
                record(RecordType::ObjectNullMultiple256);
                u8(std::uint8_t(nulls));
            } else if (nulls >= 256) {
                record(RecordType::ObjectNullMultiple);
                i32(static_cast<std::int32_t>(nulls));
            }
            nulls = 0;
        };
        for (const Value& v : a.items) {
            // A Null among primitive items is not counted; it goes on to value(), which rejects
            // it.
            if (a.itemType.kind != BinaryType::Primitive && std::holds_alternative<Null>(v)) {
                ++nulls;
                continue;
            }
            // The run goes out before the item that ends it, or the item would land at the wrong
            // index.
            flushNulls();
            value(v, a.itemType, where);
        }
        // Nulls at the end of the array have no item after them to trigger the flush.
        flushNulls();
    }

    void writeTopLevel(const Object& o, std::int32_t id) {
        if (const auto* c = std::get_if<ClassObject>(&o))
            writeClass(*c, id);
        else if (const auto* a = std::get_if<ArrayObject>(&o))
            writeArray(*a, id);
        else {
            // Reached only when the root is itself a string. writeString would not do here: the id
            // is already in ids_, so it would write a reference and never the text.
            const auto& s = std::get<StringObject>(o);
            record(RecordType::BinaryObjectString);
            i32(id);
            lps(s.value, "string");
        }
    }

    const Document& doc_;
    std::vector<std::uint8_t>& out_;
    std::int32_t counter_ = 0;
    std::unordered_map<std::int32_t, std::int32_t> ids_;  // document id -> stream id
    // Document ids that have a stream id but no record yet.
    std::deque<std::int32_t> queue_;
    std::vector<std::pair<std::string, std::int32_t>> libraries_;
    // Each class description written, with the id of the object that carried it. The pointers
    // belong to the document, which must stay unchanged during the run.
    std::vector<std::pair<const ClassInfo*, std::int32_t>> metadata_;
};

}  // namespace

// Appends to out and keeps what the caller already had there: on failure the buffer is cut back to
// its starting length.
std::optional<Error> encode(const Document& doc, std::vector<std::uint8_t>& out) {
    std::size_t start = out.size();
    out.reserve(start + 2048);
    try {
        Writer(doc, out).run();
        return std::nullopt;
    } catch (const Failure& f) {
        out.resize(start);
        return Error{f.message, Error::npos};
    } catch (const std::bad_alloc&) {
        // Shrinking needs no memory, so this works even after an allocation has failed.
        out.resize(start);
        return Error{"out of memory", Error::npos};
    }
}

// Starts from an empty buffer and returns either the complete stream or the error, never partial
// bytes.
Result<std::vector<std::uint8_t>> encode(const Document& doc) {
    std::vector<std::uint8_t> out;
    if (auto e = encode(doc, out)) return *e;
    return out;
}

}  // namespace engine::nrbf
