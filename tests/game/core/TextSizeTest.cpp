/*
 * Checks how the text size kept in storage, a percentage, becomes the canvas's text scale. Apply
 * turns 100, 125 or 150 into 1.0, 1.25 or 1.5 and falls back to 1.0 for a missing or other value,
 * while Set stores a valid choice and scales the canvas in the same call.
 */
#include "game/core/TextSize.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/World.h"
#include "engine/storage/Storage.h"
#include "game/save/SaveKeys.h"
#include "support/TempFolder.h"

namespace catnook {
namespace {

TEST(TextSize, TheKeptChoiceSetsTheCanvasTextScale) {
    struct Case {
        const char* name;
        int kept;  // -1: never chosen
        float scale;
    };
    const Case cases[] = {
        {"never chosen", -1, 1.0f}, {"100 %", 100, 1.0f},         {"125 %", 125, 1.25f},
        {"150 %", 150, 1.5f},       {"not a choice", 130, 1.0f}, {"nonsense", -7, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder folder;
        engine::Storage storage(folder.path(), testing_support::FastStorage());
        if (c.kept != -1) storage.SetInt(SaveKeys::TextSize, c.kept);
        engine::SpriteLibrary sprites;
        engine::World world(sprites);
        // A scale that no row expects: a row passes only if Apply really sets the scale, even for
        // the default of 1.
        world.Canvas().SetTextScale(2);
        TextSize::Apply(storage, world.Canvas());
        EXPECT_FLOAT_EQ(world.Canvas().TextScale(), c.scale);
    }
}

TEST(TextSize, ChoosingKeepsTheChoiceForTheDeviceAndDrawsAtItAtOnce) {
    testing_support::TempFolder folder;
    engine::SpriteLibrary sprites;
    engine::World world(sprites);
    {
        engine::Storage storage(folder.path(), testing_support::FastStorage());
        EXPECT_EQ(TextSize::Kept(storage), 100);
        TextSize::Set(storage, world.Canvas(), 150);
        EXPECT_FLOAT_EQ(world.Canvas().TextScale(), 1.5f);
        // Read by the literal key, so a user name added to it or a renamed key would fail here.
        EXPECT_EQ(storage.GetInt("TextSize"), 150) << "no user name: the device's choice";
        TextSize::Set(storage, world.Canvas(), 110);  // not a choice: nothing changes
        EXPECT_FLOAT_EQ(world.Canvas().TextScale(), 1.5f);
        EXPECT_EQ(storage.GetInt("TextSize"), 150);
    }
    // The block above has closed the first storage, so the 150 read here comes from the folder and
    // not from memory.
    engine::Storage reopened(folder.path(), testing_support::FastStorage());
    EXPECT_EQ(TextSize::Kept(reopened), 150);
}

}  // namespace
}  // namespace catnook
