// The season missions popup: the quests of the season's tab by period, in
// mission order, their progress, and the one reward-info request before a
// list with uncached rewards is filled.
#include "features/cashshop/seasonpass/UISeasonPassMissionPopup.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/seasonpass/UISeasonPassMissionItem.h"
#include "features/cashshop/ui/testing/CashShopUiTestBed.h"
#include "services/testing/RecordingQuests.h"
#include "services/testing/RecordingTooltips.h"

namespace {

class UISeasonPassMissionPopupTest : public CashShopUiTestBed {
 protected:
  void SetUp() override {
    CashShopUiTestBed::SetUp();
    // The orders differ from the id order on purpose: among the daily missions sd_2 has order 1,
    // sd_1 has 2 and sd_3 has 3, so a list left in answer order would fail the tests.
    tables
        .Add("GameQuestSeasonPassData", R"([
          {"quest_id": "sd_1", "quest_type": "day", "quest_order": 2, "quest_title": "t_sd_1", "mission_count": 4,
           "mission_string": "m_sd_1"},
          {"quest_id": "sd_2", "quest_type": "day", "quest_order": 1, "quest_title": "t_sd_2", "mission_count": 3,
           "mission_string": "m_sd_2"},
          {"quest_id": "sd_3", "quest_type": "day", "quest_order": 3, "quest_title": "t_sd_3", "mission_count": 2,
           "mission_string": "m_sd_3"},
          {"quest_id": "sw_1", "quest_type": "week", "quest_order": 1, "quest_title": "t_sw_1", "mission_count": 5,
           "mission_string": "m_sw_1"}])")
        .Open();
    // Each mission starts with a known reward, so the list can fill without a reward request; a
    // test that wants the request erases one of these entries.
    for (const char* id : {"sd_1", "sd_2", "sd_3", "sw_1"}) {
      KVNF::InvenItem item;
      item.mutable_item()->set_key(5001);
      quests.questRewards[id] = {item};
    }
    engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Missions");
    popup = UISeasonPassMissionPopup::BuildTemplate(*root);
    // The root is activated after the template is built, so the popup's references are in place
    // when it goes live.
    root->SetActive(true);
  }
  // The answer to the tab request: the quests with status and progress.
  void Answer(const std::vector<std::tuple<std::string, int, int, std::int64_t>>& list) {
    // Needs SetData to have run first, since that registers the callback for the tab. A failed
    // assertion here leaves this helper but not the calling test.
    ASSERT_TRUE(quests.questTabCallbacks.count("season_5"));
    KVNF::sc_quest_tab_list_res res;
    res.set_quest_tab("season_5");
    KVNF::Quest_Subtab& tab = *res.add_quests();
    for (const auto& [id, status, progress, timeout] : list) {
      KVNF::Quest& q = *tab.add_quest();
      q.set_id(id);
      q.set_status(status);
      // Each quest gets a single mission entry that carries its progress; the count it is measured
      // against comes from the table row.
      q.add_missions()->set_progress(progress);
      q.set_timeout(timeout);
    }
    quests.questTabCallbacks["season_5"](res);
  }
  // Reads the quest ids in display order. An index without a line is skipped, so a missing line
  // shows up as a shorter list.
  std::vector<std::string> Lines() const {
    std::vector<std::string> ids;
    for (int i = 0; i < popup->ListedCount(); ++i) {
      if (UISeasonPassMissionItem* line = popup->LineOf(i)) ids.push_back(line->QuestId());
    }
    return ids;
  }

  // Each recorder is declared before the ScopedFace that takes its address. Members are destroyed
  // in reverse order, so the recorder outlives the face pointing at it.
  RecordingQuests quests;
  ScopedFace<QuestsFace> questsFace{&quests};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  UISeasonPassMissionPopup* popup = nullptr;
};

TEST_F(UISeasonPassMissionPopupTest, TheDailyMissionsShowFirstOpenOnesByOrderThenTheCompleted) {
  popup->SetData("season_5");
  EXPECT_TRUE(quests.Has("SendQuestTabListReq(season_5)"));
  // The answer mixes the cases: a completed daily mission, two open ones, an id without a table
  // row, and a weekly mission with a timeout of 0.
  Answer({{"sd_1", UISeasonPassMissionPopup::kCompletedStatus, 1, 600},
          {"sd_2", 0, 2, 600},
          {"sd_3", 0, 0, 600},
          {"unknown", 0, 0, 600},
          {"sw_1", 0, 1, 0}});
  frames.Step(2);
  EXPECT_EQ(popup->CurrentType(), "day");
  // sd_1 has order 2 but is completed, so it goes behind sd_3 with order 3. The id without a row
  // is listed nowhere.
  EXPECT_EQ(Lines(), (std::vector<std::string>{"sd_2", "sd_3", "sd_1"}));
  // Three daily missions count, not four: the unknown id does not add to the total, and sd_1 is
  // the one completed.
  EXPECT_EQ(popup->progressLabel->text(), "1 / 3");
  // A completed mission reads full whatever its progress.
  EXPECT_EQ(popup->LineOf(2)->progressLabel->text(), "4 / 4");
  EXPECT_TRUE(popup->LineOf(2)->completedObject->activeSelf());
  EXPECT_EQ(popup->LineOf(0)->progressLabel->text(), "2 / 3");
  EXPECT_EQ(popup->LineOf(0)->titleLabel->text(), "W!t_sd_2");
  EXPECT_TRUE(popup->remainTimeLabel->sceneObject()->activeSelf());
  // The weekly period has no time left: its label hides.
  popup->OnValueChangedCategoryTab(1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"sw_1"}));
  EXPECT_FALSE(popup->remainTimeLabel->sceneObject()->activeSelf());
  // A period without missions lists none.
  popup->OnValueChangedCategoryTab(2);
  EXPECT_EQ(popup->ListedCount(), 0);
  EXPECT_EQ(popup->progressLabel->text(), "0 / 0");
}

TEST_F(UISeasonPassMissionPopupTest, UncachedRewardsAreAskedForOnceBeforeTheListFills) {
  // Without this entry sd_2 has no known reward, while sd_1 keeps its own; one missing reward is
  // enough to hold back the whole list.
  quests.questRewards.erase("sd_2");
  popup->SetData("season_5");
  Answer({{"sd_1", 0, 0, 600}, {"sd_2", 0, 0, 600}});
  frames.Step(2);
  EXPECT_TRUE(quests.Has("SendQuestRewardItems(sd_2)"));
  EXPECT_EQ(popup->ListedCount(), 0) << "filled when the reward infos arrive";
  KVNF::InvenItem item;
  item.mutable_item()->set_key(5002);
  quests.questRewards["sd_2"] = {item};
  // Stands for the arrival of the reward infos: the refresh makes the waiting popup fill both
  // lines without a new SetData.
  quests.RefreshQuests();
  EXPECT_EQ(popup->ListedCount(), 2);
  popup->OnValueChangedCategoryTab(0);
  // Selecting the tab again must not send a second request, so the count stays at the one sent
  // before the fill.
  EXPECT_EQ(quests.Count("SendQuestRewardItems"), 1);
}

TEST_F(UISeasonPassMissionPopupTest, ASeasonMissionLastsAsLongAsTheSeasonAndTimeLeftIsRecomputed) {
  UISeasonPassMissionPopup::QuestInfo info;
  info.remainTime = 100;
  info.timeStamp = 1000;
  // 30 seconds have passed since the stamp of 1000, so 100 - 30 = 70 are left. At 1200 the
  // difference would be -100, and the result stops at 0.
  EXPECT_EQ(info.RemainTime(1030), 70);
  EXPECT_EQ(info.RemainTime(1200), 0);
  info.remainTime = 0;
  EXPECT_EQ(info.RemainTime(1200), 0);
  EXPECT_EQ(UISeasonPassMissionPopup::GetQuestTypeToStringKey("keep"), "seasonpass_period_season");
  // A type that is not known gives an empty key instead of falling back to one of the periods.
  EXPECT_EQ(UISeasonPassMissionPopup::GetQuestTypeToStringKey("other"), "");
}


// A mission's reward shows in its item icon with the quest reward look and
// its tooltip; picking the icon plays the select sound and lets the
// tooltip open.
TEST_F(UISeasonPassMissionPopupTest, AMissionsRewardShowsInItsItemIconWithItsTooltip) {
  popup->SetData("season_5");
  Answer({{"sd_2", 0, 2, 600}});
  frames.Step(2);
  ASSERT_NE(popup->LineOf(0), nullptr);
  engine::SceneObject* icon = popup->LineOf(0)->rewardIcon.Get();
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->activeSelf());
  const auto& shown = items.icons[icon];
  EXPECT_EQ(shown.key, 5001);
  EXPECT_EQ(shown.preset, static_cast<int>(InvenItemIconPreset::QuestRewardItem));
  EXPECT_TRUE(shown.useTooltip);
  ASSERT_TRUE(shown.listener);
  // The listener's true result is what lets the tooltip open; the call also triggers the sound
  // checked next.
  EXPECT_TRUE(shown.listener(true));
  EXPECT_TRUE(platform.Played("event:/se2d/ui/ui_select"));
}

}  // namespace
