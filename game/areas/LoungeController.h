#pragma once

#include "game/areas/AreaControllerStandIn.h"
#include "game/save/PlayerAreaMap.h"

namespace catnook {

// The lounge. Stand-in until the area is built.
class LoungeController : public AreaControllerStandIn {
public:
    static LoungeController* ins;

    LoungeController();
    ~LoungeController() override;

    // Publishes ins; the area works on the saved lounge map.
    void OnStart(PlayerMapData& map);

    PlayerMapData* map = nullptr;
};

}  // namespace catnook
