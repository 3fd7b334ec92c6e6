// savetool: show, write and check a playerData save file ("player.fun").
//   savetool show FILE    print the 69 members as one JSON object, in declaration order
//   savetool write FILE   read such an object on stdin (left-out members keep their
//                         process-start defaults) and save it as the game does
//   savetool check FILE   exit 0 if FILE is a save the game loads
// Every failure prints one line saying what is wrong and where, and exits 2.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/state/playerData.h"

namespace {

// Ends the process from any depth, so callers need no error path: code after a failed check can
// rely on the check having held.
[[noreturn]] void die(const std::string& message) {
    std::fprintf(stderr, "savetool: %s\n", message.c_str());
    std::exit(2);
}

// Both show and check come through here, so they accept exactly the same files.
game::playerData load(const std::string& file) {
    auto data = game::readPlayerDataFile(file);
    if (!data) die(data.error().describe());
    return *data;
}

// Walks the field table, reaching each member through the pointer for its kind. ordered_json keeps
// insertion order, which is what makes the output follow the table.
nlohmann::ordered_json toJson(const game::playerData& d) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& f : game::playerDataFields()) {
        using K = game::playerDataField::Kind;
        switch (f.kind) {
            case K::Int32:
                j[f.name] = d.*f.i;
                break;
            case K::Boolean:
                j[f.name] = d.*f.b;
                break;
            case K::String:
                // An absent string becomes null, which keeps it distinct from an empty one;
                // fromJson maps null back to absent.
                if (const auto& s = d.*f.s)
                    j[f.name] = *s;
                else
                    j[f.name] = nullptr;
                break;
        }
    }
    return j;
}

// Goes through the input's members rather than the table, so that a misspelt name is reported
// instead of being silently dropped. Members not mentioned stay as the default-constructed
// playerData has them.
game::playerData fromJson(const nlohmann::ordered_json& j) {
    if (!j.is_object()) die("stdin: expected one JSON object, got " + std::string(j.type_name()));
    game::playerData d;
    const auto& fields = game::playerDataFields();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const auto& value = it.value();
        const game::playerDataField* f = nullptr;
        for (const auto& candidate : fields)
            if (key == candidate.name) f = &candidate;
        if (!f) die("stdin: member \"" + key + "\": playerData has no such member");
        using K = game::playerDataField::Kind;
        // Does not return, since die exits; the conversions after each check depend on that.
        auto wrong = [&](const char* expected) {
            die("stdin: member \"" + key + "\": expected " + expected + ", got " + value.dump());
        };
        switch (f->kind) {
            case K::Int32: {
                // True for signed and unsigned integers but not for floats, so 1.0 is refused even
                // though its value is whole.
                if (!value.is_number_integer()) wrong("a 32-bit integer");
                // The parser stores non-negative integers as unsigned, and those are compared
                // unsigned: 18446744073709551615 read as int64_t would become -1 and seem to fit.
                // 2147483647 passes, 2147483648 does not.
                bool fits = value.is_number_unsigned()
                                ? value.get<std::uint64_t>() <=
                                      std::uint64_t(std::numeric_limits<int>::max())
                                : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                      value.get<std::int64_t>() <= std::numeric_limits<int>::max();
                if (!fits) wrong("a 32-bit integer");
                d.*f->i = static_cast<int>(value.get<std::int64_t>());
                break;
            }
            case K::Boolean:
                if (!value.is_boolean()) wrong("true or false");
                d.*f->b = value.get<bool>();
                break;
            case K::String:
                if (value.is_null())
                    d.*f->s = std::nullopt;
                else if (value.is_string())
                    d.*f->s = value.get<std::string>();
                else
                    wrong("a string or null");
                break;
        }
    }
    return d;
}

int usage() {
    std::fprintf(stderr, "savetool: usage: savetool show|write|check FILE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return usage();
    std::string command = argv[1];
    std::string file = argv[2];
    if (command == "show") {
        // By default dump throws on a string that is not valid UTF-8. With replace, the bad bytes
        // print as the replacement character, so a damaged save can still be shown, though that
        // text no longer matches the file.
        std::string text =
            toJson(load(file)).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
        std::printf("%s\n", text.c_str());
        return 0;
    }
    if (command == "check") {
        // The result is dropped on purpose: load exits with 2 itself if the file cannot be read.
        load(file);
        return 0;
    }
    if (command == "write") {
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        std::string input((std::istreambuf_iterator<char>(std::cin)),
                          std::istreambuf_iterator<char>());
        nlohmann::ordered_json j;
        try {
            j = nlohmann::ordered_json::parse(input);
        } catch (const nlohmann::json::exception& e) {
            die("stdin: " + std::string(e.what()));
        }
        // fromJson runs before writePlayerDataFile is entered, so a bad member ends the program
        // with FILE untouched.
        if (auto err = game::writePlayerDataFile(file, fromJson(j))) die(*err);
        return 0;
    }
    // An unknown command ends like a wrong argument count, with the usage line and exit code 2.
    return usage();
}
