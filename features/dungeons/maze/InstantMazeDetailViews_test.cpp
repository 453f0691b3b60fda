// The maze information screen's floor detail views and the season and
// ranking reward popups, drawn from server records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/instant/DungeonTypeGroupInfo.h"
#include "features/dungeons/maze/MazeItemStrip.h"
#include "features/dungeons/maze/UIInstantMazeInfoDungeonAppearMonsterInfo.h"
#include "features/dungeons/maze/UIInstantMazeInfoDungeonChallengeInfoChallengeItem.h"
#include "features/dungeons/maze/UIInstantMazeInfoDungeonRewardInfo.h"
#include "features/dungeons/maze/UIInstantMazeInfoRankingInfo.h"
#include "features/dungeons/maze/UIInstantMazeInfoSeasonInfo.h"
#include "features/dungeons/maze/UIInstantMazeRankingRewardItem.h"
#include "features/dungeons/maze/UIInstantMazeRankingRewardPopup.h"
#include "features/dungeons/maze/UIInstantMazeSeasonResultPopup.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/Manager.h"
#include "net/connector/records/control_content.pb.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

// Recorders stand in for the shared services: the tests fill server records by hand, pass them to
// a view and read its labels and lists. The item recorder comes from the base class, as items_ is
// used here but not declared.
class InstantMazeDetailViewsTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    // The braces take the values the views pass in, so rank {0} with 7 gives rank 7. A key without
    // an entry here comes back as the key itself with W! in front, which is what some label checks
    // below expect.
    strings.texts["unionRanking_ui_11"] = "rank {0}";
    strings.texts["unionRanking_ui_43"] = "grade {0}";
    strings.texts["band_percent"] = "top {0}-{1}%";
    strings.texts["pvpUI_seasonReward_Title"] = "season {0}";
    // Both popups need their template and their registration in place before a test calls
    // OpenAndGet; the other views are built directly under the canvas instead.
    AddView<UIInstantMazeSeasonResultPopup>("UIInstantMazeSeasonResultPopup");
    AddView<UIInstantMazeRankingRewardPopup>("UIInstantMazeRankingRewardPopup");
    Core::UI::Manager::Register<UIInstantMazeSeasonResultPopup>();
    Core::UI::Manager::Register<UIInstantMazeRankingRewardPopup>();
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
  }
  // T has to offer a static kTemplatePath and BuildTemplate. The template is filed under that path
  // with .template appended, and root names its top object.
  template <class T>
  void AddView(const std::string& root) {
    AddTemplate(std::string(T::kTemplatePath) + ".template", root,
                [](engine::SceneObject& r) { T::BuildTemplate(r); });
  }
  static KVNF::InstanceDungeonChallengeReward Step(int step, int received, int itemKey) {
    KVNF::InstanceDungeonChallengeReward reward;
    reward.set_reward_step(step);
    reward.set_is_received(received);
    reward.add_reward_items()->mutable_item()->set_key(itemKey);
    return reward;
  }
  static KVNF::RewardByRank Band(int grade, int rank) {
    KVNF::RewardByRank band;
    band.set_content_grade(grade);
    band.set_rank(rank);
    return band;
  }
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  RecordingServants servants;
  ScopedFace<ServantsFace> servantsFace{&servants};
};

TEST_F(InstantMazeDetailViewsTest, TheAppearingMonstersAreShownHighestGradeFirstAndNoListKeepsThem) {
  auto* view = UIInstantMazeInfoDungeonAppearMonsterInfo::Build(canvas->transform(), {0, 0});
  google::protobuf::RepeatedPtrField<KVNF::NPCStat> monsters;
  // The grades are added out of order, and each key is 3100 plus the grade, so the drawn key 3103
  // tells that the grade 3 monster was served.
  for (const int grade : {1, 3, 2}) {
    KVNF::NPCStat& monster = *monsters.Add();
    monster.set_key(3100 + grade);
    monster.set_grade(grade);
  }
  view->SetData(&monsters);
  std::vector<int> grades;
  for (const KVNF::NPCStat& monster : view->AppearMonsterList()) grades.push_back(monster.grade());
  EXPECT_EQ(grades, (std::vector<int>{3, 2, 1}));
  EXPECT_TRUE(servants.Has("ShowServantSlotOfActor(UIServantItem,3103)")) << "the highest grade's row drawn first";
  view->SetData(nullptr);
  EXPECT_EQ(view->AppearMonsterList().size(), 3u) << "no list keeps the monsters shown";
}

TEST_F(InstantMazeDetailViewsTest, TheClearRewardIsTheFirstStepNotReceivedUnderItsTitle) {
  struct Case {
    const char* what;
    std::vector<KVNF::InstanceDungeonChallengeReward> steps;
    int shownItem;  // 0: no items
    const char* title;
  };
  // The title depends on whether step 1 is still open, the items on the first step not received.
  // With step 1 received and no further step, the title is already the repeat one while no item is
  // shown.
  const Case cases[] = {
      {"a received first clear, then step 2", {Step(1, 1, 11), Step(2, 0, 22)}, 22, "W!infiniteUI_repeatclear"},
      {"a first clear not received", {Step(1, 0, 11), Step(2, 0, 22)}, 11, "W!infiniteUI_firstclear"},
      {"only a received first clear", {Step(1, 1, 11)}, 0, "W!infiniteUI_repeatclear"},
  };
  auto* view = UIInstantMazeInfoDungeonRewardInfo::Build(canvas->transform(), {0, 0});
  for (const Case& c : cases) {
    google::protobuf::RepeatedPtrField<KVNF::InstanceDungeonChallengeReward> list(c.steps.begin(), c.steps.end());
    // One view serves all cases, so the last one also proves that item 11 of the case before is
    // cleared from the strip.
    view->SetData(list);
    const auto& items = view->_rewardStrip->Items();
    if (c.shownItem == 0) {
      EXPECT_TRUE(items.empty()) << c.what;
    } else {
      ASSERT_EQ(items.size(), 1u) << c.what;
      EXPECT_EQ(items[0]->GetKey(), c.shownItem) << c.what;
    }
    EXPECT_EQ(view->_titleLabel->text(), c.title) << c.what;
  }
  // The result screen passes another record type, for which SetData has its own overload; a record
  // of step 1 marks the first clear.
  google::protobuf::RepeatedPtrField<KVNF::PCControlInstanceDungeon_ChallengeReward> cleared;
  cleared.Add()->set_reward_step(1);
  view->SetData(cleared);
  EXPECT_TRUE(view->IsFirstReward()) << "the result screen's first clear";
}

TEST_F(InstantMazeDetailViewsTest, TheSeasonAndTheRankingShowDashesWithoutAStandingInTheSeason) {
  auto* season = UIInstantMazeInfoSeasonInfo::Build(canvas->transform(), {0, 0});
  auto* ranking = UIInstantMazeInfoRankingInfo::Build(canvas->transform(), {0, 0});
  KVNF::InstanceDungeonInfo record;
  season->SetData(record, nullptr);
  EXPECT_EQ(season->_seasonStatusLabel->text(), "-");
  EXPECT_EQ(season->_seasonRemainTimeLabel->text(), "-");

  record.mutable_season_data()->set_season(3);
  record.mutable_season_data()->set_status(2);
  // Status 2 alone does not decide the text: with a duration of 0 the label takes text 13, with 90
  // it takes text 12.
  record.mutable_season_data()->set_duration(0);
  season->SetData(record, nullptr);
  EXPECT_EQ(season->_seasonStatusLabel->text(), "W!unionRanking_ui_13") << "an open season with no time left";
  // Several frames pass so that a countdown running on each frame would have had the chance to
  // overwrite the dash.
  for (int i = 0; i < 3; ++i) frames.Step();
  EXPECT_EQ(season->_seasonRemainTimeLabel->text(), "-");
  record.mutable_season_data()->set_duration(90);
  season->SetData(record, nullptr);
  EXPECT_EQ(season->_seasonStatusLabel->text(), "W!unionRanking_ui_12");

  // The season is set but last_rank is not, and an unset protobuf number reads as 0, which counts
  // as no standing.
  ranking->SetData(record, false, nullptr, nullptr);
  EXPECT_EQ(ranking->_myRankingLabel->text(), "-") << "rank 0";
  EXPECT_EQ(ranking->_myRankingRateLabel->text(), "");
  record.mutable_season_data()->set_last_rank(7);
  record.mutable_season_data()->set_last_grade_separator(2);
  int rewards = 0;
  ranking->SetData(record, false, nullptr, [&rewards] { ++rewards; });
  EXPECT_EQ(ranking->_myRankingLabel->text(), "rank 7");
  EXPECT_EQ(ranking->MyGrade(), 2);
  EXPECT_EQ(ranking->CurSeason(), 3);
  ranking->_rankRewardButton->onClick.Invoke();
  EXPECT_EQ(rewards, 1);
}

TEST_F(InstantMazeDetailViewsTest, AChallengeRewardOfCountZeroHidesItsCount) {
  engine::SceneObject* object = UIInstantMazeInfoDungeonChallengeInfoChallengeItem::Build(canvas->transform());
  auto* item = object->GetComponent<UIInstantMazeInfoDungeonChallengeInfoChallengeItem>();
  google::protobuf::RepeatedPtrField<KVNF::InvenItem> rewards;
  rewards.Add()->mutable_item()->set_key(101);
  rewards.Mutable(0)->mutable_item()->set_count(0);
  item->SetData("kill 3", false, rewards);
  EXPECT_TRUE(item->_uncompletedObject->activeSelf());
  EXPECT_FALSE(item->_completedObject->activeSelf());
  ASSERT_TRUE(item->CurInvenItem());
  EXPECT_EQ(item->ItemCount(), 0);
  EXPECT_FALSE(item->_rewardCountLabel->enabled());
  // A count of 0 leaves the item itself in place and only switches the count label off; 5 brings
  // the label back, so SetData has to set it both ways when a row is reused.
  rewards.Mutable(0)->mutable_item()->set_count(5);
  item->SetData("kill 3", true, rewards);
  EXPECT_TRUE(item->_completedObject->activeSelf());
  EXPECT_TRUE(item->_rewardCountLabel->enabled());
  EXPECT_EQ(item->_rewardCountLabel->text(), "5");
  // Two objects differ by one letter: _completedObject is what SetData shows for a challenge
  // already met, _completeObject is the one for a new completion. This call swaps the first for
  // the second.
  item->UpdateNewCompleteMission();
  EXPECT_TRUE(item->_completeObject->activeSelf());
  EXPECT_FALSE(item->_completedObject->activeSelf());
}

// The grade's rank-0 band comes first in its grade and so is the own band
// even when a band of the player's exact rank exists.
TEST_F(InstantMazeDetailViewsTest, TheRankingBandsAreSortedByGradeAndRankAndTheOwnBandIsTheFirstOfTheGrade) {
  pvp.rankingRewards[4] = {Band(2, 1), Band(1, 3), Band(1, 0), Band(1, 120)};
  auto* popup = UIInstantMazeRankingRewardPopup::OpenAndGet();
  ASSERT_TRUE(popup);
  // SetData sends the request, and the list is filled when the recorder's answer is run. The
  // player has rank 3 in grade 1, and a band of exactly that rank exists, yet the rank 0 band is
  // the one taken.
  popup->SetData(5, 3, 1);
  EXPECT_TRUE(pvp.Has("SendRankingRewardInfoReq(5,8,4)"));
  ASSERT_TRUE(pvp.rankingRewardAnswer);
  pvp.rankingRewardAnswer();
  std::vector<std::pair<int, int>> order;
  for (const KVNF::RewardByRank& band : popup->RewardList()) order.emplace_back(band.content_grade(), band.rank());
  EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 0}, {1, 3}, {1, 120}, {2, 1}}));
  ASSERT_TRUE(popup->MyRewardInfo());
  EXPECT_EQ(popup->MyRewardInfo()->content_grade(), 1);
  EXPECT_EQ(popup->MyRewardInfo()->rank(), 0);
  // Grade 1 with rank 5 has no exact band and still gets the rank 0 one. Grade 2 has no such band,
  // so rank 1 finds its own band and rank 7 finds nothing; grade 3 has no bands at all.
  EXPECT_EQ(UIInstantMazeRankingRewardPopup::FindMyReward(popup->RewardList(), 1, 5)->rank(), 0);
  EXPECT_EQ(UIInstantMazeRankingRewardPopup::FindMyReward(popup->RewardList(), 2, 1)->rank(), 1)
      << "a grade without a rank-0 band takes the exact rank";
  EXPECT_EQ(UIInstantMazeRankingRewardPopup::FindMyReward(popup->RewardList(), 2, 7), nullptr);
  EXPECT_EQ(UIInstantMazeRankingRewardPopup::FindMyReward(popup->RewardList(), 3, 1), nullptr);
  popup->Hide();
}

TEST_F(InstantMazeDetailViewsTest, ABandsItemOpensItsTooltipAtThePopupsTooltipPositionAndClosingTurnsItOff) {
  KVNF::RewardByRank band = Band(1, 0);
  band.add_itemlist()->mutable_item()->set_key(7);
  pvp.rankingRewards[4] = {band};
  auto* popup = UIInstantMazeRankingRewardPopup::OpenAndGet();
  ASSERT_TRUE(popup);
  // The popup hands the position of this object to the tooltip service during a frame, so it is
  // moved first and read back only after the step.
  popup->_transformTooltipPosition->transform()->SetPosition({300, 40, 0});
  frames.Step();
  EXPECT_EQ(tooltips.TooltipPosition(), engine::Vector3(300, 40, 0));
  popup->SetData(5, 0, 1);
  ASSERT_TRUE(pvp.rankingRewardAnswer);
  // Rows come from the answered list, so the answer must run before a row is asked for.
  pvp.rankingRewardAnswer();
  UIInstantMazeRankingRewardItem* row = popup->Cell(0);
  ASSERT_TRUE(row);
  DungeonItemCell* icon = row->_uiRewardScrollView->Cell(0);
  ASSERT_TRUE(icon);
  items_.Press(*icon->sceneObject(), true);
  ASSERT_TRUE(tooltips.lastIconTooltip);
  EXPECT_EQ(tooltips.Count("ShowItemIconSingleTooltip("), 1) << "at the shared position the popup set";
  EXPECT_EQ(tooltips.Count("ShowSingleTooltipAt("), 0);
  ASSERT_TRUE(tooltips.lastIconTooltip->onClose);
  // The tooltip's closing callback is what switches the pressed icon's toggle off; without it the
  // icon would stay marked after the tooltip is gone.
  tooltips.lastIconTooltip->onClose();
  EXPECT_FALSE(items_.icons[icon->sceneObject()].toggle);
  popup->Hide();
}

TEST_F(InstantMazeDetailViewsTest, ABandRowShowsItsRankOrItsPercentRange) {
  engine::SceneObject* object = UIInstantMazeRankingRewardItem::Build(canvas->transform(), "row");
  auto* row = object->GetComponent<UIInstantMazeRankingRewardItem>();
  row->SetData(nullptr);
  EXPECT_EQ(row->_rankLabel->text(), "-");
  KVNF::RewardByRank band = Band(1, 4);
  band.add_itemlist()->mutable_item()->set_key(7);
  row->SetData(&band);
  EXPECT_EQ(row->_rankLabel->text(), "rank 4");
  EXPECT_EQ(row->_uiRewardScrollView->Items().size(), 1u);
  // The first option chooses the percent form, the second names the text to fill, and the two
  // values go into it: 10 and 20 make top 10-20%. The rank of 4, still set, is no longer shown.
  band.set_rank_option01("percent");
  band.set_rank_option02("band_percent");
  band.set_rank_value01(10);
  band.set_rank_value02(20);
  row->SetData(&band);
  EXPECT_EQ(row->_rankLabel->text(), "top 10-20%");
}

TEST_F(InstantMazeDetailViewsTest, TheSeasonResultIsShownOnceWithItsRewards) {
  KVNF::InstanceDungeonSelectMenuInfo opened;
  KVNF::InstanceDungeonSeasonReward& result = *opened.mutable_last_season_reward();
  result.set_season(4);
  result.set_last_rank(12);
  result.set_last_grade_value(3.5f);
  result.add_reward_items()->mutable_item()->set_key(9);
  DungeonTypeGroupInfo group;
  group.Copy(opened, 2, 0.0f);
  ASSERT_TRUE(group.IsExistSeasonResultReward());
  auto* popup = UIInstantMazeSeasonResultPopup::OpenAndGet();
  ASSERT_TRUE(popup);
  popup->SetData("Maze", group);
  EXPECT_EQ(popup->_dungeonNameLabel->text(), "Maze");
  EXPECT_EQ(popup->_seasonLabel->text(), "season 4");
  EXPECT_EQ(popup->_rankLabel->text(), "rank 12");
  EXPECT_EQ(popup->_gradeLabel->text(), "grade 3.5");
  EXPECT_EQ(popup->_uiRewardScrollView->Items().size(), 1u);
  // The first SetData uses the result up in the group, so a second call finds none and falls back
  // to dashes. Code that redraws the popup must not expect the same group to fill it twice. The
  // season keeps its surrounding text, while the grade is a bare dash.
  popup->SetData("Maze", group);
  EXPECT_EQ(popup->_seasonLabel->text(), "season -") << "the result was shown once";
  EXPECT_EQ(popup->_gradeLabel->text(), "-");
  EXPECT_TRUE(popup->_uiRewardScrollView->Items().empty());
  popup->Hide();
}

TEST_F(InstantMazeDetailViewsTest, TheBackKeyClosesBothSeasonPopupsWithTheirCloseSound) {
  RecordingPlatform platform;
  ScopedFace<PlatformFace> platformFace{&platform};
  auto* result = UIInstantMazeSeasonResultPopup::OpenAndGet();
  ASSERT_TRUE(result);
  result->Escape();
  ASSERT_FALSE(platform.played.empty());
  EXPECT_EQ(platform.played.back(), "event:/es2d/ui/UI_window_close");
  // Cleared so that the last sound checked below can only come from the second popup.
  platform.played.clear();
  auto* rewards = UIInstantMazeRankingRewardPopup::OpenAndGet();
  ASSERT_TRUE(rewards);
  rewards->Escape();
  ASSERT_FALSE(platform.played.empty());
  EXPECT_EQ(platform.played.back(), "event:/es2d/ui/UI_window_close");
}

}  // namespace
