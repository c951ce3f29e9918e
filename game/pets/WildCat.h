#pragma once

#include <string>

#include "game/pets/Cat.h"
#include "game/save/PlayerWildCatInfo.h"

namespace catnook {

// The figure of a stray: the cat rig in the stray's skin with a bubble that
// always shows, so the player sees at once that this cat is a guest.
// Tapping it offers its one minigame. Pooled; shown anew at every re-placement.
class WildCat : public Cat {
public:
    static constexpr const char* kObjectName = "WildCat";

    // An object named "WildCat" like the house cat's, its bubble showing `bubble`.
    static Prefab Template(const engine::RigData& rig, const engine::Input& input, std::string bubble);

    // Shows the stray `index` in the rig pose `asset` at `orderLayer`, the
    // bubble at kBubbleOrder plus two above it, with the house cats' pop.
    void OnShow(int asset, int index, int orderLayer);

    // The record of the stray this figure shows, or null when it has gone.
    PlayerWildCatInfo* CurWildCat() const { return FindWildCat(catIndex); }
    // The present stray with this index, or null.
    static PlayerWildCatInfo* FindWildCat(int catIndex);

    std::string bubble;

protected:
    void OnClick() override;

private:
    // A stray is never shown as a house cat.
    using Cat::OnShow;
};

}  // namespace catnook
