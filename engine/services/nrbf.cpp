/*
 * Decodes a .NET binary object stream into a Document, encodes a Document back to bytes, and
 * compares two documents as graphs. Reader walks the records once from front to back, puts each
 * object into the document before reading its values, and leaves references to be checked when
 * MessageEnd is reached. Writer starts at the root and works through a queue, handing out fresh
 * ids, so what the root does not reach is not written. Both throw Failure inside, which decode()
 * and encode() turn into an Error. Both also keep a small per-thread cache of class metadata that
 * outlives a single call.
 */
#include "engine/services/nrbf.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <deque>
#include <limits>
#include <new>
#include <unordered_set>

namespace engine::nrbf {

// ---------------------------------------------------------------------------------
// Names and small helpers

std::string_view toString(RecordType type) {
    // The switch has no default, so a compiler can warn when an enumerator is added without a
    // name. The views point at string literals and stay valid for the whole run.
    switch (type) {
        case RecordType::SerializedStreamHeader:
            return "SerializedStreamHeader";
        case RecordType::ClassWithId:
            return "ClassWithId";
        case RecordType::SystemClassWithMembers:
            return "SystemClassWithMembers";
        case RecordType::ClassWithMembers:
            return "ClassWithMembers";
        case RecordType::SystemClassWithMembersAndTypes:
            return "SystemClassWithMembersAndTypes";
        case RecordType::ClassWithMembersAndTypes:
            return "ClassWithMembersAndTypes";
        case RecordType::BinaryObjectString:
            return "BinaryObjectString";
        case RecordType::BinaryArray:
            return "BinaryArray";
        case RecordType::MemberPrimitiveTyped:
            return "MemberPrimitiveTyped";
        case RecordType::MemberReference:
            return "MemberReference";
        case RecordType::ObjectNull:
            return "ObjectNull";
        case RecordType::MessageEnd:
            return "MessageEnd";
        case RecordType::BinaryLibrary:
            return "BinaryLibrary";
        case RecordType::ObjectNullMultiple256:
            return "ObjectNullMultiple256";
        case RecordType::ObjectNullMultiple:
            return "ObjectNullMultiple";
        case RecordType::ArraySinglePrimitive:
            return "ArraySinglePrimitive";
        case RecordType::ArraySingleObject:
            return "ArraySingleObject";
        case RecordType::ArraySingleString:
            return "ArraySingleString";
        case RecordType::MethodCall:
            return "MethodCall";
        case RecordType::MethodReturn:
            return "MethodReturn";
    }
    // Reached for a value that no case names, such as one cast from a raw byte.
    return "unknown record";
}

std::string_view toString(BinaryType type) {
    switch (type) {
        case BinaryType::Primitive:
            return "Primitive";
        case BinaryType::String:
            return "String";
        case BinaryType::Object:
            return "Object";
        case BinaryType::SystemClass:
            return "SystemClass";
        case BinaryType::Class:
            return "Class";
        case BinaryType::ObjectArray:
            return "ObjectArray";
        case BinaryType::StringArray:
            return "StringArray";
        case BinaryType::PrimitiveArray:
            return "PrimitiveArray";
    }
    return "unknown binary type";
}

std::string_view toString(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
    }
    return "unknown primitive type";
}

// An offset of npos means the failure has no place in a stream, as with errors from encoding, and
// the message then stands alone.
std::string Error::describe() const {
    if (offset == npos) return message;
    return message + " at byte offset " + std::to_string(offset);
}

// The bit pattern is kept rather than the number, so negative zero and NaN payloads come through a
// decode and encode unchanged.
Primitive Primitive::float64(double v) {
    return {PrimitiveType::Double, std::bit_cast<std::uint64_t>(v)};
}
// The 32 bits widen to 64 with zeros above, the same form the reader gives a Single.
Primitive Primitive::float32(float v) {
    return {PrimitiveType::Single, std::bit_cast<std::uint32_t>(v)};
}
// Does not look at the type field, so the caller must know that this holds a Double; the bits of a
// Single would give an unrelated number.
double Primitive::asDouble() const { return std::bit_cast<double>(bits); }
float Primitive::asSingle() const { return std::bit_cast<float>(static_cast<std::uint32_t>(bits)); }

// Compares just the fields that the kind puts to use. Two String types are equal whatever their
// className holds, while two Class types need the same class name and the same library.
bool TypeInfo::operator==(const TypeInfo& o) const {
    if (kind != o.kind) return false;
    switch (kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            return primitive == o.primitive;
        case BinaryType::SystemClass:
            return className == o.className;
        case BinaryType::Class:
            return className == o.className && library == o.library;
        default:
            return true;
    }
}

// Works for each alternative of Object because they all have an id member; a new alternative needs
// one too.
std::int32_t objectId(const Object& object) {
    return std::visit([](const auto& o) { return o.id; }, object);
}

// Looks the id up in index_, which maps it to a position in objects_. Returns null for an unknown
// id. Do not count on the pointer across an add(), which grows objects_.
const Object* Document::find(std::int32_t id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : &objects_[it->second];
}

// Returns false for an id already in use and leaves the document as it was. The index entry is
// made first, with the size before the push, which is the position the object then takes. maxId_
// follows along so that addString() and addClass() can pick an unused id.
bool Document::add(Object object) {
    std::int32_t id = objectId(object);
    if (!index_.emplace(id, objects_.size()).second) return false;
    objects_.push_back(std::move(object));
    maxId_ = std::max(maxId_, id);
    return true;
}

// One past the largest id so far cannot be taken, which is why the result of add() is ignored. The
// trailing 0 fills the field where the reader stores the record's stream offset.
Ref Document::addString(std::string text) {
    std::int32_t id = maxId_ + 1;
    add(StringObject{id, std::move(text), 0});
    return Ref{id};
}

// Neither the metadata nor the number of values is checked here. A null info or a count that
// differs from the members shows up later, as an error from Writer::writeClass().
Ref Document::addClass(std::shared_ptr<const ClassInfo> info, std::vector<Value> values) {
    std::int32_t id = maxId_ + 1;
    add(ClassObject{id, std::move(info), std::move(values), 0});
    return Ref{id};
}

namespace {

// The 15 values accepted here match the 15 named primitive types; 4 is a gap in the numbering.
// Bytes from a stream must pass this before they are cast to PrimitiveType.
bool validPrimitive(std::uint8_t v) { return v >= 1 && v <= 16 && v != 4; }

// Fixed size of a primitive's raw value; 0 for the variable ones (Char, Decimal).
std::size_t fixedSize(PrimitiveType t) {
    switch (t) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Double:
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        case PrimitiveType::Char:
        case PrimitiveType::Decimal:
            return 0;
    }
    return 0;
}

// Length of the valid UTF-8 sequence starting at s[0], or 0 if it is not one.
// Strict: no overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t utf8SequenceLength(const unsigned char* s, std::size_t n, std::uint32_t* cp) {
    // cp is written only on success, so a caller must look at the length before using it. For C3
    // A9 the lead byte gives 3, and (3 << 6) | 0x29 makes 0xE9 with a length of 2.
    if (n == 0) return 0;
    unsigned char c = s[0];
    if (c < 0x80) {
        *cp = c;
        return 1;
    }
    std::size_t len;
    std::uint32_t v;
    // Lead bytes C0 and C1 are left out because they could only start overlong forms of ASCII; 80
    // to BF are continuation bytes and cannot start a sequence.
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
        v = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        v = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        v = c & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the input counts as invalid. This check must come before
    // the loop, which reads up to s[len - 1].
    if (n < len) return 0;
    for (std::size_t i = 1; i < len; ++i) {
        if ((s[i] & 0xC0) != 0x80) return 0;
        v = (v << 6) | (s[i] & 0x3F);
    }
    // The lead byte alone does not rule out overlong forms for three and four bytes. E0 80 80
    // decodes to 0, below 0x800, and is refused here.
    if ((len == 3 && v < 0x800) || (len == 4 && (v < 0x10000 || v > 0x10FFFF))) return 0;
    // ED A0 80 decodes to 0xD800, a surrogate half, which is not valid in UTF-8 even though its
    // bytes are well formed.
    if (v >= 0xD800 && v <= 0xDFFF) return 0;
    *cp = v;
    return len;
}

// Offset of the first byte of the first invalid sequence, or npos if valid.
std::size_t firstInvalidUtf8(std::string_view s) {
    // Unsigned bytes are needed for the comparison with 0x80, since plain char may be signed and
    // would make the high bytes negative.
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    std::size_t i = 0;
    while (i < s.size()) {
        // ASCII bytes are stepped over without the full decoder, as they make up the bulk of class
        // and member names.
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        std::uint32_t cp;
        std::size_t len = utf8SequenceLength(p + i, s.size() - i, &cp);
        if (len == 0) return i;
        i += len;
    }
    return std::string_view::npos;
}

// Internal failure; caught at the API.
struct Failure {
    std::string message;
    // Counted from the start of the stream when reading; the writer has no such place and passes
    // Error::npos.
    std::size_t offset;
};

}  // namespace

// ---------------------------------------------------------------------------------
// Reader

class Reader {
public:
    // Neither the bytes nor the limits are copied, so both must outlive the reader.
    Reader(std::span<const std::uint8_t> bytes, const Limits& limits)
        : data_(bytes.data()), size_(bytes.size()), limits_(limits) {}

    // Good for one call per Reader, since the document is moved out at the end. The size limit is
    // checked before a single byte is read. The loop has no other way out than MessageEnd or a
    // Failure, so a stream that just stops fails in u8().
    Document run() {
        if (size_ > limits_.maxInputBytes)
            fail("stream of " + std::to_string(size_) + " bytes is larger than the limit of " +
                     std::to_string(limits_.maxInputBytes),
                 0);
        readHeader();
        for (;;) {
            // The offset of the type byte, taken before it is consumed, so that errors and the
            // object's offset point at the start of the record.
            std::size_t at = pos_;
            std::uint8_t type = u8("record type");
            countRecord(at);
            switch (type) {
                case 11:  // MessageEnd
                    finish(at);
                    // doc_ is a member, so without the explicit move the return would copy the
                    // whole graph.
                    return std::move(doc_);
                case 12:
                    readLibrary(at);
                    break;
                case 1:
                // Top-level records start at depth 0; readValues() passes one more for each record
                // nested inside another.
                case 4:
                case 5:
                    readClass(type, at, 0);
                    break;
                case 6:
                    readString(at);
                    break;
                case 7:
                case 15:
                case 16:
                case 17:
                    readArray(type, at, 0);
                    break;
                case 8:
                case 9:
                case 10:
                case 13:
                case 14:
                    fail(std::string("record ") + std::string(toString(RecordType(type))) +
                             " stands only for a member or an array item, not at top level",
                         at);
                default:
                    refuseRecord(type, at);
            }
        }
    }

private:
    // A reference may name an object that comes later in the stream, so it cannot be checked when
    // it is read. This keeps what finish() needs: the id, the place for the error message, and the
    // declared kind that the target must fit.
    struct PendingRef {
        std::int32_t id;
        std::size_t offset;
        BinaryType expected;
    };

    // Being noreturn, this may end a switch case without a break and a function without a return
    // value.
    [[noreturn]] void fail(std::string message, std::size_t offset) {
        throw Failure{std::move(message), offset};
    }

    // Gives the refusal for record types that neither the top level nor a value position can take.
    // Each path throws, so callers do not go on after it.
    [[noreturn]] void refuseRecord(std::uint8_t type, std::size_t at) {
        switch (type) {
            case 0:
                fail("a second SerializedStreamHeader record", at);
            case 2:
            case 3:
                fail(std::string("record ") + std::string(toString(RecordType(type))) +
                         " carries no member types; this reader needs them",
                     at);
            case 21:
            case 22:
                fail(std::string("remoting record ") + std::string(toString(RecordType(type))) +
                         " is not part of an object stream",
                     at);
            default:
                fail("unknown record type " + std::to_string(type), at);
        }
    }

    // pos_ does not pass size_, because each step forward is checked against this first; the
    // subtraction therefore cannot wrap.
    std::size_t remaining() const { return size_ - pos_; }

    // Compares n with what is left rather than pos_ + n with size_, since that sum could overflow
    // for a huge n.
    void need(std::size_t n, const char* what) {
        if (remaining() < n)
            fail(std::string("stream ends inside ") + what + " (needs " + std::to_string(n) +
                     " bytes, " + std::to_string(remaining()) + " left)",
                 pos_);
    }

    std::uint8_t u8(const char* what) {
        need(1, what);
        return data_[pos_++];
    }

    // Assembles n bytes, at most 8, with the lowest first, whatever the byte order of the machine.
    // The bytes 2C 01 00 00 give 0x2C + (1 << 8) = 300.
    std::uint64_t raw(std::size_t n, const char* what) {
        need(n, what);
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < n; ++i) v |= std::uint64_t(data_[pos_ + i]) << (8 * i);
        pos_ += n;
        return v;
    }

    // Goes through uint32 so that the top bit becomes the sign: FF FF FF FF reads as -1.
    std::int32_t i32(const char* what) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(raw(4, what)));
    }

    // Used for the ids of strings, arrays, libraries and references. Class records read theirs
    // with plain i32() and are not held to this rule.
    std::int32_t positiveId(const char* what) {
        std::size_t at = pos_;
        std::int32_t id = i32(what);
        if (id <= 0) fail(std::string(what) + " " + std::to_string(id) + " is not positive", at);
        return id;
    }

    // The header counts as the first record. Together with countValues() this bounds the work a
    // small stream can cause.
    void countRecord(std::size_t at) {
        if (++records_ > limits_.maxRecords)
            fail("more than " + std::to_string(limits_.maxRecords) + " records", at);
    }

    // values_ does not exceed maxValues, so the subtraction cannot wrap, and testing before adding
    // keeps it that way. Class members in metadata are counted here as well as the values
    // themselves.
    void countValues(std::size_t n, std::size_t at) {
        if (n > limits_.maxValues - values_)
            fail("more than " + std::to_string(limits_.maxValues) + " member and item values", at);
        values_ += n;
    }

    // LengthPrefixedString: 7-bit groups, 1 to 5 bytes, then that many UTF-8 bytes.
    std::string lps(const char* what) {
        // Each byte gives 7 bits, lowest first, and its top bit says whether another follows. AC
        // 02 reads as 0x2C + (2 << 7) = 44 + 256 = 300.
        std::size_t at = pos_;
        std::uint32_t length = 0;
        for (int i = 0;; ++i) {
            std::uint8_t b = u8(what);
            // Four bytes have filled 28 bits, so the fifth may add just 3 more. The mask F8 also
            // covers the continuation bit, so a sixth byte cannot follow.
            if (i == 4) {
                if (b & 0xF8) fail(std::string("length of ") + what + " does not fit 31 bits", at);
                length |= std::uint32_t(b) << 28;
                break;
            }
            length |= std::uint32_t(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
        }
        // Checked before the string is built, so a false length cannot cause a large allocation.
        if (length > remaining())
            fail(std::string(what) + " of " + std::to_string(length) +
                     " bytes is longer than the " + std::to_string(remaining()) + " bytes left",
                 at);
        std::string s(reinterpret_cast<const char*>(data_ + pos_), length);
        std::size_t bad = firstInvalidUtf8(s);
        if (bad != std::string_view::npos)
            fail(std::string(what) + " is not valid UTF-8", pos_ + bad);
        // Moved on only after the UTF-8 check, because the message above adds the position of the
        // bad byte to the start of the text.
        pos_ += length;
        return s;
    }

    // The check makes the cast sound: everything after this can rely on holding a named primitive
    // type, for which fixedSize() is meaningful.
    PrimitiveType primitiveTypeByte(const char* what) {
        std::size_t at = pos_;
        std::uint8_t v = u8(what);
        if (!validPrimitive(v))
            fail(std::string(what) + " " + std::to_string(v) + " is not a valid primitive type",
                 at);
        return PrimitiveType(v);
    }

    // Appends one raw primitive value of type t.
    void readPrimitiveInto(PrimitiveType t, std::vector<Value>& out) {
        // A Decimal is text of variable length and has a Value alternative of its own; the other
        // types fit into the 64 bits of a Primitive.
        if (t == PrimitiveType::Decimal)
            out.emplace_back(Decimal{lps("Decimal text")});
        else
            out.emplace_back(readScalar(t));
    }

    // Must not be given Decimal, whose fixedSize() is 0 and would read nothing;
    // readPrimitiveInto() takes that case out beforehand.
    Primitive readScalar(PrimitiveType t) {
        Primitive p;
        p.type = t;
        switch (t) {
            case PrimitiveType::Boolean:
                // A nonzero byte other than 1 becomes 1, so such a stream decodes but is written
                // back with a different byte.
                p.bits = u8("Boolean value") != 0;
                break;
            case PrimitiveType::Char: {
                std::size_t at = pos_;
                // Tells the end of the stream apart from bad bytes, as both would give a sequence
                // length of 0.
                need(1, "Char value");
                std::uint32_t cp = 0;
                std::size_t len = utf8SequenceLength(data_ + pos_, remaining(), &cp);
                // A four-byte sequence lies above U+FFFF and would need two UTF-16 units, while a
                // Char holds one.
                if (len == 0 || len == 4)
                    fail("Char value is not one UTF-8 encoded UTF-16 code unit", at);
                pos_ += len;
                p.bits = cp;
                break;
            }
            default:
                // The bits are not sign-extended: an Int16 of -1 is kept as 0xFFFF in the 64-bit
                // field.
                p.bits = raw(fixedSize(t), "primitive value");
                break;
        }
        return p;
    }

    // The reference leads into doc_.libraries, which grows with each BinaryLibrary record, so
    // callers use or copy the name before reading on. A library must be declared before the first
    // record that names it.
    const std::string& libraryName(std::int32_t id, std::size_t at) {
        auto it = libraries_.find(id);
        if (it == libraries_.end())
            fail("library id " + std::to_string(id) + " has no BinaryLibrary before it", at);
        return doc_.libraries[it->second].name;
    }

    void readHeader() {
        std::uint8_t type = u8("SerializedStreamHeader");
        if (type != 0)
            fail("stream does not start with a SerializedStreamHeader record (type byte " +
                     std::to_string(type) + ")",
                 0);
        // Whether the root id names an object can be told only once all records are read; finish()
        // does that. The header id is just carried along for the writer.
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

    // Library ids are looked up in a map of their own, so the reader does not mind one that equals
    // an object id.
    void readLibrary(std::size_t at) {
        std::int32_t id = positiveId("BinaryLibrary LibraryId");
        std::string name = lps("library name");
        if (!libraries_.emplace(id, doc_.libraries.size()).second)
            fail("library id " + std::to_string(id) + " is defined twice", at);
        doc_.libraries.push_back(Library{id, std::move(name)});
    }

    // Adds the object and returns its position in objects_. The id is taken out before the move.
    // Callers that still have values to read come back through this position, because nested
    // records add further objects in the meantime.
    std::size_t reserveObject(Object object, std::size_t at) {
        std::int32_t id = objectId(object);
        std::size_t index = doc_.objects_.size();
        if (!doc_.add(std::move(object)))
            fail("object id " + std::to_string(id) + " is used twice", at);
        return index;
    }

    void readString(std::size_t at) {
        std::int32_t id = positiveId("BinaryObjectString ObjectId");
        std::string value = lps("string");
        reserveObject(StringObject{id, std::move(value), at}, at);
        // Tells readValues() which object was just read, so that it can put a Ref to it in place
        // of the inline record.
        lastId_ = id;
    }

    // Reads what follows the binary type byte, which depends on the kind. String, Object,
    // ObjectArray and StringArray have nothing further, so no bytes are consumed for them.
    TypeInfo readAdditionalInfo(BinaryType kind) {
        TypeInfo t;
        t.kind = kind;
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
                // The name is stored instead of the id, since ids mean something only within one
                // stream, and type comparison uses names.
                t.library = libraryName(lib, at);
                break;
            }
            default:
                break;
        }
        return t;
    }

    // A class record's metadata as parsed before, keyed by its exact bytes (class name
    // through the AdditionalInfos) and record type. Saves parse the same class again and
    // again; equal bytes parse to equal metadata, so a hit skips the parse. Classes with
    // Class-typed members are not kept: their library ids depend on the stream.
    struct CachedMetadata {
        // Part of the match because types 4 and 5 can have the same bytes here: metadata cached
        // from a type 5 record has a library, which a type 4 record must not pick up.
        std::uint8_t recordType;
        // Lets a hit report a limit error at the same place as a full parse would.
        std::size_t countOffset;  // of MemberCount within key
        std::vector<std::uint8_t> key;
        std::shared_ptr<const ClassInfo> info;
    };
    static constexpr std::size_t kCacheEntries = 4;
    static constexpr std::size_t kMaxCachedKey = 16 * 1024;
    // One cache per thread needs no lock. It is kept between readers, so a second stream with the
    // same classes gains from the first.
    static std::vector<CachedMetadata>& metadataCache() {
        thread_local std::vector<CachedMetadata> cache;
        return cache;
    }

    // Returns the metadata that starts at pos_ and leaves pos_ behind it, including the LibraryId
    // of a type 5 record. First it tries the cached keys against the coming bytes, then it parses.
    std::shared_ptr<const ClassInfo> readMetadata(std::uint8_t type) {
        std::size_t start = pos_;
        auto& cache = metadataCache();
        for (std::size_t e = 0; e < cache.size(); ++e) {
            const CachedMetadata& c = cache[e];
            // The length is compared first so that memcmp stays within the input. Matching a
            // prefix is enough, because the bytes themselves determine where the metadata ends.
            if (c.recordType != type || c.key.size() > remaining() ||
                std::memcmp(c.key.data(), data_ + pos_, c.key.size()) != 0)
                continue;
            // A hit applies the same limits as a parse: the entry may come from an earlier call
            // with looser limits, and the value budget belongs to this stream.
            std::size_t count = c.info->members.size();
            std::size_t countAt = pos_ + c.countOffset;
            if (count > limits_.maxMembers)
                fail("member count " + std::to_string(count) + " is more than the stream can hold",
                     countAt);
            countValues(count, countAt);
            pos_ += c.key.size();
            std::shared_ptr<const ClassInfo> info = c.info;
            // The LibraryId lies behind the cached bytes and can differ from stream to stream, so
            // it is read anew each time.
            if (type == 5) {
                std::size_t libAt = pos_;
                const std::string& lib = libraryName(i32("class LibraryId"), libAt);
                if (info->library != lib) {
                    // The cached metadata may be shared with documents decoded earlier, so a
                    // different library goes into a copy.
                    auto copy = std::make_shared<ClassInfo>(*info);
                    copy->library = lib;
                    info = std::move(copy);
                }
            }
            return info;
        }

        auto built = std::make_shared<ClassInfo>();
        built->name = lps("class name");
        std::size_t countAt = pos_;
        std::int32_t count = i32("ClassInfo MemberCount");
        // Tested before the cast to size_t, which would turn a negative count into a huge one.
        if (count < 0) fail("member count " + std::to_string(count) + " is negative", countAt);
        // Each member needs at least one byte of name and one of type.
        if (std::size_t(count) > limits_.maxMembers || std::size_t(count) > remaining() / 2)
            fail("member count " + std::to_string(count) + " is more than the stream can hold",
                 countAt);
        countValues(std::size_t(count), countAt);  // metadata is bounded like values
        built->members.resize(std::size_t(count));
        for (auto& m : built->members) m.name = lps("member name");
        // The type bytes of all members stand together, followed by the additional infos. With
        // three members and kindsAt at 100, the types are at 100 to 102 while pos_ walks the infos
        // from 103 on.
        std::size_t kindsAt = pos_;
        need(built->members.size(), "member binary types");
        pos_ += built->members.size();
        bool cacheable = true;
        for (std::size_t i = 0; i < built->members.size(); ++i) {
            std::uint8_t v = data_[kindsAt + i];
            if (v > 7) fail("binary type " + std::to_string(v) + " is not valid", kindsAt + i);
            cacheable = cacheable && BinaryType(v) != BinaryType::Class;
            built->members[i].type = readAdditionalInfo(BinaryType(v));
        }
        // Taken before the LibraryId, so that the cache key holds nothing tied to this stream's
        // ids.
        std::size_t end = pos_;
        if (type == 5) {
            std::size_t libAt = pos_;
            built->library = libraryName(i32("class LibraryId"), libAt);
        }
        // When full, the entry added first is dropped; a hit does not move an entry back. From
        // here on built is shared and must not be changed.
        if (cacheable && end - start <= kMaxCachedKey) {
            if (cache.size() == kCacheEntries) cache.erase(cache.begin());
            cache.push_back({type, countAt - start,
                             std::vector<std::uint8_t>(data_ + start, data_ + end), built});
        }
        return built;
    }

    // ClassWithId (1), SystemClassWithMembersAndTypes (4), ClassWithMembersAndTypes (5).
    void readClass(std::uint8_t type, std::size_t at, std::size_t depth) {
        // Reads one class object with its values and leaves its id in lastId_. With type 1 the
        // metadata comes from an earlier record; with the others it is in the record itself.
        std::shared_ptr<const ClassInfo> info;
        std::int32_t id;
        if (type == 1) {
            id = i32("ClassWithId ObjectId");
            std::size_t metaAt = pos_;
            std::int32_t metadataId = i32("ClassWithId MetadataId");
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
        // Added with no values yet, so an object stands before the ones nested in it, and a nested
        // record that reuses its id fails as a duplicate.
        std::size_t index = reserveObject(ClassObject{id, info, {}, at}, at);
        // Only records that carry metadata are entered, so a later ClassWithId must name one of
        // those and not another ClassWithId.
        if (type != 1) metadata_.emplace(id, info);

        std::vector<Value> values;
        values.reserve(info->members.size());
        readValues(
            info->members.size(),
            [&](std::size_t i) -> const TypeInfo& { return info->members[i].type; }, values, depth,
            "member");
        // Looked up by index again, since reading the values may have added objects and moved the
        // earlier ones.
        std::get<ClassObject>(doc_.objects_[index]).values = std::move(values);
        // Set last, because nested records have overwritten it with their own ids.
        lastId_ = id;
    }

    // BinaryArray (7), ArraySinglePrimitive (15), ArraySingleObject (16), ArraySingleString (17).
    void readArray(std::uint8_t type, std::size_t at, std::size_t depth) {
        // Reads one array in four steps: shape and item type, size checks, the object without
        // items, then the items. Its id ends up in lastId_.
        ArrayObject a;
        a.offset = at;
        a.id = positiveId("array ObjectId");
        std::size_t total = 0;
        if (type == 7) {
            std::size_t shapeAt = pos_;
            std::uint8_t shape = u8("BinaryArrayTypeEnum");
            if (shape > 5) fail("array type " + std::to_string(shape) + " is not valid", shapeAt);
            a.shape = ArrayShape(shape);
            std::size_t rankAt = pos_;
            std::int32_t rank = i32("array Rank");
            bool rectangular =
                a.shape == ArrayShape::Rectangular || a.shape == ArrayShape::RectangularOffset;
            // The two rectangular shapes need 2 to 32 dimensions; the single and jagged shapes
            // have exactly one.
            if (rectangular ? (rank < 2 || rank > 32) : rank != 1)
                fail("rank " + std::to_string(rank) + " is not valid for this array type", rankAt);
            total = 1;
            // The item count is the product of the lengths, so 3 by 4 gives 12, and a zero in any
            // dimension gives an empty array.
            for (std::int32_t r = 0; r < rank; ++r) {
                std::size_t lAt = pos_;
                std::int32_t len = i32("array length");
                if (len < 0) fail("array length " + std::to_string(len) + " is negative", lAt);
                a.lengths.push_back(len);
                // total stays at most maxValues + 1 and len below 2^31: no overflow.
                total = std::min(total * std::size_t(len), limits_.maxValues + 1);
            }
            // Shapes from 3 on carry a lower bound for each dimension, placed after all the
            // lengths. Negative bounds are accepted.
            if (shape >= 3)
                for (std::int32_t r = 0; r < rank; ++r)
                    a.lowerBounds.push_back(i32("array lower bound"));
            std::size_t kAt = pos_;
            std::uint8_t kind = u8("array item binary type");
            if (kind > 7) fail("binary type " + std::to_string(kind) + " is not valid", kAt);
            a.itemType = readAdditionalInfo(BinaryType(kind));
        } else {
            // The three short forms have an implied shape and a single length; only the primitive
            // one goes on to name an item type.
            std::size_t lAt = pos_;
            std::int32_t len = i32("array Length");
            if (len < 0) fail("array length " + std::to_string(len) + " is negative", lAt);
            a.lengths.push_back(len);
            total = std::size_t(len);
            if (type == 15) {
                a.itemType.kind = BinaryType::Primitive;
                a.itemType.primitive = primitiveTypeByte("array primitive type");
            } else {
                a.itemType.kind = type == 16 ? BinaryType::Object : BinaryType::String;
            }
        }
        std::size_t itemsAt = pos_;
        if (total > limits_.maxValues)
            fail("array of more than " + std::to_string(limits_.maxValues) + " items", itemsAt);
        if (a.itemType.kind == BinaryType::Primitive) {
            // A Char or Decimal takes at least one byte, which is the divisor used for them. An
            // Int32 array that claims 1000 items with 100 bytes left fails, as 1000 > 100 / 4,
            // before memory is reserved.
            std::size_t size = std::max<std::size_t>(1, fixedSize(a.itemType.primitive));
            if (total > remaining() / size)
                fail("array of " + std::to_string(total) + " " +
                         std::string(toString(a.itemType.primitive)) +
                         " values is longer than the " + std::to_string(remaining()) +
                         " bytes left",
                     itemsAt);
        }
        std::size_t index = reserveObject(
            ArrayObject{a.id, a.shape, a.itemType, a.lengths, a.lowerBounds, {}, at}, at);
        std::vector<Value> items;
        if (a.itemType.kind == BinaryType::Primitive) {
            // Primitive items have no records of their own, so they are counted in one go;
            // readValues() counts the other kinds as it meets them.
            countValues(total, itemsAt);
            items.reserve(total);
            for (std::size_t i = 0; i < total; ++i) readPrimitiveInto(a.itemType.primitive, items);
        } else {
            // Nothing is reserved for these items, because a null run lets a few bytes claim many
            // of them.
            readValues(
                total, [&](std::size_t) -> const TypeInfo& { return a.itemType; }, items, depth,
                "item");
        }
        std::get<ArrayObject>(doc_.objects_[index]).items = std::move(items);
        lastId_ = a.id;
    }

    // This and the next two tell which inline records may stand for a value of the declared kind.
    // References are held to the declared kind later, in finish().
    static bool allowsString(BinaryType k) {
        return k == BinaryType::String || k == BinaryType::Object;
    }
    static bool allowsClass(BinaryType k) {
        return k == BinaryType::Object || k == BinaryType::SystemClass || k == BinaryType::Class;
    }
    // A BinaryArray (7) names its own item type and passes for each array kind; the short forms
    // must match theirs, so an ArraySingleString (17) does not fit a PrimitiveArray.
    static bool allowsArray(BinaryType k, std::uint8_t record) {
        switch (k) {
            case BinaryType::Object:
            case BinaryType::SystemClass:
                return true;
            case BinaryType::ObjectArray:
                return record == 7 || record == 16;
            case BinaryType::StringArray:
                return record == 7 || record == 17;
            case BinaryType::PrimitiveArray:
                return record == 7 || record == 15;
            default:
                return false;
        }
    }

    // Reads count values (class members or array items); typeOf(i) is the declared type
    // of value i. Null runs may cover several values, never a primitive one.
    template <class TypeOf>
    void readValues(std::size_t count, TypeOf typeOf, std::vector<Value>& out, std::size_t depth,
                    const char* what) {
        // Index of the next value to fill. It advances by one for a value and by the run length
        // for nulls, and equals the number of values appended to out.
        std::size_t i = 0;
        while (i < count) {
            const TypeInfo& t = typeOf(i);
            // Values declared primitive stand in the stream as raw bytes with no record type in
            // front, so this must be settled before a type byte is read.
            if (t.kind == BinaryType::Primitive) {
                countValues(1, pos_);
                readPrimitiveInto(t.primitive, out);
                ++i;
                continue;
            }
            std::size_t at = pos_;
            std::uint8_t type = u8("value record type");
            countRecord(at);
            while (type == 12) {  // a BinaryLibrary may precede any value record
                readLibrary(at);
                at = pos_;
                type = u8("value record type");
                countRecord(at);
            }
            // Throws through fail(), so the cases below do not go on after calling it. Types 18 to
            // 20 and those above 22 have no name and are shown as numbers.
            auto wrongKind = [&]() {
                std::string name = type <= 22 && type != 18 && type != 19 && type != 20
                                       ? std::string(toString(RecordType(type)))
                                       : "unknown record type " + std::to_string(type);
                fail("record " + name + " cannot stand for a " + what + " of binary type " +
                         std::string(toString(t.kind)),
                     at);
            };
            switch (type) {
                case 10:  // ObjectNull
                    countValues(1, at);
                    out.emplace_back(Null{});
                    ++i;
                    break;
                case 13:    // ObjectNullMultiple256
                case 14: {  // ObjectNullMultiple
                    std::size_t nAt = pos_;
                    std::int64_t n = type == 13 ? u8("null count") : i32("null count");
                    if (type == 14 && n <= 0)
                        fail("null count " + std::to_string(n) + " is not positive", nAt);
                    // Compared with what is left rather than added to i, and done before anything
                    // is appended. With 10 items, 7 of them read, a run of 4 is refused. A zero in
                    // the one-byte form passes and covers nothing.
                    if (std::size_t(n) > count - i)
                        fail("null run of " + std::to_string(n) + " is longer than the " +
                                 std::to_string(count - i) + " " + what + "s left",
                             nAt);
                    countValues(std::size_t(n), nAt);
                    for (std::size_t k = 0; k < std::size_t(n); ++k) {
                        // The members of a class can have mixed types, so each position under the
                        // run is looked at, not just the first.
                        if (typeOf(i + k).kind == BinaryType::Primitive)
                            fail(std::string("null run covers primitive ") + what + " " +
                                     std::to_string(i + k),
                                 at);
                        out.emplace_back(Null{});
                    }
                    i += std::size_t(n);
                    break;
                }
                case 9: {  // MemberReference
                    std::int32_t id = positiveId("MemberReference IdRef");
                    countValues(1, at);
                    // Kept for finish(), as the target may not have been read yet.
                    pending_.push_back(PendingRef{id, at, t.kind});
                    out.emplace_back(Ref{id});
                    ++i;
                    break;
                }
                case 6:  // BinaryObjectString
                    if (!allowsString(t.kind)) wrongKind();
                    readString(at);
                    countValues(1, at);
                    // An inline object is stored in the document and the value holds a Ref to it,
                    // so inline and referenced objects look the same afterwards.
                    out.emplace_back(Ref{lastId_});
                    ++i;
                    break;
                case 8: {  // MemberPrimitiveTyped
                    // The record brings its own primitive type, which makes sense only where the
                    // declared type is Object.
                    if (t.kind != BinaryType::Object) wrongKind();
                    PrimitiveType pt = primitiveTypeByte("MemberPrimitiveTyped type");
                    countValues(1, at);
                    readPrimitiveInto(pt, out);
                    ++i;
                    break;
                }
                case 1:
                case 4:
                case 5:
                    if (!allowsClass(t.kind)) wrongKind();
                    // readClass(), readArray() and readValues() call each other, so this limit
                    // keeps a deeply nested stream from using up the stack. With a limit of 2, a
                    // record at depth 2 passes and one inside it fails.
                    if (depth + 1 > limits_.maxDepth)
                        fail("records nested more than " + std::to_string(limits_.maxDepth) +
                                 " deep",
                             at);
                    readClass(type, at, depth + 1);
                    countValues(1, at);
                    out.emplace_back(Ref{lastId_});
                    ++i;
                    break;
                case 7:
                case 15:
                case 16:
                case 17:
                    if (!allowsArray(t.kind, type)) wrongKind();
                    if (depth + 1 > limits_.maxDepth)
                        fail("records nested more than " + std::to_string(limits_.maxDepth) +
                                 " deep",
                             at);
                    readArray(type, at, depth + 1);
                    countValues(1, at);
                    out.emplace_back(Ref{lastId_});
                    ++i;
                    break;
                case 0:
                case 2:
                case 3:
                case 21:
                case 22:
                    refuseRecord(type, at);
                case 11:
                    // MessageEnd is valid only between top-level records; here some members or
                    // items are still due.
                    fail(std::string("MessageEnd before the last ") + what + " was read", at);
                default:
                    wrongKind();
            }
        }
    }

    void finish(std::size_t endAt) {
        if (pos_ != size_ && !limits_.allowTrailingBytes)
            fail(std::to_string(remaining()) + " bytes follow MessageEnd", pos_);
        (void)endAt;
        // With all objects known, each reference must name one that fits its declared kind. Object
        // accepts any target, and SystemClass takes classes and arrays but no strings. For the
        // array kinds the target must be an array; its item type is not compared.
        for (const PendingRef& r : pending_) {
            const Object* o = doc_.find(r.id);
            if (!o)
                fail("MemberReference to object id " + std::to_string(r.id) +
                         " that is not in the stream",
                     r.offset);
            bool fits = true;
            switch (r.expected) {
                case BinaryType::String:
                    fits = std::holds_alternative<StringObject>(*o);
                    break;
                case BinaryType::Class:
                    fits = std::holds_alternative<ClassObject>(*o);
                    break;
                case BinaryType::SystemClass:
                    fits = !std::holds_alternative<StringObject>(*o);
                    break;
                case BinaryType::ObjectArray:
                case BinaryType::StringArray:
                case BinaryType::PrimitiveArray:
                    fits = std::holds_alternative<ArrayObject>(*o);
                    break;
                default:
                    break;
            }
            if (!fits)
                fail("MemberReference to object id " + std::to_string(r.id) +
                         ", which is not of the member's binary type " +
                         std::string(toString(r.expected)),
                     r.offset);
        }
        // The error offset is 1 because RootId follows the header's single type byte.
        if (!doc_.find(doc_.rootId))
            fail("header RootId " + std::to_string(doc_.rootId) + " names no object of the stream",
                 1);
    }

    const std::uint8_t* data_;
    std::size_t size_;
    // Next byte to read; stays between 0 and size_.
    std::size_t pos_ = 0;
    const Limits& limits_;
    Document doc_;
    std::size_t records_ = 0;
    std::size_t values_ = 0;
    // Id of the string, class or array finished last; valid right after the read call that set it.
    std::int32_t lastId_ = 0;
    // From library id to position in doc_.libraries.
    std::unordered_map<std::int32_t, std::size_t> libraries_;
    // From the object id of a class record that carried metadata to that metadata, for later
    // ClassWithId records.
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassInfo>> metadata_;
    std::vector<PendingRef> pending_;
};

// On failure the partly built document goes away with the reader, and the caller gets just the
// error. Running out of memory is reported the same way, without an offset.
Result<Document> decode(std::span<const std::uint8_t> bytes, const Limits& limits) {
    try {
        Reader reader(bytes, limits);
        return reader.run();
    } catch (const Failure& f) {
        return Error{f.message, f.offset};
    } catch (const std::bad_alloc&) {
        return Error{"out of memory", Error::npos};
    }
}

// ---------------------------------------------------------------------------------
// Writer

namespace {

// Writes the graph below the root. Strings go inline where they are first met; classes and arrays
// go at top level, with references in their place, so the output does not nest and the writer does
// not recurse however deep the graph is.
class Writer {
public:
    Writer(const Document& doc, std::vector<std::uint8_t>& out) : doc_(doc), out_(out) {}

    void run() {
        const Object* root = doc_.find(doc_.rootId);
        if (!root)
            fail("root id " + std::to_string(doc_.rootId) + " names no object of the document");
        // Scheduled before anything else takes an id, so the root becomes object 1.
        std::int32_t rootNew = schedule(doc_.rootId);
        u8(0);
        i32(rootNew);
        i32(doc_.headerId);
        // Format version 1.0, the one readHeader() accepts.
        i32(1);
        i32(0);
        // Writing an object may schedule more, so this runs until no new ones turn up. The lookup
        // cannot return null, because value() checks that a target exists before scheduling it.
        while (!queue_.empty()) {
            std::int32_t id = queue_.front();
            queue_.pop_front();
            writeTopLevel(*doc_.find(id), ids_.at(id));
        }
        u8(11);
    }

private:
    [[noreturn]] void fail(std::string message) { throw Failure{std::move(message), Error::npos}; }

    void u8(std::uint8_t v) { out_.push_back(v); }
    // Lowest byte first, the counterpart of Reader::raw(). n must not exceed the 8 bytes of the
    // buffer.
    void raw(std::uint64_t v, std::size_t n) {
        std::uint8_t b[8];
        for (std::size_t i = 0; i < n; ++i) b[i] = std::uint8_t(v >> (8 * i));
        out_.insert(out_.end(), b, b + n);
    }
    void i32(std::int32_t v) { raw(static_cast<std::uint32_t>(v), 4); }

    // Both checks come before the length is written. For 300 the loop emits AC, the low 7 bits
    // with the top bit set, and leaves 300 >> 7 = 2 as the last byte.
    void lps(std::string_view s, const char* what) {
        if (s.size() > 0x7FFFFFFFu) fail(std::string(what) + " is too long");
        if (firstInvalidUtf8(s) != std::string_view::npos)
            fail(std::string(what) + " is not valid UTF-8");
        std::uint32_t n = static_cast<std::uint32_t>(s.size());
        while (n >= 0x80) {
            u8(std::uint8_t(n | 0x80));
            n >>= 7;
        }
        u8(std::uint8_t(n));
        out_.insert(out_.end(), s.begin(), s.end());
    }

    // Objects and libraries draw from the same counter, so no two of them share a number. Ids
    // start at 1, which leaves 0 free to mean none in writeClass().
    std::int32_t nextId() {
        if (counter_ == std::numeric_limits<std::int32_t>::max()) fail("too many objects");
        return ++counter_;
    }

    // Assigns the next id to an object met for the first time and queues it.
    std::int32_t schedule(std::int32_t oldId) {
        // An object met again gets the id from the first time and is not queued twice, which is
        // also what ends cycles.
        auto it = ids_.find(oldId);
        if (it != ids_.end()) return it->second;
        std::int32_t id = nextId();
        ids_.emplace(oldId, id);
        queue_.push_back(oldId);
        return id;
    }

    // Returns the stream id for a library name, first writing a BinaryLibrary record if the name
    // is new. Because of that it must be called before the type byte of the record that needs the
    // id, or its bytes would land inside that record.
    std::int32_t library(const std::string& name) {
        for (auto& [n, id] : libraries_)
            if (n == name) return id;
        std::int32_t id = nextId();
        libraries_.emplace_back(name, id);
        u8(12);
        i32(id);
        lps(name, "library name");
        return id;
    }

    void primitive(const Primitive& p) {
        switch (p.type) {
            case PrimitiveType::Boolean:
                u8(p.bits ? 1 : 0);
                break;
            case PrimitiveType::Char: {
                std::uint64_t c = p.bits;
                // A surrogate half has no valid UTF-8 form, and the reader would refuse it.
                if (c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF))
                    fail("Char value is not a UTF-16 code unit");
                // One to three bytes of UTF-8, enough for anything up to 0xFFFF. U+20AC becomes E2
                // 82 AC.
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
                // The type comes from the document and may be any number, and fixedSize() has a
                // size only for the named ones.
                if (!validPrimitive(std::uint8_t(p.type))) fail("invalid primitive type");
                raw(p.bits, fixedSize(p.type));
                break;
        }
    }

    // Writes a string in full the first time and as a MemberReference after that, so a string
    // shared in the document stays shared in the stream.
    void writeString(const StringObject& s, std::int32_t oldId) {
        auto it = ids_.find(oldId);
        if (it != ids_.end()) {
            u8(9);
            i32(it->second);
            return;
        }
        std::int32_t id = nextId();
        ids_.emplace(oldId, id);
        u8(6);
        i32(id);
        lps(s.value, "string");
    }

    // One member value or array item of declared type t.
    // Where a value sits, for messages; rendered only on failure.
    struct Where {
        // When set, member is an index into its members; when null, arrayId is used.
        const ClassInfo* info = nullptr;  // a member of this class ...
        std::size_t member = 0;
        std::int32_t arrayId = 0;  // ... or an item of this array
        std::string text() const {
            return info ? info->name + "." + info->members[member].name
                        : "array " + std::to_string(arrayId);
        }
    };
    // Lets messages be put together as where + "..." while the text is built only for a failure.
    friend std::string operator+(const Where& w, const char* s) { return w.text() + s; }

    // Writes one value as its declared type requires: raw bytes for a primitive, otherwise a
    // record. A value that does not fit its type fails here.
    void value(const Value& v, const TypeInfo& t, const Where& where) {
        if (t.kind == BinaryType::Primitive) {
            const Primitive* p = std::get_if<Primitive>(&v);
            const Decimal* d = std::get_if<Decimal>(&v);
            // The type must match exactly; an Int16 is not widened to a declared Int32. A Null
            // fails here as well, since a primitive has no null form.
            if (t.primitive == PrimitiveType::Decimal ? !d : (!p || p->type != t.primitive))
                fail(where + ": declared " + std::string(toString(t.primitive)) +
                     " needs a value of that type");
            if (d)
                lps(d->text, "Decimal text");
            else
                primitive(*p);
            return;
        }
        if (std::holds_alternative<Null>(v)) {
            u8(10);
            return;
        }
        if (const Decimal* d = std::get_if<Decimal>(&v)) {
            if (t.kind != BinaryType::Object)
                fail(where + ": a primitive cannot stand for binary type " +
                     std::string(toString(t.kind)));
            // In an Object slot the reader cannot know the type, so the record names it ahead of
            // the value.
            u8(8);
            u8(std::uint8_t(PrimitiveType::Decimal));
            lps(d->text, "Decimal text");
            return;
        }
        if (const Primitive* p = std::get_if<Primitive>(&v)) {
            if (t.kind != BinaryType::Object)
                fail(where + ": a primitive cannot stand for binary type " +
                     std::string(toString(t.kind)));
            if (!validPrimitive(std::uint8_t(p->type))) fail(where + ": invalid primitive type");
            u8(8);
            u8(std::uint8_t(p->type));
            primitive(*p);
            return;
        }
        // Ref is the one alternative left at this point; Null, Decimal and Primitive have returned
        // above.
        std::int32_t oldId = std::get<Ref>(v).id;
        const Object* o = doc_.find(oldId);
        if (!o)
            fail(where + ": reference to object id " + std::to_string(oldId) +
                 " that is not in the document");
        bool fits = true;
        // These rules mirror the ones the reader applies to references, so that a mismatch fails
        // on writing and does not produce a stream that decode() refuses.
        if (const auto* s = std::get_if<StringObject>(o)) {
            if (t.kind != BinaryType::String && t.kind != BinaryType::Object)
                fits = false;
            else {
                writeString(*s, oldId);
                return;
            }
        } else if (std::holds_alternative<ClassObject>(*o)) {
            fits = t.kind == BinaryType::Object || t.kind == BinaryType::SystemClass ||
                   t.kind == BinaryType::Class;
        } else {
            fits = t.kind == BinaryType::Object || t.kind == BinaryType::SystemClass ||
                   t.kind == BinaryType::ObjectArray || t.kind == BinaryType::StringArray ||
                   t.kind == BinaryType::PrimitiveArray;
        }
        if (!fits)
            fail(where + ": object id " + std::to_string(oldId) + " does not fit binary type " +
                 std::string(toString(t.kind)));
        // The object itself follows later at top level; the reader accepts such forward
        // references.
        u8(9);
        i32(schedule(oldId));
    }

    void additionalInfo(const TypeInfo& t) {
        switch (t.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                if (!validPrimitive(std::uint8_t(t.primitive))) fail("invalid primitive type");
                u8(std::uint8_t(t.primitive));
                break;
            case BinaryType::SystemClass:
                lps(t.className, "class name");
                break;
            case BinaryType::Class: {
                // Counts on library() having been called for this name already, which writeClass()
                // and writeArray() do before they start their record. The result is used without a
                // test for a missing entry.
                auto it = std::find_if(libraries_.begin(), libraries_.end(),
                                       [&](const auto& l) { return l.first == t.library; });
                lps(t.className, "class name");
                i32(it->second);
                break;
            }
            default:
                break;
        }
    }

    // The bytes of a class record from the class name through the AdditionalInfos.
    // They depend only on the metadata when no member is Class-typed (those name library
    // ids), so the last few are kept per metadata object: a save writes the same again.
    struct CachedMetadata {
        // Entries are found by address, so the address must not be taken by other metadata while
        // the entry exists; holding a share ensures that.
        std::shared_ptr<const ClassInfo> info;  // keeps the pointer from being reused
        std::vector<std::uint8_t> bytes;
    };
    // Per thread, so no lock is needed, and kept from one encode() to the next.
    static std::vector<CachedMetadata>& metadataCache() {
        thread_local std::vector<CachedMetadata> cache;
        return cache;
    }

    // Appends the metadata bytes, copied from the cache or built here. Names, types and additional
    // infos go out in three separate passes, which is the order readMetadata() expects.
    void writeMetadata(const std::shared_ptr<const ClassInfo>& infoPtr) {
        auto& cache = metadataCache();
        for (const auto& c : cache)
            if (c.info == infoPtr) {
                out_.insert(out_.end(), c.bytes.begin(), c.bytes.end());
                return;
            }
        const ClassInfo& info = *infoPtr;
        // Marks where this metadata begins in out_, so that the finished bytes can be copied into
        // the cache.
        std::size_t start = out_.size();
        lps(info.name, "class name");
        i32(static_cast<std::int32_t>(info.members.size()));
        for (const MemberInfo& m : info.members) lps(m.name, "member name");
        for (const MemberInfo& m : info.members) u8(std::uint8_t(m.type.kind));
        bool cacheable = true;
        for (const MemberInfo& m : info.members) {
            additionalInfo(m.type);
            cacheable = cacheable && m.type.kind != BinaryType::Class;
        }
        if (cacheable && out_.size() - start <= 16 * 1024) {
            if (cache.size() == 4) cache.erase(cache.begin());
            cache.push_back({infoPtr, std::vector<std::uint8_t>(
                                          out_.begin() + std::ptrdiff_t(start), out_.end())});
        }
    }

    void writeClass(const ClassObject& c, std::int32_t id) {
        if (!c.info) fail("class object " + std::to_string(c.id) + " has no metadata");
        const ClassInfo& info = *c.info;
        // Checked up front, as the loop at the end indexes the values by member number.
        if (c.values.size() != info.members.size())
            fail("class " + info.name + " has " + std::to_string(info.members.size()) +
                 " members but " + std::to_string(c.values.size()) + " values");
        std::int32_t metadataId = 0;
        // The pointer is compared first because it is cheap; equal metadata held in separate
        // objects is found by the full comparison. A match means the short ClassWithId form can
        // name the earlier record.
        for (auto& [written, metaId] : metadata_)
            if (written == c.info.get() || *written == info) {
                metadataId = metaId;
                break;
            }
        if (metadataId != 0) {
            u8(1);
            i32(id);
            i32(metadataId);
        } else {
            // All libraries the record needs are declared now, while no record is open.
            if (info.library) library(*info.library);
            for (const MemberInfo& m : info.members)
                if (m.type.kind == BinaryType::Class) library(m.type.library);
            // Recorded under this object's own id, since a ClassWithId refers to metadata by the
            // id of the object that carried it.
            metadata_.emplace_back(c.info.get(), id);
            u8(info.library ? 5 : 4);
            i32(id);
            writeMetadata(c.info);
            // Already declared above, so this call just looks the id up and writes no record.
            if (info.library) i32(library(*info.library));
        }
        for (std::size_t i = 0; i < info.members.size(); ++i)
            value(c.values[i], info.members[i].type, Where{&info, i, 0});
    }

    void writeArray(const ArrayObject& a, std::int32_t id) {
        // The array is checked completely before its first byte is written: shape, rank, lower
        // bounds, and item count against lengths.
        std::size_t rank = a.lengths.size();
        bool rectangular =
            a.shape == ArrayShape::Rectangular || a.shape == ArrayShape::RectangularOffset;
        bool offsetShape = std::uint8_t(a.shape) >= 3;
        if (std::uint8_t(a.shape) > 5) fail("invalid array shape");
        if (rectangular ? (rank < 2 || rank > 32) : rank != 1)
            fail("array rank does not fit its shape");
        // The rank is at least 1 here, so an offset shape needs one bound per dimension and the
        // other shapes need none.
        if (offsetShape != (a.lowerBounds.size() == rank) ||
            (!offsetShape && !a.lowerBounds.empty()))
            fail("array lower bounds do not fit its shape");
        std::uint64_t total = 1;  // stays at most items + 1, so the product cannot overflow
        for (std::int32_t len : a.lengths) {
            if (len < 0) fail("negative array length");
            total = std::min<std::uint64_t>(total * std::uint64_t(len), a.items.size() + 1);
        }
        // Lengths of 2 and 3 need 6 items. With 5 items the cap is also 6, so the product still
        // differs and the mismatch is seen.
        if (total != a.items.size()) fail("array item count does not match its lengths");
        if (a.itemType.kind == BinaryType::Class) library(a.itemType.library);
        // These three item kinds have a shorter record of their own, as long as the shape is
        // Single; the rest need the full BinaryArray.
        bool single = a.shape == ArrayShape::Single && (a.itemType.kind == BinaryType::Primitive ||
                                                        a.itemType.kind == BinaryType::String ||
                                                        a.itemType.kind == BinaryType::Object);
        if (single) {
            u8(a.itemType.kind == BinaryType::Primitive ? 15
               : a.itemType.kind == BinaryType::Object  ? 16
                                                        : 17);
            i32(id);
            i32(a.lengths[0]);
            if (a.itemType.kind == BinaryType::Primitive) {
                if (!validPrimitive(std::uint8_t(a.itemType.primitive)))
                    fail("invalid primitive type");
                u8(std::uint8_t(a.itemType.primitive));
            }
        } else {
            u8(7);
            i32(id);
            u8(std::uint8_t(a.shape));
            i32(static_cast<std::int32_t>(rank));
            for (std::int32_t len : a.lengths) i32(len);
            for (std::int32_t lb : a.lowerBounds) i32(lb);
            u8(std::uint8_t(a.itemType.kind));
            additionalInfo(a.itemType);
        }
        Where where{nullptr, 0, a.id};
        std::size_t nulls = 0;
        // Writes the nulls gathered so far in the shortest form: one takes 1 byte, 2 to 255 take 2
        // bytes, and more take 5. A run of 300 becomes record 14 with the count 300.
        auto flushNulls = [&]() {
            if (nulls == 1) {
                u8(10);
            } else if (nulls > 1 && nulls < 256) {
                u8(13);
                u8(std::uint8_t(nulls));
            } else if (nulls >= 256) {
                u8(14);
                i32(static_cast<std::int32_t>(nulls));
            }
            nulls = 0;
        };
        for (const Value& v : a.items) {
            // A null among primitive items is not gathered but goes on to value(), which reports
            // it.
            if (a.itemType.kind != BinaryType::Primitive && std::holds_alternative<Null>(v)) {
                ++nulls;
                continue;
            }
            // Pending nulls must go out before the value that follows them, or the items would
            // change places.
            flushNulls();
            value(v, a.itemType, where);
        }
        // Nulls at the end of the array have no value after them to trigger the flush.
        flushNulls();
    }

    void writeTopLevel(const Object& o, std::int32_t id) {
        if (const auto* c = std::get_if<ClassObject>(&o))
            writeClass(*c, id);
        else if (const auto* a = std::get_if<ArrayObject>(&o))
            writeArray(*a, id);
        else {
            // Strings are not queued by value(), so this is reached when the root itself is a
            // string.
            const auto& s = std::get<StringObject>(o);
            u8(6);
            i32(id);
            lps(s.value, "string");
        }
    }

    const Document& doc_;
    std::vector<std::uint8_t>& out_;
    // The last id handed out.
    std::int32_t counter_ = 0;
    std::unordered_map<std::int32_t, std::int32_t> ids_;  // document id -> stream id
    // Document ids of objects that have a stream id but are not yet written, in order of
    // discovery.
    std::deque<std::int32_t> queue_;
    std::vector<std::pair<std::string, std::int32_t>> libraries_;
    // The pointers are borrowed from the document, which the writer needs unchanged until run()
    // returns.
    std::vector<std::pair<const ClassInfo*, std::int32_t>> metadata_;
};

}  // namespace

// Appends to out and returns nothing on success. On failure out is cut back to its former size, so
// bytes the caller had there are kept and no half-written stream remains.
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
        out.resize(start);
        return Error{"out of memory", Error::npos};
    }
}

Result<std::vector<std::uint8_t>> encode(const Document& doc) {
    std::vector<std::uint8_t> out;
    if (auto e = encode(doc, out)) return *e;
    return out;
}

// ---------------------------------------------------------------------------------
// Graph equivalence

bool equivalent(const Document& a, const Document& b) {
    // The ids matched so far, in both directions. Ids themselves may differ between the documents;
    // what counts is that they correspond one to one.
    std::unordered_map<std::int32_t, std::int32_t> ab, ba;
    std::vector<std::pair<std::int32_t, std::int32_t>> work{{a.rootId, b.rootId}};
    // Matches two ids, or checks them against an earlier match. If a refers to one string twice
    // and b to two equal strings, the first id is already matched to another partner the second
    // time, and the result is false. A new pair goes on the work list once, which makes cycles
    // end.
    auto pair = [&](std::int32_t x, std::int32_t y) {
        auto ix = ab.find(x);
        auto iy = ba.find(y);
        if (ix != ab.end() || iy != ba.end())
            return ix != ab.end() && iy != ba.end() && ix->second == y;
        ab.emplace(x, y);
        ba.emplace(y, x);
        work.emplace_back(x, y);
        return true;
    };
    auto sameValues = [&](const std::vector<Value>& x, const std::vector<Value>& y) {
        if (x.size() != y.size()) return false;
        for (std::size_t i = 0; i < x.size(); ++i) {
            // The values must be of the same alternative first, which also makes the std::get
            // below valid.
            if (x[i].index() != y[i].index()) return false;
            if (const auto* r = std::get_if<Ref>(&x[i])) {
                if (!pair(r->id, std::get<Ref>(y[i]).id)) return false;
            } else if (x[i] != y[i]) {
                return false;
            }
        }
        return true;
    };
    if (!a.find(a.rootId) || !b.find(b.rootId)) return false;
    // The root pair is already on the work list, so it is entered in the maps by hand rather than
    // through pair().
    ab.emplace(a.rootId, b.rootId);
    ba.emplace(b.rootId, a.rootId);
    while (!work.empty()) {
        auto [x, y] = work.back();
        work.pop_back();
        const Object* ox = a.find(x);
        const Object* oy = b.find(y);
        if (!ox || !oy || ox->index() != oy->index()) return false;
        if (const auto* cx = std::get_if<ClassObject>(ox)) {
            const auto& cy = std::get<ClassObject>(*oy);
            // Missing metadata on either side counts as a difference, even when it is missing on
            // both.
            if (!cx->info || !cy.info || !(*cx->info == *cy.info) ||
                !sameValues(cx->values, cy.values))
                return false;
        } else if (const auto* sx = std::get_if<StringObject>(ox)) {
            if (sx->value != std::get<StringObject>(*oy).value) return false;
        } else {
            const auto& ax = std::get<ArrayObject>(*ox);
            const auto& ay = std::get<ArrayObject>(*oy);
            if (ax.shape != ay.shape || !(ax.itemType == ay.itemType) || ax.lengths != ay.lengths ||
                ax.lowerBounds != ay.lowerBounds || !sameValues(ax.items, ay.items))
                return false;
        }
    }
    // Only what the roots reach has been compared. Object ids, stream offsets, the header id and
    // the library lists play no part.
    return true;
}

}  // namespace engine::nrbf
