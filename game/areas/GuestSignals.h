#pragma once

#include "engine/core/Event.h"

namespace catnook {

// What a furnished area tells its guests when seats come, go or move: the
// visitors, then the cats, take their places again. The scene connects the
// visitor and cat controllers.
struct GuestSignals {
    engine::Event<> onPutVisitor;  // VisitorController.PutVisitor
    engine::Event<> onPutCat;      // CatController.PutCat
};

}  // namespace catnook
