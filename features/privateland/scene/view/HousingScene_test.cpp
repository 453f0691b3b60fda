// The housing scene over the private land's data: the view's camera rig and
// placement permission, the capsule view's object views and their places
// on the tile panels.

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineTest.h"
#include "features/privateland/data/ObjectToolDataCache.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/SourcePlacementObjecChange.h"
#include "features/privateland/data/SourcePrivateLandObjectSelect.h"
#include "features/privateland/data/SourcePrivateLandInformation.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/scene/geometry/ObjectViewSettingData.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/ObjectViewPanelPresent.h"
#include "features/privateland/scene/view/TileGrid.h"
#include "features/privateland/scene/view/TilePanel.h"
#include "features/privateland/scene/view/ObjectViewAttachSide.h"
#include "features/privateland/scene/view/ObjectViewPlacement.h"
#include "features/privateland/scene/view/ObjectViewUsingSpace.h"
#include "features/privateland/scene/view/UsingTileGrid.h"
#include "features/privateland/scene/view/View.h"
#include "features/privateland/testing/PrivateLandTestBed.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/shared_content.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/PrivateLandFace.h"
#include "ui/framework/AnimatorPlayer.h"
#include "util/PoolStorage.h"

namespace {

using Bed = PrivateLandTestBed;
using Data::PrivateLand::Main;
using PrivateLand::CapsuleView;
using PrivateLand::ObjectView;
using PrivateLand::TilePanel;
using PrivateLand::View;

// A land of one 20 x 20 floor; a table and a chair are 2 x 2 x 2 tiles, the
// table with a 2 x 2 top panel (id 1) that a chair can stand on.
void PutSettings() {
  // Sizes count in tiles of half a unit, so the 20 x 20 floor is 10 units wide. Centred on the
  // land's origin, it starts at -5, and tile n begins at -5 + n * 0.5.
  auto land = PrivateLand::ObjectViewSettingData::FromJson(R"({
    "SpaceUsing": {"center": {"x": 0, "y": 0, "z": 0}, "size": {"x": 20, "y": 0, "z": 20}},
    "TilePanels": [{"Id": 1, "Postion": {"x": 0, "y": 0, "z": 0}, "EulerAngles": {"x": 0, "y": 0, "z": 0},
                    "Size": {"x": 20, "y": 20}}]})");
  // The top panel's height of 2 is also in tiles: whatever stands on it is one unit above the
  // table's own position.
  auto table = PrivateLand::ObjectViewSettingData::FromJson(R"({
    "SpaceUsing": {"center": {"x": 0, "y": 0.5, "z": 0}, "size": {"x": 2, "y": 2, "z": 2}},
    "TilePanels": [{"Id": 1, "Postion": {"x": 0, "y": 2, "z": 0}, "EulerAngles": {"x": 0, "y": 0, "z": 0},
                    "Size": {"x": 2, "y": 2}}]})");
  auto chair = PrivateLand::ObjectViewSettingData::FromJson(R"({
    "SpaceUsing": {"center": {"x": 0, "y": 0.5, "z": 0}, "size": {"x": 2, "y": 2, "z": 2}}})");
  using Cache = Data::PrivateLand::ObjectToolDataCache;
  // The settings are stored under the models' names before a capsule is built from them. The
  // chair's have no tile panels, so no record here names a chair as its parent.
  Cache::Put("landcap/landcap", std::make_shared<const PrivateLand::ObjectViewSettingData>(*land));
  Cache::Put("table_a", std::make_shared<const PrivateLand::ObjectViewSettingData>(*table));
  Cache::Put("chair_a", std::make_shared<const PrivateLand::ObjectViewSettingData>(*chair));
}

// Makes a record standing on panel 1 of the object `parent`, with its footprint's corner on tile
// (x, z) of that panel. OnTile(6, kChair, 5, 0, 0) is chair 6 on the first tile of table 5's top;
// parent 1 is the land itself.
KVNF::Housing_Structure OnTile(std::int32_t id, std::int32_t key, std::int32_t parent, int x, int z,
                               int rotate = 0) {
  KVNF::Housing_Structure s = Bed::Structure(id, key, parent);
  s.set_parentnode(1);
  s.mutable_localtileindex()->set_x(x);
  s.mutable_localtileindex()->set_y(0);
  s.mutable_localtileindex()->set_z(z);
  s.set_rotate(rotate);
  return s;
}

// Sets up the object settings and a capsule root without a CapsuleView, leaving each test to
// decide when the records arrive and when the view is attached. Records and selections go in
// through the data sources, and the views are then checked for what they made of them.
class HousingSceneTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The view and its coin amount are static and outlive a test, so they are reset on both sides:
    // here against what ran before, in TearDown for what comes next.
    View::ResetForTests();
    PutSettings();
    capsuleRoot_ = bed_.LoadCapsuleRoot();
  }
  void TearDown() override {
    View::ResetForTests();
    EngineTest::TearDown();
  }

  // The records go in first, so the view is built from a filled land. A later EnterWith on its own
  // exercises the update of views that already exist.
  CapsuleView* Enter(const std::vector<KVNF::Housing_Structure>& structures) {
    bed_.EnterWith(structures);
    return CapsuleView::AttachTo(*capsuleRoot_, Bed::kCapsule);
  }

  // Keeps the order of the capsule's own list, which lets tests check the order of building as
  // well as which views exist.
  static std::vector<std::int32_t> Ids(const CapsuleView& capsule) {
    std::vector<std::int32_t> ids;
    for (const ObjectView* v : capsule.ObjectViews()) ids.push_back(v->ObjectId());
    return ids;
  }

  Bed bed_;
  engine::SceneObject* capsuleRoot_ = nullptr;
};

TEST_F(HousingSceneTest, NoViewIsMadeAgainOnceTheApplicationQuits) {
  // The view has to exist before the shutdown; otherwise the null afterwards would not show that a
  // view already made is gone and not made again.
  ASSERT_NE(View::instance(), nullptr);
  engine::Engine::Shutdown();
  EXPECT_EQ(View::instance(), nullptr) << "teardown code asking for the view does not recreate it";
  EXPECT_EQ(engine::SceneObject::Find("[Singleton]PrivateLand"), nullptr);
}

TEST_F(HousingSceneTest, TheDistanceIsClampedAndTheYawSnapsToQuarterTurns) {
  View* view = View::instance();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->sceneObject()->name(), "[Singleton]PrivateLand");
  EXPECT_EQ(View::instance(), view);
  // The target distance is held within 4 to 30: 2 becomes 4, 50 becomes 30, and both limits are
  // kept as they are.
  const std::vector<std::pair<float, float>> distances = {{2, 4}, {50, 30}, {4, 4}, {30, 30}, {12, 12}};
  for (const auto& [given, stored] : distances) {
    view->SetCameraTargetDistance(given);
    EXPECT_EQ(view->CameraTargetDistance(), stored) << given;
  }
  // A yaw exactly on a boundary between two quarters, such as 45, 135 or 405, gives 0 and not a
  // neighbouring quarter. Just below a full turn the result is 360, not 0: 316 gives 360 while 314
  // gives 270.
  const std::vector<std::pair<float, int>> angles = {{44.9f, 0}, {45, 0},    {45.1f, 90}, {135, 0},
                                                     {314, 270}, {316, 360}, {405, 0},    {200, 180}};
  for (const auto& [angle, snapped] : angles) EXPECT_EQ(View::GetCorrectionAngle(angle), snapped) << angle;

  engine::Transform* target = view->CameraViewingTransformTargetForEditing();
  target->SetEulerAngles({20, 0, 0});
  // Of the angles given, the yaw alone is taken over, snapped from 100 to 90. The pitch stays at
  // the 20 set above and does not become 30.
  view->SetCameraEulerAngles({30, 100, 0});
  const engine::Vector3 e = target->eulerAngles();
  EXPECT_NEAR(e.x, 20, 1e-3);
  EXPECT_NEAR(e.y, 90, 1e-3);
  EXPECT_NEAR(e.z, 0, 1e-3);
}

// The machine screens' coin amount is shared state: it needs no view, stays
// when the view goes and holds the full 64-bit range.
TEST_F(HousingSceneTest, TheInsertedMachineCoinsAreKeptWithoutAndAcrossTheView) {
  EXPECT_EQ(View::InsertGameMachineCoin(), 0);
  // Five thousand million does not fit in 32 bits; cut down to them it would read back as
  // 705032704.
  View::SetInsertGameMachineCoin(5'000'000'000LL);
  // Existing looks without creating, unlike instance, so this shows that neither reading nor
  // setting the coins made a view.
  EXPECT_EQ(View::Existing(), nullptr);
  View* view = View::instance();
  EXPECT_EQ(View::InsertGameMachineCoin(), 5'000'000'000LL);
  // Destroyed immediately, so the check on the next line needs no frame step in between.
  engine::Object::DestroyImmediate(view->sceneObject());
  EXPECT_EQ(View::Existing(), nullptr);
  EXPECT_EQ(View::InsertGameMachineCoin(), 5'000'000'000LL);
  // A negative amount is stored as given, with no clamp at zero.
  View::SetInsertGameMachineCoin(-3);
  EXPECT_EQ(View::InsertGameMachineCoin(), -3);
  View::ResetForTests();
  EXPECT_EQ(View::InsertGameMachineCoin(), 0);
}

TEST_F(HousingSceneTest, TheRigGlidesTowardsItsTargetAndRestsWithinATenth) {
  View* view = View::instance();
  view->SetCameraTargetLookupPosition({10, 0, 0});
  view->SetCameraTargetDistance(10);
  // Both the position and the distance start at 0 and aim for 10, so half way is 5 for each. The
  // rig's own distance may thus lie below the target's minimum of 4 while it glides.
  view->Glide(0.125f);  // half way
  EXPECT_NEAR(view->CameraViewingTransformForEditing()->position().x, 5, 1e-4);
  EXPECT_NEAR(view->CameraDistance(), 5, 1e-4);

  // Stopping sets the targets to where the rig is now, and not the rig to its targets. That is why
  // the glide that follows has nothing left to cover.
  view->CameraMoveStop();
  EXPECT_NEAR(view->CameraTargetLookupPosition().x, 5, 1e-4);
  EXPECT_NEAR(view->CameraTargetDistance(), 5, 1e-4) << "no clamp on a stop";
  view->Glide(0.125f);
  EXPECT_NEAR(view->CameraViewingTransformForEditing()->position().x, 5, 1e-4) << "the rig stays";

  view->SetCameraTargetLookupPosition({5.09f, 0, 0});
  view->Glide(0.125f);
  EXPECT_NEAR(view->CameraViewingTransformForEditing()->position().x, 5, 1e-4) << "0.09 away does not move";

  // CameraMoveImmediate takes the rig to its targets in one go: position and distance match
  // exactly, with no time passed in.
  view->SetCameraTargetLookupPosition({-3, 1, 2});
  view->SetCameraTargetDistance(20);
  view->CameraMoveImmediate();
  EXPECT_EQ(view->CameraViewingTransformForEditing()->position(), engine::Vector3(-3, 1, 2));
  EXPECT_EQ(view->CameraDistance(), 20);
}

TEST_F(HousingSceneTest, CameraObstaclesAreTheTaggedBoxesUnderARootEachOnce) {
  View* view = View::instance();
  int calls = 0;
  std::size_t last = 0;
  // The callback writes into locals of this test: `calls` tells how often the list was announced,
  // and `last` how long it was at the latest announcement.
  view->SetOnChangeCameraObstacleColliders([&](const View::ColliderList& list) {
    ++calls;
    last = list.size();
  });
  engine::SceneObject* root = engine::SceneObject::Create("root");
  root->AddComponent<engine::BoxCollider>();
  root->SetTag("CameraObstacle");  // the root itself is not examined
  engine::SceneObject* wall = engine::SceneObject::Create("wall", root->transform());
  engine::SceneObject* deep = engine::SceneObject::Create("deep", wall->transform());
  // This one has a box but no tag, so it stays out of the list; `wall` and `deep` show that tagged
  // boxes are found at both depths.
  engine::SceneObject* plain = engine::SceneObject::Create("plain", root->transform());
  for (engine::SceneObject* o : {wall, deep, plain}) o->AddComponent<engine::BoxCollider>();
  wall->SetTag("CameraObstacle");
  deep->SetTag("CameraObstacle");

  // Two boxes are added under one root, yet the listener is called once, with the finished list of
  // 2.
  view->AddCameraObstacleColliders(root->transform());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(last, 2u);
  view->AddCameraObstacleColliders(root->transform());
  EXPECT_EQ(calls, 1) << "nothing new, no call";
  // Removal goes by the root that was added and not by being somewhere under it: `plain` is a
  // child of that root, but was not itself passed to the add call.
  view->RemoveCameraObstacleColliders(plain->transform());
  EXPECT_EQ(calls, 1) << "a root never added calls nothing";
  view->RemoveCameraObstacleColliders(root->transform());
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(last, 0u);
}

TEST_F(HousingSceneTest, PlacingAnOwnedItemNeedsEditModeTheItemAndRoomInItsCost) {
  // The edit mode is checked before the ownership. Item 4242 is not owned, yet the message is the
  // one for not editing; the end of this test asks for the same item in edit mode and gets no
  // message.
  EXPECT_FALSE(View::IsCanCreate(4242, false));
  EXPECT_EQ(bed_.TopMessageKeys(), std::vector<std::string>{"housing_sysmsg_7"}) << "even for an item not owned";

  // Two tables owned (item 100), one placed: a table costs 3 "bp".
  auto tables = std::make_shared<KVNF::InvenItem>();
  tables->mutable_item()->set_id(100);
  tables->mutable_item()->set_key(1000);
  tables->mutable_item()->set_count(2);
  bed_.items.invenLists[8] = {tables};
  bed_.EnterWith({OnTile(5, Bed::kTable, 1, 2, 3)});
  KVNF::PCControlPrivateStage_State start;
  start.mutable_default_info()->set_friend_guid(Bed::kPlayerGuid);
  start.set_state(1);
  // The start message pairs the placed record 5 with inventory item 100, the item the cases below
  // ask about.
  start.add_items()->set_data_id(5);
  start.mutable_items(0)->set_item_id(100);
  Data::PrivateLand::SourcePrivateLandInformation::Get().Set(&start).Update();
  Data::PrivateLand::TargetInformation& info = *Main::Information();
  ASSERT_TRUE(info.IsEditing);
  ASSERT_TRUE(Main::GetOwnedObject(100));

  struct Case {
    int max;
    bool isApply;
    bool can;
  };
  // Without isApply the new table's 3 is added to the 3 already placed: 6 fits a limit of 6 but
  // not one of 5. With isApply the placed 3 alone is compared, so it fits 5 and fails at 2.
  for (const Case c : {Case{6, false, true}, Case{5, false, false}, Case{5, true, true}, Case{2, true, false}}) {
    info.PlacementCost = {Data::PrivateLand::DataPlacementCost{"bp", 0, c.max, "", 0}};
    // Earlier messages are dropped so that the key list belongs to this case alone.
    bed_.hud.calls.clear();
    EXPECT_EQ(View::IsCanCreate(100, c.isApply), c.can) << c.max << " " << c.isApply;
    EXPECT_EQ(bed_.TopMessageKeys(), c.can ? std::vector<std::string>{}
                                           : std::vector<std::string>{"housing_sysmsg_limit_bp"});
  }
  bed_.hud.calls.clear();
  EXPECT_FALSE(View::IsCanCreate(4242, false)) << "not owned";
  EXPECT_TRUE(bed_.TopMessageKeys().empty()) << "no message for an item not owned in edit mode";
}

TEST_F(HousingSceneTest, ViewsAreMadeDepthFirstAndStandOnTheirParentsPanels) {
  CapsuleView* capsule =
      Enter({OnTile(5, Bed::kTable, 1, 2, 3, 90), OnTile(6, Bed::kChair, 5, 0, 0), OnTile(7, Bed::kTable, 1, 10, 0)});
  ASSERT_NE(capsule, nullptr);
  EXPECT_EQ(Ids(*capsule), (std::vector<std::int32_t>{1, 5, 6, 7}));
  ObjectView* root = capsule->RootObjectView();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->sceneObject()->name(), "RootObject(land-1)");
  EXPECT_EQ(root->ParentObjectView(), root) << "the land stands on its own first panel";
  EXPECT_EQ(root->RendererRoot()->name(), "editable") << "the land's inside is edited";

  ObjectView* table = capsule->GetObjectViewByObjectId(5);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->sceneObject()->name(), table->ObjectData()->ObjectName() + "(5)");
  ASSERT_NE(table->AttachedPanel(), nullptr);
  EXPECT_EQ(table->ParentObjectView(), root);
  EXPECT_EQ(table->RendererRoot()->name(), "root_view");
  EXPECT_NEAR(table->transform()->eulerAngles().y, 90, 1e-3);
  // Its footprint corner lies on tile (2, 3) of the land's floor, which
  // starts at (-5, 0, -5).
  const engine::Vector3 corner = table->transform()->TransformPoint(table->TilePanelStandardPosition());
  // At half a unit a tile, tile 2 begins at -5 + 2 * 0.5 = -4 and tile 3 at -5 + 3 * 0.5 = -3.5.
  EXPECT_NEAR(corner.x, -4, 1e-4);
  EXPECT_NEAR(corner.z, -3.5f, 1e-4);
  EXPECT_TRUE(table->State().Create);

  ObjectView* chair = capsule->GetObjectViewByObjectId(6);
  ASSERT_NE(chair, nullptr);
  EXPECT_EQ(chair->ParentObjectView(), table);
  EXPECT_TRUE(table->IsChild(*chair));
  // An object counts as its own child here, which callers that use IsChild to skip a whole subtree
  // have to expect.
  EXPECT_TRUE(table->IsChild(*table));
  EXPECT_FALSE(chair->IsChild(*table));
  EXPECT_NEAR(chair->transform()->position().y, table->transform()->position().y + 1.0f, 0.01f)
      << "on the table's top panel";
}

TEST_F(HousingSceneTest, GoneRecordsTakeTheirViewsAndTheSameIdRebuildsNothing) {
  CapsuleView* capsule =
      Enter({OnTile(5, Bed::kTable, 1, 2, 3), OnTile(6, Bed::kChair, 5, 0, 0), OnTile(7, Bed::kTable, 1, 10, 0)});
  // The pointer is kept to show later that the view of record 7 is the same object and not a new
  // one with the same id.
  ObjectView* seven = capsule->GetObjectViewByObjectId(7);
  // Records 5 and 6 are absent and 7 has moved, so one update covers both a removal and a change.
  bed_.EnterWith({OnTile(7, Bed::kTable, 1, 12, 0)});
  EXPECT_EQ(Ids(*capsule), (std::vector<std::int32_t>{1, 7}));
  EXPECT_EQ(capsule->GetObjectViewByObjectId(7), seven);
  EXPECT_FALSE(seven->State().Create) << "same id: the view only takes the record";
  EXPECT_TRUE(seven->State().Move);
  const engine::Vector3 corner = seven->transform()->TransformPoint(seven->TilePanelStandardPosition());
  // Tile 12 begins at -5 + 12 * 0.5 = 1.
  EXPECT_NEAR(corner.x, 1, 1e-4) << "moved to tile 12";
  // The same record comes a second time. The state describes the latest update and does not add
  // up, so Move goes back to false.
  bed_.EnterWith({OnTile(7, Bed::kTable, 1, 12, 0)});
  EXPECT_FALSE(seven->State().Move) << "it stands where it is shown";
  // The scene tree is counted only after a frame has run, while the capsule's own list was already
  // down to two right after the update. The two views left are the land's and table 7's.
  frames.Step();
  EXPECT_EQ(capsule->GetObjectViewByObjectId(5), nullptr);
  EXPECT_EQ(capsuleRoot_->GetComponentsInChildren<ObjectView>().size(), 2u) << "the table and chair are gone";
}

// A turned capsule: the view's turn on it is its world yaw less the
// capsule's, so an object standing as shown is neither turned nor moved
// again by the next update.
TEST_F(HousingSceneTest, InATurnedCapsuleAnObjectStandingAsShownStaysPut) {
  // Turned before the capsule view is built, so the first placement already has to reckon with the
  // capsule's yaw.
  capsuleRoot_->transform()->SetEulerAngles({0, 90, 0});
  CapsuleView* capsule = Enter({OnTile(5, Bed::kTable, 1, 2, 3, 90)});
  ObjectView* table = capsule->GetObjectViewByObjectId(5);
  ASSERT_NE(table, nullptr);
  // The capsule's 90 and the record's 90 add up to a world yaw of 180. On the next update 180 - 90
  // gives the record's 90 again, so nothing turns; comparing the world yaw directly would see a
  // difference.
  EXPECT_NEAR(table->transform()->eulerAngles().y, 180, 1e-3);
  bed_.EnterWith({OnTile(5, Bed::kTable, 1, 2, 3, 90)});
  EXPECT_FALSE(table->State().Rotate);
  EXPECT_FALSE(table->State().Move);
  EXPECT_NEAR(table->transform()->eulerAngles().y, 180, 1e-3);
}

TEST_F(HousingSceneTest, ACapsuleThePlayerIsNotInIsBuiltOnceAndThenLeftAlone) {
  bed_.EnterWith({OnTile(5, Bed::kTable, 1, 2, 3)});
  // Changed after the records are in and before the view is attached, so the first build runs
  // while the player counts as being elsewhere.
  Bed::SetCurrentCapsule("elsewhere");
  CapsuleView* capsule = CapsuleView::AttachTo(*capsuleRoot_, Bed::kCapsule);
  EXPECT_EQ(Ids(*capsule), (std::vector<std::int32_t>{1, 5}));
  EXPECT_NE(capsule->GetObjectViewByObjectId(5)->AttachedPanel(), nullptr) << "placed even there";
  // The player comes back before the next records arrive, and it is that update which brings in
  // table 7.
  Bed::SetCurrentCapsule(Bed::kCapsule);
  bed_.EnterWith({OnTile(5, Bed::kTable, 1, 2, 3), OnTile(7, Bed::kTable, 1, 10, 0)});
  EXPECT_EQ(Ids(*capsule), (std::vector<std::int32_t>{1, 5, 7})) << "once the player is in, it follows";
}

TEST_F(HousingSceneTest, TheCurrentCapsuleIsTheLandThePlayerIsIn) {
  View* view = View::instance();
  EXPECT_EQ(view->CurrentCapsule(), nullptr) << "not in a private land";
  bed_.EnterWith({});
  Main::Information()->SetState(Bed::kPlayerGuid, true, false);
  // The test itself does not call AttachTo, yet a capsule view is found on the root object loaded
  // in SetUp.
  CapsuleView* capsule = view->CurrentCapsule();
  ASSERT_NE(capsule, nullptr);
  EXPECT_EQ(capsule->CapsuleId(), Bed::kCapsule);
  EXPECT_EQ(capsule->sceneObject(), capsuleRoot_);
  EXPECT_EQ(view->CurrentSelectObject(), nullptr) << "no edit mode";
}

// Turns on edit mode through the same data source the game state uses: state 1 for the player's
// own guid. It selects nothing and names no edited object, so tests follow it with
// SetEditingObject and Select.
void StartEditing() {
  KVNF::PCControlPrivateStage_State start;
  start.mutable_default_info()->set_friend_guid(Bed::kPlayerGuid);
  start.set_state(1);
  Data::PrivateLand::SourcePrivateLandInformation::Get().Set(&start).Update();
}

TEST_F(HousingSceneTest, ASelectedObjectKnowsItsStepsCopiesAndWhetherItsPlaceIsFree) {
  CapsuleView* capsule = Enter({OnTile(5, Bed::kTable, 1, 2, 3), OnTile(7, Bed::kTable, 1, 6, 3),
                                OnTile(8, Bed::kTable, 1, 18, 18)});
  ASSERT_NE(capsule, nullptr);
  StartEditing();
  // The land is named as the edited object before the selection, since the panels an object may
  // move on come from it.
  View::SetEditingObject(capsule->RootObjectView());
  int changes = 0;
  View::instance()->OnPlacementChange.Add([&] { ++changes; });
  ObjectView* table = capsule->GetObjectViewByObjectId(5);
  // Steps and copies are worked out on selection and kept. Asked before that, IsCanMove says no
  // and GetMovePosition has no value.
  EXPECT_FALSE(table->IsCanMove({1, 0, 0})) << "nothing is computed before the selection";
  EXPECT_EQ(table->GetMovePosition({1, 0, 0}), std::nullopt);

  Data::PrivateLand::SourcePrivateLandObjectSelect::Get().Set(5).Update();
  EXPECT_GE(changes, 1);
  EXPECT_TRUE(table->IsCanAttach());
  EXPECT_EQ(table->GetMovePosition({1, 0, 0}), std::optional(engine::Vector3Int(3, 0, 3)));
  EXPECT_EQ(table->GetMovePosition({0, 0, 1}), std::optional(engine::Vector3Int(2, 0, 4)));
  EXPECT_FALSE(table->IsCanMove({0, 1, 0})) << "a floor object has no step up";
  // A copy moves by the whole footprint: 2 + 2 = 4, so it covers tiles 4 and 5 while the other
  // table begins at 6. The opposite way gives 2 - 2 = 0, still on the floor.
  EXPECT_EQ(table->GetPastePosition({1, 0, 0}), std::optional(engine::Vector3Int(4, 0, 3)))
      << "a table's width away, touching the other table";
  EXPECT_EQ(table->GetPastePosition({-1, 0, 0}), std::optional(engine::Vector3Int(0, 0, 3)));

  // A step onto the other table's tiles is allowed, but the place is not.
  Data::PrivateLand::SourcePlacementObjecChange::Get().Set(5, engine::Vector3Int(5, 0, 3), std::nullopt).Update();
  EXPECT_FALSE(table->IsCanAttach());
  EXPECT_FALSE(table->IsCanPaste({-1, 0, 0})) << "no copy of a misplaced object";

  // The far corner: one more step keeps a tile on the floor, a copy does not fit.
  Data::PrivateLand::SourcePrivateLandObjectSelect::Get().Set(8).Update();
  ObjectView* corner = capsule->GetObjectViewByObjectId(8);
  EXPECT_TRUE(corner->IsCanAttach());
  // At 19 the table covers columns 19 and 20, and the first of them is still on the floor. A copy
  // would go to 20 and cover 20 and 21, with no tile left on it; to the other side it fits at 16.
  EXPECT_EQ(corner->GetMovePosition({1, 0, 0}), std::optional(engine::Vector3Int(19, 0, 18)));
  EXPECT_FALSE(corner->IsCanPaste({1, 0, 0}));
  EXPECT_TRUE(corner->IsCanPaste({-1, 0, 0}));

  // With the camera turned a quarter to the right, "forward" runs along +x.
  View::instance()->SetCameraEulerAngles({0, 90, 0});
  // The steps are stored, not worked out on asking, so they are refreshed once the camera has
  // turned. A step back is then a step towards -x, and 18 becomes 17.
  corner->RefreshPlacement();
  EXPECT_EQ(corner->GetMovePosition({0, 0, -1}), std::optional(engine::Vector3Int(17, 0, 18)));
}

TEST_F(HousingSceneTest, ADragSnapsToWholeTilesAndATurnMovesTheCorner) {
  CapsuleView* capsule = Enter({OnTile(5, Bed::kTable, 1, 2, 3), OnTile(8, Bed::kTable, 1, 18, 18)});
  StartEditing();
  ObjectView* table = capsule->GetObjectViewByObjectId(5);
  engine::Vector3Int tile;
  // Starts as true so that the false expected below has to come from the call.
  bool height = true;
  EXPECT_FALSE(table->TryGetMovePositionByDeltaPosition(tile, height, {1.6f, 0, 0}, 0)) << "nothing edited";
  // Selected, the table shows the floor's panels it may move on.
  View::SetEditingObject(capsule->RootObjectView());
  Data::PrivateLand::SourcePrivateLandObjectSelect::Get().Set(5).Update();
  // A move of 1.6 units is 3.2 tiles, rounded to 3, and the table goes from 2 to 5.
  ASSERT_TRUE(table->TryGetMovePositionByDeltaPosition(tile, height, {1.6f, 0, 0}, 0));
  EXPECT_EQ(tile, engine::Vector3Int(5, 0, 3)) << "3.2 tiles are 3";
  EXPECT_FALSE(height);
  // In either direction 0.2 units is 0.4 of a tile and rounds to no step, so the call reports that
  // there is no new place.
  EXPECT_FALSE(table->TryGetMovePositionByDeltaPosition(tile, height, {0.2f, 0, -0.2f}, 0)) << "under half a tile";
  // Minus 5 units would be ten tiles back, to -8. The result stops at -1, where the two-tile table
  // still covers column 0.
  ASSERT_TRUE(table->TryGetMovePositionByDeltaPosition(tile, height, {-5, 0, 0}, 0));
  EXPECT_EQ(tile, engine::Vector3Int(-1, 0, 3)) << "as far as a tile stays on the floor";

  // The table's using box is centred on its origin: a quarter turn takes
  // its corner from (-1, -1) to (-1, +1) tiles around the origin.
  ASSERT_TRUE(table->TryGetMovePositionByDeltaPosition(tile, height, {0, 0, 0}, 90));
  EXPECT_EQ(tile, engine::Vector3Int(2, 0, 5));
  Data::PrivateLand::SourcePrivateLandObjectSelect::Get().Set(8).Update();
  ObjectView* corner = capsule->GetObjectViewByObjectId(8);
  // Thirty units are 60 tiles; the result is held at 19, the last column of the floor, so one of
  // the two columns still lies on it.
  ASSERT_TRUE(corner->TryGetMovePositionByDeltaPosition(tile, height, {30, 0, 0}, 0));
  EXPECT_EQ(tile, engine::Vector3Int(19, 0, 18)) << "one tile over the far edge at most";

  // The three-axis search: a height within the floor's own level finds the
  // same tiles; nothing edited finds nothing.
  Data::PrivateLand::SourcePrivateLandObjectSelect::Get().Set(5).Update();
  const auto found = table->GetPositionByDeltaPosition(false, {1.6f, 0.2f, 0}, 0);
  ASSERT_TRUE(found.found);
  EXPECT_EQ(found.tile, engine::Vector3Int(5, 0, 3));
  EXPECT_FALSE(found.isChangeHeight);
  const auto stopped = table->GetPositionByDeltaPosition(true, {0.2f, 0, -0.2f}, 0);
  EXPECT_FALSE(stopped.found) << "under half a tile";
  // When nothing is found the tile is left at zero, which is also a real tile, so `found` has to
  // be looked at first.
  EXPECT_EQ(stopped.tile, engine::Vector3Int(0, 0, 0));
  // Clearing the edited object makes the same drag, which found a tile above, find nothing; the
  // table's selection is not touched here.
  View::SetEditingObject(nullptr);
  EXPECT_FALSE(table->GetPositionByDeltaPosition(false, {1.6f, 0, 0}, 0).found);
}

// Selects through the data source, so the views react as they do to a selection made in the game
// state.
void Select(std::int32_t id) { Data::PrivateLand::SourcePrivateLandObjectSelect::Get().Set(id).Update(); }

// Shows an object on a tile as a step of a drag does. The turn is passed as nullopt, so the tile
// is the one thing this changes.
void ShowAt(std::int32_t id, const engine::Vector3Int& tile) {
  Data::PrivateLand::SourcePlacementObjecChange::Get().Set(id, tile, std::nullopt).Update();
}

// The world move that takes an object's corner from tile `from` to `to` of
// the land's floor.
engine::Vector3 FloorMove(const engine::Vector3Int& from, const engine::Vector3Int& to) {
  // The height is left at 0 on purpose: the search has to find the level to land on by itself.
  // From (10, 0, 10) to (2, 0, 3) the move is (-4, 0, -3.5).
  return {static_cast<float>(to.x - from.x) * 0.5f, 0, static_cast<float>(to.z - from.z) * 0.5f};
}

// A drag over a table lands on its top: the object stays on the floor's
// panel, its tile carrying the height, and its box above the table's does
// not overlap it. The land's limit (5 tiles) counts from the floor to the
// object's top: a table on a table is 4 tall, a chair on that 6.
TEST_F(HousingSceneTest, ADragOverATableLandsOnItsTopUnderTheLandsHeightLimit) {
  CapsuleView* capsule = Enter({OnTile(5, Bed::kTable, 1, 2, 3), OnTile(6, Bed::kChair, 1, 10, 10),
                                OnTile(7, Bed::kTable, 1, 14, 3)});
  StartEditing();
  View::SetEditingObject(capsule->RootObjectView());
  ObjectView* table = capsule->GetObjectViewByObjectId(5);
  ObjectView* chair = capsule->GetObjectViewByObjectId(6);
  ObjectView* other = capsule->GetObjectViewByObjectId(7);

  Select(6);
  engine::Vector3Int tile;
  bool height = true;
  ASSERT_TRUE(chair->TryGetMovePositionByDeltaPosition(tile, height, FloorMove({10, 0, 10}, {2, 0, 3}), 0));
  // The tile's y counts in tiles too, so the table's height of one unit reads as 2.
  EXPECT_EQ(tile, engine::Vector3Int(2, 2, 3)) << "one unit up, on the table's top";
  EXPECT_FALSE(height) << "a rise of 1 rounds to no change of height";
  ShowAt(6, tile);
  // The chair's panel is still the floor's although it rests on the table; the height comes from
  // the tile's y and not from a new parent.
  EXPECT_EQ(chair->AttachedPanel(), capsule->RootObjectView()->Panels().front());
  EXPECT_NEAR(chair->transform()->position().y, table->transform()->position().y + 1.0f, 1e-3);
  EXPECT_TRUE(chair->IsCanAttach()) << "supported by the top, clear of the table below";
  // The chair's top is at 2 + 2 = 4 tiles, below the limit of 5.
  EXPECT_FALSE(chair->IsHeightLimit());
  ASSERT_TRUE(chair->TryGetMovePositionByDeltaPosition(tile, height, FloorMove({2, 0, 3}, {10, 0, 10}), 0));
  EXPECT_EQ(tile, engine::Vector3Int(10, 0, 10)) << "and back down to the floor";
  // The chair goes back to the floor first, so that the place on the table is free for the other
  // table.
  ShowAt(6, tile);

  // The other table onto the first; the chair then onto that one's top.
  Select(7);
  ASSERT_TRUE(other->TryGetMovePositionByDeltaPosition(tile, height, FloorMove({14, 0, 3}, {2, 0, 3}), 0));
  EXPECT_EQ(tile, engine::Vector3Int(2, 2, 3));
  ShowAt(7, tile);
  EXPECT_TRUE(other->IsCanAttach()) << "4 tiles tall";
  // The copy's corner would be at height 2 + 2 = 4 and its top at 6, over the limit of 5.
  EXPECT_FALSE(other->IsCanPaste({0, 1, 0})) << "a copy on its own top would stand 6 tiles tall";
  Select(6);
  // The search does find this place, although it breaks the limit. It proposes a tile; whether the
  // object may stay there is answered by IsHeightLimit and IsCanAttach once it is shown.
  ASSERT_TRUE(chair->TryGetMovePositionByDeltaPosition(tile, height, FloorMove({10, 0, 10}, {2, 0, 3}), 0));
  EXPECT_EQ(tile, engine::Vector3Int(2, 4, 3)) << "the highest top under it";
  EXPECT_TRUE(height);
  ShowAt(6, tile);
  EXPECT_TRUE(chair->IsHeightLimit());
  EXPECT_FALSE(chair->IsCanAttach()) << "6 tiles from the floor";
}

// A copy may go onto the object's own top; a footprint half over the edge
// of every panel is not supported; the pick box stands on the object.
TEST_F(HousingSceneTest, ACopyStacksOnItsOwnTopAndAHalfSupportedPlaceIsRefused) {
  CapsuleView* capsule = Enter({OnTile(5, Bed::kTable, 1, 2, 3), OnTile(6, Bed::kChair, 1, 10, 10)});
  StartEditing();
  View::SetEditingObject(capsule->RootObjectView());
  ObjectView* table = capsule->GetObjectViewByObjectId(5);
  Select(5);
  // The copy goes up by the table's own height, from 0 to 2 tiles, onto the table's top panel.
  EXPECT_EQ(table->GetPastePosition({0, 1, 0}), std::optional(engine::Vector3Int(2, 2, 3)));
  EXPECT_FALSE(table->IsCanPaste({0, -1, 0})) << "nothing under the floor";

  ObjectView* chair = capsule->GetObjectViewByObjectId(6);
  Select(6);
  // From tile 19 the chair covers columns 19 and 20, and the floor ends with 19.
  ShowAt(6, {19, 0, 10});
  EXPECT_FALSE(chair->IsCanAttach()) << "one column of its tiles is off the floor";
  // A misplaced object can still step back, otherwise it could not be brought to a valid place.
  EXPECT_TRUE(chair->IsCanMove({-1, 0, 0}));
  ShowAt(6, {18, 0, 10});
  EXPECT_TRUE(chair->IsCanAttach());

  // The ray starts 3 units above the chair's origin and runs straight down onto it. Shifted by 2
  // units it passes beside the chair, which is one unit wide.
  const engine::Vector3 top = chair->transform()->TransformPoint({0, 3, 0});
  EXPECT_TRUE(chair->CollisionByRay(engine::Ray(top, {0, -1, 0})));
  EXPECT_FALSE(chair->CollisionByRay(engine::Ray(top + engine::Vector3(2, 0, 0), {0, -1, 0})));
}

// The parts of object views come from the view's pools and go back to them:
// a removed table's parts serve the next table, and what stood on its top
// panel goes with it rather than into the pool.
TEST_F(HousingSceneTest, ObjectViewsTakeTheirPartsFromTheViewsPoolsAndGiveThemBack) {
  CapsuleView* capsule = Enter({OnTile(5, Bed::kTable, 1, 2, 3), OnTile(6, Bed::kChair, 5, 0, 0)});
  View* view = View::instance();
  ObjectView* table = capsule->GetObjectViewByObjectId(5);
  ASSERT_EQ(table->Panels().size(), 1u);
  EXPECT_TRUE(view->TileLayoutPool().Contains(table->Panels().front()));
  EXPECT_TRUE(view->ObjectViewUsingSpacePool().Contains(table->UsingSpace()));
  EXPECT_TRUE(view->ObjectViewAttachSidePool().Contains(table->AttachSide()));
  // These grids are held by weak or similar handles and not by plain pointers, which is why the
  // pool is asked with Get().
  ASSERT_EQ(table->UsingTileGrids().size(), 1u);
  EXPECT_TRUE(view->TileGridRendererPool().Contains(table->UsingTileGrids().front().Get()));
  EXPECT_EQ(table->Panels().front()->sceneObject()->name(), "TilePanel(5_1)");
  // Taken while the table and the chair are in use, these totals are compared later to see whether
  // the next table had new parts made.
  const int panels = view->TileLayoutPool().Count();
  const int spaces = view->ObjectViewUsingSpacePool().Count();

  // Both records go, the table with the chair still standing on its panel.
  bed_.EnterWith({});
  frames.Step();
  EXPECT_EQ(capsule->GetObjectViewByObjectId(6), nullptr);
  // The search includes inactive objects, so a view that was merely hidden would still be counted.
  // The one left is the land's.
  EXPECT_EQ(capsuleRoot_->GetComponentsInChildren<ObjectView>(true).size(), 1u) << "the chair went with the table";
  // One panel and two using spaces come back, because the chair's settings have no tile panel.
  EXPECT_EQ(view->TileLayoutPool().PoolItemCount(), 1) << "the table's top is idle";
  EXPECT_EQ(view->ObjectViewUsingSpacePool().PoolItemCount(), 2) << "the table's and the chair's";

  bed_.EnterWith({OnTile(7, Bed::kTable, 1, 10, 0)});
  // An unchanged total means the idle parts were used again; a newly made panel would raise it by
  // one.
  EXPECT_EQ(view->TileLayoutPool().Count(), panels) << "the next table takes the idle panel";
  EXPECT_EQ(view->ObjectViewUsingSpacePool().Count(), spaces);
  ObjectView* next = capsule->GetObjectViewByObjectId(7);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->Panels().front()->sceneObject()->name(), "TilePanel(7_1)");
  EXPECT_FALSE(next->Panels().front()->IsView()) << "taken hidden";
}

// A selected object's footprint grid shows green where it may stand, red
// where it may not, and hides once it is let go.
TEST_F(HousingSceneTest, TheFootprintGridShowsWhetherTheSelectedPlaceIsValid) {
  CapsuleView* capsule = Enter({OnTile(5, Bed::kTable, 1, 2, 3), OnTile(7, Bed::kTable, 1, 6, 3)});
  StartEditing();
  View::SetEditingObject(capsule->RootObjectView());
  ObjectView* table = capsule->GetObjectViewByObjectId(5);
  engine::SceneObject* grid = table->UsingTileGrids().front()->sceneObject();
  // Edit mode by itself does not show the grid; it takes the selection that follows.
  EXPECT_FALSE(grid->activeSelf());
  Select(5);
  EXPECT_TRUE(grid->activeSelf());
  EXPECT_EQ(table->UsingTileGrids().front()->Colour(), engine::Color(0, 1, 0, 1));
  // The table now covers tiles 5 and 6 in x, and table 7 begins at 6.
  ShowAt(5, {5, 0, 3});
  EXPECT_EQ(table->UsingTileGrids().front()->Colour(), engine::Color(1, 0, 0, 1)) << "on the other table's tiles";
  Data::PrivateLand::Main::SelectDissolve();
  EXPECT_FALSE(grid->activeSelf());
}

// Each panel carries a tile grid covering its tiles, whose collider is the
// surface the placement checks and touch rays meet; the grids show with
// their panels while an object is selected in edit mode.
TEST_F(HousingSceneTest, APanelsTileGridCoversItsTilesAndShowsWithThePanel) {
  CapsuleView* capsule = Enter({OnTile(5, Bed::kTable, 1, 2, 3)});
  PrivateLand::TilePanel* floor = capsule->RootObjectView()->Panels().front();
  PrivateLand::TilePanel* top = capsule->GetObjectViewByObjectId(5)->Panels().front();
  PrivateLand::TileGrid* grid = floor->Grid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->transform()->parent(), floor->transform());
  EXPECT_EQ(grid->Count(), engine::Vector2Int(20, 20));
  // The grid's local scale is its number of tiles, and the texture repeats by the same number, so
  // one tile shows one copy of the texture. In the world the 20 tiles are 10 units, as the bounds
  // below show.
  EXPECT_EQ(grid->transform()->localScale(), engine::Vector3(20, 1, 20));
  ASSERT_NE(grid->Renderer(), nullptr);
  EXPECT_EQ(grid->Renderer()->material()->GetTextureScale("_BaseMap"), engine::Vector2(20, 20));
  EXPECT_FALSE(grid->sceneObject()->activeSelf()) << "hidden until edit mode shows the panel";

  const engine::Bounds floorBounds = floor->GridBounds();
  EXPECT_NEAR(floorBounds.size().x, 10, 1e-4);
  EXPECT_NEAR(floorBounds.size().y, PrivateLand::TileGrid::kDepth, 1e-4);
  EXPECT_NEAR(floorBounds.size().z, 10, 1e-4);
  // The box has its depth below the panel and its upper face on the panel's plane, so a ray from
  // above meets the surface objects stand on.
  EXPECT_NEAR(floorBounds.max().y, floor->transform()->position().y, 1e-4) << "under the panel's plane";
  const engine::Bounds topBounds = top->GridBounds();
  EXPECT_NEAR(topBounds.size().x, 1, 1e-4) << "a 2 x 2 top is one unit wide";
  EXPECT_NEAR(topBounds.center.x, top->transform()->position().x, 1e-4);

  const engine::Vector3 down = -floor->transform()->up();
  const auto rayAt = [&](float x, float z) {
    // Points are given in the floor panel's own frame, whose origin is the middle of the floor.
    // The ray starts one unit above and runs down the panel's own axis.
    return engine::Ray(floor->transform()->TransformPoint({x, 1, z}), down);
  };
  EXPECT_EQ(floor->GetTilePositionByRay(rayAt(-4.9f, -4.9f)), engine::Vector3Int(0, 0, 0));
  // Along x, (0.1 + 5) * 2 = 10.2 gives 10; along z, (0.3 + 5) * 2 = 10.6 is rounded to 11 by the
  // panel. The grid drops the fraction and gives 10 for the same ray.
  EXPECT_EQ(floor->GetTilePositionByRay(rayAt(0.1f, 0.3f)), engine::Vector3Int(10, 0, 11));
  EXPECT_EQ(grid->GetTilePositionByRay(rayAt(0.1f, 0.3f)), engine::Vector2Int(10, 10)) << "cut towards zero";
  // This ray points away from the floor. The panel answers a miss with tile zero and the grid with
  // no value, so a caller that must tell a miss from the first tile has to ask the grid.
  const engine::Ray away(floor->transform()->TransformPoint({0, 1, 0}), -down);
  EXPECT_EQ(floor->GetTilePositionByRay(away), engine::Vector3Int(0, 0, 0)) << "a miss reads as tile zero";
  EXPECT_FALSE(grid->GetTilePositionByRay(away).has_value());

  StartEditing();
  View::SetEditingObject(capsule->RootObjectView());
  bed_.EnterWith({OnTile(5, Bed::kTable, 1, 2, 3)});
  // Selecting the table shows the panel of the land, the edited object, because that is where the
  // table may move.
  Select(5);
  EXPECT_TRUE(floor->IsView());
  EXPECT_TRUE(grid->sceneObject()->activeSelf()) << "the floor the selected table may move on shows its grid";
  Data::PrivateLand::Main::SelectDissolve();
  EXPECT_FALSE(grid->sceneObject()->activeSelf());
}

TEST_F(HousingSceneTest, APanelListsItsChildrenByFacingOnceAndShowsThoseFacingTheGivenWay) {
  CapsuleView* capsule = Enter({OnTile(5, Bed::kTable, 1, 2, 3)});
  TilePanel* floor = capsule->RootObjectView()->Panels().front();
  TilePanel* top = capsule->GetObjectViewByObjectId(5)->Panels().front();
  ASSERT_NE(floor, nullptr);
  ASSERT_NE(top, nullptr);
  // Gathers the panels before they are asked for. The floor is part of its own list, as the first
  // case expects.
  floor->RefreshChidren();
  const engine::Vector3Int up(0, 1, 0);
  const engine::Vector3Int down(0, -1, 0);
  struct Case {
    engine::Vector3Int facing;
    bool includeInactive;
    std::vector<TilePanel*> ignore;
    std::vector<TilePanel*> listed;
  };
  // Both panels start hidden: only a search that takes hidden panels finds
  // them; the higher one (the table's top) comes first.
  for (const Case& c : std::vector<Case>{{up, true, {}, {top, floor}},
                                         {up, false, {}, {}},
                                         {up, true, {floor}, {top}},
                                         {down, true, {}, {}}}) {
    // The filters work together: a panel is listed if it faces the given way, is shown or hidden
    // ones are wanted, and is not in the ignore list.
    const std::vector<TilePanel*>& found = floor->GetChildrenByDirection(c.facing, c.includeInactive, c.ignore);
    EXPECT_EQ(found, c.listed) << c.facing.y << " " << c.includeInactive << " " << c.ignore.size();
  }
  floor->SetChildrenView(true, up);
  EXPECT_TRUE(floor->IsView()) << "it faces up";
  EXPECT_TRUE(top->IsView());
  EXPECT_EQ(floor->GetChildrenByDirection(up, false, {}).size(), 2u) << "shown now, found without hidden ones";
  // Showing by direction also hides what faces another way: both panels were shown a moment ago,
  // neither faces down, and both go.
  floor->SetChildrenView(true, down);
  EXPECT_FALSE(floor->IsView()) << "it does not face down";
  EXPECT_FALSE(top->IsView());
  floor->SetChildrenView(true, up);
  // With no direction given, hiding applies to both panels regardless of where they face.
  floor->SetChildrenView(false, std::nullopt);
  EXPECT_FALSE(floor->IsView()) << "hiding all hides them";
  EXPECT_FALSE(top->IsView());
}

// What the server keeps of a placed object's view: the tile of its using
// box's corner counted on the land's first panel (its height in tiles above
// that panel) and its turn against the capsule.
TEST_F(HousingSceneTest, TheServerKeepsTheCornerTileOnTheLandsFirstPanelAndTheTurn) {
  CapsuleView* capsule = Enter({OnTile(5, Bed::kTable, 1, 2, 3), OnTile(6, Bed::kChair, 5, 0, 0),
                                 OnTile(7, Bed::kTable, 1, 10, 10, 90)});
  ObjectView* table = capsule->GetObjectViewByObjectId(5);
  ObjectView* chair = capsule->GetObjectViewByObjectId(6);
  ObjectView* turned = capsule->GetObjectViewByObjectId(7);
  ASSERT_NE(table, nullptr);
  ASSERT_NE(chair, nullptr);
  ASSERT_NE(turned, nullptr);
  EXPECT_EQ(table->GetWorldTilePosition(), engine::Vector3Int(2, 0, 3)) << "on the land its own tile";
  // The pose takes its tile from the object's place on the land's first panel, so for an object
  // directly on the floor it equals the record's (2, 0, 3).
  const PlacedObjectViewPose tablePose = PrivateLand::ObjectViewPlacement::GetServerPose(*table);
  EXPECT_EQ(tablePose.worldTile, engine::Vector3Int(2, 0, 3));
  EXPECT_EQ(tablePose.rotate, 0);
  EXPECT_EQ(tablePose.batchDepth, 0);
  const PlacedObjectViewPose turnedPose = PrivateLand::ObjectViewPlacement::GetServerPose(*turned);
  EXPECT_EQ(turnedPose.rotate, 90);
  EXPECT_EQ(turnedPose.worldTile.y, 0);
  // A block of 2 by 4 tiles at the table's tile: its centre on the land's
  // first panel is a tile's corner plus half the block (half a unit a tile).
  ObjectView* land = capsule->RootObjectView();
  const engine::Vector3 tileCorner = land->Panels().front()->GetLocalPositionByTilePosition({2, 0, 3});
  const engine::Vector3 block = PrivateLand::ObjectViewPlacement::GetPositionByTile(*land, {2, 0, 3}, {2, 4});
  EXPECT_NEAR(block.x, tileCorner.x + 0.5f, 1e-4f);
  EXPECT_NEAR(block.y, tileCorner.y, 1e-4f);
  EXPECT_NEAR(block.z, tileCorner.z + 1.0f, 1e-4f);
  // The chair's record says tile (0, 0) of the table's top, while the world tile counts on the
  // land's floor, so the two differ.
  const engine::Vector3Int onTop = chair->GetWorldTilePosition();
  EXPECT_EQ(onTop.y, 2) << "the table's top stands two tiles above the floor";
  const engine::Vector3 corner = chair->UsingSpace()->Bounds().min();
  const engine::Vector3 floor = capsule->RootObjectView()->Panels().front()->transform()->position();
  // The corner is measured from the floor's middle, shifted by half its 10 units and doubled into
  // tiles: (-4 + 5) * 2 = 2. Rounding keeps a corner at 1.9999 from reading as tile 1.
  EXPECT_EQ(onTop.x, static_cast<int>(std::lround((corner.x - floor.x + 5) * 2)));
  EXPECT_EQ(onTop.z, static_cast<int>(std::lround((corner.z - floor.z + 5) * 2)));
}

TEST_F(HousingSceneTest, APanelTellsItsTilesFacingAndObject) {
  CapsuleView* capsule = Enter({OnTile(5, Bed::kTable, 1, 2, 3, 90)});
  ASSERT_NE(capsule, nullptr);
  ObjectView* table = capsule->GetObjectViewByObjectId(5);
  ASSERT_NE(table, nullptr);
  ASSERT_FALSE(table->Panels().empty());
  const TilePanel* top = table->Panels().front();
  EXPECT_EQ(top->TileCount(), engine::Vector2Int(2, 2));
  // The table is turned by 90 about the upright axis, which leaves the way its top faces
  // unchanged.
  EXPECT_EQ(top->LookAtDirection(), engine::Vector3Int::Up());
  EXPECT_FALSE(top->IsWall());
  EXPECT_EQ(top->NameTest(), table->sceneObject()->name());

  // A panel facing each way: only the four sideways ones are walls.
  const struct {
    // A quarter turn about x or z tips the panel's up axis sideways and makes it a wall. Half a
    // turn about z makes it face down, and like the one facing up it is no wall.
    PrivateLand::CustomVector3Int euler;
    bool wall;
  } cases[] = {{{0, 0, 90}, true},  {{0, 0, 270}, true}, {{90, 0, 0}, true},
               {{270, 0, 0}, true}, {{0, 0, 180}, false}, {{0, 0, 0}, false}};
  for (const auto& c : cases) {
    engine::SceneObject* object = engine::SceneObject::Create("panel", table->transform());
    auto* panel = object->AddComponent<TilePanel>();
    EXPECT_EQ(panel->NameTest(), "") << "no object yet";
    PrivateLand::TilePanelRecord record;
    record.Id = 9;
    record.EulerAngles = c.euler;
    record.Size.x = 3;
    record.Size.y = 1;
    // Facing, tile count and object come from the record and the object passed here, so the record
    // has to be complete before the call.
    panel->Set(record, *table);
    EXPECT_EQ(panel->IsWall(), c.wall) << c.euler.x << "," << c.euler.z;
    EXPECT_EQ(panel->TileCount(), engine::Vector2Int(3, 1));
  }
}

TEST_F(HousingSceneTest, APanelPresenterLaysOutItsRecordsWithPooledPanelsAndGivesThemBackOnTheNextSet) {
  CapsuleView* capsule = Enter({OnTile(5, Bed::kTable, 1, 2, 3)});
  ASSERT_NE(capsule, nullptr);
  ObjectView* table = capsule->GetObjectViewByObjectId(5);
  ASSERT_NE(table, nullptr);
  View* view = View::instance();
  // The holder hangs under the table but has its own presenter, so its panels can be told from the
  // table's own top.
  engine::SceneObject* holder = engine::SceneObject::Create("PanelPresent", table->transform());
  auto* present = holder->AddComponent<PrivateLand::ObjectViewPanelPresent>();
  std::vector<PrivateLand::TilePanelRecord> records(2);
  records[0].Id = 11;
  records[1].Id = 12;
  for (auto& record : records) record.Size.x = record.Size.y = 2;
  // Counts the panels already made for the land and the table; what the presenter adds is measured
  // against it.
  const int before = view->TileLayoutPool().Count();
  EXPECT_EQ(present->Set(*table, records), present);
  ASSERT_EQ(present->Panels().size(), 2u);
  for (const auto& panel : present->Panels()) {
    ASSERT_NE(panel.Get(), nullptr);
    EXPECT_EQ(panel->transform()->parent(), holder->transform());
    EXPECT_TRUE(view->TileLayoutPool().Contains(panel.Get()));
  }
  // The name is made of the object's id and the record's id, so two panels of one table stay
  // distinct.
  EXPECT_EQ(present->Panels()[1]->sceneObject()->name(), "TilePanel(5_12)");

  records.pop_back();
  present->Set(*table, records);
  ASSERT_EQ(present->Panels().size(), 1u);
  // The old panels go back before new ones are taken. Taking first would have needed a third panel
  // and given before + 3.
  EXPECT_EQ(view->TileLayoutPool().Count(), before + 2) << "the earlier two went back and one was taken again";
  EXPECT_EQ(table->Panels().size(), 1u) << "the table keeps its own top";
}

// Taking an object up floats it with the click sound, each step of a drag
// plays the drag sound, and letting it go settles it with the drop sound.
TEST_F(HousingSceneTest, ASelectionFloatsDragsAndDropsWithItsSounds) {
  CapsuleView* capsule = Enter({OnTile(5, Bed::kTable, 1, 2, 3)});
  StartEditing();
  View::SetEditingObject(capsule->RootObjectView());
  ObjectView* table = capsule->GetObjectViewByObjectId(5);
  auto& played = bed_.platform.played;
  // Sounds played while the land was being built are dropped, so the list starts with the
  // selection.
  played.clear();
  auto& outlined = bed_.presentation.outlinedObjects;
  Select(5);
  EXPECT_EQ(played, std::vector<std::string>{ObjectView::kSelectSound});
  EXPECT_NE(table->GetComponent<Core::AnimatorPlayer::AnimatorPlayer>(), nullptr) << "the floating animation";
  EXPECT_TRUE(outlined.contains(table->sceneObject())) << "the selection is outlined";
  ASSERT_TRUE(bed_.presentation.outlineColor.has_value());
  // The outline's colour follows the same answer as the footprint grid's, green where the object
  // may stand and red where not, but at half opacity.
  const engine::Color expected = table->IsCanAttach() ? engine::Color(0, 1, 0, 0.5f) : engine::Color(1, 0, 0, 0.5f);
  EXPECT_EQ(*bed_.presentation.outlineColor, expected);
  Select(5);
  EXPECT_EQ(played.size(), 1u) << "still selected, nothing replays";
  // Showing the selected object on another tile is what counts as one step of a drag.
  ShowAt(5, {4, 0, 3});
  EXPECT_EQ(played.back(), ObjectView::kDragSound);
  // The count is taken after the drag, so the next check proves that letting go adds exactly one
  // sound.
  const std::size_t dragged = played.size();
  Data::PrivateLand::Main::SelectDissolve();
  ASSERT_EQ(played.size(), dragged + 1);
  EXPECT_EQ(played.back(), ObjectView::kDropSound);
  EXPECT_FALSE(outlined.contains(table->sceneObject())) << "letting go removes the outline";
}

// A placed object's tagged boxes stand in the camera's way only while the
// object is shown.
TEST_F(HousingSceneTest, AHiddenObjectIsNoCameraObstacle) {
  CapsuleView* capsule = Enter({OnTile(5, Bed::kTable, 1, 2, 3)});
  ObjectView* table = capsule->GetObjectViewByObjectId(5);
  ASSERT_NE(table, nullptr);
  engine::SceneObject* wall = engine::SceneObject::Create("wall", table->transform());
  wall->SetTag("CameraObstacle");
  engine::BoxCollider* box = wall->AddComponent<engine::BoxCollider>();
  View* view = View::instance();
  // The table's own transform is the root here, so the tagged box is found as its child.
  view->AddCameraObstacleColliders(table->transform());
  // Reads the view's list afresh on each call and compares by pointer, so it follows changes made
  // after it was defined.
  const auto holds = [&] {
    const auto& list = view->CameraObstacleColliders();
    return std::any_of(list.begin(), list.end(), [&](const auto& c) { return c.Get() == box; });
  };
  ASSERT_TRUE(holds());
  // Hiding takes effect without a frame step: the box leaves the list even though the test does
  // not remove the root.
  table->sceneObject()->SetActive(false);
  EXPECT_FALSE(holds()) << "hidden";
  // The test does not add the colliders again either, so showing the object has to put them back.
  table->sceneObject()->SetActive(true);
  EXPECT_TRUE(holds()) << "shown again in the capsule the player is in";
}

// Every object view of the capsule the player is in answers the tutorial
// once, with its record's item key and item type.
TEST_F(HousingSceneTest, ObjectViewsOfTheCurrentCapsuleAnswerTheTutorialOnce) {
  CapsuleView* capsule = Enter({OnTile(5, Bed::kTable, 1, 2, 3)});
  ObjectView* table = capsule->GetObjectViewByObjectId(5);
  ASSERT_TRUE(table->IsTutorialRegistered());
  const int registered = bed_.tutorials.Count("RegisterDynamicTarget");
  // The land's own view is in this list too, so here two registrations are expected: the land and
  // the table.
  EXPECT_EQ(registered, static_cast<int>(capsule->ObjectViews().size()));
  // Selecting updates the table's view, which must not register it a second time.
  Select(5);
  EXPECT_EQ(bed_.tutorials.Count("RegisterDynamicTarget"), registered);
  // The kind asked for decides both value and type: an integer for the item key, a string for the
  // item type. An index does not apply here and is answered with -1.
  EXPECT_EQ(table->GetTutorialDynamicItemValue(ITutorialDynamicItem::kKeyInt, ObjectView::kTutorialTag),
            TutorialDynamicValue(static_cast<int>(table->ObjectData()->ItemKey())));
  EXPECT_EQ(table->GetTutorialDynamicItemValue(ITutorialDynamicItem::kKeyString, ObjectView::kTutorialTag),
            TutorialDynamicValue(table->ObjectData()->ItemType()));
  EXPECT_EQ(table->GetTutorialDynamicItemValue(ITutorialDynamicItem::kIndex, ObjectView::kTutorialTag),
            TutorialDynamicValue(-1));
}

}  // namespace
