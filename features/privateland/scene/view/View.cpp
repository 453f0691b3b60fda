/*
 * Holds the shared state of the private land scene: object pools, the current capsule and
 * selection, the editing camera and the colliders that obstruct it. A single View is made on
 * demand by instance() and survives scene loads, while the edited object and the coin value live
 * outside it and outlast it. Capsule and selection are cached but checked against the current data
 * on each request. The camera works with two rigs: setters move the target rig, and Update lets
 * the current rig glide after it. IsCanCreate decides whether an owned item may be placed and
 * tells the player why not.
 */
#include "features/privateland/scene/view/View.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "features/privateland/data/ExtensionPrivateLandObject.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/TargetInformation.h"
#include "features/privateland/data/TargetPrivateLandCapsules.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/ObjectViewAttachSide.h"
#include "features/privateland/scene/view/ObjectViewUsingSpace.h"
#include "features/privateland/scene/view/TilePanel.h"
#include "features/privateland/scene/view/UsingTileGrid.h"
#include "assets/MirelAddressables.h"
#include "engine/assets/Template.h"
#include "util/PoolStorage.h"
#include "services/HudFace.h"
#include "services/WorldFace.h"
#include "util/SingleInstance.h"

namespace PrivateLand {

namespace {

constexpr const char* kObjectName = "[Singleton]PrivateLand";
constexpr const char* kRigName = "CameraViewingTarget";
constexpr const char* kObstacleTag = "CameraObstacle";
// One threshold serves three measures in Glide: units of position, degrees of rotation and units
// of camera distance.
constexpr float kRest = 0.1f;
constexpr float kGlideRate = 4.0f;

engine::Ref<ObjectView> editingObject_;
std::int64_t insertGameMachineCoin_ = 0;
bool applicationQuit_ = false;

bool Holds(const View::ColliderList& list, const engine::BoxCollider* collider) {
  return std::any_of(list.begin(), list.end(), [&](const auto& c) { return c.Get() == collider; });
}

// A pool of parts made as new objects named `name` carrying a T (the
// pool's resource too, idle under its holder).
template <class T>
std::unique_ptr<View::Pool<T>> PlainPool(engine::Transform* root, const char* name) {
  engine::SceneObject* resource = engine::SceneObject::Create(name, root);
  T* item = resource->AddComponent<T>();
  // The lambda keeps the bare pointer, not a copy of the text, so name must outlive the pool; the
  // callers pass literals or static constants.
  return std::make_unique<View::Pool<T>>(root, item, [name](engine::Transform* parent) {
    engine::SceneObject* made = engine::SceneObject::Create(name, parent);
    made->AddComponent<T>();
    return made;
  });
}

}  // namespace

View::View() = default;
View::~View() = default;

View::Pool<TilePanel>& View::TileLayoutPool() {
  if (!tilePanels_) tilePanels_ = PlainPool<TilePanel>(transform(), TilePanel::kName);
  return *tilePanels_;
}

View::Pool<UsingTileGrid>& View::TileGridRendererPool() {
  if (!tileGrids_) {
    const auto* grid = MirelAddressables::LoadAsset<engine::Template>(UsingTileGrid::kTemplate);
    // The fallback objects carry only the UsingTileGrid component, without the renderer its
    // template builder would add; the component's setters cope with that by skipping the material.
    tileGrids_ = grid != nullptr ? std::make_unique<Pool<UsingTileGrid>>(transform(), grid)
                                 : PlainPool<UsingTileGrid>(transform(), "TileGridRendere");
  }
  return *tileGrids_;
}

View::Pool<ObjectViewAttachSide>& View::ObjectViewAttachSidePool() {
  if (!attachSides_) attachSides_ = PlainPool<ObjectViewAttachSide>(transform(), "ObjectViewAttachSide");
  return *attachSides_;
}

View::Pool<ObjectViewUsingSpace>& View::ObjectViewUsingSpacePool() {
  if (!usingSpaces_) usingSpaces_ = PlainPool<ObjectViewUsingSpace>(transform(), "ObjectViewUsingSpace");
  return *usingSpaces_;
}

View* View::instance() {
  // Once MarkApplicationQuit has run, no new View is made, so this returns null if none is left
  // and callers during shutdown have to check.
  if (applicationQuit_ || SingleInstance<View>::Get() != nullptr) return SingleInstance<View>::Get();
  engine::SceneObject* object = engine::SceneObject::Create(kObjectName);
  SingleInstance<View>::Set(object->AddComponent<View>());
  engine::Object::DontDestroyOnLoad(object);
  return SingleInstance<View>::Get();
}

View* View::Existing() { return SingleInstance<View>::Get(); }

ObjectView* View::EditingObject() { return editingObject_.Get(); }
void View::SetEditingObject(ObjectView* view) { editingObject_ = view; }

std::int64_t View::InsertGameMachineCoin() { return insertGameMachineCoin_; }
void View::SetInsertGameMachineCoin(std::int64_t coin) { insertGameMachineCoin_ = coin; }

void View::MarkApplicationQuit() { applicationQuit_ = true; }

void View::ResetForTests() {
  applicationQuit_ = false;
  editingObject_ = nullptr;
  insertGameMachineCoin_ = 0;
  if (View* view = SingleInstance<View>::Get()) engine::Object::DestroyImmediate(view->sceneObject());
  SingleInstance<View>::Forget();
}

void View::OnDestroy() { SingleInstance<View>::Release(this); }

CapsuleView* View::CurrentCapsule() {
  const Data::PrivateLand::TargetInformation* info = Data::PrivateLand::Main::Information();
  if (info == nullptr || !info->IsPrivateLand) {
    // Outside a private land the cache is dropped, so that a capsule from an earlier visit is not
    // returned after coming back.
    currentCapsule_ = nullptr;
    return nullptr;
  }
  const auto current = Data::PrivateLand::Main::CurrentCapsule();
  CapsuleView* cached = currentCapsule_.Get();
  if (cached != nullptr && current && cached->CapsuleId() == current->CapsuleId()) return cached;
  const std::string capsuleId = WorldFace::Get().CurrentLoadCapsuleGUID();
  engine::Transform* root = capsuleId.empty() ? nullptr : WorldFace::Get().FindLoadedCapsuleTransform(capsuleId);
  // When no capsule is loaded or its transform cannot be found, the previous view, possibly null,
  // is returned and the cache stays as it was; the next call tries again.
  if (root == nullptr) return cached;
  currentCapsule_ = CapsuleView::AttachTo(*root->sceneObject(), capsuleId);
  return currentCapsule_.Get();
}

ObjectView* View::CurrentSelectObject() {
  const Data::PrivateLand::TargetInformation* info = Data::PrivateLand::Main::Information();
  const auto& selected = Data::PrivateLand::Main::SelectPlacement();
  ObjectView* editing = EditingObject();
  // A selection needs all four: target information, edit mode, a selected placement and an edited
  // object to search in. If one is missing the cache is cleared too.
  if (info == nullptr || !info->IsEditing || !selected || editing == nullptr) {
    selectObject_ = nullptr;
    return nullptr;
  }
  ObjectView* cached = selectObject_.Get();
  if (cached != nullptr && cached->ObjectId() == selected->ObjectId) return cached;
  // The search covers the edited object only. A failed search stores null, so the next call
  // searches again instead of keeping an object with another id.
  selectObject_ = editing->GetObjectViewByObjectId(selected->ObjectId);
  return selectObject_.Get();
}

engine::Transform* View::Rig(engine::Ref<engine::SceneObject>& slot) {
  // The slot is passed by reference so that a rig which no longer exists is replaced in place;
  // both rigs are made as children of the View.
  if (slot.Get() == nullptr) slot = engine::SceneObject::Create(kRigName, transform());
  return slot->transform();
}

engine::Transform* View::CameraViewingTransformForEditing() { return Rig(currentRig_); }
engine::Transform* View::CameraViewingTransformTargetForEditing() { return Rig(targetRig_); }

engine::Vector3 View::CameraTargetLookupPosition() { return CameraViewingTransformTargetForEditing()->position(); }

void View::SetCameraTargetLookupPosition(const engine::Vector3& position) {
  CameraViewingTransformTargetForEditing()->SetPosition(position);
}

// Snaps a heading to a quarter turn: 100 gives 90 and 30 gives 0. 350 gives 360 rather than 0,
// which is the same heading.
int View::GetCorrectionAngle(float a) {
  if (a > 45.0f && a < 135.0f) return 90;
  if (a > 135.0f && a < 225.0f) return 180;
  if (a > 225.0f && a < 315.0f) return 270;
  if (a > 315.0f && a < 405.0f) return 360;
  return 0;
}

void View::SetCameraEulerAngles(const engine::Vector3& euler) {
  // The steps of GetCorrectionAngle cover positive angles only, so the yaw is first taken through
  // a quaternion; a raw -90 would match no step and give 0. Only the yaw of the argument is used,
  // and the target keeps its own x and z angles.
  const engine::Vector3 wrapped = engine::Quaternion::Euler(euler).EulerAngles();
  engine::Transform* target = CameraViewingTransformTargetForEditing();
  const engine::Vector3 own = target->eulerAngles();
  target->SetEulerAngles({own.x, static_cast<float>(GetCorrectionAngle(wrapped.y)), own.z});
}

void View::SetCameraTargetDistance(float distance) {
  cameraTargetDistance_ = std::clamp(distance, kMinCameraDistance, kMaxCameraDistance);
}

void View::CameraMoveStop() {
  // Stops by bringing the target to the current rig, which leaves Glide no gap to close. The
  // target's rotation is not touched, so a turn in progress carries on.
  CameraViewingTransformTargetForEditing()->SetPosition(CameraViewingTransformForEditing()->position());
  cameraTargetDistance_ = cameraDistance_;
}

void View::CameraMoveImmediate() {
  engine::Transform* target = CameraViewingTransformTargetForEditing();
  // The reverse of CameraMoveStop: the current rig jumps to the target, rotation included, so
  // nothing remains to glide.
  CameraViewingTransformForEditing()->SetPositionAndRotation(target->position(), target->rotation());
  cameraDistance_ = cameraTargetDistance_;
}

void View::Update() { Glide(engine::Time::deltaTime()); }

void View::Glide(float deltaTime) {
  // The step is a share of the remaining gap, so movement slows as it nears the target: with 0.05
  // s, t is 0.2, and a gap of 10 shrinks to 8, then 6.4. The clamp makes a frame of 0.25 s or
  // longer land on the target instead of passing it.
  const float t = std::clamp(deltaTime * kGlideRate, 0.0f, 1.0f);
  engine::Transform* current = CameraViewingTransformForEditing();
  engine::Transform* target = CameraViewingTransformTargetForEditing();
  const engine::Vector3 from = current->position();
  const engine::Vector3 to = target->position();
  // Each of the three values stops by itself once within kRest, so the current rig may come to
  // rest slightly short of the target.
  if (engine::Vector3::Distance(from, to) > kRest) current->SetPosition(engine::Vector3::Lerp(from, to, t));
  if ((current->eulerAngles() - target->eulerAngles()).Magnitude() > kRest) {
    current->SetRotation(engine::Quaternion::Lerp(current->rotation(), target->rotation(), t));
  }
  if (std::fabs(cameraDistance_ - cameraTargetDistance_) > kRest) {
    cameraDistance_ += (cameraTargetDistance_ - cameraDistance_) * t;
  }
}

void View::AddCameraObstacleColliders(engine::Transform* root) {
  if (root == nullptr) return;
  // Creates the entry if the root is new. It stays until RemoveCameraObstacleColliders is called
  // with the same root, and a repeated call adds only colliders not yet held.
  ColliderList& cached = obstacleRoots_[root];
  bool appended = false;
  std::deque<engine::Transform*> queue;
  // The walk starts at the children, so a tag on the root itself is not considered.
  for (int i = 0; i < root->childCount(); ++i) queue.push_back(root->GetChild(i));
  while (!queue.empty()) {
    engine::Transform* node = queue.front();
    queue.pop_front();
    // Children are queued before the tag is tested, so an untagged node does not hide tagged ones
    // below it.
    for (int i = 0; i < node->childCount(); ++i) queue.push_back(node->GetChild(i));
    if (!node->sceneObject()->CompareTag(kObstacleTag)) continue;
    engine::BoxCollider* box = node->sceneObject()->GetComponent<engine::BoxCollider>();
    if (box == nullptr || Holds(cached, box)) continue;
    cached.emplace_back(box);
    appended = true;
  }
  if (!appended) return;
  // This root's colliders are taken out before the whole list is appended, which prevents
  // duplicates, and entries that read null go with them. With cached {A, B} and obstacles {A, X},
  // the result is {X, A, B}.
  std::erase_if(obstacles_, [&](const auto& c) { return c.Get() == nullptr || Holds(cached, c.Get()); });
  obstacles_.insert(obstacles_.end(), cached.begin(), cached.end());
  NotifyObstacles();
}

void View::RemoveCameraObstacleColliders(engine::Transform* root) {
  auto it = obstacleRoots_.find(root);
  if (it == obstacleRoots_.end()) return;
  ColliderList& cached = it->second;
  std::erase_if(obstacles_, [&](const auto& c) { return Holds(cached, c.Get()); });
  // Read before the erase, because cached refers into the map entry that the next line destroys.
  // Listeners are told only if this root had contributed colliders.
  const bool held = !cached.empty();
  obstacleRoots_.erase(it);
  if (held) NotifyObstacles();
}

void View::NotifyObstacles() {
  if (onObstacles_) onObstacles_(obstacles_);
}

// The checks run in order and the first failure decides the message, so at most one is shown. An
// item the player does not own is refused silently.
bool View::IsCanCreate(std::int64_t itemId, bool isApply) {
  using Data::PrivateLand::Main;
  const auto owned = Main::GetOwnedObject(itemId);
  const Data::PrivateLand::TargetInformation* info = Main::Information();
  HudFace& hud = HudFace::Get();
  if (info == nullptr || !info->IsEditing) {
    hud.OpenTopMessageByKey("housing_sysmsg_7");
    return false;
  }
  if (!owned) return false;
  if (!owned->InventoryItem) {
    hud.OpenTopMessageByKey("housing_sysmsg_4");
    return false;
  }
  if (!owned->ObjectTable) {
    hud.OpenTopMessageByKey("housing_sysmsg_5");
    return false;
  }
  // Each owned copy can be placed once: with two owned and two placed, a third is refused.
  if (owned->PlacementCount() >= owned->ItemCount()) {
    hud.OpenTopMessageByKey("housing_sysmsg_2");
    return false;
  }
  const std::string costType = owned->CostType();
  const Data::PrivateLand::DataPlacementCost* cost = info->GetCost(costType);
  std::int64_t used = Main::GetRealTimeUsingPlacementCost(costType);
  // Unless isApply is set, the new object's cost is added to the cost in use. With a Max of 100,
  // 90 in use and a cost of 15, the total of 105 is refused; a total of exactly 100 passes.
  if (!isApply) used += owned->Cost();
  // A cost type without an entry is treated like a reached limit and gets the same message.
  if (cost != nullptr && cost->Max >= used) return true;
  hud.OpenTopMessageByKey("housing_sysmsg_limit_" + costType);
  return false;
}

void View::ShowGameMachinMessage(const Data::PrivateLand::DataPlacementObject* record) {
  if (record != nullptr) Data::PrivateLand::ExtensionPrivateLandObject::ShowStateMessage(*record);
}

}  // namespace PrivateLand
