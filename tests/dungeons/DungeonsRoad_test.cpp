// The assembled client's party board and instant dungeon window against the
// local servers, on the manual clock over loopback. In play the party board
// opens under the contents top bar; its dungeon content asks the dungeons
// for the wolf den's difficulties, which come with the character's cleared
// dungeon (the second open, the third locked), and the first difficulty's
// board list is asked of the field server. The instant dungeon window opens
// on the wolf den, lists its three difficulties from the server's answer,
// shows the highest open one, and its enter button's request reaches the
// server, whose answer closes the window. The server plays that run to a
// win at once: the result panel shows the clear time and the reward, and
// the end of its countdown asks to leave the dungeon once. Opened without a
// group, the window shows its menu of dungeon kinds: the solo kind, the
// only one the server opens, is uncovered and its entrance asks the server
// which group to show, which the window then lists. A tower boss clear
// pushed to the player grows the reward box of the play scene's clear
// steps, whose confirm asks the server for the next tower gauge.
//
// The wolf den's first difficulty is run in play: entered from the window,
// the player is moved into the dungeon's capsule, strikes down its two
// waves and then the boss, whose coming the boss gauge counts down; its
// death shows the clear steps' reward box and then the result panel with
// the reward, which lands in the bag, and the result's countdown takes the
// player back to the field. With a short time limit the run is lost: the
// fail popup counts down and the server takes the player back. So it is
// when the wolves, which strike back, bring the player down: it rises in
// the field.
//
// The sample maze floor is entered from the maze panel: its card opens the
// information screen, the first servant slot opens the servant panel, the
// servant chosen there fills the slot and the enter button asks to enter
// with it: the maze HUD opens, the waiting room's battle start countdown
// shows and the floor's two monsters are listed in the HUD's monster list; the
// servants strike them down (the server decides), they leave the list, the
// server clears the floor and the maze result shows the win with the rank
// gained; its exit asks to leave, and the server's state of no run closes
// the maze HUD.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/ClientHost.h"
#include "combat/ui/hud/UISkillHUDPanel.h"
#include "features/dungeons/boss/UIBossAppearTimeGage.h"
#include "features/dungeons/instant/UIInstantDungeonFailPopup.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/FrameDriver.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/instant/UIInstantDungeon.h"
#include "features/dungeons/instant/UIInstantDungeonResultPanel.h"
#include "features/dungeons/maze/UIHUDInstantMaze.h"
#include "features/dungeons/maze/UIHUDInstantMazeBattleStart.h"
#include "features/dungeons/maze/UIHUDInstantMazeMonsterInfo.h"
#include "features/dungeons/maze/UIInstantMazeResult.h"
#include "features/dungeons/maze/UIInstantMazeInfo.h"
#include "features/dungeons/maze/UIInstantMazeInfoCombatSummonInfo.h"
#include "features/dungeons/maze/UIInstantMazeInfoDungeonLevelItem.h"
#include "features/dungeons/maze/UIInstantMazeInfoCombatSummonInfoSummonSlot.h"
#include "features/dungeons/maze/UIDungeonSelect.h"
#include "features/dungeons/maze/UIDungeonSelectItem.h"
#include "features/dungeons/maze/UIDungeonSelectItemLoader.h"
#include "features/dungeons/maze/UIInstantMazePanel.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/ui/UIServantManagementPanel.h"
#include "features/servants/ui/UIViewServantIcon.h"
#include "features/servants/ui/UIViewServantList.h"
#include "features/dungeons/maze/InstantMazeMain.h"
#include "services/ServantsFace.h"
#include "services/TooltipsFace.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "features/dungeons/ui/tower/UITowerClearPanel.h"
#include "features/dungeons/ui/select/UIInstantDungeonSelect.h"
#include "features/dungeons/ui/select/UIInstantDungeonSelectTogleItem.h"
#include "engine/ui/Button.h"
#include "features/party/board/UIPartyBoard.h"
#include "net/connector/DEZConnector.h"
#include "services/ActorsFace.h"
#include "services/DungeonsFace.h"
#include "services/ItemsFace.h"
#include "services/WidgetsFace.h"
#include "tests/support/LocalClientState.h"
#include "tests/support/LocalFieldRoad.h"
#include "tests/support/LocalFieldServers.h"
#include "tools/devfield/DevFieldScenario.h"
#include "ui/framework/ButtonCustom.h"
#include "tools/devfield/DevFieldServer.h"

namespace {

constexpr int kWolfDen = 101;
constexpr int kDungeonContents = 1;
constexpr int kWolfDenFirst = 1011;
constexpr const char* kDungeonCapsule = "dungeon_wolfden";
constexpr int kMazeFloor = 4001;
constexpr int kGreyWolfServant = 40001;

class DungeonsRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LocalClientState::Reset();
    std::string error;
    ASSERT_TRUE(servers_.Start(&error)) << error;
    host_ = std::make_unique<ClientHost>(servers_.ClientOptions(
        R"("options": "on")", getenv("MAINROAD_LOG") ? engine::LogLevel::Info : engine::LogLevel::Warning));
    ASSERT_TRUE(host_->Start(error)) << error;
  }
  void TearDown() override {
    if (host_) host_->Shutdown();
    DEZConnector::Destroy();
    servers_.Stop();
    LocalClientState::Reset();
  }

  bool Pump(const std::function<bool()>& done, int maxFrames = 10000) { return road_.Pump(done, maxFrames); }

  // The field server's run of the wolf den, changed.
  void ChangeTheRun(const std::function<void(nlohmann::json& run)>& change) {
    std::string error;
    std::optional<devfield::DevFieldScenario> scenario =
        devfield::DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
    ASSERT_TRUE(scenario) << error;
    change(scenario->dungeons["groups"][0]["dungeons"][0]["run"]);
    servers_.field().SetScenario(std::move(*scenario));
  }
  // The run of the wolf den with a time limit of its own.
  void LimitTheRun(int timeLimitMs, int failExitMs) {
    ChangeTheRun([&](nlohmann::json& run) {
      run["timeLimitMs"] = timeLimitMs;
      run["failExitMs"] = failExitMs;
    });
  }
  // The run of the wolf den where the first wolf strikes hard and often.
  void HardenTheFirstWolf(int attack, int failExitMs) {
    ChangeTheRun([&](nlohmann::json& run) {
      run["waves"][0][0]["attack"] = attack;
      run["attackMs"] = 200;
      run["failExitMs"] = failExitMs;
    });
  }
  // In play, the first tutorial and the event page gone, into the wolf den.
  void PlayIntoTheWolfDen() {
    const char* missed = road_.EnterPlay(servers_);
    ASSERT_EQ(missed, nullptr) << missed;
    missed = road_.LetTheFirstTutorialAndTheEventPageGo();
    ASSERT_EQ(missed, nullptr) << missed;
    ASSERT_NO_FATAL_FAILURE(EnterTheWolfDen());
  }
  static bool PlayerIn(const std::string& capsule) {
    ActorsFace& actors = ActorsFace::Get();
    const std::optional<MirelActorInfo> info = actors.GetActor(actors.ControlActorId());
    return info && info->inCapsule == capsule;
  }
  // From the window's first difficulty into the dungeon's capsule.
  void EnterTheWolfDen() {
    DungeonsFace::Get().ShowDungeonUI(kWolfDen, 1, true);
    ASSERT_TRUE(Pump([] { return UIInstantDungeon::GetDefault() != nullptr; }, 600)) << "the window did not open";
    UIInstantDungeon* window = UIInstantDungeon::GetDefault();
    ASSERT_TRUE(Pump([&] { return window->SelectItems().size() == 4 && window->CurInstanceDungeonInfo(); }, 600));
    ASSERT_EQ(window->SelectedDungeonID(), kWolfDenFirst);
    for (int i = 0; i < 3; ++i) frames_.Step();
    road_.Tap(*window->playDungeonBtn);
    ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_instance_dungeon_control_req") == 1; }, 600))
        << "the enter button did not ask to enter";
    ASSERT_TRUE(Pump([] { return UIInstantDungeon::GetDefault() == nullptr; }, 600)) << "the window stays";
    ASSERT_TRUE(Pump([] { return PlayerIn(kDungeonCapsule); }, 3000)) << "the player was not moved into the dungeon";
    ASSERT_TRUE(Pump([] { return DungeonsFace::Get().IsPlayDungeon(); }, 600)) << "the dungeon does not run";
  }

  LocalFieldServers servers_;
  std::unique_ptr<ClientHost> host_;
  engine::testing::FrameDriver frames_;
  LocalFieldRoad road_{frames_};
};

TEST_F(DungeonsRoadTest, ThePartyBoardsDungeonDifficultiesComeFromTheServer) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  WidgetsFace::Get().PushContents("UIPartyBoard");
  ASSERT_TRUE(Pump([] { return UIPartyBoard::GetDefault() != nullptr; }, 600)) << "the party board did not open";
  UIPartyBoard* board = UIPartyBoard::GetDefault();
  ASSERT_EQ(board->ContentsNames().size(), 2u);

  board->ClickContentsTab(kDungeonContents);
  ASSERT_TRUE(Pump([&] { return board->LeftTabs().size() == 4; }, 600))
      << "no difficulties: " << servers_.FieldCount("cs_instance_dungeon_info_req") << " info requests";
  EXPECT_FALSE(board->LeftTabs()[2].DungeonLock) << "one dungeon cleared: the second difficulty is open";
  EXPECT_TRUE(board->LeftTabs()[3].DungeonLock);
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_partyboard_list_req") >= 1; }, 600))
      << "the first difficulty's list was not asked for";
  // Nobody waits on the board: the empty board.
  ASSERT_TRUE(Pump([&] { return board->_emptyBoardObject->activeSelf(); }, 600));
  EXPECT_TRUE(board->BoardInfos().empty());
}

TEST_F(DungeonsRoadTest, TheInstantDungeonWindowShowsTheGroupAndAsksToEnter) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  DungeonsFace::Get().ShowDungeonUI(kWolfDen, 0, true);
  ASSERT_TRUE(Pump([] { return UIInstantDungeon::GetDefault() != nullptr; }, 600)) << "the window did not open";
  UIInstantDungeon* window = UIInstantDungeon::GetDefault();
  ASSERT_TRUE(Pump([&] { return window->SelectItems().size() == 4; }, 600))
      << "the group was not listed: " << servers_.FieldCount("cs_instance_dungeon_info_req") << " info requests";
  EXPECT_TRUE(window->SelectItems()[3].IsLock);
  EXPECT_EQ(window->SelectedDungeonID(), 1012) << "the highest open difficulty";
  ASSERT_NE(window->CurInstanceDungeonInfo(), nullptr);
  EXPECT_EQ(window->limitTimeText->text(), "10:00");

  window->OnClickPlayDungeonBtn();
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_instance_dungeon_control_req") == 1; }, 600))
      << "the entry never reached the field server";
  ASSERT_TRUE(Pump([] { return UIInstantDungeon::GetDefault() == nullptr; }, 600))
      << "the server's answer did not close the window";

  ASSERT_TRUE(Pump([] { return UIInstantDungeonResultPanel::Get() != nullptr; }, 600)) << "no result panel";
  UIInstantDungeonResultPanel* panel = UIInstantDungeonResultPanel::Get();
  EXPECT_EQ(panel->_clearTimeText->text(), "00:05:12");
  ASSERT_EQ(panel->RewardItems().size(), 1u);
  EXPECT_EQ(panel->RewardItems()[0].item().key(), 1001);
  EXPECT_EQ(servers_.FieldCount("cs_instance_dungeon_control_req"), 1) << "nobody asked to leave yet";
  ASSERT_TRUE(Pump([] { return !UIInstantDungeonResultPanel::IsOpened(); }, 2000))
      << "the countdown did not close the result";
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_instance_dungeon_control_req") == 2; }, 600))
      << "the countdown's end did not ask to leave";
  for (int i = 0; i < 60; ++i) frames_.Step();
  EXPECT_EQ(servers_.FieldCount("cs_instance_dungeon_control_req"), 2) << "the exit is asked once";
}

TEST_F(DungeonsRoadTest, TheWindowsMenuOpensTheSoloKindTheServerOffers) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  road_.LetTheFirstTutorialAndTheEventPageGo();
  DungeonsFace::Get().ShowDungeonUI(0, true);
  ASSERT_TRUE(Pump([] { return UIInstantDungeon::GetDefault() != nullptr; }, 600)) << "the window did not open";
  UIInstantDungeon* window = UIInstantDungeon::GetDefault();
  UIInstantDungeonSelect* menu = window->DungeonSelectUI();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(Pump([&] { return menu->sceneObject()->activeInHierarchy() && menu->IsOpendAloneDungeon(); }, 600))
      << "the menu did not show: " << servers_.FieldCount("cs_instance_dungeon_list_req") << " list requests";
  using Kind = UIInstantDungeonSelect::DungeonType;
  // The entries take their groups and wire their buttons at their first frame.
  for (int i = 0; i < 3; ++i) frames_.Step();
  EXPECT_FALSE(menu->Entry(Kind::Alone)->_lockStatus->activeSelf());
  EXPECT_TRUE(menu->Entry(Kind::Attribute)->_lockStatus->activeSelf());
  EXPECT_TRUE(menu->Entry(Kind::Party)->_lockStatus->activeSelf());
  EXPECT_TRUE(menu->Entry(Kind::Guild)->_lockStatus->activeSelf());
  EXPECT_EQ(menu->Entry(Kind::Alone)->_dungeonGroupKey, kWolfDen);

  menu->Entry(Kind::Alone)->_entranceBtn->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_instance_dungeon_recommand_req") == 1; }, 600))
      << "the entrance did not ask which group to show";
  ASSERT_TRUE(Pump(
      [] {
        UIInstantDungeon* shown = UIInstantDungeon::GetDefault();
        return shown && shown->SelectItems().size() == 4 && shown->CurInstanceDungeonInfo();
      },
      600))
      << "the recommended group was not listed";
  window = UIInstantDungeon::GetDefault();
  EXPECT_FALSE(window->DungeonSelectUI()->sceneObject()->activeSelf()) << "the menu stays over the group";
  EXPECT_TRUE(window->dungeonInfoTab->activeSelf());
}

TEST_F(DungeonsRoadTest, TheMazeFloorEnteredWithAServantIsClearedAndItsResultShows) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  const char* letGo = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(letGo, nullptr) << letGo;
  DungeonsFace::Get().OpenInstantMazePanel();
  ASSERT_TRUE(Pump([] {
    const UIInstantMazePanel* panel = UIInstantMazePanel::GetDefault();
    return panel && panel->CurShowType == UIInstantMazePanel::ShowType::Select;
  }, 600)) << "the maze panel did not show its cards";
  UIInstantMazePanel* panel = UIInstantMazePanel::GetDefault();
  ASSERT_EQ(panel->_uiDungeonSelect->DungeonInfoList().size(), 1u);
  ASSERT_TRUE(Pump([&] { return panel->_uiDungeonSelect->Card(0) != nullptr; }, 60)) << "no card shown";
  EXPECT_EQ(panel->_uiDungeonSelect->Cell(0)->ItemPath(), "GUI/Templates/InstantMaze/Card/UIDungeonSelectItemMaze")
      << "the card of the row's own template";
  panel->_uiDungeonSelect->Card(0)->_entranceButton->onClick.Invoke();
  UIInstantMazeInfo* info = panel->_uiInstantMazeInfo.Get();
  ASSERT_TRUE(Pump([&] { return info->GetDungeonInfo().dungeon_id() == kMazeFloor && info->_rootObject->activeSelf(); },
                   600))
      << "the information screen did not show the maze floor";
  EXPECT_FALSE(info->IsEnterButtonActive()) << "no servant chosen yet";
  // The top bar's back button returns to the cards; the same card shows
  // the same group again.
  UIContentsTopbar::GetDefault()->OnClickBackBtn();
  ASSERT_EQ(panel->CurShowType, UIInstantMazePanel::ShowType::Select);
  EXPECT_TRUE(panel->_uiDungeonSelect->sceneObject()->activeSelf());
  EXPECT_EQ(panel->_uiDungeonSelect->DungeonInfoList().size(), 1u) << "the cards are rebuilt from the rows";
  EXPECT_TRUE(UIContentsTopbar::IsShow<UIInstantMazePanel>()) << "back does not close the panel";
  ASSERT_TRUE(Pump([&] { return panel->_uiDungeonSelect->Card(0) != nullptr; }, 60)) << "no card shown again";
  panel->_uiDungeonSelect->Card(0)->_entranceButton->onClick.Invoke();
  ASSERT_EQ(panel->CurShowType, UIInstantMazePanel::ShowType::Info);
  EXPECT_EQ(info->CurDungeonGroup, 401);
  ASSERT_TRUE(Pump([&] { return info->_rootObject->activeSelf(); }, 600));

  // The first slot opens the servant panel in its maze mode: the summon
  // button hands the selected servant to the slot and closes the panel,
  // and the slot draws it.
  UIInstantMazeInfoCombatSummonInfo* summons = info->_uiviewCombatSummonInfo.Get();
  summons->_summonSlots[0]->_selectButton->onClick.Invoke();
  ASSERT_TRUE(Pump([] { return UIServantManagementPanel::IsOpened(); }, 600)) << "no servant panel";
  EXPECT_FALSE(panel->_rootObject->activeSelf()) << "the maze screens stay under the servant panel";
  UIViewServantList* servants = UIServantManagementPanel::Get()->ServantList();
  ASSERT_TRUE(servants->IsInstantMazeSelectMode()) << "the servant panel was not opened for the maze";
  const auto& listed = servants->ViewServantList();
  const auto wolf = std::find_if(listed.begin(), listed.end(),
                                 [](const auto& servant) { return servant->ActorKey == kGreyWolfServant; });
  ASSERT_NE(wolf, listed.end()) << "the grey wolf is not listed";
  const int wolfIndex = static_cast<int>(wolf - listed.begin());
  ASSERT_TRUE(Pump([&] { return servants->Cell(wolfIndex) != nullptr; }, 60));
  EXPECT_FALSE(servants->Cell(wolfIndex)->_disableCover->activeSelf()) << "the grey wolf meets the floor's conditions";
  servants->Cell(wolfIndex)->Click();
  ASSERT_TRUE(Pump([] {
    const auto selected = Data::Servant::Main::SelectServant();
    return selected && selected->ActorKey == kGreyWolfServant;
  }, 600)) << "the grey wolf's details never came";
  ASSERT_TRUE(servants->_summonButton->sceneObject()->activeSelf());
  servants->_summonButton->onClick.Invoke();
  ASSERT_TRUE(Pump([] { return !UIServantManagementPanel::IsOpened(); }, 60)) << "choosing did not close the panel";
  ASSERT_TRUE(Pump([&] { return panel->_rootObject->activeSelf(); }, 600)) << "the maze screens did not come back";
  EXPECT_TRUE(Pump([&] { return summons->_summonSlots[0]->_servantItem->activeSelf(); }, 60))
      << "the slot does not show its servant";
  const auto* chosen = Data::InstantMaze::Main::SelectSummonInfo();
  ASSERT_TRUE(chosen && !chosen->empty());
  EXPECT_EQ((*chosen)[0].ActorKey(), kGreyWolfServant);
  EXPECT_EQ(servers_.FieldCount("cs_equip_summoned_monster_req"), 0) << "a maze choice summons nothing";
  // The next slot's panel lists the servant already chosen first, marked.
  summons->_summonSlots[1]->_selectButton->onClick.Invoke();
  ASSERT_TRUE(Pump([] { return UIServantManagementPanel::IsOpened(); }, 600)) << "no servant panel for slot 2";
  servants = UIServantManagementPanel::Get()->ServantList();
  ASSERT_FALSE(servants->ViewServantList().empty());
  EXPECT_EQ(servants->ViewServantList().front()->ActorKey, kGreyWolfServant);
  ASSERT_TRUE(Pump([&] { return servants->Cell(0) != nullptr; }, 60));
  EXPECT_TRUE(servants->Cell(0)->_equipMark->activeSelf()) << "the chosen servant is not marked";
  ServantsFace::Get().CloseServantManagement();
  ASSERT_TRUE(Pump([&] { return panel->_rootObject->activeSelf(); }, 600)) << "the maze screens did not come back";
  ASSERT_TRUE(info->IsEnterButtonActive());
  const int controls = servers_.FieldCount("cs_instance_dungeon_control_req");
  info->_enterButton->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_instance_dungeon_control_req") == controls + 1; }, 600))
      << "the enter button did not ask to enter";
  ASSERT_TRUE(Pump([] { return !UIContentsTopbar::IsContentsShow(); }, 600)) << "the entry did not close the panel";
  ASSERT_TRUE(Pump([] { return UIHUDInstantMaze::IsOpened(); }, 600)) << "the maze HUD did not open";
  ASSERT_TRUE(Pump([] { return UIHUDInstantMazeBattleStart::IsOpened(); }, 600)) << "no battle start countdown";
  UIHUDInstantMaze* hud = UIHUDInstantMaze::Get();
  ASSERT_TRUE(Pump([&] { return hud->_uiviewMonsterInfo->_targetAllList.size() == 2; }, 600))
      << "the monster list holds " << hud->_uiviewMonsterInfo->_targetAllList.size() << " monsters";
  EXPECT_EQ(hud->_uiviewMonsterInfo->_rows[0].label->text().substr(0, 3), "1. ");
  ASSERT_TRUE(Pump([] { return !UIHUDInstantMazeBattleStart::IsOpened(); })) << "the battle never started";

  // The servants fight for the player: the server strikes the wolves down.
  ASSERT_TRUE(Pump([&] { return hud->_uiviewMonsterInfo->_targetAllList.empty(); }))
      << "the fallen wolves stay listed: " << hud->_uiviewMonsterInfo->_targetAllList.size();
  ASSERT_TRUE(Pump([] { return UIInstantMazeResult::Get() != nullptr; }, 1200)) << "the floor was not cleared";
  UIInstantMazeResult* result = UIInstantMazeResult::Get();
  EXPECT_TRUE(result->IsWin());
  EXPECT_TRUE(result->_winPage->activeSelf());
  EXPECT_EQ(result->_rankGainLabel->text(), "+2");

  // Retry opens the information screen as a content panel of its own,
  // on the cleared floor (the group's last), its floors listed.
  result->_buttonRetry->onClick.Invoke();
  ASSERT_TRUE(Pump([] {
    const UIInstantMazeInfo* shown = UIInstantMazeInfo::GetDefault();
    return shown && shown->_rootObject->activeSelf() && shown->GetDungeonInfo().dungeon_id() == kMazeFloor;
  }, 600)) << "retry did not open the information screen";
  EXPECT_TRUE(UIContentsTopbar::IsShowType("UIInstantMazeInfo"));
  // Its item tooltips open at its own anchor, until it goes.
  const engine::Vector3 anchor = UIInstantMazeInfo::GetDefault()->_tooltipAnchor->transform()->position();
  ASSERT_GT(anchor.SqrMagnitude(), 0.0f);
  EXPECT_TRUE(Pump([&] { return (TooltipsFace::Get().TooltipPosition() - anchor).SqrMagnitude() < 1e-6f; }, 60))
      << "the tooltips do not open at the screen's anchor";
  ASSERT_TRUE(Pump([] { return UIInstantMazeInfo::GetDefault()->FloorItem(0) != nullptr; }, 60)) << "no floor row";
  EXPECT_TRUE(UIInstantMazeInfo::GetDefault()->FloorItem(0)->_selectObject->activeSelf());
  UIContentsTopbar::GetDefault()->OnClickBackBtn();
  ASSERT_TRUE(Pump([] { return UIInstantMazeInfo::GetDefault() == nullptr; }, 600)) << "the screen was not released";
  EXPECT_LT(TooltipsFace::Get().TooltipPosition().SqrMagnitude(), 1e-6f) << "the anchor outlived the screen";

  // The result went with the information screen: the player leaves the
  // room by the exit request.
  const int before = servers_.FieldCount("cs_instance_dungeon_control_req");
  MirelInstantDungeonManager::Get()->SendDungeonExitReq(nullptr);
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_instance_dungeon_control_req") == before + 1; }, 600))
      << "exit did not ask to leave";
  ASSERT_TRUE(Pump([] { return !UIHUDInstantMaze::IsOpened() && !UIInstantMazeResult::IsOpened(); }, 600))
      << "leaving did not close the maze HUD";
}

// A tower boss clear of the player: the server's tower gauge record with
// the clear's rewards, then the player's tower gauge reward event. The
// reward box grows in the tower clear panel, the loading cover stays off
// meanwhile, and the confirm asks the server for the next gauge.
TEST_F(DungeonsRoadTest, TheOwnTowerBossClearGrowsTheRewardBoxAndItsConfirmAsksForTheNextGauge) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_TRUE(DungeonsFace::Get().HasBossClearStep()) << "the play scene has its boss clear steps";
  ASSERT_TRUE(servers_.field().SendPush(0, "sc_channel_update_push", R"({"controlupdate": [{
      "ttower_reward": {"reward_grade": 2, "gauge_type": 1, "reward_ttower_key": 101, "reward_floor": 1,
                        "reward_item_list": [{"item": {"id": 77, "key": 1001, "count": 1}}]},
      "ttower_reward_change": 1}]})"));
  for (int i = 0; i < 10; ++i) frames_.Step();
  const std::string event = R"({"pc": [{"id": ")" + std::to_string(ActorsFace::Get().ControlActorId()) +
                            R"(", "command": {"id": 27, "item_change_reason": "ttower_gauge_reward"}}]})";
  ASSERT_TRUE(servers_.field().SendPush(0, "sc_channel_command_push", event));
  ASSERT_TRUE(Pump([] {
    const UITowerClearPanel* panel = UITowerClearPanel::GetDefault();
    return panel && panel->sceneObject()->activeSelf();
  }, 600)) << "the reward box did not show";
  UITowerClearPanel* panel = UITowerClearPanel::GetDefault();
  EXPECT_EQ(panel->GetShowType(), UITowerClearPanel::ShowType::BossClearTrail);
  EXPECT_EQ(panel->RewardCount(), 1);
  EXPECT_FALSE(DungeonsFace::Get().IsShowLoadingScreen());

  ASSERT_TRUE(Pump([&] { return panel->IsTouchEnabled(); }, 600));
  panel->OnClickedOKButton();
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_ttower_reward_gauge_req") >= 1; }, 600))
      << "the confirm did not ask for the next gauge";
  ASSERT_TRUE(Pump([] { return DungeonsFace::Get().IsShowLoadingScreen(); }, 600)) << "the step did not end";
  EXPECT_EQ(UITowerClearPanel::GetDefault(), nullptr);
}

TEST_F(DungeonsRoadTest, TheWolfDenIsRunThroughItsWavesAndItsBossToTheResultAndTheReward) {
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << missed;
  missed = road_.LetTheFirstTutorialAndTheEventPageGo();
  ASSERT_EQ(missed, nullptr) << missed;
  const std::int64_t heldBefore = ItemsFace::Get().GetHaveInvenItemTotalCount(1001);
  ASSERT_NO_FATAL_FAILURE(EnterTheWolfDen());
  EXPECT_TRUE(DungeonsFace::Get().IsAreaAloneInstantDungeon());

  for (long long wolf : {5101, 5102, 5103}) {
    missed = road_.StrikeDown(servers_, wolf, 2);
    ASSERT_EQ(missed, nullptr) << "wolf " << wolf << ": " << missed;
  }
  // The boss's coming counts down on the skill HUD's boss gauge.
  ASSERT_TRUE(Pump([] {
    engine::SceneObject* gauge = UISkillHUDPanel::Get() ? UISkillHUDPanel::Get()->_uiBossAppearTimeGage.Get() : nullptr;
    return gauge && gauge->activeSelf() &&
           UIBossAppearTimeGage::On(*gauge).CurStatus() == UIBossAppearTimeGage::kStatusAppear;
  }, 3000)) << "no boss gauge";
  missed = road_.StrikeDown(servers_, 5201, 3);
  ASSERT_EQ(missed, nullptr) << "the boss: " << missed;

  ASSERT_TRUE(Pump([] {
    const UITowerClearPanel* panel = UITowerClearPanel::GetDefault();
    return panel && panel->sceneObject()->activeSelf();
  }, 3000)) << "the clear steps' reward box did not show";
  ASSERT_TRUE(Pump([] { return UIInstantDungeonResultPanel::Get() != nullptr; }, 6000)) << "no result panel";
  UIInstantDungeonResultPanel* panel = UIInstantDungeonResultPanel::Get();
  ASSERT_EQ(panel->RewardItems().size(), 1u);
  EXPECT_EQ(panel->RewardItems()[0].item().key(), 1001);
  ASSERT_TRUE(Pump([&] { return ItemsFace::Get().GetHaveInvenItemTotalCount(1001) == heldBefore + 3; }, 600))
      << "the reward is not in the bag";

  ASSERT_TRUE(Pump([] { return !UIInstantDungeonResultPanel::IsOpened(); }, 3000))
      << "the countdown did not close the result";
  ASSERT_TRUE(Pump([] { return PlayerIn("cap1"); }, 3000)) << "the player was not taken back to the field";
  EXPECT_FALSE(DungeonsFace::Get().IsPlayDungeon());
  EXPECT_EQ(servers_.FieldCount("cs_instance_dungeon_control_req"), 2) << "entered once, left once";
  // Nobody touched the boss's reward box: it went with the dungeon.
  EXPECT_EQ(UITowerClearPanel::GetDefault(), nullptr) << "the reward box stays over the field";
  EXPECT_TRUE(DungeonsFace::Get().IsShowLoadingScreen());
}

TEST_F(DungeonsRoadTest, WhenTheWolfDensTimeRunsOutTheFailPopupCountsDownToTheField) {
  ASSERT_NO_FATAL_FAILURE(LimitTheRun(1500, 3000));
  ASSERT_NO_FATAL_FAILURE(PlayIntoTheWolfDen());
  ASSERT_TRUE(Pump([] { return UIInstantDungeonFailPopup::Get() != nullptr; }, 6000)) << "no fail popup";
  EXPECT_EQ(UIInstantDungeonResultPanel::Get(), nullptr);
  ASSERT_TRUE(Pump([] { return PlayerIn("cap1"); }, 8000)) << "the server did not take the player back";
  ASSERT_TRUE(Pump([] { return UIInstantDungeonFailPopup::Get() == nullptr; }, 600)) << "the fail popup stays";
  EXPECT_FALSE(DungeonsFace::Get().IsPlayDungeon());
}

// The wolves strike back: a player brought down in the run loses it. The
// fail popup counts down and the server takes the player back to the field,
// where it stands alive again.
TEST_F(DungeonsRoadTest, APlayerStruckDownInTheWolfDenGetsTheFailPopupAndRisesInTheField) {
  ASSERT_NO_FATAL_FAILURE(HardenTheFirstWolf(1000, 3000));
  ASSERT_NO_FATAL_FAILURE(PlayIntoTheWolfDen());
  ActorsFace& actors = ActorsFace::Get();
  ASSERT_TRUE(Pump([&] {
    const std::optional<MirelPickActor> self = actors.PickActor(actors.ControlActorId());
    return self && self->isDeadOrGroggy;
  }, 6000)) << "the wolf did not bring the player down";
  ASSERT_TRUE(Pump([] { return UIInstantDungeonFailPopup::Get() != nullptr; }, 3000)) << "no fail popup";
  EXPECT_EQ(UIInstantDungeonResultPanel::Get(), nullptr);
  EXPECT_TRUE(DungeonsFace::Get().IsPlayDungeon());
  ASSERT_TRUE(Pump([] { return PlayerIn("cap1"); }, 8000)) << "the server did not take the player back";
  ASSERT_TRUE(Pump([] { return UIInstantDungeonFailPopup::Get() == nullptr; }, 600)) << "the fail popup stays";
  EXPECT_FALSE(DungeonsFace::Get().IsPlayDungeon());
  ASSERT_TRUE(Pump([&] {
    const std::optional<MirelPickActor> self = actors.PickActor(actors.ControlActorId());
    return self && !self->isDeadOrGroggy;
  }, 600)) << "the player stays down in the field";
}

// A wolf that strikes back hurts the player, who still strikes it down
// with the skill slots it had (the hit takes no weapon away).
TEST_F(DungeonsRoadTest, AHurtPlayerKeepsItsSkillsAndStrikesTheWolvesDown) {
  ASSERT_NO_FATAL_FAILURE(HardenTheFirstWolf(1, 3000));
  ASSERT_NO_FATAL_FAILURE(PlayIntoTheWolfDen());
  ActorsFace& actors = ActorsFace::Get();
  ASSERT_TRUE(Pump([&] {
    const std::optional<MirelActorVitals> self = actors.ActorVitals(actors.ControlActorId());
    return self && self->curHp > 0 && self->curHp < self->maxHp;
  })) << "the wolf did not strike";
  for (long long wolf : {5101, 5102, 5103}) {
    const char* missed = road_.StrikeDown(servers_, wolf, 2);
    ASSERT_EQ(missed, nullptr) << "wolf " << wolf << ": " << missed;
  }
}

}  // namespace
