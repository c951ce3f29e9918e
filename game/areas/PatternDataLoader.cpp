/*
 * Reads one pattern catalogue out of a parsed JSON document: the title, then the tile sprites,
 * then a price entry for each tile. A document that did not parse gives an empty catalogue.
 */
#include "game/areas/PatternDataLoader.h"

namespace catnook {

PatternData ReadPatternData(const ContentReader& reader) {
    PatternData patterns;
    if (!reader.Parsed()) return patterns;
    reader.Guard([&] {
        const auto root = reader.Root();
        root.ExpectKeys({"dataName", "data", "infos"});
        patterns.dataName = root.Field("dataName").String();
        const auto data = root.Field("data");
        for (const auto& tile : data.Items()) patterns.data.push_back(tile.Sprite());
        if (patterns.data.empty()) data.Report("needs at least one pattern (a new house has pattern 0)");
        const auto infos = root.Field("infos");
        for (const auto& i : infos.Items()) {
            reader.Guard([&] {
                i.ExpectKeys({"patternName", "cost", "scaleSizeInShop"});
                PatternInfo info;
                info.patternName = i.Field("patternName").String();
                info.cost = i.Field("cost").Int(0);
                info.scaleSizeInShop = i.FloatOr("scaleSizeInShop", 1.0f);
                if (info.scaleSizeInShop <= 0) i.Field("scaleSizeInShop").Report("must be above 0");
                patterns.infos.push_back(info);
            });
        }
        // infos[i] belongs to data[i], so the lengths must match. The JSON entries are counted
        // here, not patterns.infos, so an entry that never reached push_back is not reported a
        // second time as missing.
        if (infos.Items().size() != patterns.data.size())
            infos.Report("has " + std::to_string(infos.Items().size()) + " entries but data has " +
                         std::to_string(patterns.data.size()));
    });
    return patterns;
}

}  // namespace catnook
