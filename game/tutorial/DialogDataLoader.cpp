/*
 * Reads the help dialogs into their four lists through a reader that collects the problems; a
 * document that could not be parsed gives four empty lists.
 */
#include "game/tutorial/DialogDataLoader.h"

#include <utility>

namespace catnook {

DialogData ReadDialogData(const ContentReader& reader) {
    DialogData dialogs;
    if (!reader.Parsed()) return dialogs;
    reader.Guard([&] {
        const auto root = reader.Root();
        root.ExpectKeys({"bedroom", "garden", "rooftop", "bento"});
        // Ties each key to the list it fills, so a new dialog needs an entry here and its key in
        // ExpectKeys above.
        const std::pair<const char*, std::vector<DialogInfo>*> arrays[] = {{"bedroom", &dialogs.bedRoomDialog},
                                                                           {"garden", &dialogs.gardenDialog},
                                                                           {"rooftop", &dialogs.roofTopDialog},
                                                                           {"bento", &dialogs.bentoDialog}};
        for (const auto& [key, lines] : arrays) {
            const auto field = root.Field(key);
            for (const auto& n : field.Items()) {
                reader.Guard([&] {
                    n.ExpectKeys({"isMain", "message"});
                    lines->push_back({n.Field("isMain").Bool(), n.Field("message").String()});
                });
            }
            // Counts the lines stored, not the entries in the array, so it has to come after the
            // loop.
            if (lines->empty()) field.Report("a dialog needs at least one line");
        }
    });
    return dialogs;
}

}  // namespace catnook
