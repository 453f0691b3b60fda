/*
 * Builds a whole edit session for each test from hand-made records. The constructor fills the bag,
 * the placed objects and their item links; SetUp puts them into the test bed with the settings,
 * tables and capsule, starts the control and sends the edit start through StartEditing, which
 * opens the panel. Because SetUp is what reads these members, a derived fixture can change them in
 * its constructor. TearDown takes the screen down first and then resets the static state that
 * would otherwise reach the next test.
 */
#include "features/privateland/edit/testing/PrivateLandEditTest.h"

#include <gtest/gtest.h>

#include <string>

#include "data/rows/SceneObjectFilterData.h"
#include "data/store/GameDB.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Button.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/ObjectToolDataCache.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/SourcePCControl.h"
#include "features/privateland/data/SourcePrivateLandInformation.h"
#include "features/privateland/data/SourcePrivateLandObjectSelect.h"
#include "features/privateland/edit/PrivateLandEditControl.h"
#include "features/privateland/edit/UIPlacementController.h"
#include "features/privateland/edit/UIPrivateLandEditing.h"
#include "features/privateland/scene/geometry/ObjectViewSettingData.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/View.h"
#include "net/connector/records/control.pb.h"
#include "net/session/model/DataObserver.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIViewState.h"

namespace {

// A 20 x 20 tile floor (10 units, from -5 to 5); tables and the machine take
// 2 x 2 tiles.
void PutEditLandSettings() {
  using Cache = Data::PrivateLand::ObjectToolDataCache;
  const auto put = [](const char* path, const char* json) {
    Cache::Put(path, std::make_shared<const PrivateLand::ObjectViewSettingData>(
                         *PrivateLand::ObjectViewSettingData::FromJson(json)));
  };
  put("landcap/landcap", R"({"SpaceUsing": {"center": {"x": 0, "y": 0, "z": 0}, "size": {"x": 20, "y": 0, "z": 20}},
    "TilePanels": [{"Id": 1, "Postion": {"x": 0, "y": 0, "z": 0}, "EulerAngles": {"x": 0, "y": 0, "z": 0},
                    "Size": {"x": 20, "y": 20}}]})");
  // Two tiles make one unit, so the box is 1 unit high, and its centre at y 0.5 puts its bottom on
  // the floor.
  const char* box = R"({"SpaceUsing": {"center": {"x": 0, "y": 0.5, "z": 0}, "size": {"x": 2, "y": 2, "z": 2}}})";
  put("table_a", box);
  put("machine_a", box);
}

}  // namespace

using PrivateLand::View;
using UI::PrivateLand::Editing::UIPrivateLandEditing;

// Both tables are of item 100, which has a count of 3 and an ability of 2; the machine's item 130
// has ability 0 and so gets no stat. The tables stand 4 tiles apart along x and are 2 wide, which
// leaves 2 free tiles between them.
PrivateLandEditTest::PrivateLandEditTest()
    : inventory{Owned(100, 1000, 3, 2), Owned(130, 1300, 1, 0)},
      structures{Placed(kTableA, Bed::kTable, 2, 3), Placed(kTableB, Bed::kTable, 6, 3),
                 Placed(kMachine, Bed::kMachine, 0, 12)},
      placedItems{{kTableA, 100}, {kTableB, 100}, {kMachine, 130}} {}

PrivateLandEditTest::~PrivateLandEditTest() = default;

KVNF::Housing_Structure PrivateLandEditTest::Placed(std::int32_t id, std::int32_t key, int x, int z) {
  KVNF::Housing_Structure s = Bed::Structure(id, key, 1);
  s.set_parentnode(1);
  s.mutable_localtileindex()->set_x(x);
  s.mutable_localtileindex()->set_z(z);
  return s;
}

std::shared_ptr<KVNF::InvenItem> PrivateLandEditTest::Owned(std::int64_t id, std::int32_t key, std::int64_t count,
                                                            double ability) {
  auto item = std::make_shared<KVNF::InvenItem>();
  item->mutable_item()->set_id(id);
  item->mutable_item()->set_key(key);
  item->mutable_item()->set_count(count);
  if (ability != 0) {
    auto* stat = item->add_property();
    stat->set_id(1);
    // The key of the GameStateViewData row that SetUp adds; the two have to change together.
    stat->set_string_id(50);
    stat->set_fvalue(ability);
  }
  return item;
}

void PrivateLandEditTest::SetUp() {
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
  PutEditLandSettings();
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
  capsule = PrivateLand::CapsuleView::AttachTo(*capsuleRoot, Bed::kCapsule);
  // The game camera looks straight down at (1, 0, 1).
  eye = engine::SceneObject::Create("eye");
  eye->SetTag("MainCamera");
  eye->AddComponent<engine::Camera>();
  eye->transform()->SetPosition({1, 10, 1});
  eye->transform()->SetEulerAngles({90, 0, 0});
  // The bias is global, so the old value is kept for TearDown to put back.
  lodBiasBefore = engine::QualitySettings::lodBias();
  engine::QualitySettings::SetLodBias(0.7f);
  settings.soundLevelBGM = 60;
  // Set before the edit start, so a test that clears controlModelLoaded in its constructor begins
  // editing while the model is still missing.
  bed->actors.Find(7)->baseModelLoaded = controlModelLoaded;
  control = std::make_unique<UI::PrivateLand::Editing::PrivateLandEditControl>();
  // The control has to be listening before StartEditing publishes its data, because the panel
  // opens in answer to that.
  ASSERT_TRUE(control->Listen());
  StartEditing();
  frames.Step();
  panel = UIPrivateLandEditing::Get();
  // Without the model an open panel is not required here, and controller stays null; such a test
  // has to fetch both itself.
  if (!controlModelLoaded) return;
  ASSERT_NE(panel, nullptr) << "the edit start opens the panel";
  controller = panel->UIController();
}

void PrivateLandEditTest::TearDown() {
  // The panel is closed and given two frames while control and bed still exist. Both resets also
  // accept null, which matters because gtest calls TearDown even when an assertion ended SetUp
  // early.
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

// Publishes an edit start made from costTypes and placedItems. Each cost kind stands at 11 of 100,
// and machineState becomes the game status of kMachine alone; the tables keep the default.
void PrivateLandEditTest::StartEditing(int machineState) {
  KVNF::PCControlPrivateStage_State start;
  start.mutable_default_info()->set_friend_guid(Bed::kPlayerGuid);
  for (const char* type : costTypes) {
    auto* cost = start.mutable_default_info()->add_cost_infos();
    cost->set_point_type(type);
    cost->set_current(11);
    cost->set_max(100);
  }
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
  // Both sources are set before the single update, so observers are told when the item links and
  // object states already agree. The control passed here is the local record, which hides the
  // fixture's member of that name.
  Core::DataObserver::DataObserver::UpdateSources({&Data::PCControl::SourcePCControl::Get().Set(&control),
                                                   &Data::PrivateLand::SourcePrivateLandInformation::Get().Set(&start)});
}

// Sets the selection, notifies its observers and runs one frame, so the screen has had an update
// by the time a test checks it.
void PrivateLandEditTest::Select(std::int32_t id) {
  Data::PrivateLand::SourcePrivateLandObjectSelect::Get().Set(id).Update();
  frames.Step();
}

std::shared_ptr<Data::PrivateLand::DataPlacementObject> PrivateLandEditTest::Object(std::int32_t id) {
  return Data::PrivateLand::Main::GetCurrentCapsuleObject(id);
}

std::vector<const KVNF::cs_housing_action_req*> PrivateLandEditTest::Actions() {
  return bed->connector.SentOf<KVNF::cs_housing_action_req>();
}

// Acts as a click would: a button that is not interactable does nothing. A null button fails the
// test, but the assertion returns only from Press, so the caller runs on.
void PrivateLandEditTest::Press(engine::Button* button) {
  ASSERT_NE(button, nullptr);
  if (button->interactable()) button->onClick.Invoke();
}
