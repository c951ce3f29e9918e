/*
 * Checks the music and effects levels on their way through storage. Reading gives 100 for a level
 * that has no key and brings others into 0 to 100; keeping writes a key only for a level that
 * changed. Each test starts on a temporary folder and storage of its own.
 */
#include "game/core/SoundVolumes.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/storage/Storage.h"
#include "game/save/SaveKeys.h"
#include "support/TempFolder.h"

namespace catnook {
namespace {

class SoundVolumesTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
    // Declared after folder, whose path it takes: members are destroyed in reverse order, so the
    // storage is gone before its folder.
    engine::Storage storage{folder.path(), testing_support::FastStorage()};
};

TEST_F(SoundVolumesTest, TheKeptLevelsAreReadWithinZeroToAHundredAndFullWhenNeverChosen) {
    struct Case {
        const char* name;
        std::optional<int> music, effects;
        SoundVolumes::Levels read;
    };
    const Case cases[] = {
        {"never chosen", std::nullopt, std::nullopt, {100, 100}},
        {"chosen", 30, 0, {30, 0}},
        {"out of range from elsewhere", -5, 250, {0, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one storage, so both keys go first; a nullopt row must not see a level
        // left by another row.
        storage.DeleteKey(SaveKeys::MusicVolume);
        storage.DeleteKey(SaveKeys::EffectsVolume);
        if (c.music) storage.SetInt(SaveKeys::MusicVolume, *c.music);
        if (c.effects) storage.SetInt(SaveKeys::EffectsVolume, *c.effects);
        EXPECT_EQ(SoundVolumes::Read(storage), c.read);
    }
}

TEST_F(SoundVolumesTest, KeepingWritesOnlyTheLevelsThatChangedClampedToTheRange) {
    SoundVolumes::Keep(storage, {100, 100});
    EXPECT_FALSE(storage.HasKey(SaveKeys::MusicVolume)) << "full, as never chosen: nothing to write";
    SoundVolumes::Keep(storage, {40, 100});
    EXPECT_EQ(storage.GetInt(SaveKeys::MusicVolume), 40);
    EXPECT_FALSE(storage.HasKey(SaveKeys::EffectsVolume));
    // From 40 and 100 both levels change; they read back as 100 for 140 and 0 for -3.
    SoundVolumes::Keep(storage, {140, -3});
    EXPECT_EQ(SoundVolumes::Read(storage), (SoundVolumes::Levels{100, 0}));
}

}  // namespace
}  // namespace catnook
