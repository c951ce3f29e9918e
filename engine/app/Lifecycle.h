#pragma once

#include <functional>
#include <vector>

namespace engine {

enum class AppEvent { Pause, Resume, Quit };

// Tells listeners when the app is paused (sent to the background, minimised),
// resumed, and about to quit. Pause and resume alternate; quit is sent once.
class Lifecycle {
public:
    using Listener = std::function<void(AppEvent)>;

    int Subscribe(Listener listener);
    void Unsubscribe(int id);

    void Pause();
    void Resume();
    void Quit();

    bool Paused() const { return paused_; }
    bool Quitting() const { return quitting_; }

private:
    void Send(AppEvent event);

    struct Entry {
        int id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
    bool paused_ = false;
    bool quitting_ = false;
};

}  // namespace engine
