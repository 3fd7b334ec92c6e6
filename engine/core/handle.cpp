#include "engine/core/handle.h"

namespace engine {

std::vector<HandleTable::Slot>& HandleTable::slots() {
    static std::vector<Slot> s(1);  // slot 0 is never used
    return s;
}

std::vector<uint32_t>& HandleTable::freeSlots() {
    static std::vector<uint32_t> f;
    return f;
}

Handle HandleTable::add(Object* target) {
    auto& s = slots();
    auto& f = freeSlots();
    uint32_t index;
    if (!f.empty()) {
        index = f.back();
        f.pop_back();
    } else {
        index = static_cast<uint32_t>(s.size());
        s.push_back({});
        // Every slot may come free at once: the list grows with the table (when the
        // world holds more than ever before), not when objects go.
        if (f.capacity() < s.capacity()) f.reserve(s.capacity());
    }
    s[index].target = target;
    return {index, s[index].generation};
}

void HandleTable::remove(Handle h) {
    auto& s = slots();
    if (h.index == 0 || h.index >= s.size() || s[h.index].generation != h.generation) return;
    s[h.index].target = nullptr;
    if (++s[h.index].generation == 0) s[h.index].generation = 1;
    freeSlots().push_back(h.index);
}

Object* HandleTable::get(Handle h) {
    auto& s = slots();
    if (h.index == 0 || h.index >= s.size() || s[h.index].generation != h.generation)
        return nullptr;
    return s[h.index].target;
}

}  // namespace engine
