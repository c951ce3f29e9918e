/*
 * Resumes coroutines whose waits are over, first in Start and then on each Tick. Both go through
 * Drive, which follows the child links from an entry's root routine to the innermost one, resumes
 * that and arms its next wait. Stopping or ending a routine only marks its entry; FreeStopped
 * destroys marked frames, but not while running_ shows that routine code is on the stack. Entries
 * are found again by id after a resume, because the resumed code may add entries and so move the
 * vector.
 */
#include "engine/time/RoutineRunner.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace engine {

namespace {

// Frame lengths summed in floating point land a hair short of a whole second;
// without this slack a 1 s wait at 60 fps would take 61 frames.
constexpr double kTimeSlack = 1e-6;

void ReportError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "routine stopped by an error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "routine stopped by an unknown error\n");
    }
}

}  // namespace

RoutineRunner::~RoutineRunner() { StopEverything(); }

RoutineHandle RoutineRunner::Start(const void* owner, Routine routine) {
    if (!routine.Valid()) return {};
    const uint64_t id = ++lastId_;
    entries_.push_back({id, owner, routine.Release()});
    if (Drive(id)) {
        if (Entry* e = Find(id)) e->stopped = true;
    }
    // When Start is called from inside a routine this does nothing, and the outer Start or Tick
    // frees the entry later.
    FreeStopped();
    return {id};
}

void RoutineRunner::Stop(RoutineHandle handle) {
    if (Entry* e = Find(handle.id)) e->stopped = true;
    FreeStopped();
}

void RoutineRunner::StopAll(const void* owner) {
    for (Entry& e : entries_) {
        if (e.owner == owner) e.stopped = true;
    }
    FreeStopped();
}

void RoutineRunner::StopEverything() {
    for (Entry& e : entries_) e.stopped = true;
    FreeStopped();
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    const Entry* e = Find(handle.id);
    return e && !e->stopped;
}

size_t RoutineRunner::Count() const {
    size_t n = 0;
    for (const Entry& e : entries_) n += e.stopped ? 0 : 1;
    return n;
}

size_t RoutineRunner::Count(const void* owner) const {
    size_t n = 0;
    for (const Entry& e : entries_) n += (!e.stopped && e.owner == owner) ? 1 : 0;
    return n;
}

void RoutineRunner::Tick() {
    // Routines started during this step wait for the next one.
    std::vector<uint64_t> ids;
    ids.reserve(entries_.size());
    for (const Entry& e : entries_) {
        if (!e.stopped) ids.push_back(e.id);
    }
    for (uint64_t id : ids) {
        const Entry* e = Find(id);
        // A routine resumed earlier in this step may have stopped this one.
        if (!e || e->stopped) continue;
        if (Drive(id)) {
            if (Entry* done = Find(id)) done->stopped = true;
        }
    }
    FreeStopped();
}

RoutineRunner::Entry* RoutineRunner::Find(uint64_t id) {
    for (Entry& e : entries_) {
        if (e.id == id) return &e;
    }
    return nullptr;
}

const RoutineRunner::Entry* RoutineRunner::Find(uint64_t id) const {
    for (const Entry& e : entries_) {
        if (e.id == id) return &e;
    }
    return nullptr;
}

void RoutineRunner::Arm(Routine::Wait& wait) const {
    if (wait.armed) return;
    wait.armed = true;
    wait.frame = time_.FrameCount();
    // A NaN deadline would compare false for ever and the wait would never end; as 0 it ends in
    // the next frame.
    const double seconds = std::isnan(wait.seconds) ? 0.0 : wait.seconds;
    if (wait.kind == Routine::Wait::Kind::Seconds) wait.deadline = time_.Seconds() + seconds;
    if (wait.kind == Routine::Wait::Kind::UnscaledSeconds) wait.deadline = time_.UnscaledSeconds() + seconds;
}

bool RoutineRunner::WaitIsOver(Routine::Wait& wait) const {
    using Kind = Routine::Wait::Kind;
    if (wait.kind == Kind::Ready) return true;
    // Holds even a zero-length wait until a later frame, and keeps an Until condition from being
    // called in the frame its wait began.
    if (time_.FrameCount() <= wait.frame) return false;
    switch (wait.kind) {
        case Kind::NextFrame: return true;
        case Kind::Seconds: return time_.Seconds() + kTimeSlack >= wait.deadline;
        case Kind::UnscaledSeconds: return time_.UnscaledSeconds() + kTimeSlack >= wait.deadline;
        case Kind::Until: return !wait.until || wait.until();
        case Kind::Ready: break;
    }
    return true;
}

bool RoutineRunner::Drive(uint64_t id) {
    for (;;) {
        const Entry* entry = Find(id);
        // A routine may stop its own entry while it runs; the next turn of the loop then ends
        // here.
        if (!entry || entry->stopped) return false;
        Routine::Handle root = entry->handle;
        Routine::Handle parent;
        Routine::Handle leaf = root;
        while (leaf.promise().child) {
            parent = leaf;
            leaf = leaf.promise().child;
        }
        if (!WaitIsOver(leaf.promise().wait)) return false;
        leaf.promise().wait = {};
        // A counter, not a flag: the resumed code may call Start, whose nested Drive must not
        // clear the mark on its way out.
        ++running_;
        leaf.resume();
        --running_;
        // Tested before done(), which is also true after an exception. An error in an awaited
        // routine ends the whole entry; it is not thrown into the parent.
        if (leaf.promise().error) {
            ReportError(leaf.promise().error);
            return true;
        }
        if (leaf.done()) {
            if (!parent) return true;
            // The awaited routine ended: its parent goes on in this same frame.
            parent.promise().child.destroy();
            // The promise's destructor destroys child, so a handle left here would be destroyed
            // twice.
            parent.promise().child = {};
            parent.promise().wait = {};
            continue;
        }
        if (leaf.promise().child) continue;  // it awaits a new routine: start that now
        Arm(leaf.promise().wait);
        return false;
    }
}

void RoutineRunner::FreeStopped() {
    if (running_ > 0) return;
    // Destroying a frame runs its locals' destructors, which may stop more routines.
    while (true) {
        // Entries leave the list before their frames are destroyed. With running_ raised, a
        // destructor that stops another routine only marks it, and the next pass collects it.
        std::vector<Routine::Handle> dead;
        std::erase_if(entries_, [&dead](const Entry& e) {
            if (e.stopped) dead.push_back(e.handle);
            return e.stopped;
        });
        if (dead.empty()) return;
        ++running_;
        for (Routine::Handle h : dead) h.destroy();
        --running_;
    }
}

}  // namespace engine
