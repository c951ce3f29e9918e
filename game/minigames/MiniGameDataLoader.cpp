/*
 * Turns the minigame list into cards in file order, reporting problems through the reader instead
 * of returning an error. The whole document is read under one Guard and each entry under its own.
 * The position of an entry is its identity, so the order and the number of entries are checked as
 * well as their fields.
 */
#include "game/minigames/MiniGameDataLoader.h"

#include <string>

#include "game/common/EnumNames.h"

namespace catnook {

MiniGameData ReadMiniGameData(const ContentReader& reader) {
    MiniGameData games;
    // The list stays empty here, so MiniGameData::Get throws for every index.
    if (!reader.Parsed()) return games;
    reader.Guard([&] {
        const auto root = reader.Root();
        root.ExpectKeys({"data"});
        const auto data = root.Field("data");
        const auto entries = data.Items();
        for (size_t k = 0; k < entries.size(); ++k) {
            reader.Guard([&] {
                const auto& n = entries[k];
                n.ExpectKeys({"miniGameName", "gameIndex", "rewardValue", "icon", "music", "upright"});
                MiniGameInfo info;
                info.miniGameName = n.Field("miniGameName").String();
                const auto gameIndex = n.Field("gameIndex");
                // Must equal the place in the file: the third entry has k = 2 and has to say 2.
                info.gameIndex = gameIndex.Int(0);
                // The cats' lists name games by their place in this list.
                if (info.gameIndex != static_cast<int>(k))
                    gameIndex.Report("entry " + std::to_string(k) + " must have gameIndex " + std::to_string(k));
                info.rewardValue = n.Field("rewardValue").Int(0);
                info.icon = n.Field("icon").Sprite();
                info.music = n.Field("music").Enum<MusicType>();
                info.upright = n.BoolOr("upright", false);
                // Added last, so an entry that throws while being read leaves no half-filled card.
                games.data.push_back(info);
            });
        }
        // Counts the entries in the file, not the cards kept.
        if (entries.size() != static_cast<size_t>(MiniGameData::kCount))
            data.Report("needs " + std::to_string(MiniGameData::kCount) + " entries (12 cat games, 3 cooking games), found " +
                        std::to_string(entries.size()));
    });
    return games;
}

}  // namespace catnook
