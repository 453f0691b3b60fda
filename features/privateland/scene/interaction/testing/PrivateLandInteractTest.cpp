/*
 * Sets up and drives the land that the touch router tests run on: settings go into the tool data
 * cache, a capsule root is loaded, two structures are entered, and the edit state arrives as a
 * server record. The order in SetUp matters, because the capsule view must be attached before its
 * root view can become the edited object, and the router is fetched only after editing has
 * started. The helpers then turn object ids into screen points, hand touches to the router one
 * frame at a time and read back what the connector recorded. TearDown clears the shared static
 * state again.
 */
#include "features/privateland/scene/interaction/testing/PrivateLandInteractTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "features/privateland/data/ObjectToolDataCache.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/SourcePrivateLandInformation.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/scene/geometry/ObjectViewSettingData.h"
#include "features/privateland/scene/interaction/PrivateLandInteract.h"
#include "features/privateland/scene/interaction/SelectObjectDragTargetWait.h"
#include "features/privateland/scene/interaction/SelectObjectMoveTile.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/View.h"
#include "net/connector/records/control.pb.h"
#include "net/session/model/Shortcut.h"

namespace {

// The floor is 16 by 16 with a single tile panel. The table and the machine use the same 2 by 2 by
// 2 box, whose centre lies 1 above its origin, so it reaches from y 0 to y 2 and stands on the
// floor.
void PutInteractLandSettings() {
  using Cache = Data::PrivateLand::ObjectToolDataCache;
  auto land = PrivateLand::ObjectViewSettingData::FromJson(R"({
    "SpaceUsing": {"center": {"x": 0, "y": 0, "z": 0}, "size": {"x": 16, "y": 0, "z": 16}},
    "TilePanels": [{"Id": 1, "Postion": {"x": 0, "y": 0, "z": 0}, "EulerAngles": {"x": 0, "y": 0, "z": 0},
                    "Size": {"x": 16, "y": 16}}]})");
  auto box = PrivateLand::ObjectViewSettingData::FromJson(R"({
    "SpaceUsing": {"center": {"x": 0, "y": 1, "z": 0}, "size": {"x": 2, "y": 2, "z": 2}}})");
  Cache::Put("landcap/landcap", std::make_shared<const PrivateLand::ObjectViewSettingData>(*land));
  Cache::Put("table_a", std::make_shared<const PrivateLand::ObjectViewSettingData>(*box));
  Cache::Put("machine_a", std::make_shared<const PrivateLand::ObjectViewSettingData>(*box));
}

}  // namespace

using Data::PrivateLand::Main;
using engine::TouchPhase;
using PrivateLand::CapsuleView;
using PrivateLand::View;
using PrivateLand::Interaction::PrivateLandInteract;

KVNF::Housing_Structure PrivateLandInteractTest::OnTile(std::int32_t id, std::int32_t key, int x, int z) {
  KVNF::Housing_Structure s = Bed::Structure(id, key, 1);
  s.set_parentnode(1);
  s.mutable_localtileindex()->set_x(x);
  s.mutable_localtileindex()->set_z(z);
  return s;
}

MirelTouch PrivateLandInteractTest::Touch(int finger, TouchPhase phase, float x, float y) {
  MirelTouch t;
  t.fingerId = finger;
  t.phase = phase;
  t.position = engine::Vector3(x, y, 0);
  return t;
}

void PrivateLandInteractTest::SetUp() {
  EngineTest::SetUp();
  View::ResetForTests();
  PutInteractLandSettings();
  engine::SceneObject* root = bed_.LoadCapsuleRoot();
  // The ray starts 20 above the ground and points straight down, so only x and z depend on the
  // screen point: pixel (250, 350) gives a ray through x 2.5, z 3.5.
  camera_.screenPointToRay = [](const engine::Vector3& screen) {
    return std::optional<engine::Ray>(
        engine::Ray({screen.x / kPixels, 20.0f, screen.y / kPixels}, {0.0f, -1.0f, 0.0f}));
  };
  bed_.EnterWith({OnTile(5, Bed::kTable, 2, 3), OnTile(8, Bed::kMachine, 10, 10)});
  capsule_ = CapsuleView::AttachTo(*root, Bed::kCapsule);
  ASSERT_NE(capsule_, nullptr);
  // The root view is read right after attaching, so the structures have to be entered before
  // AttachTo for the views to exist here.
  View::SetEditingObject(capsule_->RootObjectView());
  StartEditing();
  router_ = PrivateLandInteract::OfView();
  ASSERT_NE(router_, nullptr);
  Core::Shortcut::Shortcut::RegisterNodeType<Shortcut::PrivateLand::SelectObjectDragTargetWait>();
  Core::Shortcut::Shortcut::RegisterNodeType<Shortcut::PrivateLand::SelectObjectMoveTile>();
}

void PrivateLandInteractTest::TearDown() {
  View::ResetForTests();
  Main::ClearState();
  Data::PrivateLand::ObjectToolDataCache::Clear();
  EngineTest::TearDown();
}

void PrivateLandInteractTest::StartEditing() {
  KVNF::PCControlPrivateStage_State start;
  start.mutable_default_info()->set_friend_guid(Bed::kPlayerGuid);
  start.set_state(1);
  Data::PrivateLand::SourcePrivateLandInformation::Get().Set(&start).Update();
  // A failed assert leaves only this helper and SetUp runs on, but googletest skips the test body
  // after a fatal failure during set-up.
  ASSERT_TRUE(Main::Information()->IsEditing);
}

// Reverses the camera's mapping: an object at x 2.5, z 3.5 gives (250, 350), whose ray passes back
// through its position. The object must have a view, since the lookup result is used unchecked.
engine::Vector3 PrivateLandInteractTest::Over(std::int32_t id) const {
  const engine::Vector3 p = capsule_->GetObjectViewByObjectId(id)->transform()->position();
  return {p.x * kPixels, p.z * kPixels, 0};
}

void PrivateLandInteractTest::Frame(std::vector<MirelTouch> touches) { router_->Process(touches, false); }

// Press and release go in as two separate frames with the same finger and point and no move
// between them.
void PrivateLandInteractTest::Tap(const engine::Vector3& at) {
  Frame({Touch(0, TouchPhase::Began, at.x, at.y)});
  Frame({Touch(0, TouchPhase::Ended, at.x, at.y)});
}

std::vector<const KVNF::cs_housing_action_req*> PrivateLandInteractTest::Requests() const {
  return bed_.connector.SentOf<KVNF::cs_housing_action_req>();
}
