#pragma once

#include <string>
#include <vector>

namespace catnook {

// Which one-time help a dialog tells, saved and compared as its integer.
enum class DialogType { Bedroom = 0, Garden = 1, Rooftop = 2, Bento = 3 };

// One line of a help dialog: spoken by the first person (the player) or by
// the second (the partner).
struct DialogInfo {
    bool isMain = true;
    std::string message;
};

// The lines of the four help dialogs (tutorial/dialogs.json).
struct DialogData {
    std::vector<DialogInfo> bedRoomDialog;
    std::vector<DialogInfo> gardenDialog;
    std::vector<DialogInfo> roofTopDialog;
    std::vector<DialogInfo> bentoDialog;

    // The lines of `type`; std::out_of_range ("dialogType") for a value outside DialogType.
    const std::vector<DialogInfo>& Lines(DialogType type) const;
};

}  // namespace catnook
