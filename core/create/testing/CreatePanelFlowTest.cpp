/*
 * Builds the editor content that the flow tests need and offers short ways to open the panel and
 * read what it did. The base SetUp calls AddContent while the panel's object is inactive, so the
 * panel wakes with its references filled. The input double also serves as the cut-scene player,
 * which is why Jumps can rebuild the path through the cut-scene from its recorded calls.
 */
#include "core/create/testing/CreatePanelFlowTest.h"

#include "core/MirelDimensionManager.h"
#include "core/MirelHelper.h"
#include "core/UIModelController_New.h"
#include "core/create/MirelSelectCharacterScene.h"
#include "core/create/UICreateActorPanel.h"
#include "core/create/UIRaceItem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace create_test {

CreatePanelFlowTest::CreatePanelFlowTest() = default;
CreatePanelFlowTest::~CreatePanelFlowTest() = default;

void CreatePanelFlowTest::SetUp() {
  MirelHelper::ResetForTests();
  // These doubles take the place of the base fixture's camera and world. They are provided before
  // the base SetUp because the panel wakes inside it.
  FaceSlot<InputCameraFace>::Provide(&input_);
  FaceSlot<WorldFace>::Provide(&day_);
  day_.dayControl = true;
  // The points the cut-scene knows. A name left out, such as "humanm_cball_skill", lets a test
  // follow a weapon preset that has no point.
  player_.timePoints = {"humanm_appear", "humanw_appear", "humanm_to_w", "humanw_to_m", "humanm_idle",
                        "humanw_idle", "humanm_sword_skill", "humanm_bow_skill", "humanw_bow_skill"};
  CreatePanelTest::SetUp();
  // Has to follow the base SetUp, which resets MirelHelper once more.
  MirelHelper::CharacterLayer = 8;
}

void CreatePanelFlowTest::TearDown() {
  // The base is taken down first, while both doubles are still provided, so objects that end there
  // can still reach them.
  CreatePanelTest::TearDown();
  FaceSlot<InputCameraFace>::Provide(nullptr);
  FaceSlot<WorldFace>::Provide(nullptr);
  MirelDimensionManager::ClearVariablesSingleton();
}

engine::SceneObject* CreatePanelFlowTest::Child(engine::SceneObject* parent, const char* name) {
  return engine::SceneObject::Create(name, parent->transform());
}

engine::ToggleGroup* CreatePanelFlowTest::Group(engine::SceneObject* root, const char* name, int toggles,
                                                std::vector<engine::Toggle*>& out) {
  engine::SceneObject* o = Child(root, name);
  auto* group = o->AddComponent<engine::ToggleGroup>();
  group->SetAllowSwitchOff(true);
  for (int i = 0; i < toggles; ++i) {
    engine::SceneObject* t = Child(o, "toggle");
    auto* toggle = t->AddComponent<engine::Toggle>();
    toggle->SetGroup(group);
    // Tests look this frame up by the path "acSelectFrame/mark" under the toggle, so the names and
    // the nesting must stay.
    Child(Child(t, "acSelectFrame"), "mark");
    out.push_back(toggle);
  }
  return group;
}

engine::Transform* CreatePanelFlowTest::At(engine::SceneObject* root, const char* name, float x) {
  engine::Transform* t = Child(root, name)->transform();
  t->SetPosition(engine::Vector3(x, 0.0f, 0.0f));
  return t;
}

void CreatePanelFlowTest::AddContent(engine::SceneObject* root) {
  scene_ = MirelSelectCharacterScene::BuildSceneObjects();
  panel_->_selectWeaponPreset = Group(root, "weapons", 4, weapons_);
  panel_->_selectPreset = Group(root, "presets", 2, presets_);
  panel_->_selectCustum = Group(root, "tabs", 2, tabs_);
  std::vector<engine::Toggle*> unused;
  // The group is made without toggles because a race toggle must sit on the same object as its
  // UIRaceItem; the loop below adds those.
  panel_->_selectRace = Group(root, "races", 0, unused);
  for (int race = 0; race < 2; ++race) {
    engine::SceneObject* o = Child(panel_->_selectRace->sceneObject(), "race");
    auto* item = o->AddComponent<UIRaceItem>();
    item->toggle = o->AddComponent<engine::Toggle>();
    item->toggle->SetGroup(panel_->_selectRace);
    panel_->uiRaceItems[race] = item;
  }
  skip_ = Child(root, "skip")->AddComponent<engine::Button>();
  revert_ = Child(root, "revert")->AddComponent<engine::Button>();
  panel_->_skillCutSceneSkipBtn = skip_;
  panel_->_cameraRevertBtn = revert_;
  desc_ = Child(root, "desc")->AddComponent<engine::Text>();
  panel_->_selectWeaponDescText = desc_;
  // Starts at 0, which is neither marker (-100 and 10), so reaching a marker proves that the panel
  // moved it.
  panel_->_customPanelLeft = left_ = At(root, "left", 0.0f);
  panel_->_customPanelLeftStartPos = At(root, "leftStart", -100.0f);
  panel_->_customPanelLeftEndPos = At(root, "leftEnd", 10.0f);
  panel_->_customPanelRight = At(root, "right", 0.0f);
  panel_->customPanelRightStartPos = At(root, "rightStart", 100.0f);
  panel_->customPanelRightEndPos = At(root, "rightEnd", 90.0f);
  cutScene_ = engine::SceneObject::Create("createCutScene");
  // Starts inactive, so a test that finds it active knows the panel switched it on.
  cutScene_->SetActive(false);
  panel_->_createCutSceneObj = cutScene_;
  controller_ = engine::SceneObject::Create("modelView")->AddComponent<UIModelController_New>();
  panel_->_uiModelController = controller_;
}

void CreatePanelFlowTest::Open(int slot) {
  panel_->Show(slot);
  for (auto& [id, actor] : actors_.dummies) {
    (void)actor;
    actors_.FinishLoading(id);
  }
  // The panel reacts to the loaded models on a frame, so without this step the cut-scene would not
  // have started yet.
  frames.Step();
}

std::vector<std::string> CreatePanelFlowTest::Jumps() const {
  std::vector<std::string> out;
  for (const auto& c : player_.calls) {
    // The prefix has 14 characters and the closing bracket one more, hence the 15:
    // "GotoTimePoint(humanm_idle)" is 26 long, and the 11 characters from position 14 are
    // "humanm_idle".
    if (c.rfind("GotoTimePoint(", 0) == 0) out.push_back(c.substr(14, c.size() - 15));
  }
  return out;
}

bool CreatePanelFlowTest::VirtualCameraView1() const {
  // Both cameras are checked, so a switch that leaves the two on at once does not count as view 1.
  return scene_->VirtualCamera1()->sceneObject()->activeSelf() && !scene_->VirtualCamera0()->sceneObject()->activeSelf();
}

}  // namespace create_test
