// The alliance battle's window (the war maps in their list, only the first
// open; the rewards of each outcome as item icons; the tooltips' anchor)
// and its result (the rewards' cells, every player's figures by points).
#include "features/pvp/alliance/UIAllianceBattlePanel.h"
#include "ui/widgets/topbar/UITopBar.h"
#include "features/pvp/alliance/UIAllianceBattleResult.h"
#include "features/pvp/alliance/UIAllianceBattleResultUserItem.h"

#include <gtest/gtest.h>

#include "actor/testing/ActorTestFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/pvp/alliance/MirelAllianceBattle.h"
#include "features/pvp/alliance/MirelAllianceBattleMatchingControl.h"
#include "features/pvp/alliance/MirelAllianceWorldmap.h"
#include "features/pvp/alliance/UIAllianceBattleMapItem.h"
#include "features/pvp/alliance/UIAllianceGuildListItem.h"
#include "features/pvp/alliance/UIHUDAllianceBattleWorldmap.h"
#include "net/connector/records/guild.pb.h"
#include "services/testing/RecordingAssets.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/widgets/controls/UIScrollViewInvenItem.h"

namespace {

// Shared ground for the view tests: recorders stand in for the services that the views call, and a
// spawned player is there as self. Open builds one view from its template, and TearDown removes it
// along with the alliance singletons, so that no state reaches the next test.
class AllianceBattleViewsTest : public actortest::ActorTest {
 protected:
  void AddTables(tablebuilder::FixtureTables& t) override {
    // Only 7001 and 7002 get a row here. The panel test also sends 7003 and 7004 and still expects
    // them to be counted.
    t.Add("GameItemData", R"([{"Key": 7001, "sort": "etc"}, {"Key": 7002, "sort": "etc"}])");
  }
  void SetUp() override {
    ActorTest::SetUp();
    SpawnSelf();
    // The titles the tests expect come from these texts, so a check on "Win" or "Valley" also
    // proves which string key the view used.
    strings.texts = {{"alli_war_gamelist1", "Valley"}, {"alli_war_gamelist2", "Ridge"},
                     {"alli_war_gamelist3", "Keep"},   {"alli_war_result_desc13", "Win"},
                     {"alli_war_result_desc14", "Draw"}, {"alli_war_result_desc15", "Defeat"}};
  }
  void TearDown() override {
    // The view is destroyed and a frame is run before the singletons are released, so the view
    // goes while the objects it may still use exist. A test that opened no view leaves root null.
    if (root) engine::SceneObject::Destroy(root);
    Frame();
    MirelAllianceBattleMatchingControl::ReleaseDefault();
    MirelAllianceWorldmap::ReleaseDefault();
    MirelAllianceBattle::ReleaseDefault();
    ActorTest::TearDown();
  }
  // A view made from its template and shown for a few frames.
  template <class T>
  T* Open(const char* name) {
    // The object is made with a RectTransform, filled by the template and then activated. Three
    // frames give the view time to start before a test looks at it.
    root = engine::SceneObject::CreateWith<engine::RectTransform>(name);
    T::BuildTemplate(*root);
    root->SetActive(true);
    Frame(3);
    return root->GetComponent<T>();
  }
  // Sets nothing but the key, which is enough to tell the rewards apart.
  static KVNF::InvenItem Item(int key) {
    KVNF::InvenItem item;
    item.mutable_item()->set_key(key);
    return item;
  }

  // Each recorder is declared before the ScopedFace that points to it. Members are destroyed in
  // reverse order, so the face goes before its recorder does; keep the pairs in this order.
  RecordingUIFramework framework;
  ScopedFace<UIFrameworkFace> frameworkFace{&framework};
  RecordingConnector connector;
  ScopedFace<ConnectorFace> connectorFace{&connector};
  RecordingStrings strings;
  ScopedFace<StringsFace> stringsFace{&strings};
  RecordingTooltips tooltips;
  ScopedFace<TooltipsFace> tooltipsFace{&tooltips};
  RecordingItems items;
  ScopedFace<ItemsFace> itemsFace{&items};
  RecordingAssets assets;
  ScopedFace<AssetsFace> assetsFace{&assets};
  engine::SceneObject* root = nullptr;
};

// Opens the battle's window before each test, so whatever the window sends on opening has already
// been recorded when the test body begins.
class AllianceBattlePanelTest : public AllianceBattleViewsTest {
 protected:
  void SetUp() override {
    AllianceBattleViewsTest::SetUp();
    panel = Open<UIAllianceBattlePanel>("UIAllianceBattlePanel");
  }
  UIAllianceBattlePanel* panel = nullptr;
};

// The top bar handed over serves the window: its id as the parent, the
// war's title.
TEST_F(AllianceBattlePanelTest, TheTopBarHandedOverServesTheWindowUnderItsTitle) {
  ASSERT_NE(panel, nullptr);
  // The bar is made outside root, so TearDown does not reach it and the test destroys it itself.
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>("UITopBar");
  UI::Common::TopBar::UITopBar::BuildTemplate(*object);
  auto* bar = object->GetComponent<UI::Common::TopBar::UITopBar>();
  ASSERT_NE(bar, nullptr);
  // Hands the bar over directly, as no framework does it here; the parent id and the title are
  // expected to be set by this one call.
  panel->OnAttached(bar);
  EXPECT_EQ(panel->TopBar(), bar);
  EXPECT_EQ(bar->ParentIds(), std::vector<std::string>{panel->Id()});
  ASSERT_TRUE(bar->_richTextLabelTitle);
  EXPECT_EQ(bar->_richTextLabelTitle->text(), "W!alliance_war");
  engine::Object::DestroyImmediate(object);
}

TEST_F(AllianceBattlePanelTest, OnlyTheFirstWarMapIsOpenAndALockedOneSaysSo) {
  ASSERT_NE(panel, nullptr);
  const char* titles[] = {"Valley", "Ridge", "Keep"};
  for (int i = 0; i < UIAllianceBattlePanel::kMapCount; ++i) {
    SCOPED_TRACE(i);
    UIAllianceBattleMapItem* map = panel->MapItem(i);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->_titleText->text(), titles[i]);
    // The lock and the map's own button are opposites: map 0 shows no lock and can be clicked,
    // while maps 1 and 2 show a lock and cannot.
    EXPECT_EQ(map->_lockButton->sceneObject()->activeSelf(), i != 0);
    EXPECT_EQ(map->_clickBtn->interactable(), i == 0);
  }
  // Pressing the lock must answer with a message, so that a locked map does not look dead to the
  // player.
  panel->MapItem(1)->_lockButton->onClick.Invoke();
  EXPECT_TRUE(fieldHud.Has("OpenTopMessageByKey(party_board_msg_05)"));
}

TEST_F(AllianceBattlePanelTest, EachOutcomesRewardsShowAsItemIconsUnderItsTitle) {
  // The request was sent when SetUp opened the window. Exactly one is expected, so a window that
  // asks twice fails too.
  ASSERT_EQ(connector.SentOf<KVNF::cs_alliance_battle_info_req>().size(), 1u) << "the rewards are asked for";
  KVNF::sc_alliance_battle_info_res reply;
  *reply.add_reward_list() = Item(7001);
  *reply.add_reward_list() = Item(7002);
  *reply.add_reward_list_draw() = Item(7003);
  *reply.add_reward_list_defeat() = Item(7004);
  // The reply goes straight to the controller, with no network between, and the panel is then
  // expected to pick it up within two frames.
  MirelAllianceBattle::Instance().On_sc_alliance_battle_info_res(AGENTTYPE::FIELD, 0, reply);
  Frame(2);
  const std::pair<UIScrollViewInvenItem*, const char*> strips[] = {{panel->winScrollViewInvenItem.Get(), "Win"},
                                                                   {panel->drawScrollViewInvenItem.Get(), "Draw"},
                                                                   {panel->loseScrollViewInvenItem.Get(), "Defeat"}};
  // The counts stand in the order of the strips: two rewards for a win, one for a draw and one for
  // a defeat.
  const std::size_t counts[] = {2, 1, 1};
  for (std::size_t i = 0; i < std::size(strips); ++i) {
    SCOPED_TRACE(strips[i].second);
    ASSERT_NE(strips[i].first, nullptr);
    EXPECT_EQ(strips[i].first->_titleText->text(), strips[i].second);
    // The list is optional and has no value until rewards are set, so this is asserted before its
    // size is read.
    ASSERT_TRUE(strips[i].first->_rewardInvenItemList.has_value());
    EXPECT_EQ(strips[i].first->_rewardInvenItemList->size(), counts[i]);
  }
  // The second reward of the win list must still be second, which shows that the order of the
  // reply is kept.
  EXPECT_EQ(panel->winScrollViewInvenItem->_rewardInvenItemList->at(1).item().key(), 7002);
}

TEST_F(AllianceBattlePanelTest, TheTooltipsOpenAtTheAnchorWhileTheWindowShows) {
  // The position was set by opening the window; the test itself does not set it.
  ASSERT_TRUE(tooltips.position.has_value());
  EXPECT_FLOAT_EQ(tooltips.position->x, panel->_tooltipPos->position().x);
  // Hiding the window must take the anchor back and hide the tooltips once, or they would stay on
  // screen with nothing behind them.
  root->SetActive(false);
  EXPECT_FALSE(tooltips.position.has_value());
  EXPECT_EQ(tooltips.Count("HideAllTooltip"), 1);
}

TEST_F(AllianceBattleViewsTest, TheResultShowsItsRewardsInCellsAndEveryPlayerByPoints) {
  // Added before Open, because the column title is checked right after it, with no data set in
  // between.
  strings.texts["alli_war_result_desc2"] = "Name";
  UIAllianceBattleResult* result = Open<UIAllianceBattleResult>("UIAllianceBattleResult");
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->descTitleTexts[0]->text(), "Name");
  EXPECT_EQ(result->winTitleText->text(), "Win");
  KVNF::PCControlAllianceBattle record;
  // Result 3 is the one for which the draw object is expected to show.
  record.mutable_result()->set_result(3);
  *record.mutable_result()->add_reward_list() = Item(7001);
  *record.mutable_result()->add_reward_list() = Item(7002);
  // The points are out of order on purpose: 5, 40 and 12 for P0, P1 and P2 must come out as P1,
  // P2, P0.
  const int points[] = {5, 40, 12};
  for (int i = 0; i < 3; ++i) {
    auto& player = *record.mutable_result()->add_player_list();
    player.set_name("P" + std::to_string(i));
    player.set_total_point(points[i]);
    // The kill count equals the player's index, so the "1" found in the first row shows that P1's
    // figures moved together with the name.
    player.set_kill_count(i);
  }
  result->SetData(record, MirelAllianceBattle::Instance().PCControlAliCtrl());
  result->ShowPointPanel();
  Frame(2);
  EXPECT_TRUE(result->draw->activeSelf());
  EXPECT_TRUE(result->uiInvenItems[0]->activeSelf());
  EXPECT_TRUE(result->uiInvenItems[1]->activeSelf());
  EXPECT_FALSE(result->uiInvenItems[2]->activeSelf()) << "a cell past the rewards keeps its state";
  const char* order[] = {"P1", "P2", "P0"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    UIAllianceBattleResultUserItem* row = result->UserRow(i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->nickNameText->text(), order[i]);
  }
  EXPECT_EQ(result->UserRow(0)->totalPointText->text(), "40");
  EXPECT_EQ(result->UserRow(0)->killCountText->text(), "1");
}

TEST(AllianceGuildListItem, ShowsThePlaceAndTheNameAsTyped) {
  // Needs no fixture: the item is built under a bare object, which the test destroys at its end.
  engine::SceneObject* root = engine::SceneObject::CreateWith<engine::RectTransform>("Guilds");
  auto* item = UIAllianceGuildListItem::Build(root->transform())->GetComponent<UIAllianceGuildListItem>();
  // The index counts from 0 and the place shown from 1, so index 2 gives "3.".
  item->SetGuildName(2, "<b>Wolves</b>");
  EXPECT_EQ(item->guildNameText->text(), "3. <b>Wolves</b>");
  // With rich text off, the tags in a guild's name show as plain characters and do not format the
  // line.
  EXPECT_FALSE(item->guildNameText->supportRichText());
  engine::SceneObject::Destroy(root);
}

TEST_F(AllianceBattleViewsTest, TheMapPlacesTheSidesIconsAndShowsAsManyAsAsked) {
  auto* map = Open<UIHUDAllianceBattleWorldmap>("UIHUDAllianceBattleWorldmap");
  ASSERT_NE(map, nullptr);
  // The ratio scales map positions to the view: 40 and -20 at 0.5 give 20 and -10.
  map->_fixRatio = 0.5f;
  map->SetMyTeamIconPos(1, 40, -20);
  map->SetMyTeamIconPos(UIHUDAllianceBattleWorldmap::kMyTeamIconCount, 1, 1);  // past the icons: refused
  const engine::Vector3 at = map->_myTeamIcons[1]->transform()->localPosition();
  EXPECT_FLOAT_EQ(at.x, 20);
  EXPECT_FLOAT_EQ(at.y, -10);
  // Icons are shown from the front: asking for 2 leaves the first two of the four on and the rest
  // off.
  map->SetActiveMyTeamIcon(2);
  std::vector<bool> shown;
  for (const auto& icon : map->_myTeamIcons) shown.push_back(icon->activeSelf());
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}));
}

TEST_F(AllianceBattleViewsTest, AnOccupationIconWithoutItsEffectIsStillColoured) {
  auto* map = Open<UIHUDAllianceBattleWorldmap>("UIHUDAllianceBattleWorldmap");
  ASSERT_NE(map, nullptr);
  // The test colours icon 1, so the layout must have at least two icons.
  ASSERT_GE(map->OcupancyIconCount(), 2);
  // A layout with fewer effects than icons.
  map->_ocupancyIconFXs.resize(1);
  // Asks for the spare storage back as well, so a read of the missing second effect would not
  // quietly find the old entry.
  map->_ocupancyIconFXs.shrink_to_fit();
  // The first argument is the icon's index and the rest are red, green, blue and alpha: icon 1
  // becomes opaque blue, though only icon 0 still has an effect.
  map->SetOcupancyIconColor(1, 0, 0, 1, 1);
  const engine::Color c = map->_ocupancyIcons[1]->color();
  EXPECT_EQ((std::vector<float>{c.r, c.g, c.b, c.a}), (std::vector<float>{0, 0, 1, 1}));
}

}  // namespace
