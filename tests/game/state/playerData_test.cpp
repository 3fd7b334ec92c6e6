// The save record: all 69 members, the stream as the game writes it,
// the string forms a reader accepts, refusal of other classes, and savetool.
#include "game/state/playerData.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/atomic_file.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace nrbf = engine::nrbf;
using game::playerData;
using game::playerDataField;

namespace {

// The identity string of the interop peer; its stream is documented byte by byte.
constexpr std::string_view kPeerLibrary =
    "NrbfPeer, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Every member set away from its default, each to a different value.
playerData everyMemberSet() {
    // Walks the field table rather than naming members, so a member added to the table is set here
    // as well. Each entry carries a kind and a member pointer, and the kind decides which of the
    // pointers i, b or s is used.
    playerData d;
    int n = 0;
    for (const auto& f : game::playerDataFields()) {
        // Counts before the switch, so the first field has n = 1 and no integer is multiplied by
        // zero and left at 0.
        ++n;
        switch (f.kind) {
            case playerDataField::Kind::Int32:
                // The sign alternates with the position: field 1 would get -1000003 and field 2
                // would get 2000006. The largest size, 69 * 1000003 = 69000207, fits in 32 bits,
                // and every value needs more than two bytes.
                d.*f.i = n * 1000003 * (n % 2 ? -1 : 1);
                break;
            case playerDataField::Kind::Boolean:
                d.*f.b = true;
                break;
            case playerDataField::Kind::String:
                // The field's name keeps the strings distinct, so none is written as a reference
                // to another. The suffix is a space plus a two-byte and a three-byte UTF-8
                // character, so a length counted in characters instead of bytes would break the
                // round trip.
                d.*f.s = std::string(f.name) + " \xc3\xa9\xe2\x82\xac";
                break;
        }
    }
    return d;
}

// A failed encoding is recorded but does not stop the test, since ASSERT cannot be used in a
// function that returns a value. The caller then goes on with an empty stream.
std::vector<std::uint8_t> encodeOk(const playerData& d,
                                   std::string_view library = game::kPlayerDataLibrary) {
    auto bytes = game::encodePlayerData(d, library);
    EXPECT_TRUE(bytes.ok());
    return bytes.ok() ? *bytes : std::vector<std::uint8_t>{};
}

// Copies n bytes from offset without a bounds check, so offset + n must not pass the end of b. The
// layout test asserts the total size before its first call.
std::vector<std::uint8_t> at(const std::vector<std::uint8_t>& b, std::size_t offset,
                             std::size_t n) {
    return {b.begin() + std::ptrdiff_t(offset), b.begin() + std::ptrdiff_t(offset + n)};
}

// Replaces the first occurrence of from by to.
void patch(std::vector<std::uint8_t>& b, std::string_view from, std::string_view to) {
    // Only the first match is changed. Callers put the length byte in front of the name, so the
    // match is a whole string of that length and not part of a longer one.
    auto it = std::search(b.begin(), b.end(), from.begin(), from.end());
    ASSERT_NE(it, b.end());
    // Equal lengths keep the length prefix true and every later byte at its offset. A failed
    // ASSERT here leaves patch only; the calling test runs on.
    ASSERT_EQ(from.size(), to.size());
    std::copy(to.begin(), to.end(), it);
}

}  // namespace

TEST(PlayerData, DefaultsAreTheProcessStartRegisters) {
    playerData d;
    EXPECT_EQ(d.coin, 0);
    EXPECT_EQ(d.level, 0);
    EXPECT_EQ(d.keys, 0);
    EXPECT_EQ(d.bossTicket, 0);
    for (int v : {d.Omz, d.actichment, d.legendryBook, d.raraBook, d.uniqueKey, d.uniqueStar})
        EXPECT_EQ(v, -1);
    EXPECT_EQ(d.experienceNeededToLevelUp, 0);
    EXPECT_EQ(d.IsEquiped, "Base");
    EXPECT_EQ(d.IsEquipedChar, "Base");
    EXPECT_EQ(d.TimerReward, std::nullopt);
    EXPECT_FALSE(d.IsUnlockNova || d.X10000 || d.IsPressdOX);
    // Asserted, not expected, because the next lines index the table up to 68. Position 25 is also
    // what later tests use to reach IsEquiped in the decoded values.
    ASSERT_EQ(game::playerDataFields().size(), 69u);
    EXPECT_STREQ(game::playerDataFields()[25].name, "IsEquiped");
    EXPECT_STREQ(game::playerDataFields()[68].name, "X10000");
}

TEST(PlayerData, EveryMemberRoundTrips) {
    playerData d = everyMemberSet();
    auto back = game::decodePlayerData(encodeOk(d));
    ASSERT_TRUE(back.ok()) << back.error().describe();
    EXPECT_EQ(*back, d);
    playerData defaults;
    back = game::decodePlayerData(encodeOk(defaults));
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, defaults);
    // A null string must come back as no value, not as an empty string.
    EXPECT_EQ(back->TimerReward, std::nullopt);
}

TEST(PlayerData, DefaultStreamIsLaidOutAsTheGameWritesIt) {
    auto b = encodeOk(playerData{}, kPeerLibrary);
    // Stops the test on any other size, so the fixed offsets below stay inside the stream.
    ASSERT_EQ(b.size(), 1236u);
    // The header record: type 0, root id 1, header id -1, then version 1 and 0, with each number
    // in four bytes, lowest byte first.
    EXPECT_EQ(at(b, 0, 17), (std::vector<std::uint8_t>{0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0,
                                                       0, 0, 0, 0, 0, 0}));
    // The library record: type 12, id 2, then the name's length. The peer's name has 63 bytes, so
    // the class record starts at 17 + 6 + 63 = 86.
    EXPECT_EQ(at(b, 17, 6), (std::vector<std::uint8_t>{12, 2, 0, 0, 0, 63}));
    // The class record: type 5, object id 1 and the class name behind its length byte. It takes 5
    // + 1 + 10 bytes, which puts the member count at 102.
    EXPECT_EQ(at(b, 86, 16), (std::vector<std::uint8_t>{5, 1, 0, 0, 0, 10, 'p', 'l', 'a', 'y', 'e',
                                                        'r', 'D', 'a', 't', 'a'}));
    EXPECT_EQ(at(b, 102, 4), (std::vector<std::uint8_t>{69, 0, 0, 0}));
    // The library id closes the class metadata and must match the id 2 given above. The member
    // values start right after it, at 1105.
    EXPECT_EQ(at(b, 1101, 4), (std::vector<std::uint8_t>{2, 0, 0, 0}));
    // The first string value is written in place as record type 6 with the next free id, 3. Its
    // ten bytes end at 1176.
    EXPECT_EQ(at(b, 1166, 10), (std::vector<std::uint8_t>{6, 3, 0, 0, 0, 4, 'B', 'a', 's', 'e'}));
    // IsEquipedChar holds the same instance: a MemberReference to id 3. TimerReward: null.
    EXPECT_EQ(at(b, 1204, 5), (std::vector<std::uint8_t>{9, 3, 0, 0, 0}));
    // A null takes a single byte, so the remaining members start at 1210.
    EXPECT_EQ(b[1209], 10);
    // The end record is the last of the 1236 bytes, at index 1235.
    EXPECT_EQ(b[1235], 11);
    // Our own identity only changes the library record.
    EXPECT_EQ(encodeOk(playerData{}).size(),
              1236u + game::kPlayerDataLibrary.size() - kPeerLibrary.size());
}

// Ids 1 and 2 belong to the class and the library, so strings are numbered from 3 in member order.
// "Nova" gets 3, "Roi" gets 4, and the second "Nova" refers back to 3 although another string lies
// between them.
TEST(PlayerData, EqualTextIsOneInstanceAndDistinctTextTwo) {
    playerData d;
    d.IsEquiped = "Nova";
    d.IsEquipedChar = "Roi";
    d.TimerReward = "Nova";
    auto b = encodeOk(d, kPeerLibrary);
    auto doc = nrbf::decode(b);
    ASSERT_TRUE(doc.ok());
    // The decoded document keeps strings as references, which is what makes the ids visible here.
    // playerDataFromDocument resolves them afterwards.
    const auto& root = std::get<nrbf::ClassObject>(*doc->find(doc->rootId));
    EXPECT_EQ(std::get<nrbf::Ref>(root.values[25]).id, 3);
    EXPECT_EQ(std::get<nrbf::Ref>(root.values[51]).id, 4);
    EXPECT_EQ(std::get<nrbf::Ref>(root.values[52]).id, 3);
    auto back = game::playerDataFromDocument(*doc);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(*back, d);
}

TEST(PlayerData, AllThreeStringFormsAreRead) {
    // Inline twice (distinct instances), and a forward reference to a string that follows the
    // class.
    auto b = encodeOk(playerData{}, kPeerLibrary);
    // Keeps everything before the five-byte reference at 1204 and puts a full string record with
    // its own id 4 in its place. Copying resumes at 1209, the null of TimerReward.
    std::vector<std::uint8_t> inlineTwice(b.begin(), b.begin() + 1204);
    for (std::uint8_t x : std::vector<std::uint8_t>{6, 4, 0, 0, 0, 4, 'B', 'a', 's', 'e'})
        inlineTwice.push_back(x);
    inlineTwice.insert(inlineTwice.end(), b.begin() + 1209, b.end());
    // Cuts out the ten-byte string record at 1166 and leaves a reference to id 3 there. When the
    // reader meets it, id 3 has not been defined yet.
    std::vector<std::uint8_t> forward(b.begin(), b.begin() + 1166);
    for (std::uint8_t x : std::vector<std::uint8_t>{9, 3, 0, 0, 0}) forward.push_back(x);
    // Stops before the end byte, because the string record has to come between the class and the
    // end of the stream. The later reference of IsEquipedChar is copied unchanged and also points
    // forward to id 3.
    forward.insert(forward.end(), b.begin() + 1176, b.end() - 1);
    for (std::uint8_t x : std::vector<std::uint8_t>{6, 3, 0, 0, 0, 4, 'B', 'a', 's', 'e', 11})
        forward.push_back(x);
    for (const auto* stream : {&inlineTwice, &forward}) {
        auto back = game::decodePlayerData(*stream);
        ASSERT_TRUE(back.ok()) << back.error().describe();
        EXPECT_EQ(*back, playerData{});
    }
}

TEST(PlayerData, OtherClassesAndMemberListsAreRefused) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> stream;
        const char* message;
    };
    std::vector<Case> cases;
    auto base = encodeOk(playerData{});
    {
        auto b = base;
        // The byte 0x0a is the length 10 stored before the class name. Only the case of one letter
        // changes, so the comparison of class names must be exact.
        patch(b, "\x0aplayerData", "\x0aPlayerData");
        cases.push_back({"other class name", b, "of class \"PlayerData\", not playerData"});
    }
    {
        auto b = base;
        patch(b, "\x04keys", "\x04kays");
        cases.push_back({"renamed member", b, "member 5 is \"kays\", expected \"keys\""});
    }
    // Other member lists, built with the general writer.
    auto doc = nrbf::decode(base);
    ASSERT_TRUE(doc.ok());
    const auto& root = std::get<nrbf::ClassObject>(*doc->find(doc->rootId));
    // Builds a stream that is valid in itself but whose class differs from playerData. The refusal
    // then has to come from the playerData reader and not from the general decoder.
    auto rebuilt = [&](auto edit) {
        // Copies the metadata, because the decoded document holds it through a shared pointer and
        // later cases start from the same root.
        auto info = std::make_shared<nrbf::ClassInfo>(*root.info);
        auto values = root.values;
        edit(*info, values);
        nrbf::Document d;
        // The strings keep their ids, so references in the copied values still resolve. The old
        // class object is left out and replaced by the edited one.
        for (const auto& o : doc->objects())
            if (std::holds_alternative<nrbf::StringObject>(o)) d.add(o);
        // An id that no copied string uses; the default record has one string, with id 3.
        d.rootId = 100;
        d.add(nrbf::ClassObject{100, info, values, 0});
        auto bytes = nrbf::encode(d);
        EXPECT_TRUE(bytes.ok());
        return bytes.ok() ? *bytes : std::vector<std::uint8_t>{};
    };
    cases.push_back({"member missing", rebuilt([](nrbf::ClassInfo& i, std::vector<nrbf::Value>& v) {
                         // Members and values are shortened together, since a class object needs
                         // one value per member.
                         i.members.pop_back();
                         v.pop_back();
                     }),
                     "playerData has 68 members, expected 69"});
    cases.push_back(
        {"member added", rebuilt([](nrbf::ClassInfo& i, std::vector<nrbf::Value>& v) {
             i.members.push_back({"extra", nrbf::TypeInfo::of(nrbf::PrimitiveType::Int32)});
             v.emplace_back(nrbf::Primitive::int32(1));
         }),
         "playerData has 70 members, expected 69"});
    cases.push_back({"wrong type", rebuilt([](nrbf::ClassInfo& i, std::vector<nrbf::Value>& v) {
                         // The value changes with the type so that the stream agrees with its own
                         // metadata.
                         i.members[0].type = nrbf::TypeInfo::of(nrbf::PrimitiveType::Boolean);
                         v[0] = nrbf::Primitive::boolean(true);
                     }),
                     "member coin has type Boolean, expected Int32"});
    cases.push_back({"object for a string",
                     rebuilt([](nrbf::ClassInfo& i, std::vector<nrbf::Value>&) {
                         // The value can stay as it is: a reference also fits a member declared as
                         // an object. Only the declared type is wrong for playerData.
                         i.members[25].type = nrbf::TypeInfo::object();
                     }),
                     "member IsEquiped has type Object, expected String"});
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts as true so that a refusal for another reason must actively clear it. A decoder
        // that left the flag untouched would fail the cases about members.
        bool otherClass = true;
        auto r = game::decodePlayerData(c.stream, &otherClass);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(otherClass, c.what == std::string("other class name"));
        EXPECT_NE(r.error().message.find(c.message), std::string::npos) << r.error().describe();
        // Errors about members are also reported at the start of the class record. That is 86 with
        // the peer's library name, shifted here by the difference in name length.
        EXPECT_EQ(r.error().offset, 86u + game::kPlayerDataLibrary.size() - kPeerLibrary.size());
    }
    // The last 30 bytes reach back into the reference of IsEquipedChar. Counted in the 1236-byte
    // stream, the cut falls at 1206, two bytes into the record at 1204.
    auto r = game::decodePlayerData(std::vector<std::uint8_t>(base.begin(), base.end() - 30));
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.error().describe().find("at byte offset"), std::string::npos);
}

#ifndef NDEBUG
// A Document built in code must fit its own metadata, as a decoded one always does.
TEST(PlayerDataDeathTest, ADocumentBuiltWithTooFewValuesBreaksAnInvariant) {
    auto doc = nrbf::decode(encodeOk(playerData{}));
    ASSERT_TRUE(doc.ok());
    const auto& root = std::get<nrbf::ClassObject>(*doc->find(doc->rootId));
    nrbf::Document shortOne;
    shortOne.rootId = 1;
    // Pairs the full metadata of 69 members with a single value, a mismatch that encoding and
    // decoding never get to see because the object is built directly.
    shortOne.add(nrbf::ClassObject{1, root.info, {nrbf::Primitive::int32(5)}, 0});
    EXPECT_DEATH(game::playerDataFromDocument(shortOne), "one value per member");
}
#endif

TEST(PlayerData, SavingTwiceLeavesOnlyTheSecondRecord) {
    testsupport::TempDir dir;
    auto file = dir.path() / "player.fun";
    ASSERT_EQ(engine::writeFileAtomic(file, encodeOk(everyMemberSet())), std::nullopt);
    playerData second;
    // This record encodes 53 bytes shorter than the first, whose three long strings become one
    // short string, a reference and a null. Bytes left over from the first save would therefore
    // show at the end of the file.
    second.coin = 5;
    ASSERT_EQ(engine::writeFileAtomic(file, encodeOk(second)), std::nullopt);
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(engine::readFileBounded(file, 1 << 20, bytes), std::nullopt);
    EXPECT_EQ(bytes, encodeOk(second));
}

#ifdef SAVETOOL_BINARY
namespace {

struct ToolRun {
    int status;
    std::string out;  // standard output, then standard error
    std::string err;
};

// Puts standard error after standard output in out, so a message is found in whichever stream it
// was printed. err is kept apart for counting the lines of a failure.
ToolRun run(std::vector<std::string> args, const std::string& input = "") {
    auto r = testsupport::runProcess(SAVETOOL_BINARY, args, input);
    return {r.exitCode, r.out + r.err, r.err};
}

}  // namespace

TEST(Savetool, WriteShowAndCheck) {
    testsupport::TempDir dir;
    std::string file = (dir.path() / "player.fun").string();
    ToolRun w =
        run({"write", file},
            R"({"coin": 42, "IsUnlockNova": true, "IsEquipedChar": "Roi", "TimerReward": null})");
    ASSERT_EQ(w.status, 0) << w.out;
    playerData expected;
    expected.coin = 42;
    expected.IsUnlockNova = true;
    expected.IsEquipedChar = "Roi";
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(engine::readFileBounded(dir.path() / "player.fun", 1 << 20, bytes), std::nullopt);
    // Members not named in the JSON keep their defaults, and an explicit null for TimerReward
    // equals its default. The file must match the encoder's output byte for byte.
    EXPECT_EQ(bytes, encodeOk(expected));

    ToolRun s = run({"show", file});
    ASSERT_EQ(s.status, 0) << s.out;
    // Finding the text at position 0 means the output starts with it, which fixes the order of the
    // first members and the indentation.
    EXPECT_EQ(s.out.find("{\n  \"coin\": 42,\n  \"level\": 0,\n  \"Omz\": -1,"), 0u) << s.out;
    EXPECT_NE(s.out.find("\"IsEquiped\": \"Base\""), std::string::npos);
    EXPECT_NE(s.out.find("\"TimerReward\": null"), std::string::npos);
    // The expected ending is exactly 20 characters long. Because run appends standard error, it
    // also shows that show printed nothing there.
    EXPECT_EQ(s.out.substr(s.out.size() - 20), "  \"X10000\": false\n}\n");

    // show's output written back gives the same file.
    ToolRun again = run({"write", file}, s.out);
    ASSERT_EQ(again.status, 0) << again.out;
    std::vector<std::uint8_t> bytes2;
    ASSERT_EQ(engine::readFileBounded(dir.path() / "player.fun", 1 << 20, bytes2), std::nullopt);
    EXPECT_EQ(bytes2, bytes);

    EXPECT_EQ(run({"check", file}).status, 0);
}

TEST(Savetool, FailuresExitTwoWithOneLineSayingWhatAndWhere) {
    testsupport::TempDir dir;
    auto path = dir.path() / "player.fun";
    std::string file = path.string();
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string input;
        const char* message;
    };
    auto truncated = encodeOk(playerData{});
    // Cuts the stream before any member value begins, while its header stays intact.
    truncated.resize(500);
    auto damaged = dir.write("damaged.fun", std::string(truncated.begin(), truncated.end()));
    // A pipe would wait for a writer if it were opened for reading as a file is.
    const std::string pipe = (dir.path() / "pipe.fun").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string loop = (dir.path() / "loop.fun").string();
    // The relative target is resolved in the link's own directory, so the link leads back to
    // itself.
    std::filesystem::create_symlink("loop.fun", loop);
    // 4294967296 is 2 to the power of 32 and would turn into 0 if it were cut to 32 bits, so it
    // must be refused. The oversized text alone fills the whole limit, and the rest of the record
    // takes it over.
    std::vector<Case> cases{
        {"unknown member",
         {"write", file},
         R"({"coins": 1})",
         "member \"coins\": playerData has no such member"},
        {"wrong type",
         {"write", file},
         R"({"coin": "1"})",
         "member \"coin\": expected a 32-bit integer"},
        {"out of range", {"write", file}, R"({"coin": 4294967296})", "expected a 32-bit integer"},
        {"not an object", {"write", file}, "[1]", "expected one JSON object"},
        {"bad JSON", {"write", file}, "{", "stdin: "},
        {"over the size limit",
         {"write", file},
         R"({"IsEquiped": ")" + std::string(game::kMaxSaveFileBytes, 'x') + "\"}",
         "more than the save file limit of 65536"},
        {"missing file", {"show", file}, "", "cannot open"},
        {"damaged file", {"check", damaged.string()}, "", "at byte offset"},
        {"a pipe", {"check", pipe}, "", "not a regular file"},
        {"a loop of links", {"check", loop}, "", "Too many levels of symbolic links"},
        {"usage", {"frobnicate", file}, "", "usage"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        ToolRun r = run(c.args, c.input);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        // Counts line ends on standard error alone: exactly one, so neither silence nor a second
        // line passes.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // The show case for an absent file depends on this too, since it runs after the failed writes
    // to the same path.
    EXPECT_FALSE(std::filesystem::exists(path));  // no failed write left a file
}
#endif
