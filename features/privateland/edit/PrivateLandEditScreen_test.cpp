// The land's edit mode on screen, continued (the set-up and the first
// tests are in PrivateLandEdit_test.cpp): the screen's touches, lent to the
// touch router while edit mode is on, drag on whole tiles and use the
// panel's eraser; the camera buttons, a new object placed from the owned
// strip under the middle of the screen, the information box, the ability
// change rows and the placed-object list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/MirelAddressables.h"
#include "data/rows/SceneObjectFilterData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/Button.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/SourcePlacementObjecChange.h"
#include "features/privateland/data/SourcePrivateLandInformation.h"
#include "features/privateland/edit/PrivateLandEditControl.h"
#include "features/privateland/edit/UIPlacementController.h"
#include "features/privateland/edit/UIPlacementObjectGroup.h"
#include "features/privateland/edit/UIPlacementObjectList.h"
#include "features/privateland/edit/UIPrivateLandAbilityView.h"
#include "features/privateland/edit/UIPrivateLandAbilityViewItem.h"
#include "features/privateland/edit/UIPrivateLandEditing.h"
#include "features/privateland/edit/UIViewAbility.h"
#include "features/privateland/edit/UIViewAbilityItem.h"
#include "features/privateland/edit/UIViewCameraController.h"
#include "features/privateland/edit/UIViewObjectFiter.h"
#include "features/privateland/edit/UIViewObjectInformation.h"
#include "features/privateland/edit/UIViewOwnedObject.h"
#include "services/testing/RecordingTutorials.h"
#include "features/privateland/edit/UIViewObjectViewMode.h"
#include "features/privateland/edit/UIViewOwnedObjectList.h"
#include "ui/framework/ElementToggle.h"
#include "features/privateland/edit/testing/PrivateLandEditTest.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/View.h"
#include "input/MirelTouch.h"
#include "net/connector/records/control.pb.h"
#include "services/testing/RecordingInputCamera.h"
#include "ui/framework/ElementProductionEdgeClose.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/UIIcon.h"

namespace {

using Data::PrivateLand::Main;
using PrivateLand::View;

// The screen maps straight down onto the floor at 100 pixels a unit, far
// left of and below the screen's UI.
constexpr float kPixels = 100.0f;
// A floor point (x, z) lies at pixel (x * 100 - 10000, z * 100 - 10000), so the point (1, 1) is at
// (-9900, -9900).
constexpr float kOffScreen = -10000.0f;

// Follows the routing from the edit start to the edit end. The steps build on one another: the
// tap's selection is dragged, the eraser needs the panel from the start, and the last message ends
// edit mode.
TEST_F(PrivateLandEditTest, TheLentTouchesDragOnWholeTilesAndUseThePanelsEraser) {
  ASSERT_TRUE(control->IsTouchRouted());
  ASSERT_TRUE(camera.touchedScreenHandler) << "the edit start lends the touches to the touch router";
  // The ray starts 20 units up and points straight down, so it meets the floor at the x and z the
  // pixel stands for. This is the inverse of the mapping in over.
  camera.screenPointToRay = [](const engine::Vector3& screen) {
    return std::optional<engine::Ray>(engine::Ray(
        {(screen.x - kOffScreen) / kPixels, 20.0f, (screen.y - kOffScreen) / kPixels}, {0.0f, -1.0f, 0.0f}));
  };
  // Reads the object's position at the time of the call, so a point taken after a drag is the new
  // place.
  const auto over = [&](std::int32_t id) {
    const engine::Vector3 p = capsule->GetObjectViewByObjectId(id)->transform()->position();
    return engine::Vector3(p.x * kPixels + kOffScreen, p.z * kPixels + kOffScreen, 0);
  };
  // Calls the lent handler directly with a list of one touch, in place of the input system.
  const auto touch = [&](engine::TouchPhase phase, const engine::Vector3& at) {
    MirelTouch t;
    t.phase = phase;
    t.position = at;
    std::vector<MirelTouch> touches{t};
    camera.touchedScreenHandler(touches, false);
  };
  // Both phases use the same point with no move between them, which makes it a tap and not a drag.
  const auto tap = [&](const engine::Vector3& at) {
    touch(engine::TouchPhase::Began, at);
    touch(engine::TouchPhase::Ended, at);
  };

  tap(over(kTableA));
  // Asserted and not just expected, because the next line dereferences the selection.
  ASSERT_TRUE(Main::SelectPlacement()) << "a tap selects";
  EXPECT_EQ(Main::SelectPlacement()->ObjectId, kTableA);
  // 1.6 units along +z are 3.2 tiles of half a unit: the drag snaps to three.
  const engine::Vector3 from = over(kTableA);
  touch(engine::TouchPhase::Began, from);
  // Screen y maps to world z, so 160 pixels up are 1.6 units along +z. The table starts at z tile
  // 3, and three whole tiles bring it to 6.
  touch(engine::TouchPhase::Moved, from + engine::Vector3(0, 1.6f * kPixels, 0));
  // Checked before the touch ends: the object's record already follows the finger during the drag.
  EXPECT_EQ(Object(kTableA)->ViewLocalTilePosition, engine::Vector3Int(2, 0, 6));
  touch(engine::TouchPhase::Ended, from + engine::Vector3(0, 1.6f * kPixels, 0));

  Select(0);
  Press(panel->_buttonRemoveMode.Get());
  ASSERT_TRUE(panel->IsEraserMode());
  tap(over(kTableB));
  ASSERT_EQ(Actions().size(), 1u) << "the panel's eraser takes the tapped object back";
  ASSERT_EQ(Actions()[0]->del_housing_data_size(), 1);
  EXPECT_EQ(Actions()[0]->del_housing_data(0), kTableB);
  // This is 50 units from the world's origin along both -x and -z, where no object stands.
  tap({kOffScreen - 5000, kOffScreen - 5000, 0});
  EXPECT_FALSE(panel->IsEraserMode()) << "a tap on empty ground ends the panel's eraser mode";

  // Just the owner is filled in; the other fields read as their protobuf defaults. The land thus
  // remains the player's own while editing is no longer reported.
  KVNF::PCControlPrivateStage_State end;
  end.mutable_default_info()->set_friend_guid(Bed::kPlayerGuid);
  Data::PrivateLand::SourcePrivateLandInformation::Get().Set(&end).Update();
  EXPECT_FALSE(control->IsTouchRouted());
  EXPECT_FALSE(camera.touchedScreenHandler) << "the edit end gives the touches back";
}

// Covers the camera buttons: the repeat while a zoom is held, its stop at the nearest distance,
// and the rotation that also turns the movement directions.
TEST_F(PrivateLandEditTest, ZoomStepsWhileHeldAndFourQuarterTurnsComeBack) {
  UI::PrivateLand::Editing::UIViewCameraController* buttons = panel->_uiViewCameraController.Get();
  ASSERT_NE(buttons, nullptr);
  View* view = View::instance();
  view->SetCameraTargetDistance(20);
  // The step is 3 units, so the distance goes from 20 to 17 and, after the repeat interval, to 14.
  buttons->StartCameraZoom(-UI::PrivateLand::Editing::UIViewCameraController::kZoomStep);
  EXPECT_EQ(view->CameraTargetDistance(), 17.0f) << "the first step at once";
  // One frame is half of the 0.1 second interval, so nothing may change yet.
  frames.Step();  // 0.05 s
  EXPECT_EQ(view->CameraTargetDistance(), 17.0f);
  frames.Step(2);  // past 0.1 s
  EXPECT_EQ(view->CameraTargetDistance(), 14.0f);
  // Twenty frames are about a second, or some ten more steps. From 14 that would end below zero,
  // so the distance has to stop at the minimum.
  frames.Step(20);
  EXPECT_EQ(view->CameraTargetDistance(), View::kMinCameraDistance);
  buttons->StopCameraZoom();
  // Moves away from the minimum first; there the limit would hide a step that still came after the
  // release.
  view->SetCameraTargetDistance(20);
  // Four frames are 0.2 seconds, time enough for a repeat to show if the zoom were still running.
  frames.Step(4);
  EXPECT_EQ(view->CameraTargetDistance(), 20.0f) << "released: no more steps";

  const float start = view->CameraViewingTransformTargetForEditing()->eulerAngles().y;
  Select(kTableA);
  for (int i = 0; i < 4; ++i) {
    buttons->OnClickRotation(-90);
    // Checked after the first turn, as the fourth has brought the directions back. The table
    // stands at (2, 0, 3), so forward now gives (1, 0, 3).
    if (i == 0) {
      EXPECT_EQ(capsule->GetObjectViewByObjectId(kTableA)->GetMovePosition({0, 0, 1}),
                std::optional(engine::Vector3Int(1, 0, 3)))
          << "a quarter turn left: forward runs along -x";
    }
  }
  // Four turns of -90 degrees make a full circle. The tolerance allows for float rounding in the
  // angles.
  EXPECT_NEAR(view->CameraViewingTransformTargetForEditing()->eulerAngles().y, start, 1e-3);
}

// A new object is saved before its copy is made; standing on another
// object's tiles no copy fits, so a paste saves nothing and copies nothing.
TEST_F(PrivateLandEditTest, TheOwnedTabsAreOneGroupThatReportsOnlyATabTurningOn) {
  const auto& tabs = panel->_uiViewOwnedObjectList->Tabs();
  ASSERT_GE(tabs.size(), 2u);
  EXPECT_TRUE(tabs[0]->_toggle->IsToggle()) << "the first tab is on when the panel opens";
  EXPECT_FALSE(tabs[0]->_toggle->Interactable) << "the tab that is on cannot be pressed again";
  // Counts the tab sounds recorded so far. The checks compare differences, so sounds played while
  // the panel opened do not matter.
  const auto tabSounds = [&] {
    return std::count(bed->platform.played.begin(), bed->platform.played.end(), "event:/es2d/ui/select_tab");
  };
  const auto before = tabSounds();
  engine::BaseEventData tap;
  // Submits to the toggle directly, even though it is not interactable, so the toggle itself has
  // to ignore it.
  tabs[0]->_toggle->OnSubmit(tap);
  EXPECT_EQ(tabSounds(), before) << "a tap on the shown tab does nothing";
  tabs[1]->_toggle->OnSubmit(tap);
  // One more sound and not two: the tab that turns off in the same step is silent.
  EXPECT_EQ(tabSounds(), before + 1);
  EXPECT_TRUE(tabs[1]->_toggle->IsToggle());
  EXPECT_FALSE(tabs[0]->_toggle->IsToggle()) << "one tab at a time";
}

// Pastes a new object in three situations: on occupied tiles, on free tiles with a refused save,
// and on free tiles with an accepted one. Only the last may change the selection.
TEST_F(PrivateLandEditTest, APasteOfANewObjectOnAnOverlapSavesNothing) {
  panel->_uiViewOwnedObjectList->Slots().front()->OnClickCreate();
  const auto created = Main::SelectPlacement();
  ASSERT_TRUE(created && created->IsLocalCreate);
  frames.Step();
  controller->_elementToggleControllerMode->SetToggle(false, true);
  // Table A has its corner at (2, 0, 3) and covers 2 by 2 tiles, so it shares tiles with an object
  // of the same size at (3, 0, 3).
  Data::PrivateLand::SourcePlacementObjecChange::Get().Set(created->ObjectId, engine::Vector3Int(3, 0, 3), 0).Update();
  frames.Step();
  ASSERT_FALSE(View::instance()->CurrentSelectObject()->IsCanAttach()) << "on table A's tiles";
  EXPECT_FALSE(controller->_buttonLeft->interactable());
  // The d-pad accepts the input although the left button is disabled, so the paste has to check
  // the place by itself.
  EXPECT_TRUE(controller->Dpad({-1, 0}, 0.0f)) << "the d-pad pastes without asking the buttons";
  controller->ObjectPaste({1, 0, 0});
  EXPECT_TRUE(Actions().empty()) << "no save of the misplaced object";
  EXPECT_EQ(Main::SelectPlacement(), created) << "and no copy";

  // Moves the object to free tiles, so the same paste now gets as far as the save.
  Data::PrivateLand::SourcePlacementObjecChange::Get().Set(created->ObjectId, engine::Vector3Int(11, 0, 11), 0).Update();
  frames.Step();
  controller->ObjectPaste({1, 0, 0});
  ASSERT_EQ(Actions().size(), 1u) << "a free place: saved first";
  EXPECT_EQ(Actions()[0]->action(), 4);
  EXPECT_EQ(Main::SelectPlacement(), created) << "the copy waits for the save's answer";
  KVNF::sc_housing_action_res refused;
  refused.set_action(4);
  // A result other than 0 makes the answer a refusal. The accepted answer below leaves the field
  // unset, which reads as 0.
  refused.set_result(17);
  bed->Deliver(refused);
  frames.Step();
  EXPECT_EQ(Main::SelectPlacement(), created) << "a refused save leaves the paste undone";
  // The paste is asked for again, since the refused save did not keep the copy waiting.
  controller->ObjectPaste({1, 0, 0});
  KVNF::sc_housing_action_res accepted;
  accepted.set_action(4);
  bed->Deliver(accepted);
  frames.Step();
  ASSERT_TRUE(Main::SelectPlacement());
  EXPECT_NE(Main::SelectPlacement()->ObjectId, created->ObjectId) << "accepted: the copy is the selection";
  // The copy goes one footprint along +x: 11 plus the width of 2 tiles is 13, directly beside the
  // original.
  EXPECT_EQ(Main::SelectPlacement()->ViewLocalTilePosition, engine::Vector3Int(13, 0, 11));
}

// Checks a slot's labels and its tutorial lookup, then creates an object from it. The new object
// is a local one, selected and attached to the floor but not yet saved.
TEST_F(PrivateLandEditTest, AnOwnedItemIsPlacedCentredUnderTheMiddleOfTheScreen) {
  auto* list = panel->_uiViewOwnedObjectList.Get();
  ASSERT_FALSE(list->Slots().empty());
  UI::PrivateLand::Editing::UIViewOwnedObject* slot = list->Slots().front();
  ASSERT_EQ(slot->OwnedObject()->ItemId(), 100);
  EXPECT_EQ(slot->_labelCount->text(), "2/3");
  EXPECT_EQ(slot->_labelSize->text(), "2x2");
  // The cast shows that the slot itself answers the tutorial lookup, with no helper object in
  // between.
  ITutorialDynamicItem* target = dynamic_cast<ITutorialDynamicItem*>(slot);
  ASSERT_NE(target, nullptr);
  EXPECT_TRUE(widgetsTutorials.Has("RegisterDynamicTarget(_uiViewOwnedObject,d_ownd_object_item)"))
      << "the tutorial's target lookup finds the slot";
  // Getting an int also checks the type held: std::get throws when the variant holds another
  // alternative.
  EXPECT_EQ(std::get<int>(target->GetTutorialDynamicItemValue(ITutorialDynamicItem::kKeyInt, "d_ownd_object_item")),
            slot->OwnedObject()->ItemKey());
  // A kind of lookup that this tag does not answer yields -1 and not an error.
  EXPECT_EQ(std::get<int>(target->GetTutorialDynamicItemValue(ITutorialDynamicItem::kIndex, "d_ownd_object_item")), -1);
  slot->OnClickCreate();
  const auto& created = Main::SelectPlacement();
  ASSERT_TRUE(created) << "the new object is the selection";
  EXPECT_TRUE(created->IsLocalCreate);
  EXPECT_EQ(created->ParentObjectId, 1);
  EXPECT_EQ(created->AttachedPanelId, 1);
  // The screen's middle is (1, 0, 1): tile (12, 12) of the floor; the
  // 2 x 2 footprint's corner goes one tile back on each axis.
  EXPECT_EQ(created->ViewLocalTilePosition, engine::Vector3Int(11, 0, 11));
  EXPECT_EQ(created->ObjectType, "OnTileAttach");
}

// Checks both registrations of one slot and the answers for matching and mismatched pairs of tag
// and kind.
TEST_F(PrivateLandEditTest, ASlotIsFoundByTheTutorialUnderBothItsTags) {
  using UI::PrivateLand::Editing::UIViewOwnedObject;
  ASSERT_FALSE(panel->_uiViewOwnedObjectList->Slots().empty());
  UIViewOwnedObject* slot = panel->_uiViewOwnedObjectList->Slots().front();
  // One scene object holds one registration: the item-type lookup needs
  // its own target, or a step naming the type never finds a slot.
  EXPECT_TRUE(widgetsTutorials.Has("RegisterDynamicTarget(_uiViewOwnedObject,d_ownd_object_item)"));
  EXPECT_TRUE(widgetsTutorials.Has("RegisterDynamicTarget(_tutorialTypeTarget,d_ownd_object_item_type)"));
  ASSERT_TRUE(slot->_tutorialTypeTarget);
  // The second target is a child of the slot, so it moves with the slot while the strip scrolls.
  EXPECT_EQ(slot->_tutorialTypeTarget->transform()->parent(), slot->transform());
  EXPECT_EQ(slot->_tutorialTypeTarget->GetComponent<engine::Image>(), nullptr) << "a tap goes through to the slot";
  // One row per lookup: the kind asked for, the tag and the expected value.
  struct Case {
    int compare;
    const char* tag;
    TutorialDynamicValue want;
  };
  // The type tag answers a string lookup with the item's type. The same tag asked for an int, and
  // the item tag asked for a string, both give -1.
  for (const Case& c : {Case{ITutorialDynamicItem::kKeyString, UIViewOwnedObject::kTutorialTypeTag,
                             TutorialDynamicValue(slot->OwnedObject()->ItemType())},
                        Case{ITutorialDynamicItem::kKeyInt, UIViewOwnedObject::kTutorialTypeTag, TutorialDynamicValue(-1)},
                        Case{ITutorialDynamicItem::kKeyString, UIViewOwnedObject::kTutorialTag, TutorialDynamicValue(-1)}}) {
    EXPECT_EQ(slot->GetTutorialDynamicItemValue(c.compare, c.tag), c.want) << c.tag << " " << c.compare;
  }
  // Empties the slot. The type lookup must then give an empty string and neither -1 nor a read
  // through the missing item.
  slot->Set(nullptr, nullptr);
  EXPECT_EQ(slot->GetTutorialDynamicItemValue(ITutorialDynamicItem::kKeyString, UIViewOwnedObject::kTutorialTypeTag),
            TutorialDynamicValue(std::string()));
}

// Covers the texts of a slot without cost or footprint, and a wallpaper chosen while the land
// itself, not a house, is being edited.
TEST_F(PrivateLandEditTest, SlotTextsAndATextureOutsideAHouse) {
  using UI::PrivateLand::Editing::UIViewOwnedObject;
  EXPECT_EQ(UIViewOwnedObject::CostText(0), "-");
  // A cost of 0 shows a dash, and larger values are grouped by thousands.
  EXPECT_EQ(UIViewOwnedObject::CostText(1234), "1,234");
  // A wallpaper item covers no tiles, so its size text is a dash and not a pair of numbers.
  auto wallpaper = std::make_shared<Data::PrivateLand::DataPrivateLandOwnedObjectItem>(Owned(120, 1200, 1, 0));
  EXPECT_EQ(UIViewOwnedObject::SizeText(*wallpaper), "-");
  UIViewOwnedObject* slot = panel->_uiViewOwnedObjectList->Slots().front();
  slot->Set(wallpaper, nullptr);
  slot->OnClickCreate();
  // The click must have no effect at all: neither a local object as the selection nor a message to
  // the server.
  EXPECT_FALSE(Main::SelectPlacement());
  EXPECT_TRUE(Actions().empty());
}

// The box follows the selection: hidden at first, filled by an object, filled again by another
// without closing, and hidden once the selection is dropped.
TEST_F(PrivateLandEditTest, SelectionShowsItsItemInTheInformationBox) {
  auto* box = panel->_uiViewObjectInformation.Get();
  EXPECT_FALSE(box->sceneObject()->activeSelf());
  Select(kTableA);
  EXPECT_TRUE(box->sceneObject()->activeSelf());
  EXPECT_EQ(box->_labelStat->text(), "Beauty 2");
  EXPECT_EQ(box->_labelCost->text(), "3");
  Select(kMachine);
  // The missing ability shows a dash with a space on either side, unlike the bare dash of the slot
  // texts.
  EXPECT_EQ(box->_labelStat->text(), " - ") << "no main ability";
  Select(0);
  EXPECT_FALSE(box->sceneObject()->activeSelf());
}

// Follows the ability rows from their making through the fade to their return to the pool.
TEST_F(PrivateLandEditTest, AbilityRowsStandNewestFirstAndFadeAfterASecond) {
  UI::PrivateLand::Editing::UIViewAbility* rows = panel->_uiViewIncreaseOrDecreaseAbility.Get();
  ASSERT_NE(rows, nullptr);
  for (int i = 0; i < 3; ++i) panel->SetIncreaseOrDecreaseAbility(true, {100});
  // Neither of these items gives an ability to show, so the count stays at the three rows from the
  // loop.
  panel->SetIncreaseOrDecreaseAbility(false, {130, 4242});
  std::vector<UI::PrivateLand::Editing::UIViewAbilityItem*> shown = rows->ShownRows();
  ASSERT_EQ(shown.size(), 3u) << "one row per round; no ability, no row";
  EXPECT_EQ(shown[0]->_textValue->text(), "2");
  // The waits add up: at 0.9 seconds a row is still opaque, at 1.5 it is partly faded, and at 2.2
  // it is gone.
  frames.StepSeconds(0.9);
  EXPECT_EQ(shown[0]->Alpha(), 1.0f);
  frames.StepSeconds(0.6);
  EXPECT_GT(shown[0]->Alpha(), 0.0f);
  EXPECT_LT(shown[0]->Alpha(), 1.0f);
  frames.StepSeconds(0.7);
  EXPECT_TRUE(rows->ShownRows().empty()) << "back in the pool";

  KVNF::TextItem entry;
  entry.set_string_id(50);
  entry.set_fvalue(3);
  // A change other than zero is added in colour after the value. With the change set to 0 the
  // suffix disappears altogether and no "(+0)" is shown.
  entry.set_diffvalue(1);
  EXPECT_EQ(UI::PrivateLand::Editing::UIViewAbilityItem::ValueText(entry), "3<color=#e46100> (+1)</color>");
  entry.set_diffvalue(0);
  EXPECT_EQ(UI::PrivateLand::Editing::UIViewAbilityItem::ValueText(entry), "3");
}

// Opens the placed-object list and checks that copies of one item share a group with summed
// values, and that the group's icon steps through them.
TEST_F(PrivateLandEditTest, PlacedGroupsCountTheirCopiesAndTheIconSelectsThemInTurn) {
  UI::PrivateLand::Editing::UIPlacementObjectList* list = panel->_uiViewPlacementObjectList.Get();
  ASSERT_NE(list, nullptr);
  frames.Step(2);  // the list's slide sets itself up, closed
  EXPECT_FALSE(list->IsOpen());
  const auto* slide = list->_elementEdgeCloseRoot.Get();
  // The closed position is in place before the list is first opened, so it does not flash into
  // view.
  EXPECT_EQ(slide->transform()->localPosition(), slide->ClosePosition()) << "it wakes out of view at once";
  EXPECT_FALSE(slide->sceneObject()->activeSelf()) << "and put away";
  Press(panel->_buttonPlacementInformation.Get());
  EXPECT_TRUE(list->IsOpen());
  EXPECT_TRUE(slide->sceneObject()->activeSelf());
  const auto groups = list->Groups();
  ASSERT_EQ(groups.size(), 2u);
  UI::PrivateLand::Editing::UIPlacementObjectGroup* tables = groups[0];
  ASSERT_EQ(tables->ObjectData()->ItemId(), 100);
  EXPECT_EQ(tables->_labelCount->text(), "2");
  // Two tables at 3 each make 6. The ability on the next line adds up in the same way: 2 times 2
  // is 4.
  EXPECT_EQ(tables->_labelCost->text(), "6") << "the unit cost times the copies";
  EXPECT_EQ(tables->_labelStat->text(), "Beauty 4");
  // Expanding gives a row per copy and leaves the selection alone; the icon clicks that follow
  // start with the first copy.
  tables->OnClickExpand();
  EXPECT_EQ(tables->Rows().size(), 2u);
  tables->OnClickIcon();
  EXPECT_EQ(Main::SelectPlacement()->ObjectId, kTableA);
  tables->OnClickIcon();
  EXPECT_EQ(Main::SelectPlacement()->ObjectId, kTableB);
  // The third click goes past the last of the two copies and comes back to the first.
  tables->OnClickIcon();
  EXPECT_EQ(Main::SelectPlacement()->ObjectId, kTableA) << "round again";
}

// The owned strip rides in from the bottom edge with the camera buttons
// while nothing is selected and out while something is; once out the
// camera buttons are back on the panel, where they stay in view.
TEST_F(PrivateLandEditTest, TheOwnedStripSlidesOutWithASelectionAndLeavesTheCameraButtons) {
  UI::PrivateLand::Editing::UIViewOwnedObjectList* strip = panel->_uiViewOwnedObjectList.Get();
  engine::Transform* buttons = panel->_uiViewCameraController->transform();
  // The edge object is the part that slides, while the strip's own transform stays put and serves
  // as the reference for its height.
  engine::SceneObject* edge = strip->_elementEdgeCloseRoot->sceneObject();
  frames.Step(2);
  ASSERT_EQ(buttons->parent(), edge->transform()) << "they ride with the strip";
  // Remembered in world coordinates, as the parent changes below and local positions would not
  // compare.
  const engine::Vector3 onScreen = buttons->position();
  Select(kTableA);
  EXPECT_FALSE(strip->IsOpen());
  // At 0.3 seconds the slide is under way, and at 0.7 it has ended. The strip already reports
  // itself closed from the moment of the selection.
  frames.StepSeconds(0.3);
  EXPECT_TRUE(edge->activeSelf()) << "still sliding";
  EXPECT_LT(edge->transform()->position().y, strip->transform()->position().y);
  frames.StepSeconds(0.4);
  EXPECT_FALSE(edge->activeSelf()) << "out of view once the slide ends";
  // The buttons must have left the strip before it is deactivated, or they would vanish with it.
  // Changing the parent must not move them on screen.
  EXPECT_EQ(buttons->parent(), panel->transform());
  EXPECT_NEAR(buttons->position().x, onScreen.x, 1e-3);
  EXPECT_NEAR(buttons->position().y, onScreen.y, 1e-3);
  EXPECT_TRUE(buttons->sceneObject()->activeInHierarchy());

  Select(0);
  EXPECT_TRUE(strip->IsOpen());
  EXPECT_TRUE(edge->activeSelf());
  // The buttons return to the strip as soon as it opens, not when its slide ends, so they ride in
  // with it.
  EXPECT_EQ(buttons->parent(), edge->transform());
  frames.StepSeconds(0.7);
  EXPECT_NEAR(edge->transform()->position().y, strip->transform()->position().y, 1e-3) << "back in place";
  EXPECT_NEAR(buttons->position().y, onScreen.y, 1e-3);
}

// Thirty tables, each of an item of its own and each placed: more than
// either list has room for.
constexpr int kManyKinds = 30;

// Replaces the default land with 30 item kinds of one table each, so the lists have to scroll and
// reuse their views.
class PrivateLandEditManyTest : public PrivateLandEditTest {
 protected:
  // GoogleTest constructs the fixture before it calls SetUp, so the lists can be replaced here
  // ahead of the set-up steps.
  PrivateLandEditManyTest() {
    inventory.clear();
    structures.clear();
    placedItems.clear();
    for (int i = 0; i < kManyKinds; ++i) {
      const std::int64_t item = 200 + i;
      const std::int32_t object = 20 + i;
      inventory.push_back(Owned(item, 1000, 1, 1));
      // Nine tables to a row, two tiles apart, so the 2 by 2 footprints touch without overlapping.
      // Table 10 is at (2, 2), and table 29 is at (4, 6).
      structures.push_back(Placed(object, Bed::kTable, (i % 9) * 2, (i / 9) * 2));
      placedItems.emplace_back(object, item);
    }
  }
  template <class T>
  static std::size_t Made(engine::Component* list) {
    // The argument true includes inactive objects, so hidden, pooled and template views are
    // counted as well.
    return list->sceneObject()->GetComponentsInChildren<T>(true).size();
  }
};

// Shows that the strip's number of slots depends on the room in view and that scrolling gives the
// existing slots other items.
TEST_F(PrivateLandEditManyTest, TheOwnedStripMakesASlotPerPlaceInViewAndRebindsThemAsItScrolls) {
  using UI::PrivateLand::Editing::UIViewOwnedObject;
  UI::PrivateLand::Editing::UIViewOwnedObjectList* strip = panel->_uiViewOwnedObjectList.Get();
  ASSERT_EQ(strip->ViewObjects().size(), static_cast<std::size_t>(kManyKinds));
  // Taken before any scrolling, as the baseline for the later checks that no further slot has been
  // made.
  const std::size_t made = Made<UIViewOwnedObject>(strip);
  EXPECT_LE(made, 13u) << "a slot per place in view (and the template), not one per item";
  std::vector<UIViewOwnedObject*> slots = strip->Slots();
  ASSERT_GE(slots.size(), 9u);
  EXPECT_EQ(slots.front()->OwnedObject(), strip->ViewObjects().front());
  EXPECT_EQ(slots[1]->OwnedObject(), strip->ViewObjects()[1]);

  // A normalized position of 1 is the far end. The frame after it gives the list time to bind its
  // slots anew.
  strip->_scrollRect->SetHorizontalNormalizedPosition(1.0f);
  frames.Step();
  slots = strip->Slots();
  ASSERT_FALSE(slots.empty());
  EXPECT_EQ(slots.back()->OwnedObject(), strip->ViewObjects().back()) << "the far end shows the last items";
  EXPECT_EQ(slots.back()->_labelCount->text(), "1/1");
  EXPECT_EQ(Made<UIViewOwnedObject>(strip), made) << "the same slots, bound again";

  // An information update binds the slots in view again; none is made.
  Select(kManyKinds + 19);
  // Object 49, selected above, is the last table (20 + 29). Dropping it again makes a second
  // update, and the number of slots must still be the same.
  Select(0);
  EXPECT_EQ(Made<UIViewOwnedObject>(strip), made);
}

// Does for the list of placed objects what the strip's test does for its slots, with groups whose
// height changes when they expand.
TEST_F(PrivateLandEditManyTest, PlacedGroupsAreMadeForTheViewAndAnExpandedGroupKeepsItsPlace) {
  using UI::PrivateLand::Editing::UIPlacementObjectGroup;
  UI::PrivateLand::Editing::UIPlacementObjectList* list = panel->_uiViewPlacementObjectList.Get();
  ASSERT_EQ(list->ViewObjects().size(), static_cast<std::size_t>(kManyKinds));
  EXPECT_LE(Made<UIPlacementObjectGroup>(list), 8u) << "a group per place in view, not one per item";
  std::vector<UIPlacementObjectGroup*> groups = list->Groups();
  ASSERT_GE(groups.size(), 3u);
  // Positions run downwards from the top, so a lower group has a more negative y.
  const auto y = [](UIPlacementObjectGroup* group) {
    return engine::RectTransform::Of(group->sceneObject())->anchoredPosition().y;
  };
  // The second group begins one header height below the first, with no gap between them.
  EXPECT_EQ(y(groups[1]), -UIPlacementObjectGroup::kHeaderHeight);

  UIPlacementObjectGroup* first = groups[0];
  // Kept to compare by identity after the updates, which shows that the group still holds the same
  // item.
  const auto item = first->ObjectData();
  first->OnClickExpand();
  ASSERT_EQ(first->Rows().size(), 1u);
  // Gives the list frames to measure the grown group and move the ones below it.
  frames.Step(2);
  EXPECT_EQ(y(list->Groups()[1]), -(UIPlacementObjectGroup::kHeaderHeight + UIPlacementObjectGroup::kRowHeight))
      << "measured again once it grew";

  // An information update binds the groups in view where they stand.
  Select(20);
  Select(0);
  groups = list->Groups();
  ASSERT_FALSE(groups.empty());
  // The same group object must still be first, with its item, its expansion and its row. Binding
  // it to another item would close it under the player's finger.
  EXPECT_EQ(groups[0], first);
  EXPECT_EQ(first->ObjectData(), item);
  EXPECT_TRUE(first->IsExpand());
  EXPECT_EQ(first->Rows().size(), 1u);
  EXPECT_LE(Made<UIPlacementObjectGroup>(list), 8u);
}

}  // namespace

namespace {

TEST_F(PrivateLandEditTest, TheIndexedFilterIconShowsItsRowsIconAndKeepsItForARowWithout) {
  using UI::PrivateLand::Editing::UIViewObjectFiter;
  // The tab is built under a holder of its own, outside the edit panel, so the test has to destroy
  // it at the end.
  engine::SceneObject* holder = engine::SceneObject::CreateWith<engine::RectTransform>("FilterHolder");
  UIViewObjectFiter* tab = UIViewObjectFiter::Build(holder->transform());
  // A marker the tab would not choose by itself: comparing pointers shows whether Set has replaced
  // the icon. It is released at the end of the test, after the holder that shows it has been
  // destroyed.
  const auto before = std::make_unique<engine::Sprite>("before", 8, 8);
  // The test rests on row 0 being there and on row 99 being absent.
  ASSERT_NE(SceneObjectFilterData::GetByIndex(0), nullptr);
  const std::string first = std::string("ui/mirel/housing/") + SceneObjectFilterData::kFirstTabIcon + ".png";
  tab->_imageIcon->SetSprite(before.get());
  EXPECT_EQ(tab->Set(0), tab);
  EXPECT_EQ(tab->ObjectFilterKey(), 0);
  EXPECT_NE(tab->_imageIcon->sprite(), before.get());
  EXPECT_EQ(tab->_imageIcon->sprite(), UI::UIIcon::GetPrivateLandObjectFilter(first));
  // Puts the marker back, so that the second Set starts from a known icon.
  tab->_imageIcon->SetSprite(before.get());
  tab->Set(99);
  EXPECT_EQ(tab->ObjectFilterKey(), 99) << "the index is kept even without a row";
  EXPECT_EQ(tab->_imageIcon->sprite(), before.get());
  engine::SceneObject::Destroy(holder);
}

}  // namespace

namespace {

TEST_F(PrivateLandEditTest, TheSecondAbilityViewMakesItsOwnRowsWithTheNewerArrowsAndTheSameFade) {
  using UI::PrivateLand::Editing::UIPrivateLandAbilityView;
  using UI::PrivateLand::Editing::UIPrivateLandAbilityViewItem;
  // Built directly under the panel, apart from the ability view used by the earlier test, so its
  // rows and its pool are its own.
  UIPrivateLandAbilityView* view = UIPrivateLandAbilityView::Build(panel->transform());
  view->Set(true, std::vector<std::int64_t>{100});
  const auto shown = view->ShownRows();
  ASSERT_EQ(shown.size(), 1u);
  // The view hands out its rows as the base type; the cast proves that it made the derived kind.
  auto* row = dynamic_cast<UIPrivateLandAbilityViewItem*>(shown[0]);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->_textValue->text(), "2");
  // Both fields must refer to the same canvas group, so a fade through either one affects the
  // whole row.
  EXPECT_EQ(row->_canvasGroupAbility.Get(), row->_canvasGroupAbilityItem.Get());
  EXPECT_EQ(row->_imageIncreaseOrDecrease->sprite(),
            MirelAddressables::LoadAsset<engine::Sprite>(UIPrivateLandAbilityViewItem::kUpIconByTitle));
  // The same 2.2 seconds after which the other view's rows are gone.
  frames.StepSeconds(2.2);
  EXPECT_TRUE(view->ShownRows().empty()) << "back in the view's own pool";
  view->Set(false, std::vector<std::int64_t>{100});
  ASSERT_EQ(view->ShownRows().size(), 1u);
  // The same pointer as before: a decrease reuses the row that showed the increase, so its
  // contents have to be set afresh.
  EXPECT_EQ(view->ShownRows()[0], row) << "the pooled row is taken again";
}

}  // namespace

namespace {

// A land whose first table stands for a house being edited inside: it has
// a wallpaper of its own, and a second house stands in it with its own.
class PrivateLandEditInsideTest : public PrivateLandEditTest {
 protected:
  // The objects form a tree: table A holds wallpaper 20 and the inner table 21, which holds
  // wallpaper 22.
  static constexpr std::int32_t kInner = 21;
  static constexpr std::int32_t kOwnPaper = 20;
  static constexpr std::int32_t kInnerPaper = 22;

  // Adds to the default land instead of replacing it, and does so before SetUp runs.
  PrivateLandEditInsideTest() {
    inventory.push_back(Owned(120, 1200, 3, 0));
    structures.push_back(Bed::Structure(kOwnPaper, Bed::kWallpaper, kTableA));
    structures.push_back(Bed::Structure(kInner, Bed::kTable, kTableA));
    structures.push_back(Bed::Structure(kInnerPaper, Bed::kWallpaper, kInner));
    // Both wallpapers are copies of item 120, so the item id alone cannot tell them apart; only
    // the parent object does.
    placedItems.push_back({kOwnPaper, 120});
    placedItems.push_back({kInnerPaper, 120});
    costTypes.push_back("fp");
  }
};

TEST_F(PrivateLandEditInsideTest, ANewWallpaperTakesBackOnlyTheEditedHousesOwn) {
  // The edit start made the land's root the edited object. From here on table A is the edited
  // house, which lets a wallpaper be created.
  View::SetEditingObject(capsule->GetObjectViewByObjectId(kTableA));
  ASSERT_TRUE(UI::PrivateLand::Editing::UIPrivateLandEditing::IsEditingHouse());
  auto wallpaper = Main::GetOwnedObject(120);
  ASSERT_TRUE(wallpaper);
  UI::PrivateLand::Editing::UIViewOwnedObject* slot = panel->_uiViewOwnedObjectList->Slots().front();
  // Binds the wallpaper to an existing slot directly, so the test does not depend on the tab or
  // the scroll position that would show it.
  slot->Set(wallpaper, nullptr);
  slot->OnClickCreate();
  const auto sent = Actions();
  ASSERT_FALSE(sent.empty());
  // Taking back by item would list 20 and 22, and taking back everything below table A would reach
  // 22 as well. One id shows that just the direct child is replaced.
  ASSERT_EQ(sent[0]->del_housing_data_size(), 1) << "the inner house keeps its wallpaper";
  EXPECT_EQ(sent[0]->del_housing_data(0), kOwnPaper);
}

}  // namespace
