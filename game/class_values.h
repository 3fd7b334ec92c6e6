#pragma once
// Every class-level value of the game by its full name ("ScoreCoins.CoinsAmount"):
// the progress registers and the other process-wide values. Each can be read as JSON
// and restored to its process-start value. Tests restore them all before each case;
// the app prints the registers for --dump-registers.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

struct ClassValue {
    std::string name;
    bool isRegister = false;  // a progress register (the rest carry no progress)
    std::function<nlohmann::json()> read;
    std::function<void()> reset;
};

class ClassValueTable {
public:
    // Adds a value; its current value becomes the one reset() restores. The table is
    // built before anything runs, so that is the process-start value.
    template <class T>
    void add(std::string name, T& value, bool isRegister) {
        T start = value;
        entries_.push_back({std::move(name), isRegister, [&value] { return nlohmann::json(value); },
                            [&value, start] { value = start; }});
    }
    void add(ClassValue value) { entries_.push_back(std::move(value)); }
    const std::vector<ClassValue>& entries() const { return entries_; }

private:
    std::vector<ClassValue> entries_;
};

// The table, built on first use. The app and the test fixtures call it first thing.
const ClassValueTable& classValues();
// Restores every value of the table to its process-start value.
void resetClassValues();
// One object with every register by full name, in table order.
nlohmann::ordered_json dumpRegisters();

}  // namespace game
