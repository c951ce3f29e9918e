#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/ui/layout/LayoutTemplate.h"

namespace catnook {

// The pooled entries of an interface list, built from one layout part:
// Get hands out a hidden entry again or builds a new one, ClearItem hides
// them all. T is the entry's behaviour, added to the part's root with its
// fields bound before it wakes.
template <class T>
class LayoutPool {
public:
    using Wire = std::function<void(const WindowLayout&, T&)>;

    LayoutPool(LayoutTemplate part, Wire wire) : part_(std::move(part)), wire_(std::move(wire)) {}

    // An entry under `parent`, active and last among its siblings.
    T& Get(engine::GameObject& parent) {
        T* entry = FreeEntry();
        if (!entry) entry = Build(parent);
        engine::GameObject& object = entry->Object();
        object.SetParent(&parent);
        object.SetActive(true);
        object.SetAsLastSibling();
        return *entry;
    }

    void ClearItem() {
        for (T* entry : entries_) entry->Object().SetActive(false);
    }

    // Every entry built so far, shown or not.
    const std::vector<T*>& Entries() const { return entries_; }

private:
    T* FreeEntry() const {
        for (T* entry : entries_)
            if (!entry->Object().ActiveSelf()) return entry;
        return nullptr;
    }

    T* Build(engine::GameObject& parent) {
        WindowLayout layout = part_.Instantiate(parent.GetWorld(), &parent);
        engine::GameObject& root = layout.Root();
        root.SetActive(false);
        T* entry = root.AddComponent<T>();
        wire_(layout, *entry);
        entries_.push_back(entry);
        return entry;
    }

    LayoutTemplate part_;
    Wire wire_;
    std::vector<T*> entries_;
};

}  // namespace catnook
