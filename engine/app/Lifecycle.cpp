/*
 * Keeps the paused and quitting flags and tells subscribers, in the order they joined, when one
 * changes. The flag is set before Send, so a listener that asks sees the new state, and a repeated
 * call sends nothing.
 */
#include "engine/app/Lifecycle.h"

#include <algorithm>

namespace engine {

int Lifecycle::Subscribe(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
}

void Lifecycle::Unsubscribe(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void Lifecycle::Pause() {
    if (paused_ || quitting_) return;
    paused_ = true;
    Send(AppEvent::Pause);
}

void Lifecycle::Resume() {
    if (!paused_ || quitting_) return;
    paused_ = false;
    Send(AppEvent::Resume);
}

void Lifecycle::Quit() {
    if (quitting_) return;
    quitting_ = true;
    Send(AppEvent::Quit);
}

void Lifecycle::Send(AppEvent event) {
    // A copy, so a listener may subscribe or unsubscribe while being told.
    const std::vector<Entry> listeners = listeners_;
    // A listener unsubscribed during this loop still hears the event; one added waits for the
    // next.
    for (const Entry& e : listeners) e.listener(event);
}

}  // namespace engine
