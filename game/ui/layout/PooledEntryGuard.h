#pragma once

#include <memory>
#include <utility>

#include "engine/scene/GameObject.h"

namespace catnook {

// How a handler that outlives the moment reaches the pooled list entry that
// made it (the edit bar keeps a purchase's handlers until the placement
// ends): only while the entry still shows that offer. Back in its pool,
// shown for another offer or destroyed, the entry is out of the handler's
// reach, so a late handler can neither touch a dead entry nor mark a reused one.
template <class Entry>
class PooledEntryGuard {
public:
    class Ref {
    public:
        // The entry, or null once it is out of reach.
        Entry* Get() const {
            const std::shared_ptr<Entry*> entry = entry_.lock();
            return entry && (*entry)->Object().ActiveSelf() ? *entry : nullptr;
        }

    private:
        friend PooledEntryGuard;
        explicit Ref(std::weak_ptr<Entry*> entry) : entry_(std::move(entry)) {}
        std::weak_ptr<Entry*> entry_;
    };

    explicit PooledEntryGuard(Entry& entry) : entry_(&entry) {}
    PooledEntryGuard(const PooledEntryGuard&) = delete;
    PooledEntryGuard& operator=(const PooledEntryGuard&) = delete;

    // A reference for the handlers of the offer shown now.
    Ref Watch() {
        if (!shown_) shown_ = std::make_shared<Entry*>(entry_);
        return Ref(shown_);
    }
    // The entry now shows another offer: the references given out so far go out of reach.
    void Release() { shown_.reset(); }

private:
    Entry* entry_;
    std::shared_ptr<Entry*> shown_;
};

}  // namespace catnook
