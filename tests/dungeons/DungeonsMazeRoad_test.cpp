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

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"
#include "features/dungeons/instant/MirelInstantDungeonManager.h"
#include "features/dungeons/maze/InstantMazeMain.h"
#include "features/dungeons/maze/UIDungeonSelect.h"
#include "features/dungeons/maze/UIDungeonSelectItem.h"
#include "features/dungeons/maze/UIDungeonSelectItemLoader.h"
#include "features/dungeons/maze/UIHUDInstantMaze.h"
#include "features/dungeons/maze/UIHUDInstantMazeBattleStart.h"
#include "features/dungeons/maze/UIHUDInstantMazeMonsterInfo.h"
#include "engine/ui/Text.h"
#include "ui/hud/field/UINearTargetListItem.h"
#include "features/dungeons/maze/UIInstantMazeInfo.h"
#include "features/dungeons/maze/UIInstantMazeInfoCombatSummonInfo.h"
#include "features/dungeons/maze/UIInstantMazeInfoCombatSummonInfoSummonSlot.h"
#include "features/dungeons/maze/UIInstantMazeInfoDungeonLevelItem.h"
#include "features/dungeons/maze/UIInstantMazePanel.h"
#include "features/dungeons/maze/UIInstantMazeResult.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/ui/UIServantManagementPanel.h"
#include "features/servants/ui/UIViewServantIcon.h"
#include "features/servants/ui/UIViewServantList.h"
#include "services/DungeonsFace.h"
#include "services/ServantsFace.h"
#include "services/TooltipsFace.h"
#include "tests/dungeons/DungeonsRoadTest.h"
#include "ui/framework/ButtonCustom.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

constexpr int kMazeFloor = 4001;
constexpr int kGreyWolfServant = 40001;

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
  const std::size_t controls = servers_.FieldCount("cs_instance_dungeon_control_req");
  info->_enterButton->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_instance_dungeon_control_req") == controls + 1; }, 600))
      << "the enter button did not ask to enter";
  ASSERT_TRUE(Pump([] { return !UIContentsTopbar::IsContentsShow(); }, 600)) << "the entry did not close the panel";
  ASSERT_TRUE(Pump([] { return UIHUDInstantMaze::IsOpened(); }, 600)) << "the maze HUD did not open";
  ASSERT_TRUE(Pump([] { return UIHUDInstantMazeBattleStart::IsOpened(); }, 600)) << "no battle start countdown";
  UIHUDInstantMaze* hud = UIHUDInstantMaze::Get();
  ASSERT_TRUE(Pump([&] { return hud->_uiviewMonsterInfo->_targetAllList.size() == 2; }, 600))
      << "the monster list holds " << hud->_uiviewMonsterInfo->_targetAllList.size() << " monsters";
  ASSERT_TRUE(Pump([&] { return hud->_uiviewMonsterInfo->ShownRow(0) != nullptr; })) << "no row drawn";
  EXPECT_EQ(hud->_uiviewMonsterInfo->ShownRow(0)->orderText->text(), "1");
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
  const std::size_t before = servers_.FieldCount("cs_instance_dungeon_control_req");
  MirelInstantDungeonManager::Get()->SendDungeonExitReq(nullptr);
  ASSERT_TRUE(Pump([&] { return servers_.FieldCount("cs_instance_dungeon_control_req") == before + 1; }, 600))
      << "exit did not ask to leave";
  ASSERT_TRUE(Pump([] { return !UIHUDInstantMaze::IsOpened() && !UIInstantMazeResult::IsOpened(); }, 600))
      << "leaving did not close the maze HUD";
}

}  // namespace
