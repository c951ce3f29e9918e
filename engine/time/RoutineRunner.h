#pragma once

#include <cstdint>
#include <vector>

#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace engine {

// Names one started routine; a default handle names none.
struct RoutineHandle {
    uint64_t id = 0;
    bool Valid() const { return id != 0; }
    constexpr bool operator==(const RoutineHandle&) const = default;
};

// Runs routines once a frame, in the order they were started, each owned by a
// key (any pointer: a behaviour, an object, a window). Stopping is safe at any
// moment, also from inside a routine (itself or another): a running frame is
// only marked and freed once it has suspended.
class RoutineRunner {
public:
    explicit RoutineRunner(const Time& time) : time_(time) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs `routine` at once up to its first wait; returns a handle to stop it.
    // An empty routine, or one that ends before waiting, gives a handle that is
    // no longer running.
    RoutineHandle Start(const void* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const void* owner);
    void StopEverything();

    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;                      // routines still running
    size_t Count(const void* owner) const;     // of one owner

    // The frame's routine step: resumes every routine whose wait is over.
    void Tick();

private:
    struct Entry {
        uint64_t id;
        const void* owner;
        Routine::Handle handle;
        bool stopped = false;
    };

    Entry* Find(uint64_t id);
    const Entry* Find(uint64_t id) const;
    bool WaitIsOver(Routine::Wait& wait) const;
    void Arm(Routine::Wait& wait) const;
    // Resumes the innermost routine of entry `id` while its wait is over;
    // returns true when the whole routine has ended.
    bool Drive(uint64_t id);
    void FreeStopped();

    const Time& time_;
    std::vector<Entry> entries_;
    uint64_t lastId_ = 0;
    int running_ = 0;  // > 0 while some routine's code runs
};

}  // namespace engine
