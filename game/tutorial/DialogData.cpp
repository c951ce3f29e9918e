/*
 * Picks the list of lines for a dialog type and returns it by reference, so the caller must keep
 * the DialogData alive while using it.
 */
#include "game/tutorial/DialogData.h"

#include <stdexcept>

namespace catnook {

const std::vector<DialogInfo>& DialogData::Lines(DialogType type) const {
    switch (type) {
        case DialogType::Bedroom: return bedRoomDialog;
        case DialogType::Garden: return gardenDialog;
        case DialogType::Rooftop: return roofTopDialog;
        case DialogType::Bento: return bentoDialog;
    }
    throw std::out_of_range("dialogType");
}

}  // namespace catnook
