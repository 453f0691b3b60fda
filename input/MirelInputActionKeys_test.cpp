// The hot keys of the "UI" map, the equip key and the back key, pressed on
// the engine's keyboard and seen through the faces they reach.
#include "input/MirelInputAction.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "data/rows/GameContentsMapData.h"
#include "input/testing/InputActionTestBed.h"
#include "services/testing/RecordingActors.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingClientCore.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingItems.h"
#include "services/testing/RecordingMiniGames.h"
#include "services/testing/RecordingPlatform.h"
#include "services/testing/RecordingPrivateLand.h"
#include "services/testing/RecordingPvp.h"
#include "services/testing/RecordingServants.h"
#include "services/testing/RecordingStrings.h"
#include "services/testing/RecordingTooltips.h"
#include "services/testing/RecordingTutorials.h"
#include "services/testing/RecordingUIFramework.h"
#include "services/testing/RecordingWidgets.h"
#include "services/testing/RecordingWorldMap.h"

namespace {

using engine::KeyCode;

class InputActionKeysTest : public InputActionTestBed {
 protected:
  void SetUp() override {
    InputActionTestBed::SetUp();
    service->SetInputActiveGroup(true, {InputActionGroup::Ingame});
  }
};

TEST_F(InputActionKeysTest, EachContentKeyOpensItsPanelWhichThenRefusesItsOwnKeyInPlay) {
  // In play, where the top bar of a shown panel stops every hot key.
  EnterPlayScene();
  const std::pair<KeyCode, const char*> opens[] = {
      {KeyCode::R, "UISkillSettingPanel"},    {KeyCode::Y, "UIMissionPanel"},
      {KeyCode::U, "UIConstellationPanel"},   {KeyCode::O, "UIStampPanel"},
      {KeyCode::P, "UIPictorialBookPanel"},   {KeyCode::F, "UIFriendListPanel"},
      {KeyCode::G, "UIGuildManagementPanel"}, {KeyCode::H, "UI.PrivateLand.UIPrivateLandInformation"},
      {KeyCode::J, "UIQuestInfoPanel"},       {KeyCode::L, "UIRankingPanel"},
      {KeyCode::C, "UICashShopPanel"},        {KeyCode::V, "UIPostBoxPanel"},
  };
  for (const auto& [key, panel] : opens) {
    widgets.shownContents.clear();
    widgets.calls.clear();
    Tap(key);
    EXPECT_EQ(widgets.calls, std::vector<std::string>{"PushContents(" + std::string(panel) + ")"}) << panel;
    Tap(key);  // shown now: the contents check refuses its own key too
    EXPECT_EQ(widgets.calls, std::vector<std::string>{"PushContents(" + std::string(panel) + ")"}) << panel;
  }
  // The PvP key opens through the content-open shortcut.
  widgets.shownContents.clear();
  Tap(KeyCode::T);
  EXPECT_TRUE(hud.Has("OpenContent(pvp)"));
  EXPECT_FALSE(widgets.Has("PushContents(UIPvPPanel)"));
}

TEST_F(InputActionKeysTest, OutsidePlayAContentKeyIsTheBackButtonOfItsShownPanel) {
  widgets.shownContents = {"UISkillSettingPanel"};
  Tap(KeyCode::R);
  EXPECT_EQ(widgets.calls, std::vector<std::string>{"PressContentsTopbarBack()"});
  // Another content's key opens nothing while a panel is up.
  widgets.calls.clear();
  Tap(KeyCode::Y);
  EXPECT_EQ(widgets.Count("PushContents"), 0);
}

TEST_F(InputActionKeysTest, InThePlaySceneAShownPanelRefusesTheHotKeysButNotTheInventoryOrTheBackKey) {
  EnterPlayScene();
  widgets.contentsShown = true;
  items.inventoryPanel = true;
  Tap(KeyCode::R);
  Tap(KeyCode::Z);
  Tap(KeyCode::I);  // the inventory is not the panel shown
  EXPECT_EQ(widgets.Count("PushContents"), 0);
  EXPECT_FALSE(servants.Has("OpenServantManagement()"));
  EXPECT_FALSE(items.Has("SetInventoryActiveToggle()"));
  items.inventoryPanelShown = true;
  Tap(KeyCode::I);
  EXPECT_TRUE(items.Has("SetInventoryActiveToggle()"));
  EXPECT_TRUE(hud.Has("CloseHudQuickMenus()"));
  EXPECT_FALSE(items.inventoryPanelShown);
  Tap(KeyCode::Escape);
  EXPECT_TRUE(widgets.Has("PressContentsTopbarBack()"));
  // A top-bar view counts as a shown panel as well.
  widgets.contentsShown = false;
  widgets.topBarViewShown = true;
  Tap(KeyCode::R);
  EXPECT_EQ(widgets.Count("PushContents"), 0);
  widgets.topBarViewShown = false;
  Tap(KeyCode::R);
  EXPECT_TRUE(widgets.Has("PushContents(UISkillSettingPanel)"));
}

TEST_F(InputActionKeysTest, ALockedContentShowsItsOpeningConditionAndOpensNothing) {
  auto pvpRow = std::make_shared<GameContentsMapData>();
  tutorials.firstRows[1] = pvpRow;  // ContentsType.PvP
  tutorials.conditionTexts[pvpRow.get()] = "Opens at level 30";
  Tap(KeyCode::T);
  EXPECT_EQ(hud.calls, std::vector<std::string>{"OpenTopMessage(Opens at level 30,3,100)"});
  tutorials.openRows.insert(pvpRow.get());
  Tap(KeyCode::T);
  EXPECT_TRUE(hud.Has("OpenContent(pvp)"));
  // The skill screen has no lock.
  Tap(KeyCode::R);
  EXPECT_TRUE(widgets.Has("PushContents(UISkillSettingPanel)"));
}

TEST_F(InputActionKeysTest, GuardedKeysWaitForTheTutorialTheInvitationAndTheFindUserPopup) {
  const std::function<void(bool)> blockers[] = {
      [this](bool on) { tutorials.isPlayingAll = on; },
      [this](bool on) { parties.partyInvitationPanelShown = on; },
      [this](bool on) { chat.findUserPopupShown = on; },
  };
  EnterPlayScene();
  for (std::size_t i = 0; i < std::size(blockers); ++i) {
    blockers[i](true);
    Tap(KeyCode::R);
    EXPECT_EQ(widgets.Count("PushContents"), 0) << i;
    blockers[i](false);
  }
  Tap(KeyCode::R);
  EXPECT_EQ(widgets.Count("PushContents"), 1);
}

TEST_F(InputActionKeysTest, TheMenuServantAndEquipKeysToggleWhatTheyOpen) {
  Tap(KeyCode::Q);
  EXPECT_TRUE(hud.calls.empty());  // no HUD menu
  hud.hasHudMenu = true;
  Tap(KeyCode::Q);
  EXPECT_TRUE(hud.Has("PressHudMenuSettingButton()"));
  hud.hasHudQuickMenu = true;
  Tap(KeyCode::Q);
  EXPECT_TRUE(hud.Has("CloseHudQuickMenus()"));
  EXPECT_EQ(hud.Count("PressHudMenuSettingButton"), 1);

  Tap(KeyCode::Z);
  EXPECT_TRUE(servants.Has("OpenServantManagement()"));
  servants.servantManagementOpen = true;
  Tap(KeyCode::Z);
  EXPECT_TRUE(servants.Has("CloseServantManagement()"));

  int equips = 0;
  tooltips.singleTooltipEquipAction = [&equips] { ++equips; };
  Tap(KeyCode::E);
  EXPECT_EQ(equips, 0);  // the tooltip is not shown
  tooltips.singleTooltipShown = true;
  tooltips.twinTooltipShown = true;
  Tap(KeyCode::E);
  EXPECT_EQ(equips, 1);
  EXPECT_EQ(tooltips.Count("InputTwinTooltipEquipButton"), 1);
  // The prologue's equip key does the same.
  service->SetPrologueInput(true);
  Tap(KeyCode::E);
  EXPECT_EQ(equips, 2);
}

TEST_F(InputActionKeysTest, TheWorldMapKeyOpensAtThePlayersAreaUnlessTheCameraOrAMapIsBusy) {
  actors.areaType = 3;
  // Outside play the key reaches a shown map panel: it is its back button
  // once the map shows its UI.
  widgets.shownContents = {"UIWorldmapPanel"};
  Tap(KeyCode::M);
  EXPECT_FALSE(widgets.Has("PressContentsTopbarBack()"));
  worldmap.worldmapShowUI = true;
  Tap(KeyCode::M);
  EXPECT_TRUE(widgets.Has("PressContentsTopbarBack()"));
  widgets.shownContents.clear();
  widgets.calls.clear();
  worldmap.worldmapShowUI = false;
  worldmap.mapViewType = 1;
  Tap(KeyCode::M);
  EXPECT_FALSE(worldmap.Has("ShowWorldmap(3)"));
  worldmap.mapViewType = 0;
  EnterPlayScene();
  Tap(KeyCode::M);
  EXPECT_TRUE(ui.Has("SetViewCanvas(8,false,0)"));
  EXPECT_TRUE(worldmap.Has("ShowWorldmap(3)"));
  Tap(KeyCode::M);  // already shown
  EXPECT_EQ(worldmap.Count("ShowWorldmap"), 1);
  // In play the map's panel under the top bar refuses the key: the panel
  // closes by its own back button or the back key.
  widgets.shownContents = {"UIWorldmapPanel"};
  worldmap.worldmapShowUI = true;
  Tap(KeyCode::M);
  EXPECT_FALSE(widgets.Has("PressContentsTopbarBack()"));
}

TEST_F(InputActionKeysTest, EnterShowsAndHidesTheChatButNotWhilePrivateLandIsEdited) {
  Tap(KeyCode::Return);
  EXPECT_FALSE(chat.Has("ShowChattingPanel()"));  // no chat view
  chat.chattingPanel = true;
  land.editing = true;
  Tap(KeyCode::Return);
  EXPECT_FALSE(chat.Has("ShowChattingPanel()"));
  land.editing = false;
  Tap(KeyCode::Return);
  EXPECT_TRUE(chat.chattingPanelShown);
  // The shown chat turns the UI map off, so Enter can no longer close it;
  // the chat's own field takes the key then.
  service->SetInputActive(false, {Type::UI});
  Tap(KeyCode::Return);
  EXPECT_EQ(chat.Count("HideChattingPanel"), 0);
  service->SetInputActive(true, {Type::UI});
  Tap(KeyCode::Return);
  EXPECT_FALSE(chat.chattingPanelShown);
}

TEST_F(InputActionKeysTest, TheBackKeyClosesOneThingPerPressInItsOrderThenOffersToQuit) {
  RecordingClientCore core;
  core.mainScene = true;
  core.gameMode = MirelGameMode::Play;
  RecordingStrings strings;
  ScopedFace<ClientCoreFace> coreFace{&core};
  ScopedFace<StringsFace> stringsFace{&strings};
  std::vector<std::string> log;
  for (RecordingDouble* face : std::initializer_list<RecordingDouble*>{&items, &chat, &pvp, &widgets, &miniGames, &ui})
    face->sink = &log;
  items.inventoryPanel = items.inventoryPanelShown = true;
  chat.chattingPanelShown = true;
  pvp.pvpInfoPopup = true;
  widgets.contentsShown = true;
  miniGames.photoShootHudOpen = true;
  const std::vector<std::string> expected[] = {
      {"SetInventoryActiveToggle()"},
      {"HideChattingPanel()"},
      {"ReleasePvPInfoPopup()", "ReleasePvPRankingPopup()"},  // the info popup ends the press
      {"ReleasePvPInfoPopup()", "ReleasePvPRankingPopup()", "PressContentsTopbarBack()"},
      {"ReleasePvPInfoPopup()", "ReleasePvPRankingPopup()", "ClosePhotoShootHud()"},
      {"ReleasePvPInfoPopup()", "ReleasePvPRankingPopup()", "ShowMessageBox(W!popUp_AppExit,true)"},
  };
  for (const std::vector<std::string>& press : expected) {
    log.clear();
    Tap(KeyCode::Escape);
    EXPECT_EQ(log, press);
    if (widgets.Has("PressContentsTopbarBack()")) widgets.contentsShown = false;  // it closed the last panel
  }
  // While a tutorial plays in the field the back key does nothing.
  EnterPlayScene();
  tutorials.isPlayingAll = true;
  log.clear();
  Tap(KeyCode::Escape);
  EXPECT_TRUE(log.empty());
}

TEST_F(InputActionKeysTest, InThePlaySceneTheHopWaitsForAShownPanelUnlessItIsTheInventoryOrCreatorSupport) {
  EnterPlayScene();
  widgets.contentsShown = true;
  Tap(KeyCode::Space);
  EXPECT_EQ(actors.Count("DoHopping"), 0);
  items.inventoryPanelShown = true;
  Tap(KeyCode::Space);
  EXPECT_EQ(actors.Count("DoHopping"), 1);
  items.inventoryPanelShown = false;
  platform.creatorSupportOpen = true;
  Tap(KeyCode::Space);
  EXPECT_EQ(actors.Count("DoHopping"), 2);
}

}  // namespace
