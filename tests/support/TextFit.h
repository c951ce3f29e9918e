#pragma once

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneInspector.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace testing_support {

// What is wrong with the texts a window draws this frame, one line each: a
// text whose lines run outside its rect or off the screen, and, with
// `overlaps`, two texts whose lines cover each other. Empty when every text
// fits. Parts of texts that a mask hides (a list scrolled away) are left out.
inline std::vector<std::string> TextFaults(const engine::World& world, const engine::GameObject& window,
                                           bool overlaps = true) {
    constexpr float kSlack = 1;  // pixels: rounding, not a fault
    const engine::SceneInspector inspector(world);
    const auto texts = inspector.DrawnTexts(window);
    auto intersect = [](const engine::Rect& a, const engine::Rect& b) -> std::optional<engine::Rect> {
        const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
        if (x1 - x0 <= kSlack || y1 - y0 <= kSlack) return std::nullopt;
        return engine::Rect{x0, y0, x1 - x0, y1 - y0};
    };
    auto name = [](const engine::SceneInspector::DrawnText& t) {
        std::string path = t.text->Object().Name();
        for (const engine::GameObject* p = t.text->Object().Parent(); p && p->Parent(); p = p->Parent())
            path = p->Name() + "/" + path;
        return path + " \"" + t.text->GetText() + "\"";
    };
    auto rect = [](const engine::Rect& r) {
        std::ostringstream out;
        out << "[" << r.x << ", " << r.y << " " << r.w << "x" << r.h << "]";
        return out.str();
    };

    std::vector<std::string> faults;
    std::vector<std::optional<engine::Rect>> shown;
    const engine::Rect screen{0, 0, static_cast<float>(world.Canvas().ScreenWidth()),
                              static_cast<float>(world.Canvas().ScreenHeight())};
    for (const auto& t : texts) {
        shown.push_back(t.clip ? intersect(t.extent, *t.clip) : std::optional<engine::Rect>(t.extent));
        if (!shown.back()) continue;
        const engine::Rect& e = t.extent;
        const engine::Rect& b = t.box;
        if (e.x < b.x - kSlack || e.y < b.y - kSlack || e.x + e.w > b.x + b.w + kSlack || e.y + e.h > b.y + b.h + kSlack)
            faults.push_back(name(t) + ": its lines " + rect(e) + " run outside its box " + rect(b));
        const engine::Rect& s = *shown.back();
        if (s.x < -kSlack || s.y < -kSlack || s.x + s.w > screen.w + kSlack || s.y + s.h > screen.h + kSlack)
            faults.push_back(name(t) + ": its lines " + rect(s) + " run off the screen");
    }
    for (size_t i = 0; overlaps && i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j) {
            if (shown[i] && shown[j] && intersect(*shown[i], *shown[j]))
                faults.push_back(name(texts[i]) + " and " + name(texts[j]) + " overlap");
        }
    }
    return faults;
}

// The faults as one message for a test's failure.
inline std::string Listed(const std::vector<std::string>& faults) {
    std::string out;
    for (const std::string& f : faults) out += "\n  " + f;
    return out;
}

}  // namespace testing_support
