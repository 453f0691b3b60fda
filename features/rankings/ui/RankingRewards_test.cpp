// The ranking rewards: the ranking window's reward information (the
// season's reward table by place with its buff and item icons, the item
// tooltip and the buff tooltip its icons open, the buff tooltip's
// closing) and the ordeal reward window (its tabs, the clear rewards per
// floor with the dimension of the floor's clear, the season strip and the
// season row), and the clear ranking's entries in the ranking window.
#include <gtest/gtest.h>

#include <string>
#include <vector>


#include "actor/MirelControlActor.h"
#include "data/rows/GameBuffData.h"
#include "data/rows/GameDimensionData.h"
#include "data/rows/GameRankingCategoryData.h"
#include "data/rows/GameRankingKeyData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RichTextLabel.h"
#include "features/rankings/model/RankingManager.h"
#include "features/rankings/ui/OrdealRankingDimensionRewardPanel.h"
#include "features/rankings/ui/OrdealRankingGuildRewardItem.h"
#include "features/rankings/ui/OrdealRankingGuildRewardPanel.h"
#include "features/rankings/ui/OrdealRankingSeasonRewardItem.h"
#include "features/rankings/ui/OrdealRankingSeasonRewardPanel.h"
#include "features/rankings/ui/UIClearRankingItem.h"
#include "features/rankings/ui/UIOrdealRankingRewardPanel.h"
#include "features/rankings/ui/UIRankingBuffTooltipPopup.h"
#include "features/rankings/ui/UIRankingList.h"
#include "features/rankings/ui/UIRankingPanel.h"
#include "features/rankings/ui/UIRankingRewardInfoPopup.h"
#include "features/rankings/ui/UIRankingRewardItem.h"
#include "features/rankings/ui/UIRankingDimensionBuffItem.h"
#include "features/rankings/ui/UIRankingRewardItemIcon.h"
#include "engine/testing/PngBytes.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/UiMaterial.h"
#include "services/StringsFace.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingSkillRows.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingUIFramework.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "ui/widgets/controls/UICommonLoopListView.h"
#include "ui/widgets/testing/WidgetsTestBed.h"
#include "ui/widgets/tabs/UICatagoryTab.h"

namespace {

// Keys into the GameBuffData fixture: 501 has iconShow 1 and an act row, 502 has iconShow 0, and
// 503 points at act 699, for which the GamebuffActData fixture has no row.
constexpr int kShownBuff = 501, kHiddenBuff = 502, kBuffWithoutAct = 503;

// Runs the ranking windows against recorded services: a server answer is made by calling the
// manager's On_ handlers directly, and what the windows ask for is read back from the connector.
// Each ScopedFace is declared after the recorder it points at, so it is destroyed before that
// recorder.
class RankingRewardsTest : public widgets_test::WidgetsTestBed {
 protected:
  // Templates and the icon asset are added before Pack, and the table rows before Open. The row
  // caches are cleared or read again only after Open, so that they answer from these tables and
  // not from those of an earlier test.
  void SetUp() override {
    WidgetsTestBed::SetUp();
    AddTemplate(std::string(UIRankingPanel::kTemplatePath) + ".template", "UIRankingPanel",
                [](engine::SceneObject& r) { UIRankingPanel::BuildTemplate(r); });
    AddTemplate(std::string(UIOrdealRankingRewardPanel::kTemplatePath) + ".template", "UIOrdealRankingRewardPanel",
                [](engine::SceneObject& r) { UIOrdealRankingRewardPanel::BuildTemplate(r); });
    // The picture act 601 names. Act 602 names icon_ward_missing, which is not added, so a load
    // for buff 506 brings no picture.
    AddAsset("icon_might.png", engine::AssetKind::Sprite, engine::testing::Png(8, 8));
    Pack();
    // The position of a key in rankKeys is the tab index the tests pass to OnClickTabItem: 0 is
    // key 100 with content type 1, 1 is key 11001 with type 11, and 2 is key 3001 with type 4, the
    // clear ranking. Buffs 501, 502, 504 and 505 share act 601, so they have the same name and
    // picture and differ by key alone.
    tables
        .Add("GameRankingCategoryData", R"([{"key": 1, "categoryNameKey": "c", "contentMapType": "",
              "rankKeys": [100, 11001, 3001], "rankKeyNames": ["k100", "k11001", "k3001"],
              "rankContentTypes": [1, 11, 4],
              "order": 1}])")
        .Add("GameRankingKeyData", R"([{"key": 100, "contentType": 1}, {"key": 11001, "contentType": 11}])")
        .Add("GameBuffData", R"([{"key": 501, "buffActKey": 601, "iconShow": 1},
                                 {"key": 502, "buffActKey": 601, "iconShow": 0},
                                 {"key": 503, "buffActKey": 699, "iconShow": 1},
                                 {"key": 504, "buffActKey": 601, "iconShow": 1},
                                 {"key": 505, "buffActKey": 601, "iconShow": 1},
                                 {"key": 506, "buffActKey": 602, "iconShow": 1}])")
        .Add("GameDimensionData", R"([{"key": 1, "desc": "dim_1", "rankName": "dim_rank_1"}])")
        .Add("GamebuffActData", R"([{"key": 601, "abnormalName": "buff_might", "abnormalIcon": "icon_might"},
                                    {"key": 602, "abnormalName": "buff_ward", "abnormalIcon": "icon_ward_missing"}])")
        .Add("GameItemData", R"([{"Key": 7001, "sort": "etc"}, {"Key": 7002, "sort": "etc"},
                                 {"Key": 7003, "sort": "etc"}])")
        .Open();
    GameRankingCategoryData::Clear();
    GameRankingKeyData::ReadAll();
    GameBuffData::ClearCaches();
    GameDimensionData::ReadAllCaches();
    // In unionRanking_ui_11 the {0} is replaced by the place, so place 1 reads "#1". Keys that are
    // not listed here are compared through StringsFace::Text on both sides.
    strings.texts = {{"unionRanking_ui_11", "#{0}"}, {"buff_might", "Might"}, {"unionRanking_ui_25", "Rewards"},
                     {"dim_rank_1", "First Dimension"}, {"ordeal_UI_rewardInfo03", "dimension note"}};
    manager.Init();
  }
  // The windows are released and two frames run while the manager is still up. After that the rank
  // information and the row caches are emptied, because they are static and would carry over into
  // the next test.
  void TearDown() override {
    UIOrdealRankingRewardPanel::ReleaseDefault();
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
    // A null result means the window could not be made, and then no answer has been given either.
    // Tests of the ordeal window call this only for its answers and ignore the result.
    UIRankingPanel* panel = UIRankingPanel::CreateOrGetDefault();
    if (!panel) return nullptr;
    panel->OnShow(nullptr, {});
    frames.Step();
    // The list answer goes first and names key 100 as a ranking on offer; the page answer for that
    // key follows.
    KVNF::sc_ranking_system_list_res list;
    list.add_list()->set_key(100);
    manager.On_sc_ranking_system_list_res(AGENTTYPE::FIELD, 0, list);
    KVNF::sc_rank_list_res res;
    res.set_rankkey(100);
    // The reward requests sent after this carry the same season, which the tests check as 1.
    res.set_season(1);
    res.set_last_season(1);
    res.set_status(2);
    manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, res);
    return panel;
  }
  // The rank of a reward is 1-based, unlike the 0-based rank of KVNF::RankingInfo: Reward(1) reads
  // "#1", while a ranking entry with rank 2 reads "#3".
  static KVNF::RewardByRank Reward(int rank) {
    KVNF::RewardByRank reward;
    reward.set_rank(rank);
    return reward;
  }
  // The rewards are stored in the order given, so a test can send places out of order and check
  // that they come out sorted. The content type must be the one asked for, 1 for key 100 and 11
  // for key 11001.
  void AnswerRewards(int contentType, const std::vector<KVNF::RewardByRank>& rewards) {
    KVNF::sc_ranking_rewardinfo_res res;
    res.set_contentype(contentType);
    res.set_season(1);
    for (const auto& reward : rewards) *res.mutable_rewardinfo()->add_rankreward() = reward;
    manager.On_sc_ranking_rewardinfo_res(AGENTTYPE::FIELD, 0, res);
    frames.Step();  // a list starts after its first frame
  }
  // A clear-time reward is told apart by its floor in content_grade, and its rank stays unset. The
  // guild points are given for the guild list only and are 0 in the dimension list.
  static KVNF::RewardByRank Floor(int floor, int guildPoint = 0) {
    KVNF::RewardByRank reward;
    reward.set_content_grade(floor);
    reward.set_guild_point(guildPoint);
    return reward;
  }
  // The clear ranking: floor 12 cleared by a guild of dimension 1.
  void AnswerClearRanking(int season) {
    KVNF::sc_rank_list_res res;
    res.set_rankkey(3001);
    res.set_season(season);
    res.set_last_season(season);
    res.set_status(2);
    res.set_context(4);
    KVNF::RankingInfo& info = *res.mutable_range_result()->add_range_info();
    info.set_rank(0);
    // Reward rows look for their floor among these entries: a reward with content_grade 12 finds
    // this one and names dimension 1, while floor 13 finds none.
    info.mutable_cleartime_info()->set_floor(12);
    info.mutable_guild_info()->set_dimension(1);
    manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, res);
  }
  // The clear-time rewards of these floors, for the dimensions and for the
  // guilds (ten contribution points a floor).
  void AnswerFloors(const std::vector<int>& floors) {
    // Both lists travel in one answer, so the dimension page and the guild page are filled
    // together. For floors 12 and 13 the guild points are 120 and 130. No frame is stepped here,
    // so a test has to step one itself before it reads a row.
    KVNF::sc_ranking_rewardinfo_res res;
    res.set_contentype(4);
    res.set_season(1);
    for (int floor : floors) *res.mutable_rewardinfo()->add_rankreward() = Floor(floor);
    for (int floor : floors) *res.mutable_rewardinfo_guild()->add_rankreward() = Floor(floor, floor * 10);
    manager.On_sc_ranking_rewardinfo_res(AGENTTYPE::FIELD, 0, res);
  }
  // Show does more than make the window visible: it chooses the dimension page and sends the
  // reward request. The tests call Open first, whose page answer sets the season that request
  // carries.
  UIOrdealRankingRewardPanel* OpenOrdealRewards() {
    UIOrdealRankingRewardPanel* window = UIOrdealRankingRewardPanel::CreateOrGetDefault();
    if (window) window->Show();
    return window;
  }
  // Counts from the start of the test and is not reset, so a number that stays the same after
  // another Show means the rewards came from the stored table.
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
  // The rows ask for their weapon icons.
  RecordingAssets rowAssets;
  ScopedFace<AssetsFace> rowAssetsFace{&rowAssets};
  // Declared last and so destroyed first, while the recorders and tables above still exist.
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
  // Sent as 4, 3, 1, 2, so the order checked below can come only from sorting.
  AnswerRewards(1, {Reward(4), Reward(3), Reward(1), Reward(2)});
  ASSERT_EQ(popup->Rewards().size(), 4u);
  // Each pair is the place text and the index of the grade panel: places 1 to 3 take panels 0 to
  // 2, and place 4 takes panel 3, the one for every other place.
  const std::vector<std::pair<std::string, int>> shown = {{"#1", 0}, {"#2", 1}, {"#3", 2}, {"#4", 3}};
  for (int i = 0; i < 4; ++i) {
    UIRankingRewardItem* row = popup->Row(i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->RankText(), shown[static_cast<std::size_t>(i)].first);
    EXPECT_EQ(row->ShownPanel(), shown[static_cast<std::size_t>(i)].second);
  }
  // The text colour changes after place 3: Row(2) is place 3 and takes colour 0, Row(3) is place 4
  // and takes colour 1.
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

TEST_F(RankingRewardsTest, EveryPlaceOfALongSeasonTableIsReachedByScrollingTheRewardList) {
  UIRankingPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  panel->Body()->OnClickRewardInfo();
  UIRankingRewardInfoPopup* popup = panel->RewardInfoPopup();
  constexpr int kPlaces = 25;
  std::vector<KVNF::RewardByRank> rewards;
  // Filled from 25 down to 1, so the last index holds place 25 only if the table was sorted;
  // unsorted, it would hold place 1.
  for (int rank = kPlaces; rank >= 1; --rank) rewards.push_back(Reward(rank));
  AnswerRewards(1, rewards);
  engine::RecyclingListView* view = popup->List()->ListView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->itemCount(), kPlaces);
  EXPECT_LT(view->shownItemCount(), kPlaces) << "only the rows in view are made";
  EXPECT_EQ(popup->Row(kPlaces - 1), nullptr);
  // Row gives null for an item that is out of view, so the list is first moved to index 24 and
  // given a frame to make the row.
  view->MovePanelToItemIndex(kPlaces - 1);
  frames.Step();
  ASSERT_NE(popup->Row(kPlaces - 1), nullptr);
  EXPECT_EQ(popup->Row(kPlaces - 1)->RankText(), "#" + std::to_string(kPlaces));
}

TEST_F(RankingRewardsTest, AnIconMadeUnderAShownParentAnswersItsButton) {
  engine::SceneObject* shown = engine::SceneObject::Create("Shown");
  // The parent hangs under the canvas before Build runs, so the icon is made in a hierarchy that
  // is already active. Its button must exist all the same, and a click must reach the callback
  // with key 501.
  shown->transform()->SetParent(canvas->sceneObject()->transform());
  ASSERT_TRUE(shown->activeInHierarchy());
  UIRankingRewardItemIcon* icon = UIRankingRewardItemIcon::Build(shown->transform(), "_rewardIcon");
  int pressed = 0;
  icon->Set(kShownBuff, [&pressed](int key) { pressed = key; });
  ASSERT_NE(icon->_button.Get(), nullptr);
  icon->_button->onClick.Invoke();
  EXPECT_EQ(pressed, kShownBuff);
  engine::SceneObject::Destroy(shown);
  frames.Step();
}

// A pooled icon set again: the buff's picture asked for its earlier setting,
// arriving after it took an item whose picture never comes, is not shown.
TEST_F(RankingRewardsTest, APooledIconShowsNoPictureOfItsEarlierSetting) {
  UIRankingRewardItemIcon* icon = UIRankingRewardItemIcon::Build(canvas->sceneObject()->transform(), "_rewardIcon");
  icon->Set(kShownBuff, [](int) {});
  // No frame runs between the two settings, so the buff's picture is still on its way when the
  // item takes the icon. This overload has a count, and 2 reads as "x2".
  icon->Set(7001, 2, [](int) {});
  frames.Step(3);
  EXPECT_EQ(icon->_icon->sprite(), nullptr) << "the buff's picture came for the setting before";
  EXPECT_EQ(icon->AmountText(), "x2");
  // Setting the buff again shows that its picture does load, so the null sprite above was not
  // caused by a missing asset.
  icon->Set(kShownBuff, [](int) {});
  frames.Step(3);
  EXPECT_NE(icon->_icon->sprite(), nullptr);
  engine::SceneObject::Destroy(icon->sceneObject());
  frames.Step();
}

// A pooled dimension buff row shown again: the picture of its earlier buff,
// arriving after it took a buff whose picture never comes, is not shown.
TEST_F(RankingRewardsTest, APooledBuffRowShowsNoPictureOfItsEarlierBuff) {
  UIRankingDimensionBuffItem* row = UIRankingDimensionBuffItem::Build(canvas->sceneObject()->transform());
  frames.Step();
  row->Show(kShownBuff);
  // Buff 506 brings no picture of its own, so a sprite found below could only be the one asked for
  // buff 501. This is the case the load count in RankingBuffIcon::Show is for.
  row->Show(506);
  frames.Step(3);
  EXPECT_EQ(row->_buffIcon->sprite(), nullptr) << "the first buff's picture came for the showing before";
  // The same buff shown last does get its picture, which rules out that the row simply never loads
  // one.
  row->Show(kShownBuff);
  frames.Step(3);
  EXPECT_NE(row->_buffIcon->sprite(), nullptr);
  engine::SceneObject::Destroy(row->sceneObject());
  frames.Step();
}

TEST_F(RankingRewardsTest, AnotherContentsRewardsAreAskedForAndNeverAnsweredFromTheTableOfTheFirst) {
  UIRankingPanel* panel = Open();
  UIRankingRewardInfoPopup* popup = panel->RewardInfoPopup();
  popup->Show();
  AnswerRewards(1, {Reward(1), Reward(2)});
  // Tab 1 is key 11001. No page answer follows the click, so the content type 11 of the next
  // request comes from the chosen tab alone.
  panel->Body()->OnClickTabItem(1, true);
  popup->Show();
  ASSERT_EQ(RewardRequests(), 2u);
  EXPECT_EQ(connector.SentOf<KVNF::cs_ranking_rewardinfo_req>()[1]->contentype(), 11);
  // One place against the two of the first content: a size of 2 below would mean the earlier table
  // is still in use.
  AnswerRewards(11, {Reward(1)});
  EXPECT_EQ(popup->Rewards().size(), 1u);
}

TEST_F(RankingRewardsTest, ARankKeyWithoutItsRowAsksForNothing) {
  // Undoes the ReadAll of SetUp before the window opens, so key 100 has no row to take the content
  // type of a request from.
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
  // The hidden buff comes first on purpose: it must leave no gap, so the first icon is already
  // buff 501.
  buffs.add_bufflist(kHiddenBuff);
  buffs.add_bufflist(kShownBuff);
  for (int key : {7001, 7002, 7003}) {
    KVNF::InvenItem& item = *reward.add_itemlist();
    item.mutable_item()->set_key(key);
    // Counts follow from the keys: 7001 gets 1, 7002 gets 2 and 7003 gets 3, so the amount text
    // tells which item an icon holds.
    item.mutable_item()->set_count(key - 7000);
  }
  AnswerRewards(1, {reward});
  auto& icons = popup->Row(0)->IconStrip().Icons();
  // One shown buff and three items make four icons, with items 7001 to 7003 at indexes 1 to 3. A
  // buff has no count of its own and reads "x1".
  ASSERT_EQ(icons.size(), 4u);
  EXPECT_TRUE(icons[0]->IsBuff());
  EXPECT_EQ(icons[0]->Key(), kShownBuff);
  EXPECT_EQ(icons[0]->AmountText(), "x1");
  EXPECT_EQ(icons[1]->Key(), 7001);
  EXPECT_EQ(icons[3]->AmountText(), "x3");
  // Icons follow each other in that order among the strip's children.
  EXPECT_LT(icons[0]->transform()->GetSiblingIndex(), icons[3]->transform()->GetSiblingIndex());

  // The two kinds of icon take different ways: an item goes to the tooltip service with its key, a
  // buff opens the panel's own tooltip popup.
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
  // Buff 503 has a row but no act, and 999 further down has no row at all. Either way Show changes
  // nothing, and the tooltip goes on showing buff 501 under its name.
  tooltip->Show(kBuffWithoutAct);
  EXPECT_EQ(tooltip->BuffKey(), kShownBuff);
  EXPECT_EQ(tooltip->NameText(), "Might");
  tooltip->Show(999);
  EXPECT_EQ(tooltip->NameText(), "Might");

  // Makes the taps below count as mouse presses; the touch test that follows leaves this out.
  input.SetUseMouse(true);
  const engine::Vector3 centre = engine::RectTransform::Of(tooltip->sceneObject())->position();
  // The press on the tooltip has to come before the one beside it, since a tooltip that is already
  // closed could not show that it stays open.
  input.Tap({centre.x, centre.y});
  EXPECT_TRUE(tooltip->IsShow());
  input.Tap({centre.x + 300, centre.y});
  EXPECT_FALSE(tooltip->IsShow());
}

// On the phone a press is a touch: a touch beside the buff tooltip closes
// it as a mouse press does, one on it keeps it.
TEST_F(RankingRewardsTest, TheBuffTooltipClosesOnATouchOutsideOnly) {
  UIRankingPanel* panel = Open();
  UIRankingBuffTooltipPopup* tooltip = panel->BuffTooltip();
  panel->ShowBuffTooltipPopup(kShownBuff, panel->transform(), {0, 0});
  ASSERT_TRUE(tooltip->IsShow());
  const engine::Vector3 centre = engine::RectTransform::Of(tooltip->sceneObject())->position();
  input.Tap({centre.x, centre.y});
  EXPECT_TRUE(tooltip->IsShow());
  // 300 units to the right of the centre is beyond the tooltip's edge, so this touch counts as one
  // outside.
  input.Tap({centre.x + 300, centre.y});
  EXPECT_FALSE(tooltip->IsShow());
}

TEST_F(RankingRewardsTest, TheOrdealRewardsOpenOnTheDimensionPageAndComeBackToThePageChosenBefore) {
  Open();
  UIOrdealRankingRewardPanel* window = OpenOrdealRewards();
  ASSERT_NE(window, nullptr);
  // The window opens on the clear-time tab, whose rewards are asked for as content type 4, and on
  // the dimension page within it.
  EXPECT_EQ(window->CurMainTab(), UIOrdealRankingRewardPanel::ClearTime);
  EXPECT_EQ(window->CurSubTab(), UIOrdealRankingRewardPanel::Dimension);
  EXPECT_TRUE(window->_dimensionPanel->IsShow());
  EXPECT_TRUE(window->IsSubTabShown());
  ASSERT_EQ(RewardRequests(), 1u);
  EXPECT_EQ(connector.SentOf<KVNF::cs_ranking_rewardinfo_req>()[0]->contentype(), 4);
  EXPECT_EQ(connector.SentOf<KVNF::cs_ranking_rewardinfo_req>()[0]->season(), 1);
  EXPECT_EQ(window->_bottomMessages[0]->text(), "dimension note");

  ASSERT_TRUE(window->_subTabs);
  EXPECT_TRUE(window->_subTabs->IsToggleOn(UIOrdealRankingRewardPanel::Dimension));
  // Drops the sounds played while opening, so that the comparison below sees the tab change alone,
  // exactly one sound.
  platform.played.clear();
  // Here the page is changed through the tab group and further down by calling the window. Both
  // ways must keep the tabs and the page shown in step.
  window->_subTabs->SetToggleOn(UIOrdealRankingRewardPanel::Guild, false);
  EXPECT_TRUE(window->_guildPanel->IsShow());
  EXPECT_FALSE(window->_dimensionPanel->IsShow());
  EXPECT_EQ(platform.played, std::vector<std::string>{"event:/es2d/ui/select_tab"}) << "the tab group's change sound";
  window->OnChangeCategoryMainTab(UIOrdealRankingRewardPanel::Season);
  EXPECT_TRUE(window->_mainTabs->IsToggleOn(UIOrdealRankingRewardPanel::Season)) << "a change by call marks its tab";
  EXPECT_TRUE(window->_seasonPanel->IsShow());
  EXPECT_FALSE(window->IsSubTabShown());
  // The guild page was chosen before the season tab, and the season tab has no sub tabs. Coming
  // back must therefore find Guild still chosen, not the Dimension the window opened on.
  window->OnChangeCategoryMainTab(UIOrdealRankingRewardPanel::ClearTime);
  EXPECT_TRUE(window->_guildPanel->IsShow());
  EXPECT_EQ(window->CurSubTab(), UIOrdealRankingRewardPanel::Guild);

  // Opening again starts on the dimension page.
  window->Show();
  EXPECT_TRUE(window->_dimensionPanel->IsShow());
  EXPECT_TRUE(window->_subTabs->IsToggleOn(UIOrdealRankingRewardPanel::Dimension));
  EXPECT_FALSE(window->_guildPanel->IsShow());
  // Hide also gives up the default window, so GetDefault is null afterwards and CreateOrGetDefault
  // would have to make a new one.
  window->Hide();
  EXPECT_EQ(UIOrdealRankingRewardPanel::GetDefault(), nullptr);
}

TEST_F(RankingRewardsTest, TheOrdealRewardsCloseButtonClosesThePanelWithThePopupCloseSound) {
  Open();
  UIOrdealRankingRewardPanel* window = OpenOrdealRewards();
  ASSERT_NE(window, nullptr);
  platform.played.clear();
  // Pressed through the button's own event, so the test fails also when the button is not
  // connected to the closing. The sound list was emptied before, so it holds the closing sound
  // alone.
  window->_closeButton->onClick.Invoke();
  EXPECT_EQ(UIOrdealRankingRewardPanel::GetDefault(), nullptr);
  EXPECT_EQ(platform.played, std::vector<std::string>{"event:/es2d/ui/UI_window_close"});
}

TEST_F(RankingRewardsTest, AFloorsRowNamesTheDimensionOfItsClearOrShowsNone) {
  Open();
  UIOrdealRankingRewardPanel* window = OpenOrdealRewards();
  AnswerClearRanking(1);
  AnswerFloors({12, 13});
  frames.Step();  // the page's list starts after its first frame
  OrdealRankingDimensionRewardPanel* page = window->_dimensionPanel.Get();
  // The second row is checked for null first, because the lines below read both rows directly.
  ASSERT_NE(page->Row(1), nullptr);
  EXPECT_EQ(page->Row(0)->FloorText(), "12");
  EXPECT_TRUE(page->Row(0)->ShowsClear());
  EXPECT_EQ(page->Row(0)->DimensionText(), "First Dimension");
  // No clear entry has floor 13, so its row shows the object for no dimension in place of a name.
  EXPECT_FALSE(page->Row(1)->ShowsClear());
  EXPECT_TRUE(page->Row(1)->_noneDimensionObject->activeSelf());

  // The guild page answers from the stored tables, with the floors'
  // contribution points.
  window->OnChangeCategorySubTab(UIOrdealRankingRewardPanel::Guild);
  frames.Step();
  // Still the one request from opening the window: its answer held the guild list as well as the
  // dimension list.
  EXPECT_EQ(RewardRequests(), 1u);
  // The guild page's Row does not return the guild item type, so the cast is needed to reach the
  // contribution text. Row 1 is floor 13, and 13 * 10 gives 130.
  auto* guildRow = dynamic_cast<OrdealRankingGuildRewardItem*>(window->_guildPanel->Row(1));
  ASSERT_NE(guildRow, nullptr);
  EXPECT_EQ(guildRow->ContributionText(), "130");
}

TEST_F(RankingRewardsTest, EveryFloorOfALongTableIsReachedByScrollingTheFloorList) {
  Open();
  UIOrdealRankingRewardPanel* window = OpenOrdealRewards();
  AnswerClearRanking(1);
  constexpr int kFloors = 30;
  std::vector<int> floors;
  for (int floor = 1; floor <= kFloors; ++floor) floors.push_back(floor);
  AnswerFloors(floors);
  frames.Step();
  OrdealRankingDimensionRewardPanel* page = window->_dimensionPanel.Get();
  engine::RecyclingListView* view = page->List()->ListView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->itemCount(), kFloors);
  EXPECT_LT(view->shownItemCount(), kFloors) << "only the rows in view are made";
  EXPECT_EQ(page->Row(kFloors - 1), nullptr);
  // Index 29 is floor 30. Before the move that row does not exist, as the check above shows, and
  // the frame after it lets the list fill its new position.
  view->MovePanelToItemIndex(kFloors - 1);
  frames.Step();
  ASSERT_NE(page->Row(kFloors - 1), nullptr);
  EXPECT_EQ(page->Row(kFloors - 1)->FloorText(), std::to_string(kFloors));
}

TEST_F(RankingRewardsTest, AFloorShowsItsShownBuffsOfEveryGroupThenItsItems) {
  Open();
  UIOrdealRankingRewardPanel* window = OpenOrdealRewards();
  AnswerClearRanking(1);
  KVNF::RewardByRank reward = Floor(12);
  // Two groups, {501, 502} and {504, 505}. Put in a row without the hidden 502 they give 501, 504,
  // 505, and the three items follow, so seven entries make six icons.
  KVNF::BuffList& first = *reward.add_skills();
  first.add_bufflist(kShownBuff);
  first.add_bufflist(kHiddenBuff);
  KVNF::BuffList& second = *reward.add_skills();
  second.add_bufflist(504);
  second.add_bufflist(505);
  for (int key : {7001, 7002, 7003}) reward.add_itemlist()->mutable_item()->set_key(key);
  // The answer is written out here because AnswerFloors makes its own plain floors and takes no
  // buffs or items.
  KVNF::sc_ranking_rewardinfo_res res;
  res.set_contentype(4);
  res.set_season(1);
  *res.mutable_rewardinfo()->add_rankreward() = reward;
  manager.On_sc_ranking_rewardinfo_res(AGENTTYPE::FIELD, 0, res);
  frames.Step();
  ASSERT_NE(window->_dimensionPanel->Row(0), nullptr);
  auto& icons = window->_dimensionPanel->Row(0)->IconStrip().Icons();
  std::vector<int> keys;
  for (auto& icon : icons) keys.push_back(icon->Key());
  EXPECT_EQ(keys, (std::vector<int>{kShownBuff, 504, 505, 7001, 7002, 7003}));
  // Index 1 is buff 504, the first of the second group. Its name is the same as that of 501, so
  // the key is what shows that the right tooltip opened.
  icons[1]->OnClick();
  EXPECT_TRUE(window->_buffTooltip->IsShow());
  EXPECT_EQ(window->_buffTooltip->BuffKey(), 504);
  window->Hide();
  // Hiding the window may take the tooltip object with it, so the reference is tested first: both
  // a gone tooltip and a hidden one pass.
  EXPECT_FALSE(window->_buffTooltip.Get() && window->_buffTooltip->IsShow());
}

TEST_F(RankingRewardsTest, TheSeasonStripShowsTheAlliancesVictoryRewardsAndASeasonRowColoursItsPlace) {
  Open();
  UIOrdealRankingRewardPanel* window = OpenOrdealRewards();
  window->OnChangeCategoryMainTab(UIOrdealRankingRewardPanel::Season);
  // The last request is taken, not the first, because opening the window has already sent one for
  // content type 4. The season tab asks for type 5.
  const auto* asked = connector.SentOf<KVNF::cs_ranking_rewardinfo_req>().back();
  EXPECT_EQ(asked->contentype(), 5);
  KVNF::RewardByRank reward = Reward(1);
  reward.add_skills()->add_bufflist(kShownBuff);
  KVNF::InvenItem& item = *reward.add_itemlist();
  item.mutable_item()->set_key(7002);
  item.mutable_item()->set_count(4);
  // The strip reads the list of the victorious alliance, so the reward goes there and the usual
  // rewardinfo list stays empty.
  KVNF::sc_ranking_rewardinfo_res res;
  res.set_contentype(5);
  res.set_season(1);
  *res.mutable_rewardinfo_victory_alliance()->add_rankreward() = reward;
  manager.On_sc_ranking_rewardinfo_res(AGENTTYPE::FIELD, 0, res);
  OrdealRankingSeasonRewardPanel* season = window->_seasonPanel.Get();
  // The reward becomes one entry for each icon, the buff first and then the item. An index beyond
  // the last entry, here 2, gives a null icon.
  ASSERT_EQ(season->Entries().size(), 2u);
  EXPECT_EQ(season->Entries()[0].buffKey, kShownBuff);
  ASSERT_TRUE(season->Entries()[1].invenItem);
  ASSERT_NE(season->Icon(0), nullptr);
  ASSERT_NE(season->Icon(1), nullptr);
  EXPECT_EQ(season->Icon(2), nullptr);
  EXPECT_TRUE(season->Icon(0)->IsBuff());
  EXPECT_EQ(season->Icon(1)->AmountText(), "x4");

  // Built directly and not through the season list, so it can be given any place. Neither reward
  // set on it has a buff or an item, so there is no icon that would need the null callbacks.
  OrdealRankingSeasonRewardItem* row = OrdealRankingSeasonRewardItem::Build(window->transform(), "_seasonRow");
  row->Set(Reward(4), nullptr, nullptr);
  EXPECT_EQ(row->ShownPanel(), 3);
  // The colour order is the reverse of UIRankingRewardItem's: here place 4 takes index 0, and
  // place 2 below takes index 1.
  EXPECT_EQ(row->RankTextColor(), row->ColorRank[0]);
  // The same row is set a second time, as a pooled row would be, so panel, colour and text must
  // all change from those of place 4.
  row->Set(Reward(2), nullptr, nullptr);
  EXPECT_EQ(row->ShownPanel(), 1);
  EXPECT_EQ(row->RankTextColor(), row->ColorRank[1]);
  EXPECT_EQ(row->RankText(), "#2");
}

TEST_F(RankingRewardsTest, AClearRankingWithNothingStoredSaysWhyInTheLastAndInAPastSeason) {
  engine::SceneObject* selfObject = engine::SceneObject::Create("Self");
  auto* self = selfObject->AddComponent<MirelControlActor>();
  self->PlayerData().GuildID = 9;
  MirelControlActor::SetControlActor(self);
  UIRankingPanel* panel = Open();
  UIRankingList* body = panel->Body();
  struct Case {
    int season, lastSeason;
    const char* text;
  };
  // Season 3 with last season 3 is the latest one, season 2 with last season 3 a past one. Both
  // answers are empty, and the comparison of the two numbers decides the text.
  for (const Case& c : {Case{3, 3, "UI_dontAlliance"}, Case{2, 3, "unionRanking_ui_42"}}) {
    // Going to tab 0 first makes the click on tab 2 a real change in the second round too, when
    // the clear ranking is already the chosen one.
    body->OnClickTabItem(0, true);
    body->OnClickTabItem(2, true);
    KVNF::sc_rank_list_res res;
    res.set_rankkey(3001);
    res.set_season(c.season);
    res.set_last_season(c.lastSeason);
    res.set_status(2);
    manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, res);
    EXPECT_EQ(body->ShownPanel(), UIRankingList::RankPanelType::Clear) << c.text;
    EXPECT_TRUE(body->IsStatusPageShown()) << c.text;
    // Neither key has an entry in strings.texts. Both sides go through the same lookup, so the
    // check holds whatever text the lookup gives for such a key.
    EXPECT_EQ(body->StatusText(), StringsFace::Text(c.text));
    EXPECT_FALSE(body->_clearViewport->activeSelf()) << "the page covers the clear list";
  }
  // The control actor is static and would outlast the test, so it is set back to null before its
  // object is destroyed.
  MirelControlActor::SetControlActor(nullptr);
  engine::SceneObject::Destroy(selfObject);
}

TEST_F(RankingRewardsTest, ShowingTheBodyAgainResetsTheOwnClearRow) {
  engine::SceneObject* selfObject = engine::SceneObject::Create("Self");
  auto* self = selfObject->AddComponent<MirelControlActor>();
  self->PlayerData().GuildID = 9;
  MirelControlActor::SetControlActor(self);
  UIRankingPanel* panel = Open();
  UIRankingList* body = panel->Body();
  body->OnClickTabItem(2, true);
  KVNF::sc_rank_list_res res;
  res.set_rankkey(3001);
  res.set_season(1);
  res.set_last_season(1);
  res.set_status(2);
  // The entry is put in the range result for the list and copied to the single result, which fills
  // the player's own row.
  KVNF::RankingInfo& entry = *res.mutable_range_result()->add_range_info();
  entry.set_rank(0);
  entry.set_name("Oak");
  entry.set_score(59);
  entry.mutable_guild_info()->set_dimension(1);
  *res.mutable_single_result()->mutable_single_info() = entry;
  manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, res);
  // Makes sure the own row was filled at all; without this, the empty text below would prove
  // nothing.
  ASSERT_NE(body->MyClearRow()->Text(), "- | - | - | -");
  // No answer follows this call, so the own row must be reset by Show itself and not by the next
  // page that arrives.
  body->Show(panel->GetSelectedCategoryData(), 0);
  EXPECT_EQ(body->MyClearRow()->Text(), "- | - | - | -");
  MirelControlActor::SetControlActor(nullptr);
  engine::SceneObject::Destroy(selfObject);
}

TEST_F(RankingRewardsTest, EachPanelShowsItsOwnHeadingsAndTheRewardHeadingFollowsTheContent) {
  engine::SceneObject* selfObject = engine::SceneObject::Create("Self");
  auto* self = selfObject->AddComponent<MirelControlActor>();
  self->PlayerData().GuildID = 9;
  MirelControlActor::SetControlActor(self);
  UIRankingPanel* panel = Open();
  UIRankingList* body = panel->Body();
  // A label that is missing gives an empty text, so the comparison fails with a message and the
  // test does not crash on a null reference.
  auto text = [](const engine::Ref<engine::RichTextLabel>& label) { return label ? label->text() : std::string(); };
  // Asks for activeInHierarchy and not for the label's own flag, because a heading disappears when
  // the panel above it is turned off.
  auto shown = [](const engine::Ref<engine::RichTextLabel>& label) {
    return label && label->sceneObject()->activeInHierarchy();
  };
  EXPECT_EQ(text(body->_rankCaption), StringsFace::Text("unionRanking_ui_06"));
  EXPECT_EQ(text(body->_rankDimensionCaption), StringsFace::Text("unionRanking_ui_03"));
  EXPECT_EQ(text(body->_rankChangeCaption), StringsFace::Text("unionRanking_ui_08"));
  // The reward heading depends on the content type: unionRanking_ui_25, which is "Rewards" in this
  // fixture, for key 100, and unionRanking_ui_35 for the clear ranking at the end of the test.
  EXPECT_EQ(text(body->_rewardCaption), "Rewards");
  EXPECT_TRUE(shown(body->_rankChangeCaption));
  EXPECT_FALSE(body->_clearHeadings->activeSelf());

  body->OnClickTabItem(2, true);
  KVNF::sc_rank_list_res res;
  res.set_rankkey(3001);
  res.set_season(1);
  res.set_last_season(1);
  res.set_status(2);
  // One entry with nothing but a rank is enough to keep this ranking from being empty.
  res.mutable_range_result()->add_range_info()->set_rank(0);
  manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_TRUE(body->_clearHeadings->activeSelf());
  EXPECT_FALSE(shown(body->_rankChangeCaption)) << "the normal panel's headings go with it";
  const std::pair<engine::Ref<engine::RichTextLabel>, const char*> clearHeadings[] = {
      {body->_clearRankCaption, "unionRanking_ui_06"}, {body->_floorCaption, "commonUI_floor"},
      {body->_dimensionCaption, "unionRanking_ui_30"}, {body->_guildCaption, "unionRanking_ui_04"},
      {body->_clearTimeCaption, "commonUI_cleartime"}};
  // The key is printed with a failure, so the message tells which of the headings is wrong.
  for (const auto& [label, key] : clearHeadings) EXPECT_EQ(text(label), StringsFace::Text(key)) << key;
  EXPECT_EQ(text(body->_rewardCaption), StringsFace::Text("unionRanking_ui_35")) << "a clear-time content";
  MirelControlActor::SetControlActor(nullptr);
  engine::SceneObject::Destroy(selfObject);
}

// The dimension of a clear entry takes the font material of its place's
// grade, and only from a whole pair.
TEST_F(RankingRewardsTest, AClearEntrysDimensionTakesTheMaterialOfItsPlacesGrade) {
  UIClearRankingItem* row = UIClearRankingItem::Build(canvas->sceneObject()->transform(), "clear", 0, 0);
  ASSERT_NE(row, nullptr);
  // These two hold the materials until the end of the test; the row is given references made from
  // their raw pointers.
  const auto top = engine::UiMaterial::Create("top"), rest = engine::UiMaterial::Create("rest");
  KVNF::RankingInfo entry;
  entry.set_name("Oak");
  entry.mutable_guild_info()->set_dimension(1);
  row->DimensionRankRichTextMaterial = {engine::Ref<engine::UiMaterial>(top.get())};
  entry.set_rank(0);
  row->SetClearRank(&entry);
  EXPECT_EQ(row->_dimensionLabel->material(), nullptr) << "half a pair is not used";
  row->DimensionRankRichTextMaterial.emplace_back(rest.get());
  struct Case {
    int rank;
    const engine::UiMaterial* material;
  };
  // Ranks are 0-based, so 0 and 2 are the first and third place and take the first material, while
  // 3 and 40 take the second. The change lies between ranks 2 and 3, as in
  // RankingGradePanels::ShowForRank.
  for (const Case& c : {Case{0, top.get()}, Case{2, top.get()}, Case{3, rest.get()}, Case{40, rest.get()}}) {
    entry.set_rank(c.rank);
    row->SetClearRank(&entry);
    EXPECT_EQ(row->_dimensionLabel->material(), c.material) << c.rank;
  }
}

TEST_F(RankingRewardsTest, TheClearRankingListsItsGuildsWithTheirPlacesDimensionsAndClearTimes) {
  engine::SceneObject* selfObject = engine::SceneObject::Create("Self");
  auto* self = selfObject->AddComponent<MirelControlActor>();
  self->PlayerData().GuildID = 9;
  MirelControlActor::SetControlActor(self);
  UIRankingPanel* panel = Open();
  UIRankingList* body = panel->Body();
  body->OnClickTabItem(2, true);
  KVNF::sc_rank_list_res res;
  res.set_rankkey(3001);
  res.set_season(1);
  res.set_last_season(1);
  res.set_status(2);
  // Pairs of 0-based rank and clear time in seconds: ranks 2 and 3 read "#3" and "#4". 90061 is 25
  // * 3600 + 60 + 1 and reads 25:01:01, so the hours run on past 24 and do not start again as days
  // would.
  const std::vector<std::pair<int, long long>> clears = {{2, 59}, {3, 90061}};
  for (const auto& [rank, seconds] : clears) {
    KVNF::RankingInfo& info = *res.mutable_range_result()->add_range_info();
    info.set_rank(rank);
    // The name holds tags on purpose: the row's text must give them back exactly as they came.
    info.set_name("<b>Oak</b>");
    info.set_score(seconds);
    info.mutable_guild_info()->set_dimension(1);
  }
  res.mutable_range_result()->add_range_info()->set_rank(4);
  // The player's own entry with a place below 0 is refused.
  KVNF::RankingInfo& mine = *res.mutable_single_result()->mutable_single_info();
  // A copy of an entry that the list does show, with the rank alone changed afterwards, so nothing
  // but the place of -3 can be the reason for the empty own row.
  mine = res.range_result().range_info(0);
  mine.set_rank(-3);
  manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, res);
  EXPECT_EQ(body->ShownPanel(), UIRankingList::RankPanelType::Clear);
  EXPECT_TRUE(body->_clearViewport->activeSelf());
  EXPECT_FALSE(body->_listViewport->activeSelf());

  UIClearRankingItem* third = body->ClearRow(0);
  EXPECT_EQ(third->Text(), "#3 | First Dimension | <b>Oak</b> | 00:00:59");
  // Rank 2 gives grade panel 2 and rank 3 gives panel 3, the one for every other place. The number
  // colours have just two steps, index 0 for this row and index 1 for the next.
  EXPECT_EQ(third->ShownGrade(), 2);
  EXPECT_EQ(third->RankColor(), third->NumTextRankColors[0]);
  EXPECT_EQ(third->DimensionColor(), third->DimensionTextRankColors[0]);
  UIClearRankingItem* fourth = body->ClearRow(1);
  EXPECT_EQ(fourth->Text(), "#4 | First Dimension | <b>Oak</b> | 25:01:01");
  EXPECT_EQ(fourth->ShownGrade(), 3);
  EXPECT_EQ(fourth->RankColor(), fourth->NumTextRankColors[1]);
  // An entry without its guild part shows nothing of it.
  EXPECT_EQ(body->ClearRow(2)->Text(), "- | - | - | -");
  EXPECT_EQ(body->ClearRow(2)->ShownGrade(), 3);
  EXPECT_EQ(body->MyClearRow()->Text(), "- | - | - | -");
  // The own row stays in place with dashes when its entry is refused; it is not hidden.
  EXPECT_TRUE(body->MyClearRow()->sceneObject()->activeSelf());

  // Back on another ranking, the usual rows show.
  body->OnClickTabItem(0, true);
  // This answer has no entries at all, so the change back to the usual list follows from the
  // ranking chosen and not from rows that arrived.
  KVNF::sc_rank_list_res other;
  other.set_rankkey(100);
  other.set_season(1);
  other.set_last_season(1);
  other.set_status(2);
  manager.On_sc_rank_list_res(AGENTTYPE::FIELD, 0, other);
  EXPECT_FALSE(body->_clearViewport->activeSelf());
  EXPECT_TRUE(body->_listViewport->activeSelf());
  MirelControlActor::SetControlActor(nullptr);
  engine::SceneObject::Destroy(selfObject);
}

}  // namespace
