#pragma once

#include <cstddef>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/minigames/MiniGameHeartCounter.h"
#include "game/minigames/MiniGameMarks.h"
#include "game/ui/layout/WindowLayout.h"

namespace engine {
class Input;
class RigAnimation;
class SpriteLibrary;
class World;
struct RigData;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace catnook {

class UIMiniGameController;
class UIPopupTutorial;
class WindowLayouts;
struct CatData;
struct MiniGameData;
struct MiniGameInfo;
struct ShapeData;
struct WildCatData;

// What the minigames are made from; all of it must outlive the scene.
struct MiniGameContent {
    const WindowLayouts& layouts;
    const MiniGameData& data;
    const CatData& catData;
    const WildCatData& wildCatData;
    const engine::RigData& catRig;
    // The close-up front paws (rigs/paws.json), skinned like the cats.
    const engine::RigData& pawRig;
    // For the pictures a game changes while it runs.
    engine::SpriteLibrary& sprites;
    // The star game's figures.
    const ShapeData& shapes;
    // The device's tilt, read by the games that lean.
    const engine::Input& input;
    // The developer's keys (see GameSceneSetup).
    bool developerKeys = false;
};

// One slot of the registry, as a game's builder gets it.
struct MiniGameSlot {
    engine::World& world;
    const MiniGameContent& content;
    // The game's card.
    const MiniGameInfo& info;
    // Where the game's world goes ("MiniGame" + index, made by the builder).
    engine::GameObject& registry;
    // Where its heads-up layer goes.
    engine::GameObject& hud;

    // The game's world: hidden until played.
    engine::GameObject& CreateWorld() const;
};

// Adds a behaviour with its fields wired before it wakes, as the scene's wiring would be.
template <class T, class Wire>
T* AddWired(engine::GameObject& o, Wire wire) {
    const bool active = o.ActiveSelf();
    o.SetActive(false);
    T* behaviour = o.AddComponent<T>();
    wire(*behaviour);
    o.SetActive(active);
    return behaviour;
}

// A game's help page (ui/minigame_help.json) under its heads-up layer.
struct MiniGameHelp {
    UIPopupTutorial* popup;
    engine::ui::Image* picture;
    engine::ui::Text* text;
};

// A game's heads-up layer: layout `file` under the slot's heads-up parent,
// with the help page showing the game's icon and `helpText`.
struct MiniGameHud {
    WindowLayout layout;
    MiniGameHelp help;
};
MiniGameHud BuildMiniGameHud(const MiniGameSlot& slot, const std::string& file, const char* helpText);
// Binds what every layer has: the leave button ("closeBtn"), the help
// button ("Tutorial") and the help page.
void BindMiniGameFrame(UIMiniGameController& layer, const MiniGameHud& hud);

// Makes a game's heads-up layer and its behaviour of class Layer, wired
// before it wakes: the frame's buttons, then `wire(layer, layout)` for the
// game's own widgets.
template <class Layer, class Wire>
Layer* AddMiniGameHud(const MiniGameSlot& slot, const std::string& file, const char* helpText, Wire wire) {
    const MiniGameHud hud = BuildMiniGameHud(slot, file, helpText);
    return AddWired<Layer>(hud.layout.Root(), [&](Layer& layer) {
        BindMiniGameFrame(layer, hud);
        wire(layer, hud.layout);
    });
}

// A row of marks named prefix + 0, 1, ... of a layout, with the frame's heart
// or bolt pictures.
enum class MiniGameMarkKind { Heart, Bolt };
MiniGameMarks BindMarks(const engine::World& world, const WindowLayout& layout, const std::string& prefix,
                        size_t count, MiniGameMarkKind kind);

// A sprite of a game's world, under `parent`.
engine::GameObject* AddSprite(engine::World& world, engine::GameObject& parent, const std::string& name,
                              const char* sprite, int sortingOrder);
// A figure of a game's world (a cat or its paws), not yet skinned.
engine::RigAnimation* AddFigure(engine::World& world, engine::GameObject& parent, const char* name,
                                const engine::RigData& rig, engine::Vec2 at, float scale, int sortingOrder);

// The counter of the hearts an endless game earns: "rewardCounter" with its
// "loveRewardTxt" and "rewardHeart" in a layout.
MiniGameHeartCounter BindHeartCounter(const WindowLayout& layout);

}  // namespace catnook
