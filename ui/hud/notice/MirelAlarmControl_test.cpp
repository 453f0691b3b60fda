/*
 * Checks which control a notice kind leads to, when that control may be listed and what it calls
 * when run. Controls are reached through MirelAlarmControl, and the recording doubles show the
 * calls they make. Screens are faked as default instances in the view manager, so a test can move
 * one between absent, hidden and up, the states that the listing rules tell apart. A derived
 * fixture adds world map rows for choosing a tower, and a plain test builds a small map of its own
 * to check clashing kinds.
 */
#include "ui/hud/notice/MirelAlarmControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/GameWorldmapInfoData.h"
#include "engine/core/SceneObject.h"
#include "net/connector/records/friend_postbox.pb.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingConnector.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingWorldMap.h"
#include "net/session/model/Shortcut.h"
#include "ui/framework/UITemplateBehaviourManager.h"
#include "ui/hud/menu/ContentOpen.h"
#include "ui/hud/menu/NoticeInfo.h"
#include "ui/hud/menu/NoticeMain.h"
#include "ui/hud/notice/CashShopMonthlyRewardAlaramControl.h"
#include "ui/hud/notice/MirelNoticeManager.h"
#include "ui/hud/notice/PvPAlaramControl.h"
#include "ui/hud/notice/WorldmapAlarmControl.h"
#include "ui/hud/notice/testing/NoticeTestBed.h"

namespace notice_test {
namespace {

class MirelAlarmControlTest : public NoticeTestBed {
 protected:
  void SetUp() override {
    NoticeTestBed::SetUp();
    // The content-open node type must be known before a control runs a shortcut to it, as the PvP
    // notice does.
    Core::Shortcut::Shortcut::RegisterNodeType<Shortcut::ContentsUI::ContentOpen>();
  }
  void TearDown() override {
    // The registered defaults are process-wide, so the ones a test leaves behind are forgotten
    // before the bed goes down; otherwise the next test would find a screen it never made.
    for (const std::string& type : panels_) KVUI::UITemplateBehaviourManager::ForgetDefault(type);
    NoticeTestBed::TearDown();
  }
  // A panel of `type` that is up or hidden (a registered default instance).
  void ShowPanel(const std::string& type, bool shown) {
    // The first call for a type registers it and records a plain object as its default; later
    // calls find that object and just switch it. Hiding therefore leaves an instance in place,
    // which differs from having none.
    engine::SceneObject* panel = KVUI::UITemplateBehaviourManager::GetDefault(type);
    if (!panel) {
      // No way to create a default is given, because the object is made and recorded by hand just
      // below.
      KVUI::UITemplateBehaviourManager::RegisterType(
          {.name = type, .templatePath = "none", .resetDefault = {}, .createOrGetDefault = {}});
      panel = engine::SceneObject::Create(type);
      KVUI::UITemplateBehaviourManager::RecordDefault(type, panel);
      panels_.push_back(type);
    }
    panel->SetActive(shown);
  }
  void ShowPvpPanel(bool shown) { ShowPanel("UIPvPPanel", shown); }
  // The panel of `type` gone again: no instance at all.
  void DropPanel(const std::string& type) {
    // The object is destroyed at once, not at the end of the frame, so the next check already sees
    // no instance. Its name also leaves panels_, which TearDown walks.
    if (engine::SceneObject* panel = KVUI::UITemplateBehaviourManager::GetDefault(type))
      engine::Object::DestroyImmediate(panel);
    KVUI::UITemplateBehaviourManager::ForgetDefault(type);
    std::erase(panels_, type);
  }

  RecordingWorldMap worldmap;
  ScopedFace<WorldMapFace> worldmapFace{&worldmap};
  RecordingPvp pvp;
  ScopedFace<PvpFace> pvpFace{&pvp};
  std::vector<std::string> panels_;
};

TEST_F(MirelAlarmControlTest, TheTowerNoticeOpensTheMapAtThePlayersTowerOnlyWhenTheMapMayOpen) {
  const std::unique_ptr<IIntegratedAlarmControl> control = MirelAlarmControl::CreateAndGet("ttower_notice");
  ASSERT_NE(control, nullptr);
  // While the map's show conditions fail, running the control must not open it.
  worldmap.showConditions = false;
  control->Excute();
  EXPECT_EQ(worldmap.Count("ShowWorldmap"), 0);

  struct Case {
    std::optional<MirelTowerFloor> at;
    const char* call;
  };
  // Without a tower floor the map opens at tower 101; a player in tower 104 gets 104. The last
  // argument stays 1 even with the player on floor 3, so the floor is not passed on.
  for (const Case& c : {Case{std::nullopt, "ShowWorldmapAt(2,101,1)"},
                        Case{MirelTowerFloor{.towerKey = 104, .floor = 3}, "ShowWorldmapAt(2,104,1)"}}) {
    SCOPED_TRACE(c.call);
    // Cleared for each case, so the call found below can't be left over from the one before.
    worldmap.calls.clear();
    worldmap.showConditions = true;
    actors.towerFloor = c.at;
    control->Excute();
    EXPECT_TRUE(worldmap.Has(c.call));
  }
}

TEST_F(MirelAlarmControlTest, ThePvpNoticeRunsThePvpContentOpenAndWaitsWhileThePanelIsUp) {
  const std::unique_ptr<IIntegratedAlarmControl> control = MirelAlarmControl::CreateAndGet("pvp_notice");
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->UIType(), "UIPvPPanel");
  // The entry is listed with no panel and with a hidden one; only a panel that is up takes it off
  // the list.
  EXPECT_TRUE(control->IsCanOpen());
  ShowPvpPanel(false);
  EXPECT_TRUE(control->IsCanOpen());
  ShowPvpPanel(true);
  EXPECT_FALSE(control->IsCanOpen());

  // The panel is still up here, so running the control does not depend on IsCanOpen; it is for the
  // caller to ask first.
  control->Excute();
  EXPECT_TRUE(pvp.Has("OpenPvPPanel(pvp_raid_ai)"));
}

TEST_F(MirelAlarmControlTest, TheHousingNoticeIsListedAnywhereButThePlayersOwnLand) {
  const std::unique_ptr<IIntegratedAlarmControl> control = MirelAlarmControl::CreateAndGet("housing_notice");
  ASSERT_NE(control, nullptr);
  struct Case {
    bool inPrivateLand;
    bool mine;
    bool listed;
  };
  // The last two cases differ only in whose land it is: another player's land keeps the entry
  // listed, the player's own removes it.
  for (const Case& c : {Case{false, false, true}, Case{true, false, true}, Case{true, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.inPrivateLand << c.mine);
    privateLand.privateLandEnter = c.inPrivateLand;
    privateLand.mineLand = c.mine;
    EXPECT_EQ(control->IsCanOpen(), c.listed);
  }
}


TEST_F(MirelAlarmControlTest, TheHousingNoticeAsksToMoveToThePlayersOwnLandOnlyWithAnActor) {
  const std::unique_ptr<IIntegratedAlarmControl> control = MirelAlarmControl::CreateAndGet("housing_notice");
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->UIType(), "");
  // The request is filled from the control actor, so the guid is given a value that the sent
  // record can be matched against.
  actors.Find(kPlayer)->guid = "guid-7";
  control->Excute();
  const auto sent = connector.SentOf<KVNF::cs_friend_action_req>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->action(), 8);
  EXPECT_EQ(sent[0]->guid(), "guid-7");
  EXPECT_EQ(sent[0]->nickname(), kNick);
  EXPECT_FALSE(sent[0]->bookmark());
  actors.controlActorId = -1;  // no actor: nothing is asked
  control->Excute();
  // The connector keeps earlier requests, so a count still at 1 means that the second run sent
  // nothing.
  EXPECT_EQ(connector.SentOf<KVNF::cs_friend_action_req>().size(), 1u);
}

// The inventory entries open the inventory through the items, the
// purchaseable one on its second tab.
TEST_F(MirelAlarmControlTest, TheInventoryNoticesOpenTheInventoryThroughTheItems) {
  struct Case {
    const char* key;
    const char* call;
  };
  for (const Case& c : {Case{"inven_notice", "OpenInventory()"}, Case{"inven_notice_purchaseable", "OpenInventoryOnTab(1)"}}) {
    SCOPED_TRACE(c.key);
    items.calls.clear();
    const std::unique_ptr<IIntegratedAlarmControl> control = MirelAlarmControl::CreateAndGet(c.key);
    ASSERT_NE(control, nullptr);
    control->Excute();
    // The whole call list is compared, so an extra call to the items would fail the test too.
    EXPECT_EQ(items.calls, std::vector<std::string>{c.call});
  }
}

// When each entry may be listed: while its screen is not up, or only while
// its screen has no instance at all, or always.
enum class ListingRule { WhileNotShown, WhileNoInstance, Always };

TEST_F(MirelAlarmControlTest, EveryKindMapsToItsControlWithItsScreenAndListingRule) {
  struct Case {
    const char* key;
    const char* uiType;
    const char* screen;
    ListingRule listed;
  };
  // Each row gives the kind, the UIType expected from its control, the screen to fake and the
  // rule. The two names differ where UIType is empty: guild_waitting_member still depends on the
  // guild screen, while cash_reward is tried against the cash shop screen to show that it ignores
  // it.
  const Case cases[] = {
      {"skill_notice", "UISkillSettingPanel", "UISkillSettingPanel", ListingRule::WhileNotShown},
      {"skill_notice_new", "UISkillSettingPanel", "UISkillSettingPanel", ListingRule::WhileNotShown},
      {"skill_notice_levelup", "UISkillSettingPanel", "UISkillSettingPanel", ListingRule::WhileNotShown},
      {"inven_notice", "UIInventoryPanel", "UIInventoryPanel", ListingRule::WhileNotShown},
      {"inven_notice_purchaseable", "UIInventoryPanel", "UIInventoryPanel", ListingRule::WhileNotShown},
      {"indun_notice", "UIInstantDungeon", "UIInstantDungeon", ListingRule::WhileNoInstance},
      {"indun_notice_reward", "UIInstantDungeon", "UIInstantDungeon", ListingRule::WhileNoInstance},
      {"mission_notice", "UIMissionPanel", "UIMissionPanel", ListingRule::WhileNotShown},
      {"post_item", "UIPostBoxPanel", "UIPostBoxPanel", ListingRule::WhileNotShown},
      {"friend_recv", "UIFriendListPanel", "UIFriendListPanel", ListingRule::WhileNotShown},
      {"char_constellation", "UIConstellationPanel", "UIConstellationPanel", ListingRule::WhileNotShown},
      {"guild_attendance_reward", "UIGuildManagementPanel", "UIGuildManagementPanel", ListingRule::WhileNotShown},
      {"guild_attendance", "UIGuildManagementPanel", "UIGuildManagementPanel", ListingRule::WhileNotShown},
      {"guild_waitting_member", "", "UIGuildManagementPanel", ListingRule::WhileNotShown},
      {"pvp_notice", "UIPvPPanel", "UIPvPPanel", ListingRule::WhileNotShown},
      {"clt_notice", "UICollectionPanel", "UICollectionPanel", ListingRule::WhileNoInstance},
      {"cash_reward", "", "UICashShopPanel", ListingRule::Always},
      {"exchange_notice", "UIExchangePanel", "UIExchangePanel", ListingRule::WhileNotShown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const std::unique_ptr<IIntegratedAlarmControl> control = MirelAlarmControl::CreateAndGet(c.key);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->UIType(), c.uiType);
    EXPECT_TRUE(control->IsCanOpen()) << "no screen yet";
    ShowPanel(c.screen, false);
    // A hidden screen tells the first two rules apart: it blocks WhileNoInstance but not
    // WhileNotShown.
    EXPECT_EQ(control->IsCanOpen(), c.listed != ListingRule::WhileNoInstance) << "screen hidden";
    ShowPanel(c.screen, true);
    // With the screen up, only an Always entry stays listed.
    EXPECT_EQ(control->IsCanOpen(), c.listed == ListingRule::Always) << "screen up";
    // Several rows share a screen, such as the three skill kinds, and each row starts by expecting
    // that no screen exists.
    DropPanel(c.screen);
  }
}

TEST_F(MirelAlarmControlTest, KindsWithoutAControlMakeNothingAndEveryCallMakesANewControl) {
  // A kind that exists in the enum but has no control gives null by name and by value, just like a
  // name that is no kind at all.
  EXPECT_EQ(MirelAlarmControl::CreateAndGet("cashshop_notice"), nullptr);
  EXPECT_EQ(MirelAlarmControl::CreateAndGet(Data::Notice::NoticeKey::cashshop_notice), nullptr);
  EXPECT_EQ(MirelAlarmControl::CreateAndGet("no_such_notice"), nullptr);
  const auto first = MirelAlarmControl::CreateAndGet(Data::Notice::NoticeKey::mission_notice);
  const auto second = MirelAlarmControl::CreateAndGet("mission_notice");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Both controls are still alive here, so different addresses prove that they are separate
  // objects.
  EXPECT_NE(first.get(), second.get());
  EXPECT_EQ(first->UIType(), "UIMissionPanel");
}

TEST_F(MirelAlarmControlTest, TheMonthlyCashRewardEntryDoesNothingWhenTapped) {
  const std::unique_ptr<IIntegratedAlarmControl> control = MirelAlarmControl::CreateAndGet("cash_reward");
  // The cast gives null for a null control as well, so this one check covers a missing control and
  // a wrong class.
  ASSERT_NE(dynamic_cast<CashShopMonthlyRewardAlaramControl*>(control.get()), nullptr);
  control->Excute();
  EXPECT_TRUE(worldmap.calls.empty());
  EXPECT_TRUE(pvp.calls.empty());
}

// Two controls that both claim one kind: the later one keeps it.
struct EarlierControl : CashShopMonthlyRewardAlaramControl {
  // This hides the Attribute inherited from the base, and the mapping reads the one named through
  // the class it is given. The base supplies the rest of a working control.
  static inline const NoticeKeysAttribute Attribute{{"shared_notice", "earlier_notice"}};
};
struct LaterControl : CashShopMonthlyRewardAlaramControl {
  static inline const NoticeKeysAttribute Attribute{{"shared_notice"}};
};

TEST(MirelAlarmControlMapTest, AKindListedByTwoControlsBelongsToTheLaterOne) {
  const MirelAlarmControl::ControlTypes types = MirelAlarmControl::MapNoticeKeys<EarlierControl, LaterControl>();
  // Three listed names make two entries, because shared_notice is replaced and not added twice.
  ASSERT_EQ(types.size(), 2u);
  EXPECT_NE(dynamic_cast<LaterControl*>(types.at("shared_notice")().get()), nullptr);
  EXPECT_NE(dynamic_cast<EarlierControl*>(types.at("earlier_notice")().get()), nullptr);
}

class WorldmapAlarmControlTest : public MirelAlarmControlTest {
 protected:
  void SetUp() override {
    // The rows are held statically, so they are cleared before the set-up and again after the
    // tear-down to keep other tests' rows out and these from leaking. Reading them waits until the
    // base set-up is done.
    GameWorldmapInfoData::Clear();
    MirelAlarmControlTest::SetUp();
    GameWorldmapInfoData::ReadAll();
  }
  void TearDown() override {
    MirelAlarmControlTest::TearDown();
    GameWorldmapInfoData::Clear();
  }
  void AddTables(tablebuilder::FixtureTables& t) override {
    // The order runs against the tower keys: 103 comes first, then 102, then 101. A choice by list
    // order thus gives a different answer from a choice by lowest key.
    t.Add("GameWorldmapInfoData", R"([
        {"index": 1, "order": 1, "name": "tower_c", "showType": "ttower", "showTypeValue01_int": 103, "isOpen": 1},
        {"index": 2, "order": 2, "name": "tower_b", "showType": "ttower", "showTypeValue01_int": 102, "isOpen": 1},
        {"index": 3, "order": 3, "name": "tower_a", "showType": "ttower", "showTypeValue01_int": 101, "isOpen": 1}])");
  }
};

TEST_F(WorldmapAlarmControlTest, ATowerNoticeWithDetailsOpensAtTheFirstListedTowerItNames) {
  // Tower 104 has no row in the table, so an answer of 104 can only be the fallback to the
  // player's own tower.
  actors.towerFloor = MirelTowerFloor{.towerKey = 104, .floor = 3};
  EXPECT_EQ(WorldmapAlarmControl::TowerKeyToOpen(), 104) << "no tower notice";
  Manager().SetNotice("ttower_notice", true, nullptr, 100);
  auto* record = Data::Notice::Main::GetNoticeInfo<Data::Notice::NoticeInfo>("ttower_notice");
  ASSERT_NE(record, nullptr);
  // An absent detail list must fall back in the same way as an absent notice.
  record->DetailInfoList.reset();
  EXPECT_EQ(WorldmapAlarmControl::TowerKeyToOpen(), 104) << "no detail list";
  struct Case {
    std::vector<int> details;
    int towerKey;
  };
  // Details 101 and 102 give 102, since its row has order 2 and that of 101 has order 3; the order
  // within the details does not decide. A lone 101 gives 101, and 999 matches no row, so the
  // player's tower 104 is used.
  for (const Case& c : {Case{{101, 102}, 102}, Case{{101}, 101}, Case{{999}, 104}}) {
    SCOPED_TRACE(c.towerKey);
    // The record is the stored one and not a copy, so the next call sees the new details without
    // another SetNotice.
    record->DetailInfoList = c.details;
    EXPECT_EQ(WorldmapAlarmControl::TowerKeyToOpen(), c.towerKey);
  }
}

}  // namespace
}  // namespace notice_test
