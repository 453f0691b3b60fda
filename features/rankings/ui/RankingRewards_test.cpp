// The ranking window's reward information: the season's reward table by
// place with its buff and item icons, the item tooltip and the buff
// tooltip its icons open, and the buff tooltip's closing.
#include <gtest/gtest.h>

#include <string>


#include "data/rows/GameBuffData.h"
#include "data/rows/GameRankingCategoryData.h"
#include "data/rows/GameRankingKeyData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/rankings/model/RankingManager.h"
#include "features/rankings/ui/UIRankingBuffTooltipPopup.h"
#include "features/rankings/ui/UIRankingList.h"
#include "features/rankings/ui/UIRankingPanel.h"
#include "features/rankings/ui/UIRankingRewardInfoPopup.h"
#include "features/rankings/ui/UIRankingRewardItem.h"
#include "features/rankings/ui/UIRankingRewardItemIcon.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingSkillRows.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

constexpr int kShownBuff = 501, kHiddenBuff = 502, kBuffWithoutAct = 503;

class RankingRewardsTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    AddTemplate(std::string(UIRankingPanel::kTemplatePath) + ".template", "UIRankingPanel",
                [](engine::SceneObject& r) { UIRankingPanel::BuildTemplate(r); });
    Pack();
    tables
        .Add("GameRankingCategoryData", R"([{"key": 1, "categoryNameKey": "c", "contentMapType": "",
              "rankKeys": [100, 11001], "rankKeyNames": ["k100", "k11001"], "rankContentTypes": [1, 11],
              "order": 1}])")
        .Add("GameRankingKeyData", R"([{"key": 100, "contentType": 1}, {"key": 11001, "contentType": 11}])")
        .Add("GameBuffData", R"([{"key": 501, "buffActKey": 601, "iconShow": 1},
                                 {"key": 502, "buffActKey": 601, "iconShow": 0},
                                 {"key": 503, "buffActKey": 699, "iconShow": 1}])")
        .Add("GamebuffActData", R"([{"key": 601, "abnormalName": "buff_might", "abnormalIcon": "icon_might"}])")
        .Add("GameItemData", R"([{"Key": 7001, "sort": "etc"}, {"Key": 7002, "sort": "etc"},
                                 {"Key": 7003, "sort": "etc"}])")
        .Open();
    GameRankingCategoryData::Clear();
    GameRankingKeyData::ReadAll();
    GameBuffData::ClearCaches();
    strings.texts = {{"unionRanking_ui_11", "#{0}"}, {"buff_might", "Might"}, {"unionRanking_ui_25", "Rewards"}};
    manager.Init();
  }
  void TearDown() override {
    UIRankingPanel::ReleaseDefault();
    frames.Step(2);
    manager.Shutdown();
    RankingManager::RefreshRankInformation({});
    GameRankingCategoryData::Clear();
    GameRankingKeyData::Clear();
    GameBuffData::ClearCaches();
    WidgetsTestBed::TearDown();
  }
  // The window on rank key 100, its first page answered for season 1.
  UIRankingPanel* Open() {
    UIRankingPanel* panel = UIRankingPanel::CreateOrGetDefault();
    if (!panel) return nullptr;
    panel->OnShow(nullptr, {});
    frames.Step();
    KVNF::sc_ranking_system_list_res list;
    list.add_list()->set_key(100);
    manager.On_sc_ranking_system_list_res(AGENTTYPE::FIELD, 0, list);
    KVNF::sc_rank_list_res res;
    res.set_rankkey(100);
    res.set_season(1);
    res.set_last_season(1);
    res.set_status(2);
    manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, res);
    return panel;
  }
  static KVNF::RewardByRank Reward(int rank) {
    KVNF::RewardByRank reward;
    reward.set_rank(rank);
    return reward;
  }
  void AnswerRewards(int contentType, const std::vector<KVNF::RewardByRank>& rewards) {
    KVNF::sc_ranking_rewardinfo_res res;
    res.set_contentype(contentType);
    res.set_season(1);
    for (const auto& reward : rewards) *res.mutable_rewardinfo()->add_rankreward() = reward;
    manager.On_sc_ranking_rewardinfo_res(AGENTTYPE::FIELD, 0, res);
  }
  std::size_t RewardRequests() const { return connector.SentOf<KVNF::cs_ranking_rewardinfo_req>().size(); }

  tablebuilder::FixtureTables tables;
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  RecordingSkillRows skillRows;
  ScopedFace<SkillRowsFace> skillRowsFace{&skillRows};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RankingManager manager;
};

TEST_F(RankingRewardsTest, TheRewardButtonShowsTheSeasonRewardsInOrderOfPlaceWithTheirMedalsAndColours) {
  UIRankingPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  panel->Body()->OnClickRewardInfo();
  UIRankingRewardInfoPopup* popup = panel->RewardInfoPopup();
  ASSERT_TRUE(popup->IsShow());
  ASSERT_EQ(RewardRequests(), 1u);
  EXPECT_EQ(connector.SentOf<KVNF::cs_ranking_rewardinfo_req>()[0]->contentype(), 1);
  EXPECT_EQ(connector.SentOf<KVNF::cs_ranking_rewardinfo_req>()[0]->season(), 1);
  AnswerRewards(1, {Reward(4), Reward(3), Reward(1), Reward(2)});
  ASSERT_EQ(popup->Rewards().size(), 4u);
  const std::vector<std::pair<std::string, int>> shown = {{"#1", 0}, {"#2", 1}, {"#3", 2}, {"#4", 3}};
  for (int i = 0; i < 4; ++i) {
    UIRankingRewardItem* row = popup->Row(i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->RankText(), shown[static_cast<std::size_t>(i)].first);
    EXPECT_EQ(row->ShownPanel(), shown[static_cast<std::size_t>(i)].second);
  }
  EXPECT_EQ(popup->Row(2)->RankTextColor(), popup->Row(2)->_rankTextColors[0]);
  EXPECT_EQ(popup->Row(3)->RankTextColor(), popup->Row(3)->_rankTextColors[1]);

  // Hiding empties the list; showing again for the same season and
  // content answers from the stored table.
  popup->Hide();
  EXPECT_EQ(popup->Row(0), nullptr);
  popup->Show();
  EXPECT_EQ(RewardRequests(), 1u);
  EXPECT_EQ(popup->Rewards().size(), 4u);
  EXPECT_EQ(popup->Row(0)->RankText(), "#1");
}

TEST_F(RankingRewardsTest, AnotherContentsRewardsAreAskedForAndNeverAnsweredFromTheTableOfTheFirst) {
  UIRankingPanel* panel = Open();
  UIRankingRewardInfoPopup* popup = panel->RewardInfoPopup();
  popup->Show();
  AnswerRewards(1, {Reward(1), Reward(2)});
  panel->Body()->OnClickTabItem(1, true);
  popup->Show();
  ASSERT_EQ(RewardRequests(), 2u);
  EXPECT_EQ(connector.SentOf<KVNF::cs_ranking_rewardinfo_req>()[1]->contentype(), 11);
  AnswerRewards(11, {Reward(1)});
  EXPECT_EQ(popup->Rewards().size(), 1u);
}

TEST_F(RankingRewardsTest, ARankKeyWithoutItsRowAsksForNothing) {
  GameRankingKeyData::Clear();
  UIRankingPanel* panel = Open();
  panel->RewardInfoPopup()->Show();
  EXPECT_EQ(RewardRequests(), 0u);
  EXPECT_TRUE(panel->RewardInfoPopup()->Rewards().empty());
}

TEST_F(RankingRewardsTest, ARowShowsItsShownBuffsThenItsItemsAndTheIconsOpenTheirTooltips) {
  UIRankingPanel* panel = Open();
  UIRankingRewardInfoPopup* popup = panel->RewardInfoPopup();
  popup->Show();
  KVNF::RewardByRank reward = Reward(1);
  KVNF::BuffList& buffs = *reward.add_skills();
  buffs.add_bufflist(kHiddenBuff);
  buffs.add_bufflist(kShownBuff);
  for (int key : {7001, 7002, 7003}) {
    KVNF::InvenItem& item = *reward.add_itemlist();
    item.mutable_item()->set_key(key);
    item.mutable_item()->set_count(key - 7000);
  }
  AnswerRewards(1, {reward});
  auto& icons = popup->Row(0)->IconStrip().Icons();
  ASSERT_EQ(icons.size(), 4u);
  EXPECT_TRUE(icons[0]->IsBuff());
  EXPECT_EQ(icons[0]->Key(), kShownBuff);
  EXPECT_EQ(icons[0]->AmountText(), "x1");
  EXPECT_EQ(icons[1]->Key(), 7001);
  EXPECT_EQ(icons[3]->AmountText(), "x3");
  // Icons follow each other in that order among the strip's children.
  EXPECT_LT(icons[0]->transform()->GetSiblingIndex(), icons[3]->transform()->GetSiblingIndex());

  icons[2]->OnClick();
  EXPECT_TRUE(tooltips.Has("ShowItemSummary(7002)"));
  icons[0]->OnClick();
  UIRankingBuffTooltipPopup* tooltip = panel->BuffTooltip();
  ASSERT_TRUE(tooltip->IsShow());
  EXPECT_EQ(tooltip->BuffKey(), kShownBuff);
  EXPECT_EQ(tooltip->NameText(), "Might");

  // Opening the window again hides both.
  panel->OnShow(nullptr, {});
  EXPECT_FALSE(tooltip->IsShow());
  EXPECT_FALSE(popup->IsShow());
}

TEST_F(RankingRewardsTest, TheBuffTooltipKeepsItsBuffForABuffWithoutRowsAndClosesOnAPressOutsideOnly) {
  UIRankingPanel* panel = Open();
  UIRankingBuffTooltipPopup* tooltip = panel->BuffTooltip();
  panel->ShowBuffTooltipPopup(kShownBuff, panel->transform(), {0, 0});
  ASSERT_TRUE(tooltip->IsShow());
  tooltip->Show(kBuffWithoutAct);
  EXPECT_EQ(tooltip->BuffKey(), kShownBuff);
  EXPECT_EQ(tooltip->NameText(), "Might");
  tooltip->Show(999);
  EXPECT_EQ(tooltip->NameText(), "Might");

  input.SetUseMouse(true);
  const engine::Vector3 centre = engine::RectTransform::Of(tooltip->sceneObject())->position();
  input.Tap({centre.x, centre.y});
  EXPECT_TRUE(tooltip->IsShow());
  input.Tap({centre.x + 300, centre.y});
  EXPECT_FALSE(tooltip->IsShow());
}

}  // namespace
