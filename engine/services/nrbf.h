#pragma once
// MS-NRBF, the stream format of the .NET BinaryFormatter: a bounded reader that turns
// a stream into plain data (a Document), and a writer that lays a Document out the
// way the .NET formatter does (Mono 6.8 byte for byte for a class of primitives and
// strings). Neither builds objects of the types a stream names; neither throws.
//
// The data model is one graph of objects keyed by object id. A member or array item
// is a Value: null, a primitive (Decimal apart, as its text), or a Ref to an object of
// the Document. A string is
// an object (StringObject), so "the same string instance" is two Refs to one id.
//
// Remoting records (MethodCall, MethodReturn) and the class records that carry no
// member types (ClassWithMembers, SystemClassWithMembers) are refused: the first are
// not object streams, the second cannot be parsed without outside knowledge.
//
// The reader is in nrbf_reader.cpp, the writer in nrbf_writer.cpp, the Document and the
// graph comparison in nrbf_graph.cpp; the format's rules they share in nrbf_format.h.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace engine::nrbf {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

// The declared kind of a member or of an array's items.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class ArrayShape : std::uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

std::string_view toString(RecordType type);
std::string_view toString(BinaryType type);
std::string_view toString(PrimitiveType type);

// A failure of the reader or the writer. offset is the byte offset in the stream of
// the record or field at fault (reader), or npos when there is no stream position
// (writer).
struct Error {
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);
    std::string message;
    std::size_t offset = npos;

    // "message at byte offset N" (or just the message when there is no offset).
    std::string describe() const;
};

// Either a value or an Error.
template <class T>
class Result {
public:
    Result(T value) : v_(std::move(value)) {}
    Result(Error error) : v_(std::move(error)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(v_); }
    const T& value() const { return std::get<0>(v_); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    const Error& error() const { return std::get<1>(v_); }

private:
    std::variant<T, Error> v_;
};

// A primitive value other than Decimal. bits holds the value zero-extended to 64 bits
// as the stream carries it (Boolean 0 or 1, Char the UTF-16 code unit, Single/Double
// the IEEE bits, DateTime the 62 tick bits plus the 2 kind bits).
struct Primitive {
    PrimitiveType type = PrimitiveType::Int32;
    std::uint64_t bits = 0;

    static Primitive boolean(bool v) { return {PrimitiveType::Boolean, v ? 1u : 0u}; }
    static Primitive int32(std::int32_t v) {
        return {PrimitiveType::Int32, static_cast<std::uint32_t>(v)};
    }
    static Primitive int64(std::int64_t v) {
        return {PrimitiveType::Int64, static_cast<std::uint64_t>(v)};
    }
    static Primitive float64(double v);
    static Primitive float32(float v);

    bool asBool() const { return bits != 0; }
    std::int32_t asInt32() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
    }
    std::int64_t asInt64() const { return static_cast<std::int64_t>(bits); }
    double asDouble() const;
    float asSingle() const;

    bool operator==(const Primitive&) const = default;
};

// A Decimal primitive: the stream carries it as invariant-culture text.
struct Decimal {
    std::string text;
    bool operator==(const Decimal&) const = default;
};

struct Null {
    bool operator==(const Null&) const = default;
};

// A reference to the object with this id (a string, class instance or array).
struct Ref {
    std::int32_t id = 0;
    bool operator==(const Ref&) const = default;
};

using Value = std::variant<Null, Primitive, Ref, Decimal>;

// The declared type of a member or of an array's items.
struct TypeInfo {
    BinaryType kind = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::Int32;  // Primitive, PrimitiveArray
    std::string className;                           // SystemClass, Class
    std::string library;                             // Class: identity string of its library

    static TypeInfo of(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
    static TypeInfo string() { return {BinaryType::String, PrimitiveType::Int32, {}, {}}; }
    static TypeInfo object() { return {BinaryType::Object, PrimitiveType::Int32, {}, {}}; }
    bool operator==(const TypeInfo& o) const;
};

struct MemberInfo {
    std::string name;
    TypeInfo type;
    bool operator==(const MemberInfo&) const = default;
};

// The metadata of a class: shared by every instance of it in a Document.
struct ClassInfo {
    std::string name;                    // full type name, e.g. "playerData"
    std::optional<std::string> library;  // identity string; nullopt = the system library
    std::vector<MemberInfo> members;     // in stream order
    bool operator==(const ClassInfo&) const = default;
};

// offset: byte offset of the object's record in the stream it was read from (0 for
// objects built in code).
struct ClassObject {
    std::int32_t id = 0;
    std::shared_ptr<const ClassInfo> info;
    std::vector<Value> values;  // one per member of info, same order
    std::size_t offset = 0;
};

struct StringObject {
    std::int32_t id = 0;
    std::string value;  // valid UTF-8
    std::size_t offset = 0;
};

struct ArrayObject {
    std::int32_t id = 0;
    ArrayShape shape = ArrayShape::Single;
    TypeInfo itemType;
    std::vector<std::int32_t> lengths;      // one per rank
    std::vector<std::int32_t> lowerBounds;  // one per rank for the Offset shapes, else empty
    std::vector<Value> items;               // product of lengths, row-major
    std::size_t offset = 0;
};

using Object = std::variant<ClassObject, StringObject, ArrayObject>;

std::int32_t objectId(const Object& object);

struct Library {
    std::int32_t id = 0;
    std::string name;
};

// One object graph. The root is the object named by rootId.
class Document {
public:
    std::int32_t rootId = 0;
    std::int32_t headerId = -1;
    // As read: every BinaryLibrary of the stream in order. The writer ignores this and
    // writes the libraries that the written classes name.
    std::vector<Library> libraries;

    const std::vector<Object>& objects() const { return objects_; }
    const Object* find(std::int32_t id) const;
    template <class T>
    const T* get(std::int32_t id) const {
        const Object* o = find(id);
        return o ? std::get_if<T>(o) : nullptr;
    }

    // Adds an object under its own id; false (and nothing added) if the id is taken.
    bool add(Object object);
    // Add under the next free id above every id used so far; return a Ref to it.
    Ref addString(std::string text);
    Ref addClass(std::shared_ptr<const ClassInfo> info, std::vector<Value> values);

private:
    friend class Reader;
    std::vector<Object> objects_;
    std::unordered_map<std::int32_t, std::size_t> index_;
    std::int32_t maxId_ = 0;
};

// Bounds on what one decode may build. Every count and length read from the stream is
// checked against these and against the bytes left, before anything is allocated.
struct Limits {
    std::size_t maxInputBytes = 16u << 20;
    std::size_t maxRecords = 1u << 16;
    std::size_t maxValues = 1u << 18;   // member types + members + array items, null runs included
    std::size_t maxMembers = 1u << 14;  // per class record
    std::size_t maxDepth = 64;          // records nested inside member values
    bool allowTrailingBytes = false;    // bytes after MessageEnd
};

// Reads one stream: header, records, MessageEnd. Every MemberReference must name an
// object of the stream (earlier or later) of a kind its member allows, and rootId must
// name an object.
Result<Document> decode(std::span<const std::uint8_t> bytes, const Limits& limits = {});

// Writes the objects reachable from doc.rootId as the .NET formatter does: header with
// root id 1; one counter for object and library ids, in the order they are first
// written; a BinaryLibrary just before the first class record that needs it; full
// metadata for the first instance of a class and ClassWithId for later ones; strings
// inline where they are first met, later uses of the same string object as
// MemberReference; class and array members as MemberReference, their records written
// after the current object at top level in the order met; one ObjectNull per null
// member; null runs among array items as ObjectNullMultiple256/ObjectNullMultiple.
// Fails on a Document that does not fit its own metadata (wrong value kinds, dangling
// Ref, invalid UTF-8, ...). Appends to out; on failure out is left as it was.
std::optional<Error> encode(const Document& doc, std::vector<std::uint8_t>& out);
Result<std::vector<std::uint8_t>> encode(const Document& doc);

// True if the graphs reachable from the two roots are the same up to object ids and
// record order: same classes, same values, the same sharing of objects.
bool equivalent(const Document& a, const Document& b);

}  // namespace engine::nrbf
