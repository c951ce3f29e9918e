/*
 * Checks two side effects of loading a local save: a missing record is written back, and listeners
 * hear the loaded hearts.
 */
#include <gtest/gtest.h>

#include "engine/storage/Json.h"
#include "game/core/GameManager.h"
#include "game/save/RecordJson.h"
#include "support/TestGame.h"

// What the manager adds to the local load: the setters' own work.
namespace {

using namespace catnook;
using testing_support::TestGame;

TEST(GameManagerLoad, AMissingTutorialRecordIsWrittenBackAtOnce) {
    TestGame t;
    t.game().Init();
    t.game().TutorialCheck().isTutGarden = true;
    ASSERT_TRUE(t.game().SaveLocalData());
    // Only this key goes, so the save still loads; the garden flag set earlier shows that defaults
    // replace the old record.
    t.storage().DeleteKey("IsTutCheck");

    GameManager& g = t.Restart();
    g.Init();
    EXPECT_EQ(g.TutorialCheck(), TutorialCheck{});
    EXPECT_EQ(t.storage().GetString("IsTutCheck"), engine::DumpJson(engine::Json(TutorialCheck{})));
}

TEST(GameManagerLoad, TheLoadedHeartsReachTheCounter) {
    TestGame t;
    t.game().Init();
    t.game().PlayerHeart(321);
    ASSERT_TRUE(t.game().SaveLocalData());
    std::vector<int> shown;
    GameManager& g = t.Restart();
    // The listener is attached before Init because the load itself raises the event.
    g.onHeartChanged.AddListener([&](int hearts) { shown.push_back(hearts); });
    g.Init();
    EXPECT_EQ(shown, std::vector<int>{321});
}

}  // namespace
