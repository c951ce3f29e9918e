/*
 * Checks how the data folder is chosen from a flag, the XDG data path and the home folder, in that
 * order. The flag is used as it stands, while the other two have a subfolder appended.
 */
#include "engine/storage/DataFolder.h"

#include <gtest/gtest.h>

#include "engine/storage/StorageError.h"

namespace {

using Opt = std::optional<std::string>;

TEST(DataFolder, FlagThenXdgThenHome) {
    struct Case {
        Opt flag, xdg, home;
        std::string expected;
    };
    // A relative XDG path is passed over in favour of home, as the XDG rules ask for absolute
    // paths.
    const Case cases[] = {
        {"/d", "/x", "/h", "/d"},
        {std::nullopt, "/x", "/h", "/x/catnook"},
        {"", "/x", "/h", "/x/catnook"},
        {std::nullopt, std::nullopt, "/h", "/h/.local/share/catnook"},
        {std::nullopt, "", "/h", "/h/.local/share/catnook"},
        {std::nullopt, "relative", "/h", "/h/.local/share/catnook"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::ResolveDataFolder(c.flag, c.xdg, c.home), c.expected);
}

TEST(DataFolder, NothingKnownIsAnError) {
    EXPECT_THROW(engine::ResolveDataFolder(std::nullopt, std::nullopt, std::nullopt), engine::StorageError);
}

}  // namespace
