#pragma once
// Lists of the shown components of one type, for the parts that look things up every
// frame (drawing, pointing, the focus of a panel): a component joins the lists of its
// types when it is shown and enabled, and leaves them when it is hidden, disabled or
// removed, so a frame walks only what it needs instead of every component. Each list
// keeps creation order (what world.components() would give), so picking the first or
// last of equal ones comes out as it always did.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class ShownLists {
public:
    // The shown components of type T (or of a type derived from it). The first call
    // for a type makes its list from every shown component; after that it costs
    // nothing.
    template <class T>
    const std::vector<T*>& of(const std::vector<Component*>& all) {
        for (auto& list : lists_)
            if (list->key() == &keyOf<T>) return static_cast<TypedList<T>&>(*list).items;
        auto list = std::make_unique<TypedList<T>>();
        list->items.reserve(64);
        for (Component* c : all)
            if (c->active_) list->shown(*c);
        auto& items = list->items;
        lists_.push_back(std::move(list));
        return items;
    }

    void shown(Component& c) {
        for (auto& list : lists_) list->shown(c);
    }
    void hidden(Component& c) {
        for (auto& list : lists_) list->hidden(c);
    }

private:
    template <class T>
    static inline const char keyOf = 0;

    struct List {
        virtual ~List() = default;
        virtual const void* key() const = 0;
        virtual void shown(Component& c) = 0;
        virtual void hidden(Component& c) = 0;
    };
    template <class T>
    struct TypedList : List {
        std::vector<T*> items;
        const void* key() const override { return &keyOf<T>; }
        void shown(Component& c) override {
            T* t = dynamic_cast<T*>(&c);
            if (!t) return;
            auto later = std::upper_bound(
                items.begin(), items.end(), c.serial_,
                [](uint64_t serial, const T* item) { return serial < item->serial_; });
            items.insert(later, t);
        }
        void hidden(Component& c) override {
            T* t = dynamic_cast<T*>(&c);
            if (!t) return;
            if (auto at = std::find(items.begin(), items.end(), t); at != items.end())
                items.erase(at);
        }
    };

    std::vector<std::unique_ptr<List>> lists_;
};

}  // namespace engine
