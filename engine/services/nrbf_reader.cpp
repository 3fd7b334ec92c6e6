// The reader: one stream into a Document, bounded by Limits before anything is
// allocated, refusing what the format or the limits do not allow with the offset of the
// record or field at fault.
#include <algorithm>
#include <new>
#include <unordered_map>

#include "engine/services/nrbf.h"
#include "engine/services/nrbf_format.h"

namespace engine::nrbf {

using format::Failure;

// A recursive-descent reader over one byte span. run takes the top-level records; readClass and
// readArray read their contents through readValues, which calls them again for nested objects.
// Each object goes into doc_ before its contents are read, and references are only collected on
// the way, to be checked by finish at the end. Every error leaves by throwing Failure, so no
// method has to pass a status back.
class Reader {
public:
    // Neither the bytes nor the limits are copied, so both must outlive the reader.
    Reader(std::span<const std::uint8_t> bytes, const Limits& limits)
        : data_(bytes.data()), size_(bytes.size()), limits_(limits) {}

    Document run() {
        if (size_ > limits_.maxInputBytes)
            fail("stream of " + std::to_string(size_) + " bytes is larger than the limit of " +
                     std::to_string(limits_.maxInputBytes),
                 0);
        readHeader();
        for (;;) {
            // Taken before the type byte, so that errors and stored offsets point to the start of
            // the record.
            std::size_t at = pos_;
            RecordType type = record("record type");
            switch (type) {
                case RecordType::MessageEnd:
                    finish();
                    // doc_ is a member, so it would be copied without the explicit move. The
                    // reader is spent afterwards.
                    return std::move(doc_);
                case RecordType::BinaryLibrary:
                    readLibrary(at);
                    break;
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes:
                    // Top-level objects are at depth 0; readValues adds one for each object nested
                    // in another.
                    readClass(type, at, 0);
                    break;
                case RecordType::BinaryObjectString:
                    readString(at);
                    break;
                case RecordType::BinaryArray:
                case RecordType::ArraySinglePrimitive:
                case RecordType::ArraySingleObject:
                case RecordType::ArraySingleString:
                    readArray(type, at, 0);
                    break;
                case RecordType::MemberPrimitiveTyped:
                case RecordType::MemberReference:
                case RecordType::ObjectNull:
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple:
                    fail("record " + format::recordName(type) +
                             " stands only for a member or an array item, not at top level",
                         at);
                default:
                    // Throws for whatever arrives here, so the loop ends only at MessageEnd or by
                    // a Failure.
                    refuseRecord(type, at);
            }
        }
    }

private:
    // A reference may name an object that comes later in the stream, so its id, its place and the
    // declared kind are kept until finish can look the object up.
    struct PendingRef {
        std::int32_t id;
        std::size_t offset;
        BinaryType expected;
    };

    [[noreturn]] void fail(std::string message, std::size_t offset) {
        throw Failure{std::move(message), offset};
    }

    // The records this reader never takes, wherever they stand.
    [[noreturn]] void refuseRecord(RecordType type, std::size_t at) {
        switch (type) {
            case RecordType::SerializedStreamHeader:
                fail("a second SerializedStreamHeader record", at);
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
                fail("record " + format::recordName(type) +
                         " carries no member types; this reader needs them",
                     at);
            case RecordType::MethodCall:
            case RecordType::MethodReturn:
                fail("remoting record " + format::recordName(type) +
                         " is not part of an object stream",
                     at);
            default:
                // Reached for bytes that name no record, where recordName supplies the whole
                // message.
                fail(format::recordName(type), at);
        }
    }

    // Relies on pos_ staying at or below size_; each advance is checked first, or the subtraction
    // would wrap.
    std::size_t remaining() const { return size_ - pos_; }

    void need(std::size_t n, const char* what) {
        // Compares against what is left instead of adding n to pos_, which could overflow for a
        // large n.
        if (remaining() < n)
            fail(std::string("stream ends inside ") + what + " (needs " + std::to_string(n) +
                     " bytes, " + std::to_string(remaining()) + " left)",
                 pos_);
    }

    std::uint8_t u8(const char* what) {
        need(1, what);
        return data_[pos_++];
    }

    std::uint64_t raw(std::size_t n, const char* what) {
        need(n, what);
        std::uint64_t v = 0;
        // Little-endian, whatever the byte order of the host: 2C 01 00 00 gives 300. n may be at
        // most 8, the width of v.
        for (std::size_t i = 0; i < n; ++i) v |= std::uint64_t(data_[pos_ + i]) << (8 * i);
        pos_ += n;
        return v;
    }

    // A record's type byte, counted against the record limit.
    RecordType record(const char* what) {
        std::size_t at = pos_;
        auto type = RecordType(u8(what));
        // Counted after the byte is read but reported at its offset, so a stream that ends here
        // fails as cut short, not as over the limit.
        countRecord(at);
        return type;
    }

    std::int32_t i32(const char* what) {
        // The cast through uint32 keeps the bit pattern, so FF FF FF FF becomes -1 and callers can
        // refuse negative counts.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(raw(4, what)));
    }

    std::int32_t positiveId(const char* what) {
        // Saved before reading, so the error points to the field and not past it.
        std::size_t at = pos_;
        std::int32_t id = i32(what);
        if (id <= 0) fail(std::string(what) + " " + std::to_string(id) + " is not positive", at);
        return id;
    }

    void countRecord(std::size_t at) {
        // Exactly maxRecords records pass, the header included, since readHeader starts the count
        // at 1.
        if (++records_ > limits_.maxRecords)
            fail("more than " + std::to_string(limits_.maxRecords) + " records", at);
    }

    void countValues(std::size_t n, std::size_t at) {
        // values_ never exceeds maxValues, so the subtraction cannot wrap, while values_ + n
        // could. With a limit of 10 and 8 used, 3 more are refused. Callers count before they
        // store, which bounds memory as well.
        if (n > limits_.maxValues - values_)
            fail("more than " + std::to_string(limits_.maxValues) + " member and item values", at);
        values_ += n;
    }

    // LengthPrefixedString: 7-bit groups, 1 to 5 bytes, then that many UTF-8 bytes.
    std::string lps(const char* what) {
        std::size_t at = pos_;
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            std::uint8_t b = u8(what);
            if (i == 4) {
                // Four bytes have given 28 bits, so only three more fit. The mask also catches the
                // continuation bit, so a sixth byte is never read.
                if (b & 0xF8) fail(std::string("length of ") + what + " does not fit 31 bits", at);
                length |= std::uint32_t(b) << 28;
                break;
            }
            // Low group first: AC 02 gives 0x2C + (2 << 7) = 300.
            length |= std::uint32_t(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
        }
        // Must come before the string is built, or a few bytes of prefix could ask for 2 GB.
        if (length > remaining())
            fail(std::string(what) + " of " + std::to_string(length) +
                     " bytes is longer than the " + std::to_string(remaining()) + " bytes left",
                 at);
        std::string s(reinterpret_cast<const char*>(data_ + pos_), length);
        std::size_t bad = format::firstInvalidUtf8(s);
        // pos_ still stands at the first text byte, so adding bad gives the offset in the stream.
        if (bad != std::string_view::npos)
            fail(std::string(what) + " is not valid UTF-8", pos_ + bad);
        pos_ += length;
        return s;
    }

    PrimitiveType primitiveTypeByte(const char* what) {
        std::size_t at = pos_;
        std::uint8_t v = u8(what);
        // Checked before the cast, so that readScalar and fixedSize are handed only named types.
        if (!format::validPrimitive(v))
            fail(std::string(what) + " " + std::to_string(v) + " is not a valid primitive type",
                 at);
        return PrimitiveType(v);
    }

    // Appends one raw primitive value of type t.
    void readPrimitiveInto(PrimitiveType t, std::vector<Value>& out) {
        // A Decimal travels as text and is kept that way, unparsed; the other types fit the 64
        // bits of a Primitive.
        if (t == PrimitiveType::Decimal)
            out.emplace_back(Decimal{lps("Decimal text")});
        else
            out.emplace_back(readScalar(t));
    }

    Primitive readScalar(PrimitiveType t) {
        Primitive p;
        p.type = t;
        switch (t) {
            case PrimitiveType::Boolean:
                // Any nonzero byte becomes 1, so two true values have the same bits.
                p.bits = u8("Boolean value") != 0;
                break;
            case PrimitiveType::Char: {
                std::size_t at = pos_;
                // Without this an exhausted stream would be reported as bad UTF-8, since the
                // decoder returns 0 for both.
                need(1, "Char value");
                std::uint32_t cp = 0;
                std::size_t len = format::utf8SequenceLength(data_ + pos_, remaining(), &cp);
                // A four-byte sequence is a code point above U+FFFF, which takes two UTF-16 units
                // and so is no single Char.
                if (len == 0 || len == 4)
                    fail("Char value is not one UTF-8 encoded UTF-16 code unit", at);
                pos_ += len;
                p.bits = cp;
                break;
            }
            default:
                // Decimal must not get here: its size of 0 would read nothing and yield zero.
                // Small signed values are not sign-extended, so an Int16 of -1 is stored as
                // 0xFFFF.
                p.bits = raw(format::fixedSize(t), "primitive value");
                break;
        }
        return p;
    }

    const std::string& libraryName(std::int32_t id, std::size_t at) {
        auto it = libraries_.find(id);
        if (it == libraries_.end())
            fail("library id " + std::to_string(id) + " has no BinaryLibrary before it", at);
        // Refers into doc_.libraries, so callers copy the name at once, before another library can
        // be appended.
        return doc_.libraries[it->second].name;
    }

    void readHeader() {
        // Read with u8 and not record, so that a stream of another kind fails with the message
        // below before any counting.
        std::uint8_t type = u8("SerializedStreamHeader");
        if (RecordType(type) != RecordType::SerializedStreamHeader)
            fail("stream does not start with a SerializedStreamHeader record (type byte " +
                     std::to_string(type) + ")",
                 0);
        // Only stored here; whether an object has this id is known after the last record, in
        // finish.
        doc_.rootId = i32("header RootId");
        doc_.headerId = i32("header HeaderId");
        std::size_t at = pos_;
        std::int32_t major = i32("header MajorVersion");
        std::int32_t minor = i32("header MinorVersion");
        if (major != 1 || minor != 0)
            fail("unsupported format version " + std::to_string(major) + "." +
                     std::to_string(minor) + " (expected 1.0)",
                 at);
        records_ = 1;
    }

    void readLibrary(std::size_t at) {
        std::int32_t id = positiveId("BinaryLibrary LibraryId");
        std::string name = lps("library name");
        // The size before push_back is the index the library will get, so the two steps must stay
        // in this order.
        if (!libraries_.emplace(id, doc_.libraries.size()).second)
            fail("library id " + std::to_string(id) + " is defined twice", at);
        doc_.libraries.push_back(Library{id, std::move(name)});
    }

    std::size_t reserveObject(Object object, std::size_t at) {
        std::int32_t id = objectId(object);
        // add appends at the end, so the current size is the new object's index. Callers keep the
        // index and not a pointer, because nested objects are added while the contents are still
        // being read.
        std::size_t index = doc_.objects_.size();
        if (!doc_.add(std::move(object)))
            fail("object id " + std::to_string(id) + " is used twice", at);
        return index;
    }

    void readString(std::size_t at) {
        std::int32_t id = positiveId("BinaryObjectString ObjectId");
        std::string value = lps("string");
        reserveObject(StringObject{id, std::move(value), at}, at);
        // Tells readValues which object was just read; readClass and readArray set it too.
        lastId_ = id;
    }

    TypeInfo readAdditionalInfo(BinaryType kind) {
        TypeInfo t;
        t.kind = kind;
        // What follows depends on the kind, and for some it is nothing at all. Reading too much or
        // too little here would shift every later field of the stream.
        switch (kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                t.primitive = primitiveTypeByte("member primitive type");
                break;
            case BinaryType::SystemClass:
                t.className = lps("class name");
                break;
            case BinaryType::Class: {
                t.className = lps("class name");
                std::size_t at = pos_;
                std::int32_t lib = i32("ClassTypeInfo LibraryId");
                // The name is copied into the type, so comparing types needs no library ids.
                t.library = libraryName(lib, at);
                break;
            }
            default:
                break;
        }
        return t;
    }

    // ClassInfo: name, member names, binary types and AdditionalInfos, then the library
    // id of a ClassWithMembersAndTypes.
    std::shared_ptr<const ClassInfo> readMetadata(RecordType type) {
        auto built = std::make_shared<ClassInfo>();
        built->name = lps("class name");
        std::size_t countAt = pos_;
        std::int32_t count = i32("ClassInfo MemberCount");
        // Refused before the cast to size_t, which would turn a negative count into a huge one.
        if (count < 0) fail("member count " + std::to_string(count) + " is negative", countAt);
        // Each member needs at least one byte of name and one of type.
        if (std::size_t(count) > limits_.maxMembers || std::size_t(count) > remaining() / 2)
            fail("member count " + std::to_string(count) + " is more than the stream can hold",
                 countAt);
        countValues(std::size_t(count), countAt);  // metadata is bounded like values
        built->members.resize(std::size_t(count));
        for (auto& m : built->members) m.name = lps("member name");
        // The type bytes stand together, ahead of the extra data for them. kindsAt stays on the
        // type bytes while pos_ moves through the extras: for Int32, String and Class members,
        // three type bytes are followed by one primitive code, nothing, then a class name and
        // library id.
        std::size_t kindsAt = pos_;
        need(built->members.size(), "member binary types");
        pos_ += built->members.size();
        for (std::size_t i = 0; i < built->members.size(); ++i) {
            std::uint8_t v = data_[kindsAt + i];
            if (!format::validBinaryType(v))
                fail("binary type " + std::to_string(v) + " is not valid", kindsAt + i);
            built->members[i].type = readAdditionalInfo(BinaryType(v));
        }
        if (type == RecordType::ClassWithMembersAndTypes) {
            std::size_t libAt = pos_;
            // A system class has no library id in the stream, so its library stays as constructed.
            built->library = libraryName(i32("class LibraryId"), libAt);
        }
        return built;
    }

    // ClassWithId, SystemClassWithMembersAndTypes, ClassWithMembersAndTypes.
    void readClass(RecordType type, std::size_t at, std::size_t depth) {
        std::shared_ptr<const ClassInfo> info;
        std::int32_t id;
        bool metadataById = type == RecordType::ClassWithId;
        if (metadataById) {
            // Class ids are read without the positive check, because the format lets an instance
            // that nothing refers to have a negative id.
            id = i32("ClassWithId ObjectId");
            std::size_t metaAt = pos_;
            std::int32_t metadataId = i32("ClassWithId MetadataId");
            // A metadata id is the object id of an earlier class record that spelled out its
            // members. Instances made by ClassWithId are not entered, so they cannot serve as the
            // source.
            auto it = metadata_.find(metadataId);
            if (it == metadata_.end())
                fail("ClassWithId refers to metadata id " + std::to_string(metadataId) +
                         " that no earlier class record defines",
                     metaAt);
            info = it->second;
        } else {
            id = i32("ClassInfo ObjectId");
            info = readMetadata(type);
        }
        // Added with no values yet, which catches a duplicate id before the members are read and
        // keeps objects in the order of their records.
        std::size_t index = reserveObject(ClassObject{id, info, {}, at}, at);
        // Must come before the members are read: a list node whose next member holds another node
        // uses ClassWithId to refer to this very record. The id is new, as reserveObject has just
        // refused duplicates.
        if (!metadataById) metadata_.emplace(id, info);

        std::vector<Value> values;
        values.reserve(info->members.size());
        readValues(
            info->members.size(),
            [&](std::size_t i) -> const TypeInfo& { return info->members[i].type; }, values, depth,
            "member");
        // Looked up again by index, because nested objects may have been added meanwhile.
        std::get<ClassObject>(doc_.objects_[index]).values = std::move(values);
        // Set last, since objects nested in the members have overwritten it.
        lastId_ = id;
    }

    // BinaryArray (7), ArraySinglePrimitive (15), ArraySingleObject (16), ArraySingleString (17).
    void readArray(RecordType type, std::size_t at, std::size_t depth) {
        ArrayObject a;
        a.offset = at;
        a.id = positiveId("array ObjectId");
        std::size_t total = 0;
        if (type == RecordType::BinaryArray) {
            std::size_t shapeAt = pos_;
            std::uint8_t shape = u8("BinaryArrayTypeEnum");
            if (!format::validArrayShape(shape))
                fail("array type " + std::to_string(shape) + " is not valid", shapeAt);
            a.shape = ArrayShape(shape);
            std::size_t rankAt = pos_;
            std::int32_t rank = i32("array Rank");
            // Rectangular shapes need 2 to 32 dimensions; single and jagged ones have exactly one.
            if (format::isRectangular(a.shape) ? (rank < 2 || rank > format::kMaxRank) : rank != 1)
                fail("rank " + std::to_string(rank) + " is not valid for this array type", rankAt);
            // Starts at 1 for the product of the lengths. With a limit of 1000, 100 by 100 is
            // clamped to 1001 and refused below, while a further length of 0 brings it back to 0,
            // an empty array.
            total = 1;
            for (std::int32_t r = 0; r < rank; ++r) {
                std::size_t lAt = pos_;
                std::int32_t len = i32("array length");
                if (len < 0) fail("array length " + std::to_string(len) + " is negative", lAt);
                a.lengths.push_back(len);
                // total stays at most maxValues + 1 and len below 2^31: no overflow.
                total = std::min(total * std::size_t(len), limits_.maxValues + 1);
            }
            // The bounds stand after all the lengths, so they need a loop of their own.
            if (format::hasLowerBounds(a.shape))
                for (std::int32_t r = 0; r < rank; ++r)
                    a.lowerBounds.push_back(i32("array lower bound"));
            std::size_t kAt = pos_;
            std::uint8_t kind = u8("array item binary type");
            if (!format::validBinaryType(kind))
                fail("binary type " + std::to_string(kind) + " is not valid", kAt);
            a.itemType = readAdditionalInfo(BinaryType(kind));
        } else {
            std::size_t lAt = pos_;
            std::int32_t len = i32("array Length");
            if (len < 0) fail("array length " + std::to_string(len) + " is negative", lAt);
            a.lengths.push_back(len);
            total = std::size_t(len);
            if (type == RecordType::ArraySinglePrimitive) {
                a.itemType.kind = BinaryType::Primitive;
                a.itemType.primitive = primitiveTypeByte("array primitive type");
            } else {
                // These two records state no item type; the record type itself implies it.
                a.itemType.kind =
                    type == RecordType::ArraySingleObject ? BinaryType::Object : BinaryType::String;
            }
        }
        std::size_t itemsAt = pos_;
        // Every shape passes here before anything is reserved for its items.
        if (total > limits_.maxValues)
            fail("array of more than " + std::to_string(limits_.maxValues) + " items", itemsAt);
        if (a.itemType.kind == BinaryType::Primitive) {
            // The least an item can take; Char and Decimal report 0 and count as one byte, which
            // also avoids dividing by zero. With 39 bytes left, 39 / 4 = 9, so ten Int32 values
            // are refused.
            std::size_t size = std::max<std::size_t>(1, format::fixedSize(a.itemType.primitive));
            if (total > remaining() / size)
                fail("array of " + std::to_string(total) + " " +
                         std::string(toString(a.itemType.primitive)) +
                         " values is longer than the " + std::to_string(remaining()) +
                         " bytes left",
                     itemsAt);
        }
        // The fields are copied, not moved, because a.itemType and a.id are still needed below.
        std::size_t index = reserveObject(
            ArrayObject{a.id, a.shape, a.itemType, a.lengths, a.lowerBounds, {}, at}, at);
        std::vector<Value> items;
        if (a.itemType.kind == BinaryType::Primitive) {
            // Primitive items are bare values with no record byte, so they are counted in one step
            // and add no records.
            countValues(total, itemsAt);
            items.reserve(total);
            for (std::size_t i = 0; i < total; ++i) readPrimitiveInto(a.itemType.primitive, items);
        } else {
            // Nothing is reserved on this path: one null run can stand for many items, so total is
            // not measured against the bytes left.
            readValues(
                total, [&](std::size_t) -> const TypeInfo& { return a.itemType; }, items, depth,
                "item");
        }
        std::get<ArrayObject>(doc_.objects_[index]).items = std::move(items);
        lastId_ = a.id;
    }

    // Reads count values (class members or array items); typeOf(i) is the declared type
    // of value i. Null runs may cover several values, never a primitive one.
    template <class TypeOf>
    void readValues(std::size_t count, TypeOf typeOf, std::vector<Value>& out, std::size_t depth,
                    const char* what) {
        std::size_t i = 0;
        while (i < count) {
            const TypeInfo& t = typeOf(i);
            // A primitive has no record byte in front; reading one would swallow the first byte of
            // its value.
            if (t.kind == BinaryType::Primitive) {
                countValues(1, pos_);
                readPrimitiveInto(t.primitive, out);
                ++i;
                continue;
            }
            std::size_t at = pos_;
            RecordType type = record("value record type");
            while (type == RecordType::BinaryLibrary) {  // may precede any value record
                readLibrary(at);
                // Moved on, so that an error or a stored offset names the value's own record and
                // not the library before it.
                at = pos_;
                type = record("value record type");
            }
            auto wrongKind = [&]() {
                fail("record " + format::recordName(type) + " cannot stand for a " + what +
                         " of binary type " + std::string(toString(t.kind)),
                     at);
            };
            // The object record just read stands for the value.
            auto tookObject = [&]() {
                countValues(1, at);
                // lastId_ belongs to the outer object again by now, because each read method sets
                // it after its contents.
                out.emplace_back(Ref{lastId_});
                ++i;
            };
            auto nested = [&]() {
                // Checked before the recursive call, which bounds the call stack. With a maxDepth
                // of 2, a top-level object may hold objects at depths 1 and 2, and one at depth 3
                // is refused.
                if (depth + 1 > limits_.maxDepth)
                    fail("records nested more than " + std::to_string(limits_.maxDepth) + " deep",
                         at);
                return depth + 1;
            };
            switch (type) {
                case RecordType::ObjectNull:
                    countValues(1, at);
                    out.emplace_back(Null{});
                    ++i;
                    break;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    bool shortRun = type == RecordType::ObjectNullMultiple256;
                    std::size_t nAt = pos_;
                    std::int64_t n = shortRun ? u8("null count") : i32("null count");
                    // Only the long form is held to a positive count. A short run of 0 adds no
                    // value, and the loop goes on with the next record.
                    if (!shortRun && n <= 0)
                        fail("null count " + std::to_string(n) + " is not positive", nAt);
                    // Keeps a run inside its own class or array: at item 3 of 5, a run of 3
                    // exceeds the 2 left.
                    if (std::size_t(n) > count - i)
                        fail("null run of " + std::to_string(n) + " is longer than the " +
                                 std::to_string(count - i) + " " + what + "s left",
                             nAt);
                    countValues(std::size_t(n), nAt);
                    for (std::size_t k = 0; k < std::size_t(n); ++k) {
                        // Members of a class differ in type, so each one under the run is checked,
                        // not just the first.
                        if (typeOf(i + k).kind == BinaryType::Primitive)
                            fail(std::string("null run covers primitive ") + what + " " +
                                     std::to_string(i + k),
                                 at);
                        out.emplace_back(Null{});
                    }
                    i += std::size_t(n);
                    break;
                }
                case RecordType::MemberReference: {
                    std::int32_t id = positiveId("MemberReference IdRef");
                    countValues(1, at);
                    // The declared kind goes along, as t is out of reach by the time finish runs.
                    pending_.push_back(PendingRef{id, at, t.kind});
                    out.emplace_back(Ref{id});
                    ++i;
                    break;
                }
                case RecordType::BinaryObjectString:
                    // The kind is checked before the contents are read, here and for classes and
                    // arrays below, so a misplaced record is refused without adding an object.
                    if (!format::stringFits(t.kind)) wrongKind();
                    readString(at);
                    tookObject();
                    break;
                case RecordType::MemberPrimitiveTyped: {
                    // The record brings its own type, which only a member declared as Object
                    // leaves open.
                    if (t.kind != BinaryType::Object) wrongKind();
                    PrimitiveType pt = primitiveTypeByte("MemberPrimitiveTyped type");
                    countValues(1, at);
                    readPrimitiveInto(pt, out);
                    ++i;
                    break;
                }
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes:
                    if (!format::classFits(t.kind)) wrongKind();
                    // nested() is evaluated before readClass starts, so the depth limit stops the
                    // record before any of it is read.
                    readClass(type, at, nested());
                    tookObject();
                    break;
                case RecordType::BinaryArray:
                case RecordType::ArraySinglePrimitive:
                case RecordType::ArraySingleObject:
                case RecordType::ArraySingleString:
                    if (!format::arrayFits(t.kind, type)) wrongKind();
                    readArray(type, at, nested());
                    tookObject();
                    break;
                case RecordType::SerializedStreamHeader:
                case RecordType::SystemClassWithMembers:
                case RecordType::ClassWithMembers:
                case RecordType::MethodCall:
                case RecordType::MethodReturn:
                    // Throws, so control does not fall into the next case.
                    refuseRecord(type, at);
                case RecordType::MessageEnd:
                    fail(std::string("MessageEnd before the last ") + what + " was read", at);
                default:
                    // Left for bytes that name no record. wrongKind throws, and without that the
                    // loop would go on with i unchanged.
                    wrongKind();
            }
        }
    }

    // After MessageEnd: every reference names an object of its member's kind, and the
    // root is there.
    void finish() {
        if (pos_ != size_ && !limits_.allowTrailingBytes)
            fail(std::to_string(remaining()) + " bytes follow MessageEnd", pos_);
        // Has to wait until the whole stream is read, since objects may follow the references to
        // them.
        for (const PendingRef& r : pending_) {
            const Object* o = doc_.find(r.id);
            if (!o)
                fail("MemberReference to object id " + std::to_string(r.id) +
                         " that is not in the stream",
                     r.offset);
            if (!format::referenceFits(r.expected, *o))
                fail("MemberReference to object id " + std::to_string(r.id) +
                         ", which is not of the member's binary type " +
                         std::string(toString(r.expected)),
                     r.offset);
        }
        // The error is placed at offset 1, where RootId follows the header's type byte.
        if (!doc_.find(doc_.rootId))
            fail("header RootId " + std::to_string(doc_.rootId) + " names no object of the stream",
                 1);
    }

    const std::uint8_t* data_;
    std::size_t size_;
    // The next unread byte; checks come before each advance, so it stops at size_ at the latest.
    std::size_t pos_ = 0;
    const Limits& limits_;
    Document doc_;
    std::size_t records_ = 0;
    // Members, items and member descriptions share this one count, so the limit holds for the
    // whole stream and not per object.
    std::size_t values_ = 0;
    std::int32_t lastId_ = 0;
    // Library id to position in doc_.libraries.
    std::unordered_map<std::int32_t, std::size_t> libraries_;
    // Object id of a defining class record to its description, shared with the instances that
    // reuse it.
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassInfo>> metadata_;
    std::vector<PendingRef> pending_;
};

Result<Document> decode(std::span<const std::uint8_t> bytes, const Limits& limits) {
    try {
        Reader reader(bytes, limits);
        // A Failure from any depth unwinds to the handler below and drops the half-built Document
        // with the reader.
        return reader.run();
    } catch (const Failure& f) {
        return Error{f.message, f.offset};
    } catch (const std::bad_alloc&) {
        // Limits set high can still ask for more than the machine has, so a failed allocation
        // becomes an Error too, with no offset to give.
        return Error{"out of memory", Error::npos};
    }
}

}  // namespace engine::nrbf
