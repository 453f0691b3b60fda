/*
 * Keeps one capsule's object views in step with its stored structure. Enabling subscribes to the
 * capsules target, whose notifications lead to UpdateCapsules: it fetches the record, makes or
 * updates views from the root down, removes those whose object is gone, and only then refreshes
 * them. The views are held through refs that can come up empty, so lookups skip entries that are
 * gone or being destroyed. The collision query walks the same list.
 */
#include "features/privateland/scene/view/CapsuleView.h"

#include <algorithm>

#include "engine/math/Vector3Int.h"

#include "engine/core/SceneObject.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/data/StructureCapsule.h"
#include "features/privateland/data/TargetPrivateLandCapsules.h"
#include "features/privateland/scene/view/ObjectView.h"
#include "features/privateland/scene/view/ObjectViewUsingSpace.h"
#include "features/privateland/scene/view/View.h"
#include "net/session/MirelEnterPacketContext.h"

namespace PrivateLand {

using Data::PrivateLand::TargetPrivateLandCapsules;

namespace {

// One hook shared by all capsule views: setting it again replaces the earlier one, and null turns
// it off.
CapsuleView::ObjectViewMade onObjectViewMade_ = nullptr;

}  // namespace

CapsuleView* CapsuleView::AttachTo(engine::SceneObject& root, const std::string& capsuleId) {
  CapsuleView* view = root.GetComponent<CapsuleView>();
  // A view that is already there keeps its own id; the one passed in is ignored.
  if (view != nullptr) return view;
  // The id is known before the first update, which enabling may run.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  view = root.AddComponent<CapsuleView>();
  if (view != nullptr) view->capsuleId_ = capsuleId;
  // Puts the earlier state back rather than activating: a root that came in inactive stays so.
  root.SetActive(wasActive);
  return view;
}

bool CapsuleView::IsCurrent() const {
  // An empty id is never current, whatever capsule is loaded.
  return !capsuleId_.empty() && capsuleId_ == MirelEnterPacketContext::getDefault()->loadedCapsuleGUID();
}

void CapsuleView::OnEnable() {
  // Only one token is kept, so a second subscription would overwrite the first and leave it
  // impossible to cancel.
  if (subscribed_) return;
  subscribed_ = true;
  subscription_ = TargetPrivateLandCapsules::Subscribe(
      [self = engine::Ref<CapsuleView>(this)](TargetPrivateLandCapsules& target) {
        // The callback holds a ref instead of a bare pointer, so a notification that comes after
        // the view is gone does nothing.
        if (CapsuleView* view = self.Get()) view->UpdateCapsules(target);
      },
      true);
}

void CapsuleView::OnDisable() {
  if (!subscribed_) return;
  subscribed_ = false;
  TargetPrivateLandCapsules::Unsubscribe(subscription_);
}

void CapsuleView::OnDestroy() {
  // Repeating this after an ordinary disable is harmless, because the subscribed flag is already
  // down.
  OnDisable();
  for (const auto& ref : views_) {
    if (ObjectView* view = ref.Get()) engine::Object::Destroy(view->sceneObject());
  }
  views_.clear();
}

ObjectView* CapsuleView::GetObjectViewByObjectId(std::int32_t objectId) const {
  for (const auto& ref : views_) {
    ObjectView* view = ref.Get();
    if (view != nullptr && !view->IsDestroying() && view->ObjectId() == objectId) return view;
  }
  return nullptr;
}

std::vector<ObjectView*> CapsuleView::ObjectViews() const {
  std::vector<ObjectView*> out;
  for (const auto& ref : views_) {
    if (ObjectView* view = ref.Get(); view != nullptr && !view->IsDestroying()) out.push_back(view);
  }
  return out;
}

void CapsuleView::UpdateCapsules(TargetPrivateLandCapsules& /*target*/) {
  // The flag goes up only at the end of a full pass, so a notification that finds no record does
  // not use up the single build of a capsule the player is not in.
  if (!IsCurrent() && updated_) return;
  auto structure = Data::PrivateLand::Main::GetCapsule(capsuleId_);
  // Without a record of the capsule there is nothing to show yet.
  if (!structure) return;
  structure_ = structure;
  if (auto root = structure_->RootObject()) InstantiateObjectView(root);
  RemoveMissingViews();
  // Taken after the removal, so no dropped view is refreshed. The first loop finishes before the
  // second starts, so by the time any state is refreshed all the transforms are new.
  const std::vector<ObjectView*> views = ObjectViews();
  for (ObjectView* view : views) view->RefreshTransform();
  for (ObjectView* view : views) view->RefreshState();
  // Requests queued by AddEnableGrid are served once and then cleared; if the update returns early
  // they wait for the next full pass.
  for (const auto& [ref, d] : enableGrids_) {
    if (ObjectView* view = ref.Get()) {
      view->SetVisiblePanelByDirection({std::get<0>(d), std::get<1>(d), std::get<2>(d)});
    }
  }
  enableGrids_.clear();
  updated_ = true;
}

void CapsuleView::RemoveMissingViews() {
  removals_.clear();
  for (const auto& ref : views_) {
    ObjectView* view = ref.Get();
    if (view == nullptr || view->IsDestroying()) continue;
    if (!view->ObjectData() || !structure_->ExistsObjectByObjectId(view->ObjectId())) {
      removals_.push_back(view->ObjectId());
    }
  }
  // The ids are gathered first because this loop erases from the list that the loop above walks.
  // Each view leaves the list before it is destroyed, so later lookups no longer find it.
  for (const std::int32_t id : removals_) {
    ObjectView* view = GetObjectViewByObjectId(id);
    if (view == nullptr) continue;
    std::erase_if(views_, [view](const auto& ref) { return ref.Get() == view; });
    engine::Object::Destroy(view->sceneObject());
  }
  // The gathering loop skipped views already gone or being destroyed; their refs are dropped here.
  std::erase_if(views_, [](const auto& ref) { return ref.Get() == nullptr || ref->IsDestroying(); });
}

void CapsuleView::AddEnableGrid(ObjectView& view, const engine::Vector3Int& direction) {
  // The direction is stored as three plain ints because the header only forward-declares the
  // vector type.
  enableGrids_.emplace_back(engine::Ref<ObjectView>(&view), std::tuple<int, int, int>{direction.x, direction.y, direction.z});
}

void CapsuleView::SetOnObjectViewMade(ObjectViewMade hook) { onObjectViewMade_ = hook; }

// Works depth first, so a parent's view exists before its children are handled; a texture relies
// on this, as it is dropped when its parent has no view.
void CapsuleView::InstantiateObjectView(const Record& record) {
  if (!record) return;
  // Wallpapers and floor coverings dress their parent and get no view.
  if (record->IsTexture()) {
    if (ObjectView* parent = GetObjectViewByObjectId(record->ParentObjectId)) parent->SetTexture(record);
    return;
  }
  ObjectView* view = GetObjectViewByObjectId(record->ObjectId);
  const bool made = view == nullptr;
  if (made) {
    // New views are created directly under the capsule's transform, however deep the record sits
    // in the structure.
    engine::SceneObject* object = engine::SceneObject::Create("ObjectView", transform());
    view = object->AddComponent<ObjectView>();
    if (record->IsRoot()) root_ = view;
    views_.emplace_back(view);
  }
  view->Set(*this, record);
  if (made && onObjectViewMade_ != nullptr) onObjectViewMade_(*view);
  const std::int32_t id = record->ObjectId;
  if (!structure_) return;
  // The list is the capsule's scratch list: copy it before recursing.
  const std::vector<Record> children = structure_->GetOneDepthChildrenByParentId(id);
  for (const Record& child : children) {
    // A record listed as its own child would otherwise recurse without end.
    if (child && child->ObjectId != id) InstantiateObjectView(child);
  }
}

ObjectView* CapsuleView::GetCollisionPlacement(const ObjectView& view, const engine::Vector3& moveDelta,
                                               float deltaRotate) const {
  const ObjectView* editing = View::EditingObject();
  ObjectViewUsingSpace* own = view.UsingSpace();
  // Null also comes back when nothing is being edited or the view has no using space, so it does
  // not by itself mean that the place was tested and found free.
  if (editing == nullptr || own == nullptr) return nullptr;
  const engine::Bounds moved = own->GetCheckColliderBoundsByDelta(moveDelta, deltaRotate);
  for (const auto& ref : views_) {
    ObjectView* other = ref.Get();
    if (other == nullptr || other->IsDestroying() || other == editing || view.IsChild(*other)) continue;
    if (other->ObjectId() == view.ObjectId() || other->UsingSpace() == nullptr) continue;
    if (moved.Intersects(other->UsingSpace()->CheckColliderBounds())) return other;
  }
  return nullptr;
}

}  // namespace PrivateLand
