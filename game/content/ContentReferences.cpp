/*
 * Answers whether a sprite name exists through a stored function, so a plain set of names and a
 * sprite library serve the same callers.
 */
#include "game/content/ContentReferences.h"

#include <memory>

#include "engine/render/SpriteLibrary.h"

namespace catnook {

ContentReferences::ContentReferences(std::function<bool(std::string_view)> hasSprite,
                                     std::vector<std::string> catPoseNames)
    : hasSprite_(std::move(hasSprite)), catPoseNames_(std::move(catPoseNames)) {}

ContentReferences ContentReferences::FromNames(std::set<std::string, std::less<>> sprites,
                                               std::vector<std::string> catPoseNames) {
    // The set is shared because std::function copies its callable: copying the references then
    // copies a pointer, not every name.
    auto names = std::make_shared<const std::set<std::string, std::less<>>>(std::move(sprites));
    return ContentReferences([names](std::string_view n) { return names->contains(n); },
                             std::move(catPoseNames));
}

ContentReferences ContentReferences::FromLibrary(const engine::SpriteLibrary& library,
                                                 std::vector<std::string> catPoseNames) {
    // No names are copied out; each query goes to the library itself.
    return ContentReferences([&library](std::string_view n) { return library.Has(n); },
                             std::move(catPoseNames));
}

}  // namespace catnook
