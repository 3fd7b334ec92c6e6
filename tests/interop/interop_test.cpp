// Our MS-NRBF reader and writer against the .NET BinaryFormatter (Mono), through the
// NrbfPeer program: each side reads what the other writes, member for member, and with
// the same library identity both write the same bytes. Skipped when mono is absent.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/atomic_file.h"
#include "game/state/playerData.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

using game::playerData;
using game::playerDataField;

namespace {

// Two lower-case digits a byte, so any text passes through the line-based exchange, newlines
// included. The loop variable is unsigned because a negative char would give a negative index into
// digits.
std::string hex(const std::string& s) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : s) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// The peer's "member=value" lines. With sameInstance, a string equal to an earlier
// string member is given as the same instance (as our writer treats it).
std::string lines(const playerData& d, bool sameInstance) {
    std::string out;
    std::vector<const playerDataField*> strings;
    // Walks the shared field table, so a member added there is covered here without a change, as
    // long as its kind is one of the three below.
    for (const auto& f : game::playerDataFields()) {
        out += f.name;
        out += '=';
        switch (f.kind) {
            case playerDataField::Kind::Int32:
                out += "i:" + std::to_string(d.*f.i);
                break;
            case playerDataField::Kind::Boolean:
                out += d.*f.b ? "b:1" : "b:0";
                break;
            case playerDataField::Kind::String: {
                const auto& s = d.*f.s;
                const playerDataField* same = nullptr;
                // Finds the first earlier string member with equal text. With two members both
                // "Base", the earlier is written as s: and its hex, the later as same: and the
                // earlier one's name. A null never counts as equal.
                if (s && sameInstance)
                    for (const auto* e : strings)
                        if (d.*e->s == s && !same) same = e;
                // Null and empty text stay apart: null gives the word "null", empty gives "s:"
                // with nothing after it.
                if (!s)
                    out += "null";
                else if (same)
                    out += std::string("same:") + same->name;
                else
                    out += "s:" + hex(*s);
                strings.push_back(&f);
                break;
            }
        }
        out += '\n';
    }
    return out;
}

std::vector<std::uint8_t> readAll(const std::filesystem::path& p) {
    std::vector<std::uint8_t> bytes;
    // Reads at most 1 MiB. A failure is recorded without stopping, and the test goes on with
    // whatever bytes there are.
    auto err = engine::readFileBounded(p, 1 << 20, bytes);
    EXPECT_EQ(err, std::nullopt);
    return bytes;
}

struct Sample {
    const char* what;
    playerData data;
};

std::vector<Sample> samples() {
    std::vector<Sample> out;
    out.push_back({"defaults: IsEquiped and IsEquipedChar one \"Base\" instance", playerData{}});
    playerData all;
    int n = 0;
    // Values come from the member's place in the table, so two members read in the wrong order
    // would show up. The third member, if a number, gets -3 * 7919 = -23757, and the fourth 4 *
    // 104729 = 418916.
    for (const auto& f : game::playerDataFields()) {
        ++n;
        switch (f.kind) {
            case playerDataField::Kind::Int32:
                all.*f.i = n % 3 == 0 ? -n * 7919 : n * 104729;
                break;
            case playerDataField::Kind::Boolean:
                all.*f.b = n % 2 == 0;
                break;
            case playerDataField::Kind::String:
                break;
        }
    }
    all.coin = 2147483647;
    // The lowest 32-bit value, written as a subtraction because 2147483648 by itself does not fit
    // an int. It and the highest value replace what the loop set.
    all.Omz = -2147483647 - 1;
    all.IsEquiped = "Nova";
    all.IsEquipedChar = "Holmes";
    out.push_back({"every member away from its default", all});
    playerData text;
    text.IsEquiped = std::nullopt;
    // 217 bytes of UTF-8, with characters of one to four bytes. The format stores a string's
    // length in bytes, seven bits at a time, so a length above 127 takes a second length byte.
    text.IsEquipedChar =
        "\xc3\xa9l\xc3\xa8ve \xe2\x82\xac \xf0\x9f\x8e\xae " + std::string(200, 'x');
    text.TimerReward = "";
    out.push_back({"null, empty, non-ASCII and long strings", text});
    playerData three;
    three.IsEquiped = "Roi";
    three.IsEquipedChar = "Roi";
    three.TimerReward = "Roi";
    out.push_back({"three members, one instance", three});
    return out;
}

class Interop : public ::testing::Test {
protected:
    void SetUp() override {
        std::string mono = MONO_EXECUTABLE;
        // CMake leaves a value ending in NOTFOUND when it cannot find a program. The path is
        // checked as well, since mono may have gone after the build was configured.
        if (mono.find("NOTFOUND") != std::string::npos || !std::filesystem::exists(mono))
            GTEST_SKIP() << "mono is not installed";
        // A failure and not a skip: with mono present, a missing peer means a broken build, and
        // skipping would hide it.
        ASSERT_TRUE(std::filesystem::exists(NRBF_PEER_EXE))
            << "mono is there but " << NRBF_PEER_EXE << " was not built (is mcs installed?)";
        auto r = peer({"identity"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // The library identity is the first line of output. Without a newline, find returns npos
        // and the whole output is taken.
        identity_ = r.out.substr(0, r.out.find('\n'));
        ASSERT_FALSE(identity_.empty());
    }

    testsupport::ProcessResult peer(std::vector<std::string> args, const std::string& input = {}) {
        // Mono takes the program to run as its first argument. The list is a copy, so the caller's
        // is left alone.
        args.insert(args.begin(), NRBF_PEER_EXE);
        return testsupport::runProcess(MONO_EXECUTABLE, args, input);
    }

    std::string identity_;
    testsupport::TempDir dir_;
};

}  // namespace

TEST_F(Interop, MonoFilesAreReadMemberForMemberAndOurFilesAreTheSameBytes) {
    for (const auto& s : samples()) {
        SCOPED_TRACE(s.what);
        auto file = dir_.path() / "mono.fun";
        // Equal strings are passed as one instance, because our writer shares them. With separate
        // instances the bytes compared below would differ.
        auto w = peer({"write", file.string()}, lines(s.data, true));
        ASSERT_EQ(w.exitCode, 0) << w.err;
        auto monoBytes = readAll(file);

        auto back = game::decodePlayerData(monoBytes);
        ASSERT_TRUE(back.ok()) << back.error().describe();
        EXPECT_EQ(*back, s.data);

        // The library identity is part of the file, so the bytes can match only when ours is
        // written with the peer's own.
        auto ours = game::encodePlayerData(s.data, identity_);
        ASSERT_TRUE(ours.ok());
        EXPECT_EQ(*ours, monoBytes);
    }
}

TEST_F(Interop, OurFilesAreReadByTheDotNetFormatterMemberForMember) {
    for (const auto& s : samples()) {
        SCOPED_TRACE(s.what);
        // Tried with the game's usual library name and with the peer's own: the .NET side has to
        // accept both.
        for (std::string library : {std::string(game::kPlayerDataLibrary), identity_}) {
            SCOPED_TRACE(library);
            auto file = dir_.path() / "ours.fun";
            auto bytes = game::encodePlayerData(s.data, library);
            ASSERT_TRUE(bytes.ok());
            ASSERT_EQ(engine::writeFileAtomic(file, *bytes), std::nullopt);
            auto r = peer({"read", file.string()});
            ASSERT_EQ(r.exitCode, 0) << r.err;
            // Compared without the sharing marks, as the peer gives the text of each string it
            // reads.
            EXPECT_EQ(r.out, lines(s.data, false));
        }
    }
}

TEST_F(Interop, EqualTextInDistinctInstancesIsReadToo) {
    // The .NET writer gives distinct instances of equal text their own string records;
    // our writer would share one. Both read back as the same members.
    playerData d;
    d.IsEquiped = "Base";
    d.IsEquipedChar = "Base";
    std::string input = lines(d, false);  // s:... twice: Unhex makes two instances
    auto file = dir_.path() / "distinct.fun";
    auto w = peer({"write", file.string()}, input);
    ASSERT_EQ(w.exitCode, 0) << w.err;
    auto bytes = readAll(file);
    // The second "Base" as its own record takes 10 bytes: 1 for the type, 4 for the id, 1 for the
    // length and 4 of text. A reference takes 5, a type and an id, which leaves 5 more.
    EXPECT_EQ(bytes.size(), 1236u + 5u);  // a second BinaryObjectString instead of a reference
    auto back = game::decodePlayerData(bytes);
    ASSERT_TRUE(back.ok()) << back.error().describe();
    EXPECT_EQ(*back, d);
}
