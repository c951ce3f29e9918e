#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/PointerHandler.h"
#include "game/common/Prefab.h"
#include "game/minigames/MiniGameController.h"
#include "game/minigames/stars/ShapeData.h"

namespace engine {
class GameObject;
class RigAnimation;
}  // namespace engine

namespace catnook {

class MinGame7Star;
class MiniGame7Line;
class UIMiniGame7Controller;
struct MiniGameInfo;

// Minigame 7, redraw the stars: a figure of stars and lines shows during the
// countdown, then only its stars stay. The player drags from star to star to
// draw its lines again before the time runs out; drawing a line twice rubs it
// out, and the figure counts as redrawn when exactly its lines are drawn,
// either way round. Five figures in a row win, three easier then two harder;
// running out of time loses.
class MiniGame7Controller : public MiniGameController, public engine::PointerHandler {
public:
    static constexpr int kEasyPicks = 3;
    static constexpr int kHardPicks = 2;

    // Set in the scene.
    const MiniGameInfo* info = nullptr;
    UIMiniGame7Controller* ui = nullptr;
    const ShapeData* data = nullptr;
    std::unique_ptr<Prefab> star;
    std::unique_ptr<Prefab> lineObj;
    // Where the figure is laid out.
    engine::GameObject* parent = nullptr;
    // The stars' layers, for finding the one under the finger.
    uint32_t layerMask = 0;
    // The line from the star being drawn from to the finger.
    MiniGame7Line* drawLine = nullptr;
    engine::RigAnimation* model = nullptr;
    float timeOnGame = 12;

    int curShape = 0;
    // The star the finger draws from; -1 when none.
    int curIndex = -1;
    // The lines drawn so far, each the way it was drawn.
    std::vector<Shape::Edge> drawEdges;
    MinGame7Star* cacheStar = nullptr;
    // This game's figures still to come.
    std::deque<int> shapes;
    float timeOnGameCount = 0;

    void OnClose() override;
    void PreloadGame() override;
    void StartGame() override;
    void ChangeCatInGame(int catIndex) override;
    UIMiniGameController* GetUI() override;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    // The figure now being redrawn.
    const Shape& CurrentShape() const { return data->shapes[static_cast<size_t>(curShape)]; }
    // Exactly the figure's lines are drawn, either way round.
    bool CheckWin() const;
    // The stars and lines on screen now.
    std::vector<MinGame7Star*> Stars() const;
    std::vector<MiniGame7Line*> Lines() const;

protected:
    void SetUpOnStart() override;
    void PlayMusic() override;
    // The upright background keeps its size.
    void ScaleBg() override {}
    void Update() override;

private:
    void PickShapes();
    void LayOut();
    void ClearLines();
    void SpawnLine(int a, int b);
    // A line drawn again is rubbed out; a new one is drawn.
    void Toggle(int a, int b);
    MinGame7Star* StarAt(engine::Vec2 world) const;
    void StartRubberBand(const MinGame7Star& from);
};

}  // namespace catnook
