#pragma once

namespace engine {

// The one instance of a scene's manager, published in `T::ins` while it
// lives. A manager publishes itself when it is created or started (whichever
// its design says) and is cleared when destroyed, so tearing a scene down
// leaves nothing behind and the next scene starts from null.
//
//   class CatController : public engine::Behaviour, public engine::SceneSingleton<CatController> {
//       void OnStart() { Publish(); ... }
//   };
template <class T>
class SceneSingleton {
public:
    static inline T* ins = nullptr;

    SceneSingleton(const SceneSingleton&) = delete;
    SceneSingleton& operator=(const SceneSingleton&) = delete;

protected:
    SceneSingleton() = default;
    ~SceneSingleton() {
        if (ins == static_cast<T*>(this)) ins = nullptr;
    }
    void Publish() { ins = static_cast<T*>(this); }
};

}  // namespace engine
