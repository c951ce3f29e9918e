/*
 * Checks how a stored battery-saver choice becomes the app's frame pacing. The first test writes
 * the kept value straight into storage and calls Apply once per table row. The second goes through
 * Set and IsOn, then reads the choice back through a second storage on the same folder.
 */
#include "game/core/BatterySaver.h"

#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/storage/Storage.h"
#include "game/save/SaveKeys.h"
#include "support/TempFolder.h"

namespace catnook {
namespace {

TEST(BatterySaver, TheKeptChoiceSetsThePaceButNeverCapsAnUnlimitedRun) {
    using engine::FramePacing;
    struct Case {
        const char* name;
        FramePacing before;
        int kept;  // -1: never chosen
        FramePacing after;
    };
    const Case cases[] = {
        {"never chosen", FramePacing::Saver, -1, FramePacing::Normal},
        {"on", FramePacing::Normal, 1, FramePacing::Saver},
        {"off", FramePacing::Saver, 0, FramePacing::Normal},
        {"on, developer's unlimited run", FramePacing::Unlimited, 1, FramePacing::Unlimited},
        {"off, developer's unlimited run", FramePacing::Unlimited, 0, FramePacing::Unlimited},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder folder;
        engine::Storage storage(folder.path(), testing_support::FastStorage());
        // A negative value leaves the key absent, so Apply meets a storage where no choice was
        // ever written.
        if (c.kept >= 0) storage.SetInt(SaveKeys::BatterySaver, c.kept);
        engine::SpriteLibrary sprites;
        engine::App app(engine::DisplayMode::None, sprites);
        // In the first three rows the starting pace differs from the expected one, so an Apply
        // that did nothing would fail there.
        app.SetFramePacing(c.before);
        BatterySaver::Apply(storage, app);
        EXPECT_EQ(app.Pacing(), c.after);
    }
}

TEST(BatterySaver, SwitchingKeepsTheChoiceWithoutAUserNameAndPacesAtOnce) {
    testing_support::TempFolder folder;
    engine::SpriteLibrary sprites;
    engine::App app(engine::DisplayMode::None, sprites);
    {
        // This storage is destroyed at the end of the block, so the later read relies on what
        // reached the folder.
        engine::Storage storage(folder.path(), testing_support::FastStorage());
        EXPECT_FALSE(BatterySaver::IsOn(storage));
        BatterySaver::Set(storage, app, true);
        EXPECT_EQ(app.GetFrameLimiter().FrameRate(), 30);
        EXPECT_EQ(storage.GetInt("BatterySaver"), 1);
    }
    engine::Storage reopened(folder.path(), testing_support::FastStorage());
    EXPECT_TRUE(BatterySaver::IsOn(reopened));
    BatterySaver::Set(reopened, app, false);
    EXPECT_EQ(app.GetFrameLimiter().FrameRate(), 60);
    EXPECT_FALSE(BatterySaver::IsOn(reopened));
}

}  // namespace
}  // namespace catnook
