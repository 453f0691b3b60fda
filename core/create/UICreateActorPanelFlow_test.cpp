/*
 * Drives the creation panel through whole user flows and reads the results from recording doubles.
 * Most tests go through Open, which shows the panel, finishes loading the preview actors and steps
 * one frame, so the cut-scene is already running when the first toggle is switched. Input then
 * goes in through toggles, buttons, named input actions or direct handler calls. The checks
 * compare the player's recorded calls, the camera state and the two character slots. Animated
 * parts need stepped frames, while the other handlers are checked straight after the call.
 */
#include "core/create/UICreateActorPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MirelDimensionManager.h"
#include "core/MirelHelper.h"
#include "core/UIModelController_New.h"
#include "core/create/MirelSelectCharacterScene.h"
#include "core/create/UICharacterCreatePopup.h"
#include "core/create/UIRaceItem.h"
#include "core/create/testing/CreatePanelFlowTest.h"
#include "core/testing/TestLobbyMain.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/AgentTypes.h"

namespace {

using create_test::CreatePanelFlowTest;

TEST_F(CreatePanelFlowTest, ShowStartsTheCutSceneOnceBothPreviewsLoadAndAppliesTheCreationDay) {
  panel_->Show(2);
  EXPECT_FALSE(scene_->BaseCamera()->RendersLayer(8));
  EXPECT_TRUE(popups_.Has("StartIndicator(true,true,true,30)"));
  EXPECT_FALSE(VirtualCameraView1());
  EXPECT_FLOAT_EQ(scene_->ModelCamera()->defaultBlendTime(), 0.0f);
  EXPECT_TRUE(panel_->uiRaceItems[0]->toggle->isOn());
  EXPECT_TRUE(tabs_[0]->isOn());
  EXPECT_TRUE(tabs_[0]->transform()->Find("acSelectFrame/mark")->sceneObject()->activeSelf());
  EXPECT_FALSE(revert_->sceneObject()->activeSelf());
  // Steps with both previews still unloaded, which separates the two waits: the creation day is
  // applied now, while PlayCreateActor must still be absent.
  frames.Step();
  EXPECT_TRUE(day_.Count("ApplyImmediate(0,50,") == 1);
  EXPECT_TRUE(day_.Has("ResumeDayConrol()"));
  ASSERT_FALSE(day_.appliedDays.empty());
  EXPECT_EQ(day_.appliedDays.back().up, "Skybox/00/skybox_fine_day_top.tif");
  EXPECT_FALSE(player_.Has("PlayCreateActor(CREATE_ACTOR,2)"));
  for (auto& [id, actor] : actors_.dummies) {
    (void)actor;
    actors_.FinishLoading(id);
  }
  frames.Step();
  EXPECT_TRUE(player_.Has("PlayCreateActor(CREATE_ACTOR,2)"));
  EXPECT_TRUE(cutScene_->activeSelf());
  EXPECT_TRUE(scene_->BaseCamera()->RendersLayer(8));
  // Compares the whole list, so a second jump during the opening would fail as well as a wrong
  // one.
  EXPECT_EQ(Jumps(), std::vector<std::string>({"humanm_appear"}));
  EXPECT_TRUE(popups_.Has("StopIndicator()"));
  // Race changes play the cut-scene's switching points.
  panel_->uiRaceItems[1]->toggle->SetIsOn(true);
  // Going from race 0 to race 1 is a transition, so the jump is "humanm_to_w" and not the plain
  // "humanw_appear".
  EXPECT_EQ(panel_->SelectedRace(), 1);
  EXPECT_EQ(Jumps().back(), "humanm_to_w");
  panel_->Hide();
  EXPECT_FALSE(cutScene_->activeSelf());
}

TEST_F(CreatePanelFlowTest, WithoutASceneCutSceneThePanelLoadsTheLobbysOneAndReleasesItWithItself) {
  // Drops the cut-scene that AddContent assigned, which leaves the panel to instantiate one by
  // path. The flag on the next line lets the assets double answer with an object.
  panel_->_createCutSceneObj = nullptr;
  assets_.hasCreateCutScene = true;
  Open(0);
  ASSERT_TRUE(assets_.made);
  EXPECT_TRUE(assets_.Has(std::string("Instantiate(") + std::string(UICreateActorPanel::kCreateCutScenePath) + ")"));
  EXPECT_TRUE(player_.Has("PlayCreateActor(CREATE_ACTOR,2)"));
  EXPECT_EQ(player_.playing, "create_actor(Clone)");
  EXPECT_TRUE(assets_.made->activeSelf());
  panel_->Hide();
  Open(0);  // the next opening keeps the same one
  EXPECT_EQ(assets_.Count("Instantiate("), 1);
  engine::Object::Destroy(panel_->sceneObject());
  // The fixture's raw pointer would dangle once the destruction is carried out, so it is cleared
  // first. The made reference reads as null after the object is gone, which shows that the panel
  // took its cut-scene with it.
  panel_ = nullptr;
  frames.Step(2);
  EXPECT_FALSE(assets_.made);
}

TEST_F(CreatePanelFlowTest, WeaponPresetPlaysItsSkillPointWithTheTitleBarHiddenUntilItEnds) {
  Open(0);
  // Time has to pass for the side panels: left_ starts at 0 and rests at the end marker, x = 10,
  // only after its slide.
  frames.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(left_->position().x, 10.0f);  // slid in
  weapons_[1]->SetIsOn(true);
  // One toggle writes both slots, so the weapon choice survives a change of race.
  EXPECT_EQ(panel_->Slot(0)._weaponItemType, WeaponItemType::Bow);
  EXPECT_EQ(panel_->Slot(1)._weaponItemType, WeaponItemType::Bow);
  EXPECT_NE(desc_->text().find("charCreate_UI_bow"), std::string::npos);
  EXPECT_TRUE(skip_->sceneObject()->activeSelf());
  EXPECT_EQ(lobby_->topbarHidden, 1);
  EXPECT_EQ(player_.armedPoint, "humanm_bow_skill");
  EXPECT_FALSE(controller_->IsActive());
  EXPECT_FALSE(panel_->_selectWeaponPreset->allowSwitchOff());
  frames.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(left_->position().x, -100.0f);  // slid out
  // The same preset again does nothing.
  const std::size_t jumps = Jumps().size();
  // Calls the handler directly, so the repeated index reaches the panel whether or not a toggle
  // that is already on would report another SetIsOn.
  panel_->OnWeaponPresetToggle(1, true);
  EXPECT_EQ(Jumps().size(), jumps);
  // Skipping ends the point: skip button gone, title bar and panels back.
  skip_->onClick.Invoke();
  EXPECT_FALSE(skip_->sceneObject()->activeSelf());
  EXPECT_EQ(lobby_->topbarShown, 1);
  EXPECT_EQ(Jumps().back(), "humanm_idle");
  EXPECT_TRUE(controller_->IsActive());
  frames.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(left_->position().x, 10.0f);
}

TEST_F(CreatePanelFlowTest, WeaponPresetWithoutItsPointFinishesAtOnce) {
  Open(0);
  weapons_[3]->SetIsOn(true);  // "humanm_cball_skill" is not in the cut-scene
  EXPECT_EQ(panel_->Slot(0)._weaponItemType, WeaponItemType::Cball);
  // No frame is stepped after the pick: the title bar is hidden and shown again within the same
  // call, so each counter stands at one. A point that never starts could not end later and bring
  // the bar back.
  EXPECT_EQ(lobby_->topbarHidden, 1);
  EXPECT_EQ(lobby_->topbarShown, 1);
  EXPECT_FALSE(skip_->sceneObject()->activeSelf());
  EXPECT_TRUE(controller_->IsActive());
  // Hiding switches all weapon toggles off and lets the group be empty again.
  panel_->Hide();
  for (engine::Toggle* t : weapons_) EXPECT_FALSE(t->isOn());
  // The index -1 matches no toggle, so the remembered preset cannot make a later pick look like a
  // repeat.
  EXPECT_EQ(panel_->PrevWeaponPresetIndex(), -1);
}

TEST_F(CreatePanelFlowTest, LooksHandlersStoreTheChoiceMoveTheCameraAndApplyColours) {
  Open(0);
  CreateCustumActorSlot& slot = panel_->Slot(0);
  const std::int64_t id = slot._dummyActor;
  // Opening may already have re-equipped the actor, so the checks compare against this count
  // instead of a fixed number.
  const int reEquips = actors_.Count("ReEquip(" + std::to_string(id) + ",0)");
  panel_->OnFaceChanged(slot._faceIndex, 10);  // same position: no reload
  EXPECT_EQ(actors_.Count("ReEquip(" + std::to_string(id) + ",0)"), reEquips);
  // Even a choice that reloads nothing moves the camera to view 1, now with a blend of 0.5 instead
  // of the instant cut used by Show.
  EXPECT_TRUE(VirtualCameraView1());
  EXPECT_FLOAT_EQ(scene_->ModelCamera()->defaultBlendTime(), 0.5f);
  panel_->OnHairChanged(slot._hairIndex + 1, 21);
  EXPECT_EQ(slot._hairDataKey, 21);
  EXPECT_GT(actors_.Count("ReEquip(" + std::to_string(id) + ",0)"), reEquips);
  // The revert button brings the whole-body view back; a skin colour leaves it.
  revert_->onClick.Invoke();
  EXPECT_FALSE(VirtualCameraView1());
  const engine::Color red(1, 0, 0, 1);
  panel_->OnSkinColorChanged(2, red);
  EXPECT_FALSE(VirtualCameraView1());
  EXPECT_EQ(slot._skinColorIndex, 2);
  EXPECT_EQ(actors_.FindDummy(id)->skin, red);
  panel_->OnEyeColorChanged(1, red);
  EXPECT_TRUE(VirtualCameraView1());
  EXPECT_EQ(actors_.FindDummy(id)->eye, red);
  // The eye colour left the camera in view 1. Going back first makes the next check prove that the
  // hair colour handler moves it by itself.
  revert_->onClick.Invoke();
  panel_->OnHairColorChanged(3, red);
  EXPECT_TRUE(VirtualCameraView1());
  EXPECT_EQ(slot._hairColorIndex, 3);
  EXPECT_TRUE(actors_.Has("ApplyHairColor(" + std::to_string(id) + ")"));
  // Without a selected race the handlers do nothing.
  panel_->Hide();
  panel_->OnFaceChanged(4, 99);
  // Hiding has cleared the slot, and key 99 must not get into it while no race is selected.
  EXPECT_EQ(panel_->Slot(0)._faceDataKey, 0);
}

TEST_F(CreatePanelFlowTest, OutfitPresetsNeedAKnownDimensionAndSetBothSlots) {
  Open(0);
  presets_[1]->SetIsOn(true);
  EXPECT_TRUE(sound_.Played("event:/es2d/ui/select_tab"));
  // With an empty dimension list the toggle still sounds, but neither slot takes the index.
  EXPECT_EQ(panel_->Slot(0)._presetIndex, 0);
  EXPECT_EQ(panel_->Slot(1)._presetIndex, 0);
  DimensionData dimension;
  dimension.key = 3;
  // The manager is a singleton that outlives the test; the fixture's TearDown clears it so that
  // this entry does not leak into other tests.
  MirelDimensionManager::Instance()->lstDimensionData.push_back(dimension);
  // Preset 1 is already on from the first attempt, so preset 0 is switched on in between to make
  // the second pick a real change.
  presets_[0]->SetIsOn(true);
  presets_[1]->SetIsOn(true);
  EXPECT_EQ(panel_->Slot(0)._presetIndex, 1);
  EXPECT_EQ(panel_->Slot(1)._presetIndex, 1);
}

TEST_F(CreatePanelFlowTest, EnterAndCancelActionsReachThePopupOnlyWhileThePanelIsUp) {
  Open(0);
  popup_->Show();
  ASSERT_TRUE(input_.FireAction("Lobby", "Cancel"));
  EXPECT_FALSE(popup_->IsVisible());
  popup_->Show();
  // Without a lobby the action must leave the popup alone; the pointer is put back before the
  // Enter check.
  MirelHelper::lobbyMain = nullptr;
  input_.FireAction("Lobby", "Cancel");
  EXPECT_TRUE(popup_->IsVisible());
  MirelHelper::lobbyMain = lobby_;
  popup_->text = "Hero";
  input_.FireAction("Lobby", "Enter");
  EXPECT_FALSE(popup_->IsVisible());
  ASSERT_EQ(popups_.boxes.size(), 1u);  // the nickname confirmation
  popup_->Show();
  panel_->sceneObject()->SetActive(false);
  input_.FireAction("Lobby", "Cancel");
  // The popup is a child of the panel's object and cannot be seen while that is down, so its own
  // active flag is what tells that Cancel did not touch it.
  EXPECT_TRUE(popup_->sceneObject()->activeSelf());  // the panel is down: the popup keeps its state
  engine::Object::Destroy(panel_->sceneObject());
  frames.Step();
  // FireAction finds no listener any more, which shows that the destroyed panel gave up its input
  // actions.
  EXPECT_FALSE(input_.FireAction("Lobby", "Enter"));
}

TEST_F(CreatePanelFlowTest, AppearanceTabsSwitchTheirFrameAndPlayTheTabSound) {
  Open(0);
  // Forgets the sounds of the opening, so the one found below belongs to the tab switch.
  sound_.played.clear();
  tabs_[1]->SetIsOn(true);
  EXPECT_TRUE(sound_.Played("event:/es2d/ui/select_tab"));
  EXPECT_TRUE(tabs_[1]->transform()->Find("acSelectFrame/mark")->sceneObject()->activeSelf());
  EXPECT_FALSE(tabs_[0]->transform()->Find("acSelectFrame/mark")->sceneObject()->activeSelf());
}

}  // namespace
