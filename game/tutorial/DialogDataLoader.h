#pragma once

#include "game/content/ContentReader.h"
#include "game/tutorial/DialogData.h"

namespace catnook {

// tutorial/dialogs.json: {"bedroom": [...], "garden": [...], "rooftop":
// [...], "bento": [...]}, each line {"isMain": bool, "message": text}. Every
// dialog needs a line; problems go to the reader.
DialogData ReadDialogData(const ContentReader& reader);

}  // namespace catnook
