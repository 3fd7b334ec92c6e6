// The general MS-NRBF codec: layouts the writer produces, forms the reader accepts,
// and refusals (with byte offsets) of truncated, foreign, damaged and oversized input.
#include "engine/services/nrbf.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace nrbf = engine::nrbf;
using nrbf::BinaryType;
using nrbf::PrimitiveType;

namespace {

// Builds a stream byte by byte.
struct Bytes {
    std::vector<std::uint8_t> b;
    // Each builder method returns the object itself, so a stream can be written as one chain in
    // the order of its bytes.
    Bytes& u8(std::uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Bytes& i32(std::int32_t v) {
        // Writes the low byte first, as the format requires. The cast to unsigned makes the shift
        // well defined for negative ids: -1 becomes four FF bytes.
        for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(std::uint32_t(v) >> (8 * i)));
        return *this;
    }
    Bytes& lps(std::string_view s) {
        std::uint32_t n = std::uint32_t(s.size());
        // The length goes out seven bits at a time, lowest first, and a set high bit says that
        // more follows. A length of 300 becomes AC 02: 300 | 0x80 cut to a byte is AC, and 300 >>
        // 7 is 2.
        while (n >= 0x80) {
            b.push_back(std::uint8_t(n | 0x80));
            n >>= 7;
        }
        b.push_back(std::uint8_t(n));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& raw(std::initializer_list<std::uint8_t> v) {
        b.insert(b.end(), v);
        return *this;
    }
    // The header takes 17 bytes: the record type, then the root id at offset 1, the header id at
    // 5, the major version at 9 and the minor at 13. The refusal tests rely on these offsets.
    Bytes& header(std::int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
    Bytes& library(std::int32_t id, std::string_view name) { return u8(12).i32(id).lps(name); }
    Bytes& str(std::int32_t id, std::string_view text) { return u8(6).i32(id).lps(text); }
    Bytes& ref(std::int32_t id) { return u8(9).i32(id); }
    Bytes& end() { return u8(11); }
    std::size_t size() const { return b.size(); }
};

struct M {
    const char* name;
    BinaryType kind;
    // Read only for primitives and primitive arrays; for other kinds the default is never written.
    PrimitiveType prim = PrimitiveType::Int32;
};

// ClassWithMembersAndTypes without values.
Bytes& classRecord(Bytes& s, std::int32_t id, std::string_view name, std::vector<M> members,
                   std::int32_t lib) {
    // The members go out in columns, not one after another: the names, then the kinds, then the
    // extra type bytes.
    s.u8(5).i32(id).lps(name).i32(std::int32_t(members.size()));
    for (auto& m : members) s.lps(m.name);
    for (auto& m : members) s.u8(std::uint8_t(m.kind));
    // Only primitive kinds add a byte here, so the five Sample members give five kind bytes but
    // two type bytes. Kinds that need a type name, such as Class, would come out incomplete from
    // this helper.
    for (auto& m : members)
        if (m.kind == BinaryType::Primitive || m.kind == BinaryType::PrimitiveArray)
            s.u8(std::uint8_t(m.prim));
    return s.i32(lib);
}

// "Sample": n Int32, flag Boolean, a b c String.
const std::vector<M> kSampleMembers{{"n", BinaryType::Primitive, PrimitiveType::Int32},
                                    {"flag", BinaryType::Primitive, PrimitiveType::Boolean},
                                    {"a", BinaryType::String},
                                    {"b", BinaryType::String},
                                    {"c", BinaryType::String}};

std::shared_ptr<const nrbf::ClassInfo> sampleInfo(std::string library = "Lib") {
    auto info = std::make_shared<nrbf::ClassInfo>();
    info->name = "Sample";
    info->library = library;
    for (auto& m : kSampleMembers) {
        nrbf::TypeInfo t;
        t.kind = m.kind;
        t.primitive = m.prim;
        info->members.push_back({m.name, t});
    }
    return info;
}

// Sample{n=7, flag=true, a="x", b=the same string as a, c=null}.
nrbf::Document sampleDoc() {
    // The string is added before the class, yet the expected stream gives the root id 1 and the
    // string id 3. The writer hands out its own ids and does not copy those of the document.
    nrbf::Document doc;
    nrbf::Ref x = doc.addString("x");
    doc.rootId = doc.addClass(sampleInfo(), {nrbf::Primitive::int32(7),
                                             nrbf::Primitive::boolean(true), x, x, nrbf::Null{}})
                     .id;
    return doc;
}

// The stream the .NET formatter writes for sampleDoc().
Bytes sampleStream() {
    Bytes s;
    s.header().library(2, "Lib");
    classRecord(s, 1, "Sample", kSampleMembers, 2);
    // The values follow the member order: 7, true, the string in full with id 3, a reference to
    // it, then a null record (10).
    s.i32(7).u8(1).str(3, "x").ref(3).u8(10).end();
    return s;
}

nrbf::Document decodeOk(const Bytes& s) {
    auto r = nrbf::decode(s.b);
    // A function that returns a value cannot use ASSERT, so a failure is noted here and an empty
    // document is returned for the caller's checks to trip over.
    EXPECT_TRUE(r.ok()) << (r.ok() ? "" : r.error().describe());
    return r.ok() ? std::move(*r) : nrbf::Document{};
}

const nrbf::ClassObject& rootClass(const nrbf::Document& doc) {
    // Static, so that the returned reference stays valid when there is no root class. Otherwise
    // the reference points into doc, which has to outlive it.
    static const nrbf::ClassObject none;
    const auto* c = doc.get<nrbf::ClassObject>(doc.rootId);
    return c ? *c : none;
}

std::string stringAt(const nrbf::Document& doc, const nrbf::Value& v) {
    const auto* r = std::get_if<nrbf::Ref>(&v);
    const auto* s = r ? doc.get<nrbf::StringObject>(r->id) : nullptr;
    // One marker text covers a value that is no reference and a reference to something other than
    // a string, so a wrong value shows up as a failed comparison instead of a null access.
    return s ? s->value : "<not a string>";
}

}  // namespace

TEST(Nrbf, WriterLaysOutAClassAsTheDotNetFormatterDoes) {
    auto bytes = nrbf::encode(sampleDoc());
    ASSERT_TRUE(bytes.ok()) << bytes.error().describe();
    EXPECT_EQ(*bytes, sampleStream().b);
}

TEST(Nrbf, ReaderBuildsTheGraphWithSharedStrings) {
    nrbf::Document doc = decodeOk(sampleStream());
    const auto& c = rootClass(doc);
    ASSERT_TRUE(c.info);
    EXPECT_EQ(c.info->name, "Sample");
    EXPECT_EQ(c.info->library, "Lib");
    ASSERT_EQ(c.values.size(), 5u);
    EXPECT_EQ(std::get<nrbf::Primitive>(c.values[0]).asInt32(), 7);
    EXPECT_TRUE(std::get<nrbf::Primitive>(c.values[1]).asBool());
    // Compares the references, not the texts: two separate strings that both say x would fail
    // here.
    EXPECT_EQ(std::get<nrbf::Ref>(c.values[2]), std::get<nrbf::Ref>(c.values[3]));  // one instance
    EXPECT_EQ(stringAt(doc, c.values[2]), "x");
    EXPECT_TRUE(std::holds_alternative<nrbf::Null>(c.values[4]));
    // The two documents number their objects differently, so equivalence has to follow the links
    // and not compare ids.
    EXPECT_TRUE(nrbf::equivalent(doc, sampleDoc()));
}

TEST(Nrbf, EqualTextInDistinctStringsStaysDistinct) {
    nrbf::Document doc;
    nrbf::Ref x = doc.addString("x");
    nrbf::Ref y = doc.addString("x");
    doc.rootId = doc.addClass(sampleInfo(),
                              {nrbf::Primitive::int32(0), nrbf::Primitive::boolean(false), x, y, y})
                     .id;
    auto bytes = nrbf::encode(doc);
    ASSERT_TRUE(bytes.ok());
    Bytes expected;
    expected.header().library(2, "Lib");
    classRecord(expected, 1, "Sample", kSampleMembers, 2);
    // Both strings are written in full under ids 3 and 4, and the third member refers to 4. A
    // writer that merged equal texts would write one string and change which members share an
    // instance.
    expected.i32(0).u8(0).str(3, "x").str(4, "x").ref(4).end();
    EXPECT_EQ(*bytes, expected.b);
    EXPECT_FALSE(nrbf::equivalent(decodeOk(expected), sampleDoc()));
}

TEST(Nrbf, EveryPrimitiveTypeRoundTrips) {
    using P = nrbf::Primitive;
    // Integer values are given as raw bits, so 0x8001 and 0x80 are negative as Int16 and SByte.
    // Values with their top bits set would show a codec that drops or extends the sign.
    std::vector<std::pair<PrimitiveType, nrbf::Value>> cases{
        {PrimitiveType::Boolean, P::boolean(true)},
        {PrimitiveType::Byte, P{PrimitiveType::Byte, 0xFE}},
        {PrimitiveType::Char, P{PrimitiveType::Char, 'A'}},
        {PrimitiveType::Char, P{PrimitiveType::Char, 0xE9}},    // two UTF-8 bytes
        {PrimitiveType::Char, P{PrimitiveType::Char, 0x20AC}},  // three UTF-8 bytes
        {PrimitiveType::Decimal, nrbf::Decimal{"-12.5"}},
        {PrimitiveType::Double, P::float64(-0.125)},
        {PrimitiveType::Int16, P{PrimitiveType::Int16, 0x8001}},
        {PrimitiveType::Int32, P::int32(-2)},
        {PrimitiveType::Int64, P::int64(-3)},
        {PrimitiveType::SByte, P{PrimitiveType::SByte, 0x80}},
        {PrimitiveType::Single, P::float32(3.5f)},
        {PrimitiveType::TimeSpan, P{PrimitiveType::TimeSpan, 123456789}},
        {PrimitiveType::DateTime, P{PrimitiveType::DateTime, (1ull << 62) | 5}},
        {PrimitiveType::UInt16, P{PrimitiveType::UInt16, 0xFFFF}},
        {PrimitiveType::UInt32, P{PrimitiveType::UInt32, 0xFFFFFFFF}},
        {PrimitiveType::UInt64, P{PrimitiveType::UInt64, ~0ull}},
    };
    auto info = std::make_shared<nrbf::ClassInfo>();
    info->name = "All";
    info->library = "Lib";
    std::vector<nrbf::Value> values;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Members and values are matched by position, so each loop adds to both lists in step. The
        // result is p0 to p16, then o0 to o16 with the same values.
        info->members.push_back({"p" + std::to_string(i), nrbf::TypeInfo::of(cases[i].first)});
        values.emplace_back(cases[i].second);
    }
    // The same values boxed in Object members travel as MemberPrimitiveTyped.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        info->members.push_back({"o" + std::to_string(i), nrbf::TypeInfo::object()});
        values.emplace_back(cases[i].second);
    }
    nrbf::Document doc;
    doc.rootId = doc.addClass(info, values).id;
    auto bytes = nrbf::encode(doc);
    ASSERT_TRUE(bytes.ok()) << bytes.error().describe();
    auto back = nrbf::decode(*bytes);
    ASSERT_TRUE(back.ok()) << back.error().describe();
    // The boxed half has no primitive type in its metadata, so equality here shows that the type
    // travelled with the value.
    EXPECT_EQ(rootClass(*back).values, values);
    EXPECT_EQ(rootClass(*back).info->members, info->members);
}

TEST(Nrbf, NestedClassesAndArraysRoundTripWithClassWithId) {
    // Node { int v; Node next; object extra } twice, plus arrays reached through extra.
    auto node = std::make_shared<nrbf::ClassInfo>();
    node->name = "Game.Node";
    node->library = "Lib";
    nrbf::TypeInfo nodeType{BinaryType::Class, PrimitiveType::Int32, "Game.Node", "Lib"};
    node->members = {{"v", nrbf::TypeInfo::of(PrimitiveType::Int32)},
                     {"next", nodeType},
                     {"extra", nrbf::TypeInfo::object()}};
    nrbf::Document doc;
    nrbf::ArrayObject ints{
        100,
        nrbf::ArrayShape::Single,
        nrbf::TypeInfo::of(PrimitiveType::Int32),
        {3},
        {},
        {nrbf::Primitive::int32(1), nrbf::Primitive::int32(2), nrbf::Primitive::int32(3)},
        0};
    nrbf::ArrayObject strs{101, nrbf::ArrayShape::Single, nrbf::TypeInfo::string(), {4}, {}, {}, 0};
    doc.add(ints);
    nrbf::Ref s = doc.addString("s");
    // The two neighbouring nulls let the writer use a null run, and the same string at both ends
    // has to come back as one shared instance.
    strs.items = {s, nrbf::Null{}, nrbf::Null{}, s};
    doc.add(strs);
    nrbf::ArrayObject grid{
        102,
        nrbf::ArrayShape::Rectangular,
        nrbf::TypeInfo::object(),
        {2, 2},
        {},
        {nrbf::Ref{100}, nrbf::Ref{101}, nrbf::Null{}, nrbf::Primitive::boolean(true)},
        0};
    doc.add(grid);
    // The second node is created first because the root needs a reference to it. In the stream the
    // order is the reverse, since the writer starts at the root.
    nrbf::Ref second =
        doc.addClass(node, {nrbf::Primitive::int32(2), nrbf::Null{}, nrbf::Ref{102}});
    doc.rootId = doc.addClass(node, {nrbf::Primitive::int32(1), second, nrbf::Null{}}).id;

    auto bytes = nrbf::encode(doc);
    ASSERT_TRUE(bytes.ok()) << bytes.error().describe();
    // Root first, then the second node as ClassWithId (metadata of the root, id 1).
    const std::uint8_t classWithId[] = {1, 3, 0, 0, 0,
                                        1, 0, 0, 0};  // ids: root 1, library 2, next 3
    // Searches for the nine bytes (record type 1, object id 3, metadata id 1) instead of fixing
    // their position, which depends on what is written before them.
    EXPECT_NE(
        std::search(bytes->begin(), bytes->end(), std::begin(classWithId), std::end(classWithId)),
        bytes->end());
    auto back = nrbf::decode(*bytes);
    ASSERT_TRUE(back.ok()) << back.error().describe();
    EXPECT_TRUE(nrbf::equivalent(doc, *back));
    // And a second trip gives the same bytes.
    auto again = nrbf::encode(*back);
    ASSERT_TRUE(again.ok());
    // Byte equality after a decode shows that the output depends on the graph alone and not on the
    // ids 100 to 102 used to build it.
    EXPECT_EQ(*again, *bytes);
}

TEST(Nrbf, EmptyArraysRoundTrip) {
    // A zero length in any rank empties the array (found by the fuzzer: {2, 0}).
    for (std::vector<std::int32_t> lengths : {std::vector<std::int32_t>{2, 0}, {0, 2}, {0, 0, 0}}) {
        nrbf::Document doc;
        doc.add(nrbf::ArrayObject{
            1, nrbf::ArrayShape::Rectangular, nrbf::TypeInfo::object(), lengths, {}, {}, 0});
        doc.rootId = 1;
        auto bytes = nrbf::encode(doc);
        ASSERT_TRUE(bytes.ok()) << bytes.error().describe();
        auto back = nrbf::decode(*bytes);
        ASSERT_TRUE(back.ok()) << back.error().describe();
        EXPECT_TRUE(nrbf::equivalent(doc, *back));
    }
}

TEST(Nrbf, ReaderAcceptsTheFormsOtherWritersUse) {
    struct Case {
        const char* what;
        Bytes stream;
    };
    std::vector<Case> cases;
    {  // forward references: the strings follow the class at top level
        Bytes s;
        s.header().library(2, "Lib");
        classRecord(s, 1, "Sample", kSampleMembers, 2);
        // Both references name id 5 before it exists, so the reader can judge a reference only
        // after it has seen the later records.
        s.i32(7).u8(1).ref(5).ref(5).u8(10).str(5, "x").end();
        cases.push_back({"forward reference", s});
    }
    {  // null runs over string members, another library name, padded lengths, libraries before
       // values
        Bytes s;
        s.header().library(
            9, "Other, Version=1.2.3.4, Culture=neutral, PublicKeyToken=0123456789abcdef");
        classRecord(s, 1, "Sample", kSampleMembers, 9);
        s.i32(7)
            .u8(1)
            .library(10, "Unused")
            .u8(6)
            .i32(3)
            .raw({0x81, 0x00})
            .raw({'x'})
            .ref(3)
            .raw({13, 1})
            .end();
        cases.push_back({"ObjectNullMultiple256, padded length, stray library", s});
    }
    {
        Bytes s;
        s.header();
        s.library(2, "Lib");
        classRecord(s, 1, "Sample", kSampleMembers, 2);
        // The same single null as a run with a four-byte count; the case before uses record 13,
        // whose count is one byte.
        s.i32(7).u8(1).str(3, "x").ref(3).u8(14).i32(1).end();
        cases.push_back({"ObjectNullMultiple", s});
    }
    {  // the root need not come first; ClassWithId refers to earlier metadata
        Bytes s;
        s.header(4).library(2, "Lib");
        classRecord(s, -1, "Sample", kSampleMembers, 2);  // unreferenced: negative id allowed
        s.i32(0).u8(0).u8(10).u8(10).u8(10);
        // Record 1 has an object id and a metadata id but no names or types, so the reader must
        // remember the layout from object -1. The flag byte is 5, which has to read as true.
        s.u8(1).i32(4).i32(-1).i32(7).u8(5).str(3, "x").ref(3).u8(10).end();
        cases.push_back({"ClassWithId as root", s});
    }
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        nrbf::Document doc = decodeOk(c.stream);
        const auto& root = rootClass(doc);
        // Stops before the indexing below when decoding failed, because rootClass() then returns
        // an object without values.
        ASSERT_EQ(root.values.size(), 5u);
        EXPECT_EQ(std::get<nrbf::Primitive>(root.values[0]).asInt32(), 7);
        EXPECT_TRUE(std::get<nrbf::Primitive>(root.values[1]).asBool());
        EXPECT_EQ(stringAt(doc, root.values[2]), "x");
        EXPECT_EQ(stringAt(doc, root.values[3]), "x");
        EXPECT_TRUE(std::holds_alternative<nrbf::Null>(root.values[4]));
    }
}

TEST(Nrbf, EveryTruncationIsRefusedWithAnOffsetInsideTheStream) {
    Bytes full = sampleStream();
    // Starts with the empty input and ends one byte short of the whole stream, where only
    // MessageEnd is missing.
    for (std::size_t n = 0; n < full.size(); ++n) {
        std::vector<std::uint8_t> cut(full.b.begin(), full.b.begin() + std::ptrdiff_t(n));
        auto r = nrbf::decode(cut);
        ASSERT_FALSE(r.ok()) << "prefix of " << n << " bytes";
        EXPECT_LE(r.error().offset, n);
        const std::string& m = r.error().message;
        // A cut can fall inside a fixed field, a string or a count, and each is reported in its
        // own words. Other wording would mean that a cut was mistaken for damage.
        EXPECT_TRUE(m.find("ends") != m.npos || m.find("left") != m.npos ||
                    m.find("stream can hold") != m.npos)
            << m;
    }
}

TEST(Nrbf, DamagedAndForeignStreamsAreRefusedWithTheirOffset) {
    struct Case {
        const char* what;
        Bytes stream;
        std::size_t offset;
        const char* message;
    };
    // A prefix up to the class record's values, to append damaged values to.
    auto prefix = []() {
        Bytes s;
        s.header().library(2, "Lib");
        classRecord(s, 1, "Sample", kSampleMembers, 2);
        // Stops just before a, the first of the three String members, so a case supplies what
        // follows.
        return s.i32(7).u8(1);
    };
    std::vector<Case> cases;
    // Takes the stream by value, so a case may go on building its Bytes in the argument. The
    // offset is measured before the damaged part is appended.
    auto add = [&](const char* what, Bytes s, std::size_t offset, const char* message) {
        cases.push_back({what, std::move(s), offset, message});
    };
    add("no header", Bytes{}.u8(6).i32(1).lps("x").end(), 0, "does not start with");
    // Offset 9 is where the major version stands: one type byte and two four-byte ids come before
    // it.
    add("version 2.0", Bytes{}.u8(0).i32(1).i32(-1).i32(2).i32(0).end(), 9, "version 2.0");
    {
        Bytes s = prefix();
        std::size_t at = s.size();
        add("unknown record type", s.u8(19), at, "unknown record type 19");
    }
    {
        Bytes s;
        s.header().library(2, "Lib");
        std::size_t at = s.size();
        // Refused for the record type itself: even with zero members there is nothing here to wait
        // for.
        s.u8(3).i32(1).lps("Sample").i32(0).i32(2).end();
        add("class without member types", s, at, "carries no member types");
    }
    {
        Bytes s;
        s.header(0);
        std::size_t at = s.size();
        add("remoting record", s.u8(21).i32(0x12), at, "remoting record MethodCall");
    }
    {
        Bytes s = prefix().str(3, "x");
        std::size_t at = s.size();
        // The error points at the reference record, although the missing id can be confirmed only
        // once the rest of the stream has been read.
        add("dangling reference", s.ref(8).u8(10).end(), at,
            "object id 8 that is not in the stream");
    }
    {
        Bytes s = prefix();
        std::size_t at = s.size();
        add("string member referring to the class", s.ref(1).u8(10).u8(10).end(), at,
            "not of the member's binary type String");
    }
    {
        Bytes s;
        s.header().library(2, "Lib");
        s.u8(5).i32(1).lps("Sample").i32(0);
        std::size_t at = s.size();
        add("undefined library", s.i32(3).end(), at, "library id 3 has no BinaryLibrary before it");
    }
    {
        Bytes s = prefix();
        std::size_t at = s.size();
        add("duplicate object id", s.str(1, "x").ref(1).u8(10).end(), at,
            "object id 1 is used twice");
    }
    {
        Bytes s = prefix();
        // One past the record type, because the count is what is wrong: 4 nulls for the 3 members
        // left.
        std::size_t at = s.size() + 1;
        add("null run too long", s.raw({13, 4}).end(), at,
            "null run of 4 is longer than the 3 members left");
    }
    {
        Bytes s;
        s.header().library(2, "Lib");
        classRecord(s, 1, "Sample", kSampleMembers, 2);
        std::size_t at = s.size();
        // Primitive members are stored without a record type, so the 10 is taken as the first byte
        // of the number and three more are missing.
        add("null for a primitive member", s.u8(10), at,
            "stream ends inside");  // a null is no Int32: 4 bytes needed
    }
    {
        Bytes s = prefix().u8(6).i32(3);
        std::size_t at = s.size();
        // The prefix decodes to 127 + (127 << 7) + (3 << 14) = 65535, but a single byte follows.
        // The offset is that of the prefix.
        add("string longer than the stream", s.raw({0xFF, 0xFF, 0x03}).raw({'x'}), at,
            "is longer than the");
    }
    {
        Bytes s = prefix().u8(6).i32(3).u8(2);
        // The size already includes the length byte, so one more step passes the valid x and lands
        // on the bad byte C0.
        std::size_t at = s.size() + 1;
        add("invalid UTF-8", s.raw({'x', 0xC0}).ref(3).u8(10).end(), at, "not valid UTF-8");
    }
    {
        Bytes s = prefix().u8(6).i32(3);
        std::size_t at = s.size();
        // Four groups of seven ones and a final 0F make 4294967295, which is above the signed
        // limit of 2147483647.
        add("length over 31 bits", s.raw({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}), at,
            "does not fit 31 bits");
    }
    {
        Bytes s = prefix().str(3, "x").ref(3).u8(10).end();
        std::size_t at = s.size();
        add("trailing bytes", s.u8(0), at, "1 bytes follow MessageEnd");
    }
    {
        Bytes s = prefix().str(3, "x").ref(3);
        std::size_t at = s.size();
        add("MessageEnd inside the object", s.end(), at, "MessageEnd before the last member");
    }
    {
        Bytes s;
        s.header(5).library(2, "Lib");
        classRecord(s, 1, "Sample", kSampleMembers, 2);
        // Offset 1 is the root id in the header. The root may come late in the stream, so this can
        // be refused only at the end, but the error still points back to the field.
        add("root id names nothing", s.i32(7).u8(1).u8(10).u8(10).u8(10).end(), 1,
            "RootId 5 names no object");
    }
    {
        Bytes s = prefix().str(3, "x").ref(3).u8(10);
        std::size_t at = s.size();
        // The metadata id follows one type byte and a four-byte object id, hence the 5.
        add("ClassWithId with unknown metadata", s.u8(1).i32(4).i32(42), at + 5, "metadata id 42");
    }
    {
        Bytes s = prefix();
        std::size_t at = s.size();
        add("primitive typed value for a string member", s.u8(8).u8(8).i32(1), at,
            "cannot stand for a member of binary type String");
    }
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = nrbf::decode(c.stream.b);
        ASSERT_FALSE(r.ok());
        // The offset has to match exactly, since it is what leads a reader of the error to the
        // damaged byte.
        EXPECT_EQ(r.error().offset, c.offset) << r.error().describe();
        EXPECT_NE(r.error().message.find(c.message), std::string::npos) << r.error().describe();
        EXPECT_NE(r.error().describe().find("at byte offset"), std::string::npos);
    }
}

TEST(Nrbf, CountsAndLengthsAreBoundedBeforeAnythingIsAllocated) {
    struct Case {
        const char* what;
        Bytes stream;
        const char* message;
    };
    std::vector<Case> cases;
    {
        Bytes s;
        // Claims over two billion members and then ends. The count has to be checked against the
        // bytes that remain before memory is reserved for it.
        s.header().library(2, "Lib").u8(5).i32(1).lps("C").i32(0x7FFFFFFF);
        cases.push_back(
            {"member count", s, "member count 2147483647 is more than the stream can hold"});
    }
    {
        Bytes s;
        s.header().u8(15).i32(1).i32(0x7FFFFFFF).u8(8);
        cases.push_back({"primitive array length", s, "array of more than"});
    }
    {
        Bytes s;
        // A thousand Int32 items need 4000 bytes and the stream has four, so this length passes
        // the fixed limit and fails on the bytes left.
        s.header().u8(15).i32(1).i32(1000).u8(8).i32(1);
        cases.push_back({"primitive array longer than the stream", s, "bytes left"});
    }
    {
        Bytes s;
        // A run may fill one array up to the limit; the next value is one too many.
        s.header().u8(16).i32(1).i32(0x40000).u8(14).i32(0x40000).u8(16).i32(2).i32(1).u8(10).end();
        // The hex count is 262144. A five-byte run can stand for that many values, so the bytes
        // left do not bound it; the limit is a total over the document, which the one item of the
        // second array exceeds.
        cases.push_back(
            {"null run over a huge array", s, "more than 262144 member and item values"});
    }
    {
        Bytes s;
        // Three lengths of 2147483647 multiply to about 2 to the power 93, which would wrap even
        // in 64 bits. The limit has to be applied while multiplying, not to the product.
        s.header().u8(7).i32(1).u8(2).i32(3).i32(0x7FFFFFFF).i32(0x7FFFFFFF).i32(0x7FFFFFFF).u8(2);
        cases.push_back({"rectangular array size overflow", s, "array of more than"});
    }
    {
        Bytes s;
        s.header();
        // Each array holds the next as its one item, so 100 of them go past the depth limit.
        // Without it, a reader that recurses could run out of stack.
        for (int i = 0; i < 100; ++i) s.u8(16).i32(i + 1).i32(1);  // object[] holding object[] ...
        cases.push_back({"nesting depth", s, "nested more than 64 deep"});
    }
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = nrbf::decode(c.stream.b);
        ASSERT_FALSE(r.ok());
        EXPECT_NE(r.error().message.find(c.message), std::string::npos) << r.error().describe();
        EXPECT_LE(r.error().offset, c.stream.size());
    }
    nrbf::Limits tight;
    // The sample has seven records, from header to MessageEnd, so the fourth is one too many.
    tight.maxRecords = 3;
    auto r = nrbf::decode(sampleStream().b, tight);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().message.find("more than 3 records"), std::string::npos);
    // Puts the record limit back to its default, so that the next refusal can come only from the
    // input size. The header alone is longer than 10 bytes.
    tight = {};
    tight.maxInputBytes = 10;
    EXPECT_FALSE(nrbf::decode(sampleStream().b, tight).ok());
}

TEST(Nrbf, ByteFlipsNeverCrashAndFailuresPointInsideTheStream) {
    Bytes base = sampleStream();
    for (std::size_t i = 0; i < base.size(); ++i) {
        for (std::uint8_t v : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            auto s = base.b;
            s[i] = v;
            auto r = nrbf::decode(s);
            // Success is allowed: changing a byte of the number 7, for instance, gives another
            // valid stream. A refusal has to keep its offset within the input.
            if (!r.ok()) {
                EXPECT_LE(r.error().offset, s.size());
            }
        }
    }
}

TEST(Nrbf, WriterRefusesDocumentsThatDoNotFitTheirMetadata) {
    struct Case {
        const char* what;
        std::vector<nrbf::Value> values;
        const char* message;
    };
    nrbf::Document base;
    base.addString("x");  // id 1
    std::vector<Case> cases{
        {"bool for an Int32",
         {nrbf::Primitive::boolean(true), nrbf::Primitive::boolean(true), nrbf::Null{},
          nrbf::Null{}, nrbf::Null{}},
         "Sample.n"},
        {"primitive for a string",
         {nrbf::Primitive::int32(1), nrbf::Primitive::boolean(true), nrbf::Primitive::int32(1),
          nrbf::Null{}, nrbf::Null{}},
         "Sample.a"},
        {"dangling reference",
         {nrbf::Primitive::int32(1), nrbf::Primitive::boolean(true), nrbf::Ref{99}, nrbf::Null{},
          nrbf::Null{}},
         "object id 99"},
        {"too few values", {nrbf::Primitive::int32(1)}, "5 members but 1 values"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case works on its own copy, so the class added for one does not reach the next.
        nrbf::Document doc = base;
        doc.rootId = doc.addClass(sampleInfo(), c.values).id;
        // Filled beforehand to show that a refused encode neither clears the caller's buffer nor
        // leaves half a stream in it.
        std::vector<std::uint8_t> out{42};
        auto err = nrbf::encode(doc, out);
        ASSERT_TRUE(err.has_value());
        EXPECT_NE(err->message.find(c.message), std::string::npos) << err->message;
        EXPECT_EQ(out, std::vector<std::uint8_t>{42});  // left as it was
    }
    nrbf::Document bad;
    // The lone byte FF is never valid UTF-8. The writer has to refuse it, because the reader would
    // reject the resulting stream.
    nrbf::Ref s = bad.addString(std::string("\xff", 1));
    bad.rootId = bad.addClass(sampleInfo(), {nrbf::Primitive::int32(1),
                                             nrbf::Primitive::boolean(true), s, s, nrbf::Null{}})
                     .id;
    EXPECT_FALSE(nrbf::encode(bad).ok());
}
