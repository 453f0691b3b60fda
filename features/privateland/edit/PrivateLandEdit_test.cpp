// The land's edit mode on screen: the edit panel opened at the edit start
// over a land of one floor with two tables and a game machine; what the
// edit start puts away and the edit end gives back, a start that waits for
// the player's model, the placement controller's steps, copies, turns and
// its machine gating (the d-pad too), and the eraser and exit buttons. The
// screen's touches, the camera buttons and the lists are in
// PrivateLandEditScreen_test.cpp.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/SourcePrivateLandInformation.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/edit/PrivateLandEditControl.h"
#include "features/privateland/edit/UIPlacementController.h"
#include "features/privateland/edit/UIPrivateLandEditing.h"
#include "features/privateland/edit/UIViewOwnedObjectList.h"
#include "features/privateland/edit/testing/PrivateLandEditTest.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/View.h"
#include "net/connector/records/control.pb.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/framework/ElementSaveColor.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/UIViewState.h"

namespace {

using Data::PrivateLand::Main;
using PrivateLand::ObjectView;
using PrivateLand::View;
using UI::PrivateLand::Editing::UIPlacementController;
using UI::PrivateLand::Editing::UIPrivateLandEditing;

// Every ring and background element shows its colour of the given index.
bool ModeColorsAre(const UIPlacementController& controller, int index) {
  // Stays false when both lists are empty, so a controller with no wired elements fails the check
  // instead of passing because nothing disagreed.
  bool any = false;
  for (const auto* elements : {&controller._elementSaveColorRing, &controller._elementSaveColorBackground}) {
    for (const auto& element : *elements) {
      // A null entry or an element without an Image gives a null image here, and the next line
      // counts that as a wrong colour. One broken element is enough to fail the whole check.
      const auto* image = element ? element->sceneObject()->GetComponent<engine::Image>() : nullptr;
      if (!image || image->color() != element->colors.at(static_cast<std::size_t>(index))) return false;
      any = true;
    }
  }
  return any;
}

// With no table or machine selected, the edited object is the land's own root, and the camera
// distance comes from the floor: 20 tiles / 2 = 10.
TEST_F(PrivateLandEditTest, TheEditStartMakesTheLandTheEditedObjectAndFramesIt) {
  ObjectView* root = capsule->RootObjectView();
  EXPECT_EQ(View::EditingObject(), root);
  EXPECT_EQ(View::instance()->CameraTargetDistance(), 10.0f) << "half the floor's 20 tiles";
  EXPECT_EQ(camera.calls.empty(), false);
  EXPECT_FALSE(controller->_placementOrderRoot->activeSelf()) << "nothing selected";
  EXPECT_TRUE(panel->_uiViewOwnedObjectList->IsOpen());
}

// What the edit start puts away is shown again by the server's edit end;
// the minimap stays away until the player leaves the land.
TEST_F(PrivateLandEditTest, TheFieldHudGoesAtTheEditStartAndComesBackAtTheEditEnd) {
  using HudView = HudFace::HudView;
  // Builds the text under which the HUD recording keeps the call. The view kind goes in as its
  // number, so the string has to match the recorded one exactly.
  const auto view = [](HudView kind, bool shown) {
    return "SetHudViewForUIType(" + std::to_string(static_cast<int>(kind)) + "," + (shown ? "true" : "false") + ")";
  };
  const std::vector<HudView> hidden{HudView::LayoutGroup, HudView::MinimapNpcTarget, HudView::CharacterInfoPanel,
                                    HudView::QuestAndParty, HudView::Menu, HudView::ExpSystem};
  for (HudView kind : hidden) EXPECT_TRUE(bed->hud.Has(view(kind, false))) << static_cast<int>(kind);
  EXPECT_TRUE(bed->hud.Has("HideSelectActorInfo(false)"));
  EXPECT_TRUE(combat.Has("SetSkillHudViewForUIType(false)"));
  EXPECT_TRUE(chat.Has("SetChattingHudViewForUIType(false)"));
  EXPECT_TRUE(chat.Has("HideChattingPanel()"));
  EXPECT_TRUE(guildsParties.Has("SetPartyMatchingViewForUIType(false)"));
  // The recording is not cleared in this test. Showing that no view has been switched on yet
  // proves that the calls found after the edit end were made by the edit end.
  for (HudView kind : hidden) EXPECT_FALSE(bed->hud.Has(view(kind, true))) << static_cast<int>(kind);

  // A state that carries only the default info, with the player's own guid: the player is still on
  // the land but no longer editing it. Set stores the state and Update makes the listeners act on
  // it.
  KVNF::PCControlPrivateStage_State end;
  end.mutable_default_info()->set_friend_guid(Bed::kPlayerGuid);
  Data::PrivateLand::SourcePrivateLandInformation::Get().Set(&end).Update();
  EXPECT_EQ(UIPrivateLandEditing::Get(), nullptr);
  EXPECT_TRUE(bed->ui.Has("SetViewCanvas(8,true,1)"));
  for (HudView kind : hidden) {
    // The minimap view is left out of the loop because it follows a different rule: it returns
    // when the player leaves the land, not when editing ends.
    if (kind != HudView::MinimapNpcTarget) {
      EXPECT_TRUE(bed->hud.Has(view(kind, true))) << static_cast<int>(kind);
    }
  }
  EXPECT_FALSE(bed->hud.Has(view(HudView::MinimapNpcTarget, true))) << "the land keeps the minimap away";
  EXPECT_TRUE(combat.Has("SetSkillHudViewForUIType(true)"));
  EXPECT_TRUE(chat.Has("SetChattingHudViewForUIType(true)"));
  EXPECT_TRUE(guildsParties.Has("SetPartyMatchingViewForUIType(true)"));

  // The cast gives the null pointer its record type. A null state means there is no land at all
  // any more, which is what brings the minimap back.
  Data::PrivateLand::SourcePrivateLandInformation::Get().Set(static_cast<const KVNF::PCControlPrivateStage_State*>(nullptr)).Update();
  EXPECT_TRUE(bed->hud.Has(view(HudView::MinimapNpcTarget, true))) << "back once the player left the land";
  EXPECT_TRUE(bed->hud.Has(view(HudView::CharacterInformation, true)));
}

// Edit mode draws every model at full detail, halves the music, outlines,
// holds the day still without its focus spot light and flags the view
// state; the edit end gives all of it back.
TEST_F(PrivateLandEditTest, EditModeHoldsTheSceneStillAndGivesItBackAtTheEditEnd) {
  // The largest float as LOD bias keeps models at their most detailed level at whatever distance.
  // The edit end below brings the bias back to 0.7.
  EXPECT_EQ(engine::QualitySettings::lodBias(), std::numeric_limits<float>::max());
  ASSERT_TRUE(bed->platform.bgmMasterVolume.has_value());
  EXPECT_FLOAT_EQ(*bed->platform.bgmMasterVolume, 0.3f) << "60 of 100, halved";
  EXPECT_TRUE(UI::Util::UIViewState::IsPrivateLandEdit());
  EXPECT_TRUE(bed->world.Has("EnableFocusSpotLight(false)"));
  EXPECT_TRUE(bed->world.Has("StopDayControl()"));
  // An ASSERT, because the order check below means something only if the call was recorded at all.
  ASSERT_TRUE(presentation.Has("EnableOutlineFeatures(true)"));
  EXPECT_LT(presentation.Index("ClearOutlineTargets"), presentation.Index("EnableOutlineFeatures(true)"))
      << "old targets are forgotten before outlining starts";
  EXPECT_EQ(bed->actors.privateLandEditCapsules, std::set<std::string>{Bed::kCapsule})
      << "the land's actors are drawn as its edit mode shows them";
  // Forgets the calls of the edit start. Otherwise its ClearOutlineTargets would still be in the
  // recording, and the order check after the edit end could be comparing against the wrong call.
  presentation.calls.clear();
  bed->world.calls.clear();

  // The expected volume afterwards is 0.4, from the new level of 40, and not 0.6 from the level at
  // the start. The edit end must therefore read the current setting and not put back a remembered
  // volume.
  settings.soundLevelBGM = 40;  // changed in the options while editing
  KVNF::PCControlPrivateStage_State end;
  end.mutable_default_info()->set_friend_guid(Bed::kPlayerGuid);
  Data::PrivateLand::SourcePrivateLandInformation::Get().Set(&end).Update();
  EXPECT_EQ(engine::QualitySettings::lodBias(), 0.7f);
  EXPECT_FLOAT_EQ(*bed->platform.bgmMasterVolume, 0.4f);
  EXPECT_FALSE(UI::Util::UIViewState::IsPrivateLandEdit());
  EXPECT_TRUE(bed->world.Has("ResumeDayConrol()"));
  EXPECT_TRUE(bed->world.Has("EnableFocusSpotLight(true)"));
  ASSERT_TRUE(presentation.Has("EnableOutlineFeatures(false)"));
  // The reverse of the start's order: outlining is switched off first and the targets are cleared
  // after it.
  EXPECT_GT(presentation.Index("ClearOutlineTargets"), presentation.Index("EnableOutlineFeatures(false)"));
  EXPECT_TRUE(bed->actors.privateLandEditCapsules.empty()) << "every actor of the land is drawn again";
}

// The edit starts while the player's model is still loading.
class PrivateLandEditLoadingTest : public PrivateLandEditTest {
 protected:
  // The constructor body runs before SetUp, so the flag is already false when the fixture's SetUp
  // runs. Setting it in the test body would be too late, as SetUp has finished by then.
  PrivateLandEditLoadingTest() { controlModelLoaded = false; }
  void EndEditing() {
    KVNF::PCControlPrivateStage_State end;
    end.mutable_default_info()->set_friend_guid(Bed::kPlayerGuid);
    Data::PrivateLand::SourcePrivateLandInformation::Get().Set(&end).Update();
  }
};

// Splits the edit start in two: the detail level and the HUD change at once, while the panel, the
// edited object, the touches and the outlines wait for the model.
TEST_F(PrivateLandEditLoadingTest, ThePanelAndTouchesWaitForThePlayersModelAndComeOnce) {
  EXPECT_EQ(panel, nullptr) << "no panel before the model is in";
  EXPECT_EQ(View::EditingObject(), nullptr);
  EXPECT_FALSE(control->IsTouchRouted());
  EXPECT_FALSE(presentation.Has("EnableOutlineFeatures(true)"));
  EXPECT_EQ(engine::QualitySettings::lodBias(), std::numeric_limits<float>::max()) << "the rest of the start is done";
  EXPECT_TRUE(bed->hud.Has("HideSelectActorInfo(false)"));

  bed->actors.FinishBaseModelLoading(7);
  frames.Step();
  // Asks for the panel anew. The fixture's own panel pointer was null above, and nothing in this
  // test assigns it again.
  ASSERT_NE(UIPrivateLandEditing::Get(), nullptr);
  EXPECT_EQ(View::EditingObject(), capsule->RootObjectView());
  EXPECT_TRUE(control->IsTouchRouted());
  // The load handler is taken off once it has done its work, so that a later load of the model
  // does not start the edit mode a second time.
  EXPECT_TRUE(bed->actors.Has("RemoveBaseModelLoadHandler(7)"));

  bed->actors.FinishBaseModelLoading(7);  // a reload of the model later on
  frames.Step();
  EXPECT_EQ(presentation.Count("EnableOutlineFeatures(true)"), 1) << "the start steps run once";
}

// The edit start turns the housing camera the way the game camera looks
// (its yaw to the nearest quarter turn); with no game camera it stays.
struct EditCameraCase {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  // When false, the test leaves the game camera's position unset, which is how the edit start sees
  // that there is none.
  bool gameCamera;
  // Set even in the case without a game camera, where 100 must have no effect on the rig.
  float gameYaw;
  // The quarter turn nearest to gameYaw: 100 is 10 away from 90 but 80 away from 180, so it gives
  // 90; 200 is 20 away from 180, so it gives 180. Without a camera it is the rig's starting yaw of
  // 0.
  float expectedYaw;
};

// Builds on the loading fixture so that the test can place both cameras first and then let the
// waiting start run by finishing the model.
class PrivateLandEditCameraTest : public PrivateLandEditLoadingTest,
                                  public ::testing::WithParamInterface<EditCameraCase> {};

TEST_P(PrivateLandEditCameraTest, TheEditStartTurnsTheHousingCameraTheWayTheGameCameraLooks) {
  const EditCameraCase& c = GetParam();
  engine::Transform* rig = View::instance()->CameraViewingTransformTargetForEditing();
  // A known starting point: a yaw still at 0 shows that the rig was not turned, and a pitch still
  // at 0 that nothing but the yaw was taken over.
  rig->SetEulerAngles({0, 0, 0});
  if (c.gameCamera) camera.gameCamera = engine::Vector3{1, 10, 1};
  // The pitch of 30 and the roll of 5 are there to be ignored. If the whole rotation were copied,
  // the pitch check at the end would fail.
  camera.gameCameraLocalEuler = {30, c.gameYaw, 5};
  bed->actors.FinishBaseModelLoading(7);
  frames.Step();
  ASSERT_EQ(View::EditingObject(), capsule->RootObjectView());
  EXPECT_NEAR(rig->eulerAngles().y, c.expectedYaw, 0.01f);
  EXPECT_NEAR(rig->eulerAngles().x, 0.0f, 0.01f) << "the rig keeps its pitch";
}

INSTANTIATE_TEST_SUITE_P(GameCameras, PrivateLandEditCameraTest,
                         ::testing::Values(EditCameraCase{"turned100", true, 100.0f, 90.0f},
                                           EditCameraCase{"turned200", true, 200.0f, 180.0f},
                                           EditCameraCase{"none", false, 100.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrivateLandEditLoadingTest, AnEditEndBeforeTheModelIsInDropsTheWaitingStart) {
  // Ends the edit mode while its second half is still waiting. The half already done must be
  // undone, as the LOD bias shows, and the waiting half must never run.
  EndEditing();
  EXPECT_EQ(engine::QualitySettings::lodBias(), 0.7f);
  bed->actors.FinishBaseModelLoading(7);
  frames.Step();
  EXPECT_EQ(UIPrivateLandEditing::Get(), nullptr) << "no panel after the edit mode ended";
  EXPECT_FALSE(control->IsTouchRouted());
  EXPECT_FALSE(presentation.Has("EnableOutlineFeatures(true)"));
}

TEST_F(PrivateLandEditTest, TheControllerStepsCopiesAndTurnsTheSelectedObject) {
  Select(kTableA);
  ASSERT_TRUE(controller->_placementOrderRoot->activeSelf());
  EXPECT_FALSE(panel->_uiViewOwnedObjectList->IsOpen()) << "the strip slides away while an object is selected";
  EXPECT_TRUE(controller->_buttonApply->interactable());
  Press(controller->_buttonRight.Get());
  // The table is two tiles wide and moves by one tile a press, from x 2 to x 3, so it now covers
  // tiles 3 and 4.
  EXPECT_EQ(Object(kTableA)->ViewLocalTilePosition, engine::Vector3Int(3, 0, 3));
  EXPECT_TRUE(controller->_buttonApply->interactable()) << "tiles 3 and 4 are free";

  // A step the floor has no room for: the button is off, the d-pad says so.
  EXPECT_FALSE(controller->_buttonUp->interactable());
  EXPECT_TRUE(controller->Dpad({0, 1}, 0.0f));
  EXPECT_EQ(bed->TopMessageKeys().back(), "housing_sysmsg_35");
  // The second argument is the time passed since the last call. Held for 0.1 seconds the d-pad
  // does nothing; the next call adds 0.25, and 0.35 in all is past the 0.3 seconds, so it steps
  // again.
  EXPECT_FALSE(controller->Dpad({0, 1}, 0.1f)) << "held: the next step after 0.3 seconds";
  EXPECT_TRUE(controller->Dpad({0, 1}, 0.25f));
  EXPECT_FALSE(controller->Dpad({0, 0}, 0.0f));

  // Paste mode: a copy one table's width to the left becomes the selection.
  EXPECT_TRUE(ModeColorsAre(*controller, 0)) << "move mode";
  // The toggle's true side is move mode and its false side paste mode. In paste mode a direction
  // button leaves the selected object where it is and makes a copy beside it.
  controller->_elementToggleControllerMode->SetToggle(false, true);
  EXPECT_FALSE(controller->IsMove());
  EXPECT_TRUE(ModeColorsAre(*controller, 1)) << "paste mode";
  Press(controller->_buttonLeft.Get());
  const auto& copy = Main::SelectPlacement();
  ASSERT_TRUE(copy);
  EXPECT_NE(copy->ObjectId, kTableA);
  EXPECT_TRUE(copy->IsLocalCreate);
  // Table A stands at x 3 and is two tiles wide, so the copy goes to 3 - 2 = 1 and covers tiles 1
  // and 2, right beside the original.
  EXPECT_EQ(copy->ViewLocalTilePosition, engine::Vector3Int(1, 0, 3));
  EXPECT_EQ(copy->ItemId, 100);

  controller->_elementToggleControllerMode->SetToggle(true, true);
  Select(kTableB);
  const std::string animations = std::string("LoadAsset(") + PrivateLand::ObjectView::kAnimController + ")";
  // Counted before the press because the same animation asset may have been loaded earlier; only
  // the difference belongs to this turn.
  const int played = bed->assets.Count(animations);
  Press(controller->_buttonRotation.Get());
  EXPECT_EQ(bed->assets.Count(animations), played + 1) << "the turn's animation";
  EXPECT_EQ(Object(kTableB)->ViewRotate.y, 90);
  EXPECT_EQ(Object(kTableB)->ViewLocalTilePosition, engine::Vector3Int(6, 0, 5)) << "turned about its middle";
}

// The controller listens to the housing view the edit flow made, and only
// to that one: it neither makes a view nor takes a listener from the next.
TEST_F(PrivateLandEditTest, TheControllerStopsListeningToItsOwnHousingViewOnly) {
  View::ResetForTests();  // the scene's end takes the view away
  int changes = 0;
  // Asking for the instance makes a fresh view, which the controller never registered with. Hiding
  // the controller must leave this listener in place, so the Invoke below still counts to 1.
  View::instance()->OnPlacementChange.Add([&] { ++changes; });
  controller->sceneObject()->SetActive(false);
  View::instance()->OnPlacementChange.Invoke();
  EXPECT_EQ(changes, 1) << "another's listener went with the controller's";

  View::ResetForTests();
  controller->sceneObject()->SetActive(true);
  // Existing is used because instance would make a view by being asked, and the check could then
  // never pass.
  EXPECT_EQ(View::Existing(), nullptr) << "showing the controller made a housing view";
  controller->sceneObject()->SetActive(false);
}

TEST_F(PrivateLandEditTest, ApplyingSendsATemporarySaveAndAFailedPlaceCannotBeApplied) {
  Select(kTableA);
  // Three steps take table A from x 2 to x 5, where it would cover tiles 5 and 6 and run into
  // table B.
  for (int i = 0; i < 3; ++i) Press(controller->_buttonRight.Get());
  EXPECT_FALSE(controller->_buttonApply->interactable()) << "on table B's tiles";
  Press(controller->_buttonApply.Get());
  EXPECT_TRUE(Actions().empty());
  // Two steps back lead from x 5 to x 3, which is free, and the forward step raises z from 3 to 4.
  // That z is what the sent record must carry.
  Press(controller->_buttonLeft.Get());
  Press(controller->_buttonLeft.Get());
  Press(controller->_buttonForward.Get());
  ASSERT_TRUE(controller->_buttonApply->interactable());
  Press(controller->_buttonApply.Get());
  ASSERT_EQ(Actions().size(), 1u);
  EXPECT_EQ(Actions()[0]->action(), 4);
  ASSERT_EQ(Actions()[0]->update_housing_data_size(), 1);
  EXPECT_EQ(Actions()[0]->update_housing_data(0).data().localtileindex().z(), 4);
}

TEST_F(PrivateLandEditTest, ARunningMachineStaysWhereItIsForButtonsAndDpadAlike) {
  Select(kMachine);
  EXPECT_FALSE(controller->_buttonRight->interactable());
  EXPECT_FALSE(controller->_buttonRotation->interactable());
  EXPECT_FALSE(controller->Dpad({1, 0}, 0.0f)) << "the d-pad is gated as the buttons are";
  // Centres the d-pad, so that the push to the right further down counts as a new press and not as
  // one still held with no time passed.
  controller->Dpad({0, 0}, 0.0f);
  EXPECT_EQ(Object(kMachine)->ViewLocalTilePosition, engine::Vector3Int(0, 0, 12));
  EXPECT_TRUE(controller->_elementToggleGameLockUnlock->sceneObject()->activeSelf());
  EXPECT_EQ(controller->_labelCoin->color(), engine::Color(1, 0, 0, 1)) << "no coins, below the minimum";

  Object(kMachine)->ViewGameMachineState = UIPlacementController::kMachineClosed;
  Object(kMachine)->ViewGameMachineCurrentCoin = 10;
  // The state and the coins were written straight into the object, so the controller has to be
  // told to read them again before its buttons and the coin label change.
  controller->RefreshPlacementControl();
  EXPECT_TRUE(controller->_buttonRight->interactable());
  EXPECT_TRUE(controller->_buttonRotation->interactable());
  EXPECT_EQ(controller->_labelCoin->color(), engine::Color(0, 1, 0, 1)) << "at the minimum";
  EXPECT_TRUE(controller->Dpad({1, 0}, 0.0f));
  EXPECT_EQ(Object(kMachine)->ViewLocalTilePosition, engine::Vector3Int(1, 0, 12));
}

TEST_F(PrivateLandEditTest, TheEraserAndExitButtons) {
  Press(panel->_buttonRemoveMode.Get());
  EXPECT_TRUE(panel->IsEraserMode());
  EXPECT_TRUE(panel->_buttonRemoveAll->sceneObject()->activeSelf());
  EXPECT_TRUE(bed->hud.Has("OpenTopMessageInfinityByKey(housing_sysmsg_47)")) << "until the button closes it";
  Press(panel->_buttonRemoveMode.Get());
  EXPECT_FALSE(panel->IsEraserMode());
  EXPECT_TRUE(bed->hud.Has("CloseTopMessages()"));
  // Switched on once more so that the selection that follows has an eraser mode to end.
  Press(panel->_buttonRemoveMode.Get());
  Select(kTableA);
  EXPECT_FALSE(panel->IsEraserMode()) << "a selection ends the eraser mode";

  // With an object selected the same button does not switch the mode but sends the removal of that
  // object at once.
  Press(panel->_buttonRemoveMode.Get());
  ASSERT_EQ(Actions().size(), 1u) << "the selected object is taken back at once";
  ASSERT_EQ(Actions()[0]->del_housing_data_size(), 1);
  EXPECT_EQ(Actions()[0]->del_housing_data(0), kTableA);

  Select(kMachine);
  // The machine is still running, so its removal is refused with a message and the number of sent
  // actions stays at 1.
  Press(panel->_buttonRemoveMode.Get());
  EXPECT_EQ(bed->TopMessageKeys().back(), "housing_sysmsg_49");
  EXPECT_EQ(Actions().size(), 1u);

  Select(0);
  // The count of temporary saves decides what the exit button does: above zero it sends nothing
  // yet, at zero the leave request goes out at once.
  Main::Information()->TempEditObjectCount = 1;
  Press(panel->_buttonExit.Get());
  EXPECT_EQ(Actions().size(), 1u) << "with temporary saves it asks first";
  Main::Information()->TempEditObjectCount = 0;
  Press(panel->_buttonExit.Get());
  // Two in all: the removal of table A from above and now the exit.
  ASSERT_EQ(Actions().size(), 2u);
  EXPECT_EQ(Actions()[1]->action(), 3) << "nothing saved: leave without asking";
}

}  // namespace
