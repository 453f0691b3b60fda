// The land's edit mode on screen: the edit panel opened at the edit start
// over a land of one floor with two tables and a game machine; the
// placement controller's steps, copies, turns and its machine gating (the
// d-pad too), the eraser and exit buttons, the camera buttons, a new object
// placed from the owned strip under the middle of the screen, the
// information box, the ability change rows and the placed-object list; the
// screen's touches, lent to the touch router while edit mode is on, drag on
// whole tiles and use the panel's eraser.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/rows/SceneObjectFilterData.h"
#include "data/store/GameDB.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/ObjectToolDataCache.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/SourcePCControl.h"
#include "net/session/model/DataObserver.h"
#include "features/privateland/data/SourcePrivateLandInformation.h"
#include "features/privateland/data/SourcePlacementObjecChange.h"
#include "features/privateland/data/SourcePrivateLandObjectSelect.h"
#include "features/privateland/data/StructureCapsule.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/edit/PrivateLandEditControl.h"
#include "features/privateland/edit/UIPlacementController.h"
#include "features/privateland/edit/UIPlacementObjectGroup.h"
#include "features/privateland/edit/UIPlacementObjectList.h"
#include "features/privateland/edit/UIPrivateLandEditing.h"
#include "features/privateland/edit/UIViewAbility.h"
#include "features/privateland/edit/UIViewAbilityItem.h"
#include "features/privateland/edit/UIViewCameraController.h"
#include "features/privateland/edit/UIViewObjectInformation.h"
#include "features/privateland/edit/UIViewOwnedObject.h"
#include "features/privateland/edit/UIViewOwnedObjectList.h"
#include "features/privateland/scene/geometry/ObjectViewSettingData.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/View.h"
#include "features/privateland/testing/PrivateLandTestBed.h"
#include "input/MirelTouch.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/FaceSlot.h"
#include "services/testing/RecordingActorPresentation.h"
#include "services/testing/RecordingChat.h"
#include "services/testing/RecordingCombat.h"
#include "services/testing/RecordingGuildsParties.h"
#include "services/testing/RecordingHud.h"
#include "services/testing/RecordingInputCamera.h"
#include "services/testing/RecordingSettings.h"
#include "services/testing/RecordingUIFramework.h"
#include "ui/framework/ElementProductionEdgeClose.h"
#include "ui/framework/ElementToggle.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIViewState.h"
#include "ui/widgets/testing/WidgetsTestBed.h"

namespace {

using Bed = PrivateLandTestBed;
using Data::PrivateLand::Main;
using PrivateLand::CapsuleView;
using PrivateLand::ObjectView;
using PrivateLand::View;
using UI::PrivateLand::Editing::UIPlacementController;
using UI::PrivateLand::Editing::UIPrivateLandEditing;

constexpr std::int32_t kTableA = 5;
constexpr std::int32_t kTableB = 7;
constexpr std::int32_t kMachine = 9;

// A 20 x 20 tile floor (10 units, from -5 to 5); tables and the machine take
// 2 x 2 tiles.
void PutLandSettings() {
  using Cache = Data::PrivateLand::ObjectToolDataCache;
  const auto put = [](const char* path, const char* json) {
    Cache::Put(path, std::make_shared<const PrivateLand::ObjectViewSettingData>(
                         *PrivateLand::ObjectViewSettingData::FromJson(json)));
  };
  put("landcap/landcap", R"({"SpaceUsing": {"center": {"x": 0, "y": 0, "z": 0}, "size": {"x": 20, "y": 0, "z": 20}},
    "TilePanels": [{"Id": 1, "Postion": {"x": 0, "y": 0, "z": 0}, "EulerAngles": {"x": 0, "y": 0, "z": 0},
                    "Size": {"x": 20, "y": 20}}]})");
  const char* box = R"({"SpaceUsing": {"center": {"x": 0, "y": 0.5, "z": 0}, "size": {"x": 2, "y": 2, "z": 2}}})";
  put("table_a", box);
  put("machine_a", box);
}

KVNF::Housing_Structure Placed(std::int32_t id, std::int32_t key, int x, int z) {
  KVNF::Housing_Structure s = Bed::Structure(id, key, 1);
  s.set_parentnode(1);
  s.mutable_localtileindex()->set_x(x);
  s.mutable_localtileindex()->set_z(z);
  return s;
}

std::shared_ptr<KVNF::InvenItem> Owned(std::int64_t id, std::int32_t key, std::int64_t count, double ability) {
  auto item = std::make_shared<KVNF::InvenItem>();
  item->mutable_item()->set_id(id);
  item->mutable_item()->set_key(key);
  item->mutable_item()->set_count(count);
  if (ability != 0) {
    auto* stat = item->add_property();
    stat->set_id(1);
    stat->set_string_id(50);
    stat->set_fvalue(ability);
  }
  return item;
}

class PrivateLandEditTest : public widgets_test::WidgetsTestBed {
 protected:
  void SetUp() override {
    WidgetsTestBed::SetUp();
    frames.SetFrameDelta(0.05);
    AddTemplate(std::string(UIPrivateLandEditing::kTemplatePath) + ".template", "UIPrivateLandEditing",
                [](engine::SceneObject& r) { UIPrivateLandEditing::BuildTemplate(r); });
    Core::UI::Manager::Register<UIPrivateLandEditing>();
    Pack();
    ASSERT_NE(Core::UI::Manager::instance(), nullptr);
    View::ResetForTests();
    bed = std::make_unique<Bed>();
    GameDB::Cleanup(false);
    bed->tables
        .Add("GameStateViewData", R"([
          {"key": 50, "stat": "ap", "viewOnOff": 1, "stateNameString": "stat_ap", "stateNumString": "stat_num"}])")
        .Open();
    SceneObjectFilterData::ReadAll();
    bed->strings.texts = {{"stat_ap", "Beauty"}, {"stat_num", "{}"}};
    PutLandSettings();
    MirelCapsuleRecord record;
    record.cuid = Bed::kCapsule;
    record.name = "landcap";
    bed->world.capsuleRecords[Bed::kCapsule] = record;
    bed->world.capsuleTable.insert(Bed::kCapsule);
    capsuleRoot = engine::SceneObject::Create("landcap@land-1");
    bed->world.capsuleTransforms[Bed::kCapsule] = capsuleRoot->transform();
    bed->world.currentLoadCapsule = Bed::kCapsule;
    bed->items.invenLists[8] = inventory;
    bed->EnterWith(structures);
    capsule = CapsuleView::AttachTo(*capsuleRoot, Bed::kCapsule);
    // The game camera looks straight down at (1, 0, 1).
    eye = engine::SceneObject::Create("eye");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    eye->transform()->SetPosition({1, 10, 1});
    eye->transform()->SetEulerAngles({90, 0, 0});
    lodBiasBefore = engine::QualitySettings::lodBias();
    engine::QualitySettings::SetLodBias(0.7f);
    settings.soundLevelBGM = 60;
    bed->actors.Find(7)->baseModelLoaded = controlModelLoaded;
    control = std::make_unique<UI::PrivateLand::Editing::PrivateLandEditControl>();
    ASSERT_TRUE(control->Listen());
    StartEditing();
    frames.Step();
    panel = UIPrivateLandEditing::Get();
    if (!controlModelLoaded) return;
    ASSERT_NE(panel, nullptr) << "the edit start opens the panel";
    controller = panel->UIController();
  }
  void TearDown() override {
    Core::UI::Manager::CloseAll(true);
    frames.Step(2);
    control.reset();
    engine::QualitySettings::SetLodBias(lodBiasBefore);
    UI::Util::UIViewState::SetIsPrivateLandEdit(false);
    View::ResetForTests();
    SceneObjectFilterData::Clear();
    bed.reset();
    WidgetsTestBed::TearDown();
  }

  void StartEditing(int machineState = 0) {
    KVNF::PCControlPrivateStage_State start;
    start.mutable_default_info()->set_friend_guid(Bed::kPlayerGuid);
    auto* cost = start.mutable_default_info()->add_cost_infos();
    cost->set_point_type("bp");
    cost->set_current(11);
    cost->set_max(100);
    start.set_state(1);
    const auto item = [&](std::int32_t object, std::int64_t id) {
      auto* state = start.add_items();
      state->set_data_id(object);
      state->set_item_id(id);
      return state;
    };
    for (const auto& [object, id] : placedItems) {
      auto* state = item(object, id);
      if (object == kMachine) state->set_game_status(machineState);
    }
    // The own PC control names each object's item; the information its state.
    KVNF::PCControl control;
    *control.mutable_private_stage_state() = start;
    Core::DataObserver::DataObserver::UpdateSources({&Data::PCControl::SourcePCControl::Get().Set(&control),
                                                     &Data::PrivateLand::SourcePrivateLandInformation::Get().Set(&start)});
  }
  void Select(std::int32_t id) {
    Data::PrivateLand::SourcePrivateLandObjectSelect::Get().Set(id).Update();
    frames.Step();
  }
  std::shared_ptr<Data::PrivateLand::DataPlacementObject> Object(std::int32_t id) {
    return Main::GetCurrentCapsuleObject(id);
  }
  std::vector<const KVNF::cs_housing_action_req*> Actions() {
    return bed->connector.SentOf<KVNF::cs_housing_action_req>();
  }
  static void Press(engine::Button* button) {
    ASSERT_NE(button, nullptr);
    if (button->interactable()) button->onClick.Invoke();
  }

  // The housing bag, the land's objects and the item each object is of.
  std::vector<std::shared_ptr<KVNF::InvenItem>> inventory{Owned(100, 1000, 3, 2), Owned(130, 1300, 1, 0)};
  std::vector<KVNF::Housing_Structure> structures{Placed(kTableA, Bed::kTable, 2, 3), Placed(kTableB, Bed::kTable, 6, 3),
                                                  Placed(kMachine, Bed::kMachine, 0, 12)};
  std::vector<std::pair<std::int32_t, std::int64_t>> placedItems{{kTableA, 100}, {kTableB, 100}, {kMachine, 130}};
  RecordingCombat combat;
  ScopedFace<CombatFace> provideCombat{&combat};
  RecordingSettings settings;
  ScopedFace<SettingsFace> provideSettings{&settings};
  RecordingActorPresentation presentation;
  ScopedFace<ActorPresentationFace> providePresentation{&presentation};
  float lodBiasBefore = 1.0f;
  // Whether the player's model is in when the edit starts.
  bool controlModelLoaded = true;
  std::unique_ptr<Bed> bed;
  engine::SceneObject* capsuleRoot = nullptr;
  engine::SceneObject* eye = nullptr;
  CapsuleView* capsule = nullptr;
  std::unique_ptr<UI::PrivateLand::Editing::PrivateLandEditControl> control;
  UIPrivateLandEditing* panel = nullptr;
  UIPlacementController* controller = nullptr;
};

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
  for (HudView kind : hidden) EXPECT_FALSE(bed->hud.Has(view(kind, true))) << static_cast<int>(kind);

  KVNF::PCControlPrivateStage_State end;
  end.mutable_default_info()->set_friend_guid(Bed::kPlayerGuid);
  Data::PrivateLand::SourcePrivateLandInformation::Get().Set(&end).Update();
  EXPECT_EQ(UIPrivateLandEditing::Get(), nullptr);
  EXPECT_TRUE(bed->ui.Has("SetViewCanvas(8,true,1)"));
  for (HudView kind : hidden) {
    if (kind != HudView::MinimapNpcTarget) {
      EXPECT_TRUE(bed->hud.Has(view(kind, true))) << static_cast<int>(kind);
    }
  }
  EXPECT_FALSE(bed->hud.Has(view(HudView::MinimapNpcTarget, true))) << "the land keeps the minimap away";
  EXPECT_TRUE(combat.Has("SetSkillHudViewForUIType(true)"));
  EXPECT_TRUE(chat.Has("SetChattingHudViewForUIType(true)"));
  EXPECT_TRUE(guildsParties.Has("SetPartyMatchingViewForUIType(true)"));

  Data::PrivateLand::SourcePrivateLandInformation::Get().Set(static_cast<const KVNF::PCControlPrivateStage_State*>(nullptr)).Update();
  EXPECT_TRUE(bed->hud.Has(view(HudView::MinimapNpcTarget, true))) << "back once the player left the land";
  EXPECT_TRUE(bed->hud.Has(view(HudView::CharacterInformation, true)));
}

// Edit mode draws every model at full detail, halves the music, outlines,
// holds the day still without its focus spot light and flags the view
// state; the edit end gives all of it back.
TEST_F(PrivateLandEditTest, EditModeHoldsTheSceneStillAndGivesItBackAtTheEditEnd) {
  EXPECT_EQ(engine::QualitySettings::lodBias(), std::numeric_limits<float>::max());
  ASSERT_TRUE(bed->platform.bgmMasterVolume.has_value());
  EXPECT_FLOAT_EQ(*bed->platform.bgmMasterVolume, 0.3f) << "60 of 100, halved";
  EXPECT_TRUE(UI::Util::UIViewState::IsPrivateLandEdit());
  EXPECT_TRUE(bed->world.Has("EnableFocusSpotLight(false)"));
  EXPECT_TRUE(bed->world.Has("StopDayControl()"));
  ASSERT_TRUE(presentation.Has("EnableOutlineFeatures(true)"));
  EXPECT_LT(presentation.Index("ClearOutlineTargets"), presentation.Index("EnableOutlineFeatures(true)"))
      << "old targets are forgotten before outlining starts";
  EXPECT_EQ(bed->actors.privateLandEditCapsules, std::set<std::string>{Bed::kCapsule})
      << "the land's actors are drawn as its edit mode shows them";
  presentation.calls.clear();
  bed->world.calls.clear();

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
  EXPECT_GT(presentation.Index("ClearOutlineTargets"), presentation.Index("EnableOutlineFeatures(false)"));
  EXPECT_TRUE(bed->actors.privateLandEditCapsules.empty()) << "every actor of the land is drawn again";
}

// The edit starts while the player's model is still loading.
class PrivateLandEditLoadingTest : public PrivateLandEditTest {
 protected:
  PrivateLandEditLoadingTest() { controlModelLoaded = false; }
  void EndEditing() {
    KVNF::PCControlPrivateStage_State end;
    end.mutable_default_info()->set_friend_guid(Bed::kPlayerGuid);
    Data::PrivateLand::SourcePrivateLandInformation::Get().Set(&end).Update();
  }
};

TEST_F(PrivateLandEditLoadingTest, ThePanelAndTouchesWaitForThePlayersModelAndComeOnce) {
  EXPECT_EQ(panel, nullptr) << "no panel before the model is in";
  EXPECT_EQ(View::EditingObject(), nullptr);
  EXPECT_FALSE(control->IsTouchRouted());
  EXPECT_FALSE(presentation.Has("EnableOutlineFeatures(true)"));
  EXPECT_EQ(engine::QualitySettings::lodBias(), std::numeric_limits<float>::max()) << "the rest of the start is done";
  EXPECT_TRUE(bed->hud.Has("HideSelectActorInfo(false)"));

  bed->actors.FinishBaseModelLoading(7);
  frames.Step();
  ASSERT_NE(UIPrivateLandEditing::Get(), nullptr);
  EXPECT_EQ(View::EditingObject(), capsule->RootObjectView());
  EXPECT_TRUE(control->IsTouchRouted());
  EXPECT_TRUE(bed->actors.Has("RemoveBaseModelLoadHandler(7)"));

  bed->actors.FinishBaseModelLoading(7);  // a reload of the model later on
  frames.Step();
  EXPECT_EQ(presentation.Count("EnableOutlineFeatures(true)"), 1) << "the start steps run once";
}

TEST_F(PrivateLandEditLoadingTest, AnEditEndBeforeTheModelIsInDropsTheWaitingStart) {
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
  EXPECT_EQ(Object(kTableA)->ViewLocalTilePosition, engine::Vector3Int(3, 0, 3));
  EXPECT_TRUE(controller->_buttonApply->interactable()) << "tiles 3 and 4 are free";

  // A step the floor has no room for: the button is off, the d-pad says so.
  EXPECT_FALSE(controller->_buttonUp->interactable());
  EXPECT_TRUE(controller->Dpad({0, 1}, 0.0f));
  EXPECT_EQ(bed->TopMessageKeys().back(), "housing_sysmsg_35");
  EXPECT_FALSE(controller->Dpad({0, 1}, 0.1f)) << "held: the next step after 0.3 seconds";
  EXPECT_TRUE(controller->Dpad({0, 1}, 0.25f));
  EXPECT_FALSE(controller->Dpad({0, 0}, 0.0f));

  // Paste mode: a copy one table's width to the left becomes the selection.
  controller->_elementToggleControllerMode->SetToggle(false, true);
  EXPECT_FALSE(controller->IsMove());
  Press(controller->_buttonLeft.Get());
  const auto& copy = Main::SelectPlacement();
  ASSERT_TRUE(copy);
  EXPECT_NE(copy->ObjectId, kTableA);
  EXPECT_TRUE(copy->IsLocalCreate);
  EXPECT_EQ(copy->ViewLocalTilePosition, engine::Vector3Int(1, 0, 3));
  EXPECT_EQ(copy->ItemId, 100);

  controller->_elementToggleControllerMode->SetToggle(true, true);
  Select(kTableB);
  Press(controller->_buttonRotation.Get());
  EXPECT_EQ(Object(kTableB)->ViewRotate.y, 90);
  EXPECT_EQ(Object(kTableB)->ViewLocalTilePosition, engine::Vector3Int(6, 0, 5)) << "turned about its middle";
}

// The controller listens to the housing view the edit flow made, and only
// to that one: it neither makes a view nor takes a listener from the next.
TEST_F(PrivateLandEditTest, TheControllerStopsListeningToItsOwnHousingViewOnly) {
  View::ResetForTests();  // the scene's end takes the view away
  int changes = 0;
  View::instance()->OnPlacementChange.Add([&] { ++changes; });
  controller->sceneObject()->SetActive(false);
  View::instance()->OnPlacementChange.Invoke();
  EXPECT_EQ(changes, 1) << "another's listener went with the controller's";

  View::ResetForTests();
  controller->sceneObject()->SetActive(true);
  EXPECT_EQ(View::Existing(), nullptr) << "showing the controller made a housing view";
  controller->sceneObject()->SetActive(false);
}

TEST_F(PrivateLandEditTest, ApplyingSendsATemporarySaveAndAFailedPlaceCannotBeApplied) {
  Select(kTableA);
  for (int i = 0; i < 3; ++i) Press(controller->_buttonRight.Get());
  EXPECT_FALSE(controller->_buttonApply->interactable()) << "on table B's tiles";
  Press(controller->_buttonApply.Get());
  EXPECT_TRUE(Actions().empty());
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
  controller->Dpad({0, 0}, 0.0f);
  EXPECT_EQ(Object(kMachine)->ViewLocalTilePosition, engine::Vector3Int(0, 0, 12));
  EXPECT_TRUE(controller->_elementToggleGameLockUnlock->sceneObject()->activeSelf());
  EXPECT_EQ(controller->_labelCoin->color(), engine::Color(1, 0, 0, 1)) << "no coins, below the minimum";

  Object(kMachine)->ViewGameMachineState = UIPlacementController::kMachineClosed;
  Object(kMachine)->ViewGameMachineCurrentCoin = 10;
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
  Press(panel->_buttonRemoveMode.Get());
  Select(kTableA);
  EXPECT_FALSE(panel->IsEraserMode()) << "a selection ends the eraser mode";

  Press(panel->_buttonRemoveMode.Get());
  ASSERT_EQ(Actions().size(), 1u) << "the selected object is taken back at once";
  ASSERT_EQ(Actions()[0]->del_housing_data_size(), 1);
  EXPECT_EQ(Actions()[0]->del_housing_data(0), kTableA);

  Select(kMachine);
  Press(panel->_buttonRemoveMode.Get());
  EXPECT_EQ(bed->TopMessageKeys().back(), "housing_sysmsg_49");
  EXPECT_EQ(Actions().size(), 1u);

  Select(0);
  Main::Information()->TempEditObjectCount = 1;
  Press(panel->_buttonExit.Get());
  EXPECT_EQ(Actions().size(), 1u) << "with temporary saves it asks first";
  Main::Information()->TempEditObjectCount = 0;
  Press(panel->_buttonExit.Get());
  ASSERT_EQ(Actions().size(), 2u);
  EXPECT_EQ(Actions()[1]->action(), 3) << "nothing saved: leave without asking";
}

// The screen maps straight down onto the floor at 100 pixels a unit, far
// left of and below the screen's UI.
constexpr float kPixels = 100.0f;
constexpr float kOffScreen = -10000.0f;

TEST_F(PrivateLandEditTest, TheLentTouchesDragOnWholeTilesAndUseThePanelsEraser) {
  ASSERT_TRUE(control->IsTouchRouted());
  ASSERT_TRUE(camera.touchedScreenHandler) << "the edit start lends the touches to the touch router";
  camera.screenPointToRay = [](const engine::Vector3& screen) {
    return std::optional<engine::Ray>(engine::Ray(
        {(screen.x - kOffScreen) / kPixels, 20.0f, (screen.y - kOffScreen) / kPixels}, {0.0f, -1.0f, 0.0f}));
  };
  const auto over = [&](std::int32_t id) {
    const engine::Vector3 p = capsule->GetObjectViewByObjectId(id)->transform()->position();
    return engine::Vector3(p.x * kPixels + kOffScreen, p.z * kPixels + kOffScreen, 0);
  };
  const auto touch = [&](engine::TouchPhase phase, const engine::Vector3& at) {
    MirelTouch t;
    t.phase = phase;
    t.position = at;
    std::vector<MirelTouch> touches{t};
    camera.touchedScreenHandler(touches, false);
  };
  const auto tap = [&](const engine::Vector3& at) {
    touch(engine::TouchPhase::Began, at);
    touch(engine::TouchPhase::Ended, at);
  };

  tap(over(kTableA));
  ASSERT_TRUE(Main::SelectPlacement()) << "a tap selects";
  EXPECT_EQ(Main::SelectPlacement()->ObjectId, kTableA);
  // 1.6 units along +z are 3.2 tiles of half a unit: the drag snaps to three.
  const engine::Vector3 from = over(kTableA);
  touch(engine::TouchPhase::Began, from);
  touch(engine::TouchPhase::Moved, from + engine::Vector3(0, 1.6f * kPixels, 0));
  EXPECT_EQ(Object(kTableA)->ViewLocalTilePosition, engine::Vector3Int(2, 0, 6));
  touch(engine::TouchPhase::Ended, from + engine::Vector3(0, 1.6f * kPixels, 0));

  Select(0);
  Press(panel->_buttonRemoveMode.Get());
  ASSERT_TRUE(panel->IsEraserMode());
  tap(over(kTableB));
  ASSERT_EQ(Actions().size(), 1u) << "the panel's eraser takes the tapped object back";
  ASSERT_EQ(Actions()[0]->del_housing_data_size(), 1);
  EXPECT_EQ(Actions()[0]->del_housing_data(0), kTableB);
  tap({kOffScreen - 5000, kOffScreen - 5000, 0});
  EXPECT_FALSE(panel->IsEraserMode()) << "a tap on empty ground ends the panel's eraser mode";

  KVNF::PCControlPrivateStage_State end;
  end.mutable_default_info()->set_friend_guid(Bed::kPlayerGuid);
  Data::PrivateLand::SourcePrivateLandInformation::Get().Set(&end).Update();
  EXPECT_FALSE(control->IsTouchRouted());
  EXPECT_FALSE(camera.touchedScreenHandler) << "the edit end gives the touches back";
}

TEST_F(PrivateLandEditTest, ZoomStepsWhileHeldAndFourQuarterTurnsComeBack) {
  UI::PrivateLand::Editing::UIViewCameraController* buttons = panel->_uiViewCameraController.Get();
  ASSERT_NE(buttons, nullptr);
  View* view = View::instance();
  view->SetCameraTargetDistance(20);
  buttons->StartCameraZoom(-UI::PrivateLand::Editing::UIViewCameraController::kZoomStep);
  EXPECT_EQ(view->CameraTargetDistance(), 17.0f) << "the first step at once";
  frames.Step();  // 0.05 s
  EXPECT_EQ(view->CameraTargetDistance(), 17.0f);
  frames.Step(2);  // past 0.1 s
  EXPECT_EQ(view->CameraTargetDistance(), 14.0f);
  frames.Step(20);
  EXPECT_EQ(view->CameraTargetDistance(), View::kMinCameraDistance);
  buttons->StopCameraZoom();
  view->SetCameraTargetDistance(20);
  frames.Step(4);
  EXPECT_EQ(view->CameraTargetDistance(), 20.0f) << "released: no more steps";

  const float start = view->CameraViewingTransformTargetForEditing()->eulerAngles().y;
  Select(kTableA);
  for (int i = 0; i < 4; ++i) {
    buttons->OnClickRotation(-90);
    if (i == 0) {
      EXPECT_EQ(capsule->GetObjectViewByObjectId(kTableA)->GetMovePosition({0, 0, 1}),
                std::optional(engine::Vector3Int(1, 0, 3)))
          << "a quarter turn left: forward runs along -x";
    }
  }
  EXPECT_NEAR(view->CameraViewingTransformTargetForEditing()->eulerAngles().y, start, 1e-3);
}

// A new object is saved before its copy is made; standing on another
// object's tiles no copy fits, so a paste saves nothing and copies nothing.
TEST_F(PrivateLandEditTest, APasteOfANewObjectOnAnOverlapSavesNothing) {
  panel->_uiViewOwnedObjectList->Slots().front()->OnClickCreate();
  const auto created = Main::SelectPlacement();
  ASSERT_TRUE(created && created->IsLocalCreate);
  frames.Step();
  controller->_elementToggleControllerMode->SetToggle(false, true);
  Data::PrivateLand::SourcePlacementObjecChange::Get().Set(created->ObjectId, engine::Vector3Int(3, 0, 3), 0).Update();
  frames.Step();
  ASSERT_FALSE(View::instance()->CurrentSelectObject()->IsCanAttach()) << "on table A's tiles";
  EXPECT_FALSE(controller->_buttonLeft->interactable());
  EXPECT_TRUE(controller->Dpad({-1, 0}, 0.0f)) << "the d-pad pastes without asking the buttons";
  controller->ObjectPaste({1, 0, 0});
  EXPECT_TRUE(Actions().empty()) << "no save of the misplaced object";
  EXPECT_EQ(Main::SelectPlacement(), created) << "and no copy";

  Data::PrivateLand::SourcePlacementObjecChange::Get().Set(created->ObjectId, engine::Vector3Int(11, 0, 11), 0).Update();
  frames.Step();
  controller->ObjectPaste({1, 0, 0});
  ASSERT_EQ(Actions().size(), 1u) << "a free place: saved first";
  EXPECT_EQ(Actions()[0]->action(), 4);
  EXPECT_EQ(Main::SelectPlacement(), created) << "the copy waits for the save's answer";
  KVNF::sc_housing_action_res refused;
  refused.set_action(4);
  refused.set_result(17);
  bed->Deliver(refused);
  frames.Step();
  EXPECT_EQ(Main::SelectPlacement(), created) << "a refused save leaves the paste undone";
  controller->ObjectPaste({1, 0, 0});
  KVNF::sc_housing_action_res accepted;
  accepted.set_action(4);
  bed->Deliver(accepted);
  frames.Step();
  ASSERT_TRUE(Main::SelectPlacement());
  EXPECT_NE(Main::SelectPlacement()->ObjectId, created->ObjectId) << "accepted: the copy is the selection";
  EXPECT_EQ(Main::SelectPlacement()->ViewLocalTilePosition, engine::Vector3Int(13, 0, 11));
}

TEST_F(PrivateLandEditTest, AnOwnedItemIsPlacedCentredUnderTheMiddleOfTheScreen) {
  auto* list = panel->_uiViewOwnedObjectList.Get();
  ASSERT_FALSE(list->Slots().empty());
  UI::PrivateLand::Editing::UIViewOwnedObject* slot = list->Slots().front();
  ASSERT_EQ(slot->OwnedObject()->ItemId(), 100);
  EXPECT_EQ(slot->_labelCount->text(), "2/3");
  EXPECT_EQ(slot->_labelSize->text(), "2x2");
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

TEST_F(PrivateLandEditTest, SlotTextsAndATextureOutsideAHouse) {
  using UI::PrivateLand::Editing::UIViewOwnedObject;
  EXPECT_EQ(UIViewOwnedObject::CostText(0), "-");
  EXPECT_EQ(UIViewOwnedObject::CostText(1234), "1,234");
  auto wallpaper = std::make_shared<Data::PrivateLand::DataPrivateLandOwnedObjectItem>(Owned(120, 1200, 1, 0));
  EXPECT_EQ(UIViewOwnedObject::SizeText(*wallpaper), "-");
  UIViewOwnedObject* slot = panel->_uiViewOwnedObjectList->Slots().front();
  slot->Set(wallpaper, nullptr);
  slot->OnClickCreate();
  EXPECT_FALSE(Main::SelectPlacement());
  EXPECT_TRUE(Actions().empty());
}

TEST_F(PrivateLandEditTest, SelectionShowsItsItemInTheInformationBox) {
  auto* box = panel->_uiViewObjectInformation.Get();
  EXPECT_FALSE(box->sceneObject()->activeSelf());
  Select(kTableA);
  EXPECT_TRUE(box->sceneObject()->activeSelf());
  EXPECT_EQ(box->_labelStat->text(), "Beauty 2");
  EXPECT_EQ(box->_labelCost->text(), "3");
  Select(kMachine);
  EXPECT_EQ(box->_labelStat->text(), " - ") << "no main ability";
  Select(0);
  EXPECT_FALSE(box->sceneObject()->activeSelf());
}

TEST_F(PrivateLandEditTest, AbilityRowsStandNewestFirstAndFadeAfterASecond) {
  UI::PrivateLand::Editing::UIViewAbility* rows = panel->_uiViewIncreaseOrDecreaseAbility.Get();
  ASSERT_NE(rows, nullptr);
  for (int i = 0; i < 3; ++i) panel->SetIncreaseOrDecreaseAbility(true, {100});
  panel->SetIncreaseOrDecreaseAbility(false, {130, 4242});
  std::vector<UI::PrivateLand::Editing::UIViewAbilityItem*> shown = rows->ShownRows();
  ASSERT_EQ(shown.size(), 3u) << "one row per round; no ability, no row";
  EXPECT_EQ(shown[0]->_textValue->text(), "2");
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
  entry.set_diffvalue(1);
  EXPECT_EQ(UI::PrivateLand::Editing::UIViewAbilityItem::ValueText(entry), "3<color=#e46100> (+1)</color>");
  entry.set_diffvalue(0);
  EXPECT_EQ(UI::PrivateLand::Editing::UIViewAbilityItem::ValueText(entry), "3");
}

TEST_F(PrivateLandEditTest, PlacedGroupsCountTheirCopiesAndTheIconSelectsThemInTurn) {
  UI::PrivateLand::Editing::UIPlacementObjectList* list = panel->_uiViewPlacementObjectList.Get();
  ASSERT_NE(list, nullptr);
  frames.Step(2);  // the list's slide sets itself up, closed
  EXPECT_FALSE(list->IsOpen());
  const auto* slide = list->_elementEdgeCloseRoot.Get();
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
  EXPECT_EQ(tables->_labelCost->text(), "6") << "the unit cost times the copies";
  EXPECT_EQ(tables->_labelStat->text(), "Beauty 4");
  tables->OnClickExpand();
  EXPECT_EQ(tables->Rows().size(), 2u);
  tables->OnClickIcon();
  EXPECT_EQ(Main::SelectPlacement()->ObjectId, kTableA);
  tables->OnClickIcon();
  EXPECT_EQ(Main::SelectPlacement()->ObjectId, kTableB);
  tables->OnClickIcon();
  EXPECT_EQ(Main::SelectPlacement()->ObjectId, kTableA) << "round again";
}

// The owned strip rides in from the bottom edge with the camera buttons
// while nothing is selected and out while something is; once out the
// camera buttons are back on the panel, where they stay in view.
TEST_F(PrivateLandEditTest, TheOwnedStripSlidesOutWithASelectionAndLeavesTheCameraButtons) {
  UI::PrivateLand::Editing::UIViewOwnedObjectList* strip = panel->_uiViewOwnedObjectList.Get();
  engine::Transform* buttons = panel->_uiViewCameraController->transform();
  engine::SceneObject* edge = strip->_elementEdgeCloseRoot->sceneObject();
  frames.Step(2);
  ASSERT_EQ(buttons->parent(), edge->transform()) << "they ride with the strip";
  const engine::Vector3 onScreen = buttons->position();
  Select(kTableA);
  EXPECT_FALSE(strip->IsOpen());
  frames.StepSeconds(0.3);
  EXPECT_TRUE(edge->activeSelf()) << "still sliding";
  EXPECT_LT(edge->transform()->position().y, strip->transform()->position().y);
  frames.StepSeconds(0.4);
  EXPECT_FALSE(edge->activeSelf()) << "out of view once the slide ends";
  EXPECT_EQ(buttons->parent(), panel->transform());
  EXPECT_NEAR(buttons->position().x, onScreen.x, 1e-3);
  EXPECT_NEAR(buttons->position().y, onScreen.y, 1e-3);
  EXPECT_TRUE(buttons->sceneObject()->activeInHierarchy());

  Select(0);
  EXPECT_TRUE(strip->IsOpen());
  EXPECT_TRUE(edge->activeSelf());
  EXPECT_EQ(buttons->parent(), edge->transform());
  frames.StepSeconds(0.7);
  EXPECT_NEAR(edge->transform()->position().y, strip->transform()->position().y, 1e-3) << "back in place";
  EXPECT_NEAR(buttons->position().y, onScreen.y, 1e-3);
}

// Thirty tables, each of an item of its own and each placed: more than
// either list has room for.
constexpr int kManyKinds = 30;

class PrivateLandEditManyTest : public PrivateLandEditTest {
 protected:
  PrivateLandEditManyTest() {
    inventory.clear();
    structures.clear();
    placedItems.clear();
    for (int i = 0; i < kManyKinds; ++i) {
      const std::int64_t item = 200 + i;
      const std::int32_t object = 20 + i;
      inventory.push_back(Owned(item, 1000, 1, 1));
      structures.push_back(Placed(object, Bed::kTable, (i % 9) * 2, (i / 9) * 2));
      placedItems.emplace_back(object, item);
    }
  }
  template <class T>
  static std::size_t Made(engine::Component* list) {
    return list->sceneObject()->GetComponentsInChildren<T>(true).size();
  }
};

TEST_F(PrivateLandEditManyTest, TheOwnedStripMakesASlotPerPlaceInViewAndRebindsThemAsItScrolls) {
  using UI::PrivateLand::Editing::UIViewOwnedObject;
  UI::PrivateLand::Editing::UIViewOwnedObjectList* strip = panel->_uiViewOwnedObjectList.Get();
  ASSERT_EQ(strip->ViewObjects().size(), static_cast<std::size_t>(kManyKinds));
  const std::size_t made = Made<UIViewOwnedObject>(strip);
  EXPECT_LE(made, 13u) << "a slot per place in view (and the template), not one per item";
  std::vector<UIViewOwnedObject*> slots = strip->Slots();
  ASSERT_GE(slots.size(), 9u);
  EXPECT_EQ(slots.front()->OwnedObject(), strip->ViewObjects().front());
  EXPECT_EQ(slots[1]->OwnedObject(), strip->ViewObjects()[1]);

  strip->_scrollRect->SetHorizontalNormalizedPosition(1.0f);
  frames.Step();
  slots = strip->Slots();
  ASSERT_FALSE(slots.empty());
  EXPECT_EQ(slots.back()->OwnedObject(), strip->ViewObjects().back()) << "the far end shows the last items";
  EXPECT_EQ(slots.back()->_labelCount->text(), "1/1");
  EXPECT_EQ(Made<UIViewOwnedObject>(strip), made) << "the same slots, bound again";

  // An information update binds the slots in view again; none is made.
  Select(kManyKinds + 19);
  Select(0);
  EXPECT_EQ(Made<UIViewOwnedObject>(strip), made);
}

TEST_F(PrivateLandEditManyTest, PlacedGroupsAreMadeForTheViewAndAnExpandedGroupKeepsItsPlace) {
  using UI::PrivateLand::Editing::UIPlacementObjectGroup;
  UI::PrivateLand::Editing::UIPlacementObjectList* list = panel->_uiViewPlacementObjectList.Get();
  ASSERT_EQ(list->ViewObjects().size(), static_cast<std::size_t>(kManyKinds));
  EXPECT_LE(Made<UIPlacementObjectGroup>(list), 8u) << "a group per place in view, not one per item";
  std::vector<UIPlacementObjectGroup*> groups = list->Groups();
  ASSERT_GE(groups.size(), 3u);
  const auto y = [](UIPlacementObjectGroup* group) {
    return engine::RectTransform::Of(group->sceneObject())->anchoredPosition().y;
  };
  EXPECT_EQ(y(groups[1]), -UIPlacementObjectGroup::kHeaderHeight);

  UIPlacementObjectGroup* first = groups[0];
  const auto item = first->ObjectData();
  first->OnClickExpand();
  ASSERT_EQ(first->Rows().size(), 1u);
  frames.Step(2);
  EXPECT_EQ(y(list->Groups()[1]), -(UIPlacementObjectGroup::kHeaderHeight + UIPlacementObjectGroup::kRowHeight))
      << "measured again once it grew";

  // An information update binds the groups in view where they stand.
  Select(20);
  Select(0);
  groups = list->Groups();
  ASSERT_FALSE(groups.empty());
  EXPECT_EQ(groups[0], first);
  EXPECT_EQ(first->ObjectData(), item);
  EXPECT_TRUE(first->IsExpand());
  EXPECT_EQ(first->Rows().size(), 1u);
  EXPECT_LE(Made<UIPlacementObjectGroup>(list), 8u);
}

}  // namespace
