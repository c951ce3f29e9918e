#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SpriteLibrary;
}

namespace catnook {

// A sprite named by its path under content/art without ".svg", e.g. "lounge/sofa_0".
// Empty where an optional sprite is left out.
using SpriteName = std::string;

// What content files may refer to outside themselves: drawn sprites and the
// cat rig's seat poses. Passed in so the loaders run without art or rig.
class ContentReferences {
public:
    ContentReferences(std::function<bool(std::string_view)> hasSprite,
                      std::vector<std::string> catPoseNames);

    static ContentReferences FromNames(std::set<std::string, std::less<>> sprites,
                                       std::vector<std::string> catPoseNames);
    // The library must outlive the references.
    static ContentReferences FromLibrary(const engine::SpriteLibrary& library,
                                         std::vector<std::string> catPoseNames);

    bool HasSprite(std::string_view name) const { return hasSprite_(name); }
    // Seat poses in the rig's order: a seat's stateIndex is a place in this list.
    const std::vector<std::string>& CatPoseNames() const { return catPoseNames_; }

private:
    std::function<bool(std::string_view)> hasSprite_;
    std::vector<std::string> catPoseNames_;
};

}  // namespace catnook
