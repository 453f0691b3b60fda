/*
 * Tests the season alarm and the recommended party size widget against recorded services and a
 * small fixture table. The fixture builds the alarm afresh for each test; the tests then put a
 * ranking status or a table row in place, call the widget directly and read its active flag and
 * label texts.
 */
#include "features/worldmap/panel/UIWorldmapSeasonAlaram.h"

#include <gtest/gtest.h>

#include "data/rows/GameTowerStageData.h"
#include "engine/core/ScopedLogLevel.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/FrameDriver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/worldmap/panel/UIWorldMapRecommendStaff.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingStrings.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "util/MirelUtil.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

class WorldmapSmallWidgetsTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The short templates make the formatted result easy to compare: "{0} players" with 4 becomes
    // "4 players".
    strings.texts = {{"ordeal_opentime", "ends in {0}"}, {"map_boss_recomstaff", "Party"},
                     {"map_boss_recomstaff_num", "{0} players"}};
    alarm = UIWorldmapSeasonAlaram::Build(*engine::SceneObject::CreateWith<engine::RectTransform>("alarm"));
  }

  engine::ScopedLogLevel quiet{engine::LogLevel::Fatal};
  // Each recorder is declared before the ScopedFace that takes its address, so it is built first
  // and destroyed last.
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  UIWorldmapSeasonAlaram* alarm = nullptr;
};

TEST_F(WorldmapSmallWidgetsTest, TheSeasonAlarmShowsOnlyTheOrdealTowersRunningSeason) {
  pvp.rankingStatuses[UIWorldmapSeasonAlaram::kSeasonRankingType] = {2, "", 100};
  alarm->Show(UIWorldmapSeasonAlaram::kSeasonTowerKey);
  EXPECT_FALSE(alarm->sceneObject()->activeSelf()) << "no status text, no alarm";
  pvp.rankingStatuses[UIWorldmapSeasonAlaram::kSeasonRankingType] = {2, "Season 4", 100};
  // A running season is now in place, so key 101 shows that the tower key alone can keep the alarm
  // hidden.
  alarm->Show(101);
  EXPECT_FALSE(alarm->sceneObject()->activeSelf());
  alarm->Show(UIWorldmapSeasonAlaram::kSeasonTowerKey);
  EXPECT_TRUE(alarm->sceneObject()->activeSelf());
  // "Season 4" makes the alarm visible but does not reach the label.
  EXPECT_EQ(alarm->seasonStatusText->text(), "");
}

TEST_F(WorldmapSmallWidgetsTest, TheCountdownTruncatesBothTimesBeforeSubtracting) {
  // Called directly, without the timer: 0.4 becomes 0 and 3725.9 becomes 3725, leaving 3725
  // seconds.
  alarm->OnUpdateRemainTime(0.4f, 3725.9f);
  EXPECT_EQ(alarm->seasonRemainTimeText->text(), "ends in " + MirelUtil::GetTimeString(3725));
  alarm->OnFinishRemainTime();
  EXPECT_EQ(alarm->seasonRemainTimeText->text(), "");
}

TEST_F(WorldmapSmallWidgetsTest, TheRecommendedPartySizeHidesForAFloorWithoutAStageRow) {
  tablebuilder::FixtureTables tables;
  tables.Add("GameTowerStageData", R"([{"key": 101, "floor": 3, "recomstaff": 4}])").Open({}, true);
  auto* staff = UIWorldMapRecommendStaff::Build(*engine::SceneObject::CreateWith<engine::RectTransform>("staff"));
  frames.Step(2);
  staff->Show(101, 3);
  EXPECT_TRUE(staff->IsShow());
  EXPECT_EQ(staff->_recommendStaffTitleText->text(), "Party");
  EXPECT_EQ(staff->_recommendStaffText->text(), "4 players");
  // Tower 101 has a row for floor 3 only, so floor 4 hides the widget, yet Floor() still reports
  // the floor last asked for.
  staff->Show(101, 4);
  EXPECT_FALSE(staff->IsShow());
  EXPECT_EQ(staff->Floor(), 4);
}

}  // namespace
