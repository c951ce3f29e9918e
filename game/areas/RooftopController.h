#pragma once

#include "game/areas/AreaControllerStandIn.h"
#include "game/drawing/IDrawBoard.h"

namespace catnook {

// The rooftop. Stand-in until the area is built.
class RooftopController : public AreaControllerStandIn, public IDrawBoard {
public:
    static RooftopController* ins;

    RooftopController();
    ~RooftopController() override;

    // Publishes ins.
    void OnStart();

    // The stand-in places no name board: index 0, the pictures kept.
    void OnShowDrawImage(engine::ui::Image& board, engine::ui::Image& mask, int& index) override;
    void OnShowDrawBoard(bool isHasChange) override;
};

}  // namespace catnook
