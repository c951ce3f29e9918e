/*
 * Checks the mapping between storage keys and file names in both directions. Unusual bytes become
 * a percent sign and two hex digits, and names the encoder could not have written are refused.
 */
#include "engine/storage/FileName.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(FileName, EncodesWhatCouldLeaveTheFolderOrCollide) {
    struct Case {
        std::string key;
        std::string name;
    };
    // The percent sign is encoded too, so the key "a%2Fb" becomes "a%252Fb" and cannot meet "a/b",
    // which becomes "a%2Fb". A dot is encoded only when it comes first.
    const Case cases[] = {
        {"MapData", "MapData"},
        {"MapDatabob_1-x.y", "MapDatabob_1-x.y"},
        {"MapData../..", "MapData..%2F.."},
        {"MapData/etc", "MapData%2Fetc"},
        {".hidden", "%2Ehidden"},
        {"a%2Fb", "a%252Fb"},
        {"name with space", "name%20with%20space"},
        {std::string("zero\0", 5), "zero%00"},
        {"caf\xc3\xa9", "caf%C3%A9"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::FileNameForKey(c.key), c.name) << c.key;
        EXPECT_EQ(engine::KeyForFileName(c.name), c.key) << c.name;
        EXPECT_EQ(c.name.find('/'), std::string::npos);
    }
}

TEST(FileName, DistinctKeysGiveDistinctNames) {
    std::set<std::string> names;
    const std::string keys[] = {"a/b", "a%2Fb", "a_b", "a.b", ".ab", "%2Eab", "ab"};
    for (const std::string& key : keys) names.insert(engine::FileNameForKey(key));
    EXPECT_EQ(names.size(), std::size(keys));
}

TEST(FileName, RefusesNamesItDoesNotWrite) {
    // "a%2e" is refused because the encoder writes capital hex digits and leaves an inner dot
    // alone.
    for (const char* name : {"a/b", ".preferences.sqlite", "a%2", "a%zz", "a%2e", "bad name"})
        EXPECT_EQ(engine::KeyForFileName(name), std::nullopt) << name;
}

}  // namespace
