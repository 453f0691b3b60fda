/*
 * Keeps the scene object of one placement record in step with that record: pooled panels, grid and
 * using space, the loaded model, its pose, and its selection and edit look. Set stores the capsule
 * and record and, for a new object id, builds the parts, attaches to the parent's panel and starts
 * an asynchronous model load that ends in LoadView. RefreshTransform then compares the record with
 * the scene and writes the start, end, move and rotate flags in state_, which RefreshState reads,
 * so the transform must be refreshed first. Wall blending and the door work on house_, which is
 * filled when the model arrives.
 */
#include "features/privateland/scene/view/ObjectView.h"

#include <algorithm>
#include <cmath>

#include "assets/MirelAddressables.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "features/privateland/data/TargetInformation.h"
#include "services/ActorPresentationFace.h"
#include "services/ActorsFace.h"
#include "services/PlatformFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/AnimatorPlayer.h"
#include "services/InputCameraFace.h"
#include "services/MiniGamesFace.h"
#include "world/render/MirelBlendObject.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "features/privateland/data/DataPlacementObject.h"
#include "features/privateland/data/PrivateLandMain.h"
#include "features/privateland/scene/geometry/ObjectViewSettingData.h"
#include "features/privateland/scene/geometry/TileRounding.h"
#include "features/privateland/scene/view/CapsuleView.h"
#include "features/privateland/scene/view/ObjectViewAttachSide.h"
#include "features/privateland/scene/view/ObjectViewUsingSpace.h"
#include "features/privateland/scene/view/UsingTileGrid.h"
#include "util/PoolStorage.h"
#include "features/privateland/scene/view/TilePanel.h"
#include "features/privateland/scene/view/View.h"
#include "net/session/MirelEnterPacketContext.h"

namespace PrivateLand {

namespace {

constexpr const char* kTag = "PrivateLand";

// Missing target information counts as not editing, so callers need no null check.
bool IsEditMode() {
  const Data::PrivateLand::TargetInformation* info = Data::PrivateLand::Main::Information();
  return info != nullptr && info->IsEditing;
}

// True when the given capsule is the one named by the session's enter context. A null capsule
// gives false, which covers a view that has not been through Set yet.
bool IsInCapsule(const CapsuleView* capsule) {
  return capsule != nullptr && capsule->CapsuleId() == MirelEnterPacketContext::getDefault()->loadedCapsuleGUID();
}

}  // namespace

void ObjectView::OnEnable() {
  // Objects of other capsules add no camera obstacles. If the capsule or the model is not there
  // yet at this point, LoadView and RefreshState add the colliders later.
  if (!IsInCapsule(capsule_.Get())) return;
  if (View* view = View::instance()) view->AddCameraObstacleColliders(transform());
}

void ObjectView::OnDisable() {
  if (View* view = View::Existing()) view->RemoveCameraObstacleColliders(transform());
}

void ObjectView::OnDestroy() {
  // Set before the clean-up so that a model arriving late is released by LoadView instead of being
  // attached to an object that is going away.
  destroyed_ = true;
  MirelAddressables::OnDestroySceneObject(sceneObject());
  if (View* view = View::Existing()) view->RemoveCameraObstacleColliders(transform());
}

// Without a record the id is 0, and Set relies on this: the first record with a non-zero id counts
// as a change and triggers the build.
std::int32_t ObjectView::ObjectId() const { return record_ ? record_->ObjectId : 0; }
std::int32_t ObjectView::ObjectTableKey() const { return record_ ? record_->ObjectTableKey() : 0; }
std::int32_t ObjectView::ParentObjectId() const { return record_ ? record_->ViewParentObjectId : 0; }
bool ObjectView::IsRootObject() const { return record_ && record_->IsRoot(); }
bool ObjectView::IsWalldeco() const { return record_ && record_->IsWalldeco(); }
bool ObjectView::IsEditable() const { return record_ && record_->IsEditable(); }
bool ObjectView::IsTempCreate() const { return record_ && record_->IsLocalCreate; }

// The parent is found through the attached panel's owner, not through the transform hierarchy. It
// is null until AttachToParent has found a panel.
ObjectView* ObjectView::ParentObjectView() const {
  const TilePanel* panel = attachedPanel_.Get();
  return panel != nullptr ? panel->Owner() : nullptr;
}

engine::SceneObject* ObjectView::RendererRoot() {
  // Created on first use and kept as the parent of loaded models. Its name is chosen once, from
  // the record held at that moment.
  if (rendererRoot_.Get() == nullptr) {
    rendererRoot_ = engine::SceneObject::Create(IsEditable() ? "editable" : "root_view", transform());
  }
  return rendererRoot_.Get();
}

void ObjectView::Set(CapsuleView& capsule, const Record& record) {
  // Read before record_ is overwritten below, otherwise old and new id would be the same and
  // nothing would be built.
  const std::int32_t previous = ObjectId();
  // Going from no record to id 7 gives true, and setting id 7 again gives false. The refresh
  // methods also read this flag: it lets a new object be placed once even when its capsule is not
  // the current one.
  state_.Create = previous != (record ? record->ObjectId : 0);
  capsule_ = &capsule;
  record_ = record;
  // With an unchanged id the new record has still been stored above, so the next refresh picks up
  // its new tile or rotation without rebuilding parts or reloading the model.
  if (!state_.Create || !record_) return;
  BuildParts();
  transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  if (record_->IsRoot()) {
    sceneObject()->SetName("RootObject(" + capsule.CapsuleId() + ")");
    transform()->SetParent(capsule.transform(), false);
    transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    // The root stands on no other object, so it takes its own first panel. Its parent view can
    // therefore be itself, which is why ShowSupportPanels checks for that.
    attachedPanel_ = panels_.empty() ? nullptr : panels_.front();
  }
  // The land's look is its capsule's own.
  if (!record_->IsTileAttach()) return;
  sceneObject()->SetName(record_->ObjectName() + "(" + std::to_string(record_->ObjectId) + ")");
  // The parent's view must already be reachable through the capsule here. If it is not,
  // attachedPanel_ stays null and RefreshTransform leaves the pose alone.
  AttachToParent();
  LogMissingRows();
  StartModelLoad();
}

// Returns the parts held so far to their pools and takes new ones sized from the object's
// settings. Without settings or a View nothing is touched, so earlier parts stay.
void ObjectView::BuildParts() {
  const auto settings = record_->ObjectToolData();
  View* view = View::instance();
  if (!settings || view == nullptr) return;
  usingCenter_ = settings->SpaceUsing.center.ToVector3();
  const engine::Vector3 tiles = settings->SpaceUsing.size.ToVector3();
  // Settings give the size in tiles, while usingSize_ is in world units. The grid further down is
  // set from the tile counts instead.
  usingSize_ = tiles * View::kTileSize;
  engine::Transform* own = transform();

  GiveBack(view->ObjectViewUsingSpacePool(), usingSpace_.Get());
  usingSpace_ = view->ObjectViewUsingSpacePool().Pop(own, true, nullptr);
  if (ObjectViewUsingSpace* space = usingSpace_.Get()) space->Set(*this, usingCenter_, usingSize_);

  for (TilePanel* panel : panels_) GiveBack(view->TileLayoutPool(), panel);
  panels_.clear();
  // The order of the settings is kept in panels_, and Set depends on it when it takes the front
  // panel for the root.
  for (const TilePanelRecord& panelRecord : settings->TilePanels) {
    TilePanel* panel = view->TileLayoutPool().Pop(own, true, nullptr);
    if (panel == nullptr) continue;
    panel->Set(panelRecord, *this);
    panels_.push_back(panel);
  }

  for (const auto& grid : grids_) GiveBack(view->TileGridRendererPool(), grid.Get());
  grids_.clear();
  // An object with practically no extent gets no grid. The limit is on the squared length, so
  // 1e-10 stands for a length of 0.00001.
  if (usingSize_.SqrMagnitude() >= 1e-10f) {
    if (UsingTileGrid* grid = view->TileGridRendererPool().Pop(own, true, nullptr)) {
      // The centre is the middle of the volume, so half the height is taken off to lay the grid on
      // its bottom face: centre y 1 with height 2 puts the grid at y 0.
      grid->transform()->SetLocalPosition({usingCenter_.x, usingCenter_.y - usingSize_.y * 0.5f, usingCenter_.z});
      grid->Set({0, 1, 0}, {TileRounding::ToInt(tiles.x), TileRounding::ToInt(tiles.z)});
      // Starts hidden. SetUsingTileGridView shows it while the object is selected in edit mode.
      grid->sceneObject()->SetActive(false);
      grids_.emplace_back(grid);
    }
  }

  GiveBack(view->ObjectViewAttachSidePool(), attachSide_.Get());
  attachSide_ = view->ObjectViewAttachSidePool().Pop(own, true, nullptr);
  if (ObjectViewAttachSide* probe = attachSide_.Get()) probe->Set(*this);
}

// The parts this view holds go back one by one: asking the pool for every
// item under the object would walk all objects' parts for each one built.
template <class T>
void ObjectView::GiveBack(View::Pool<T>& pool, T* item) {
  // Null is normal here: on the first build no part has been taken from a pool yet.
  if (item != nullptr) pool.Push(item);
}

// A colour shows the grids in that colour, and an empty optional hides them.
void ObjectView::SetUsingTileGridView(const std::optional<engine::Color>& colour) {
  for (const auto& ref : grids_) {
    UsingTileGrid* grid = ref.Get();
    if (grid == nullptr) continue;
    grid->sceneObject()->SetActive(colour.has_value());
    grid->SetColor(colour.value_or(engine::Color(0.0f, 0.0f, 0.0f, 0.0f)));
  }
}

// The objects standing on this object's panels go with it; the panels go
// back to their pool empty.
void ObjectView::OnBeforeDestroy(engine::SceneObject& /*root*/) {
  for (TilePanel* panel : panels_) {
    if (panel == nullptr) continue;
    // The list is collected before anything moves, so changing parents inside the loop does not
    // disturb it. Keeping the world pose leaves the objects where they were seen.
    for (ObjectView* standing : panel->sceneObject()->GetComponentsInChildren<ObjectView>(true)) {
      standing->transform()->SetParent(transform(), true);
    }
  }
}

// On the panel of the shown parent with the record's panel id; a missing
// parent view or panel leaves the object where it is.
void ObjectView::AttachToParent() {
  CapsuleView* capsule = capsule_.Get();
  ObjectView* parent = capsule ? capsule->GetObjectViewByObjectId(record_->ViewParentObjectId) : nullptr;
  // Cleared before the early return, so an object whose parent is not found does not keep pointing
  // at a panel of its former parent.
  attachedPanel_ = nullptr;
  if (parent == nullptr || parent == this) return;
  for (TilePanel* panel : parent->Panels()) {
    // The search does not stop at the first match, so with duplicate panel ids the last one wins.
    if (panel->Id() == record_->AttachedPanelId) attachedPanel_ = panel;
  }
  if (TilePanel* panel = attachedPanel_.Get()) {
    // The world pose is kept for now. The next RefreshTransform moves the object to its tile,
    // because state_.Create is set for a newly built object.
    transform()->SetParent(panel->transform(), true);
    panel->RefreshChidren();
  }
}

void ObjectView::LogMissingRows() const {
  if (!record_->ItemTable) {
    engine::Log::Error(kTag, "[PrivateLand] 아이템 데이타가 없습니다 => ObjectTableKey : {}", record_->ObjectTableKey());
  } else if (record_->ModelName().empty()) {
    engine::Log::Error(kTag, "[PrivateLand] 아이템 데이타에 모델 컬럼이 비어있습니다 => ObjectTableKey : {}",
                       record_->ObjectTableKey());
  }
  ActorsFace& actors = ActorsFace::Get();
  if (!record_->ObjectTable && actors.HasControlActor()) {
    const engine::SceneObject* player = actors.ActorObject(actors.ControlActorId());
    engine::Log::Error(kTag, "[PrivateLand] 오브젝트 데이타가 없습니다 => ObjectId : {}, 아이디 : {}", record_->ObjectId,
                       player ? player->name() : std::string());
  }
}

// Starts the load and returns at once, with the result handed to LoadView later. An empty model
// name has already been logged by LogMissingRows and loads nothing.
void ObjectView::StartModelLoad() {
  const std::string model = record_->ModelName();
  if (model.empty()) return;
  // A Ref instead of a plain pointer, since this view may be destroyed before the load ends. In
  // that case the callback releases the instance itself, as nobody else would take it over.
  engine::Ref<ObjectView> self(this);
  MirelAddressables::InstantiateAsync(sceneObject()->GetInstanceID(), kModelFolder + model + kModelExtension,
                                      [self](engine::SceneObject* loaded) {
                                        if (ObjectView* view = self.Get()) {
                                          view->LoadView(loaded);
                                        } else if (loaded != nullptr) {
                                          MirelAddressables::ReleaseInstance(loaded);
                                        }
                                      });
}

// Takes ownership of the loaded instance: it is either released here or kept in model_ until a
// later model replaces it. A null model is ignored and leaves the current one in place.
void ObjectView::LoadView(engine::SceneObject* model) {
  if (model == nullptr) return;
  if (destroyed_ || IsDestroying()) {
    MirelAddressables::ReleaseInstance(model);
    return;
  }
  if (engine::SceneObject* old = model_.Get()) MirelAddressables::ReleaseInstance(old);
  model_ = model;
  model->transform()->SetParent(RendererRoot()->transform(), false);
  model->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  model->transform()->SetLocalRotation(engine::Quaternion::Identity());
  // Must come before the textures and door triggers below, because SetTexture skips a tag for
  // which house_ has no textures.
  house_.Collect(*model);
  // The capsule hands its wallpapers and floors over on each update, mostly
  // before the model has arrived: without this the house would keep its
  // plain walls until some later update came.
  if (record_) {
    for (const Record& texture : record_->Textures()) SetTexture(texture);
  }
  // A roulette table in the placed model learns which placement it is.
  MiniGamesFace::Get().SetRoulettePlacementObjectId(*model, ObjectId());
  ObjectViewHouse::HookDoorTriggers(*model, [self = engine::Ref<ObjectView>(this)](bool open) {
    if (ObjectView* view = self.Get()) view->OpenDoor(open);
  });
  // SetModelActive may have been called while the model was still loading. The wish was kept in
  // modelActive_ and is applied now.
  model->SetActive(modelActive_);
  if (ObjectViewUsingSpace* space = usingSpace_.Get(); space != nullptr && modelActive_) space->SetPickCollider(*model);
  if (IsInCapsule(capsule_.Get())) {
    if (View* view = View::instance()) view->AddCameraObstacleColliders(transform());
  }
}

// Remembers the state even without a model, for LoadView to apply. The pick collider is set when
// the model becomes active, which LoadView leaves out for an inactive one.
void ObjectView::SetModelActive(bool active) {
  if (active == modelActive_) return;
  modelActive_ = active;
  engine::SceneObject* model = model_.Get();
  if (model == nullptr) return;
  model->SetActive(active);
  if (ObjectViewUsingSpace* space = usingSpace_.Get(); space != nullptr && active) space->SetPickCollider(*model);
}

// Where the object's origin goes so that its footprint corner lies on the
// tile's corner, in the attached panel's frame, with its current turn.
engine::Vector3 ObjectView::LocalPositionOnPanel(const engine::Vector3Int& tile) const {
  const TilePanel* panel = attachedPanel_.Get();
  const engine::Quaternion turn =
      engine::Quaternion::Inverse(panel->transform()->rotation()) * transform()->rotation();
  // The corner offset is turned into the panel's frame before it is subtracted. With a tile corner
  // at (2, 0, 3), an offset of (1, 0, 0) and a half turn about y, the offset becomes (-1, 0, 0)
  // and the origin goes to (3, 0, 3).
  return panel->GetLocalPositionByTilePosition(tile) - turn * TilePanelStandardPosition();
}

// The reverse of LocalPositionOnPanel: the footprint corner goes from object to world to panel
// space and is then turned into a tile. It also needs an attached panel.
engine::Vector3Int ObjectView::TileWhereItStands() const {
  const TilePanel* panel = attachedPanel_.Get();
  const engine::Vector3 corner = transform()->TransformPoint(TilePanelStandardPosition());
  return panel->GetTilePositionByLocalPosition(panel->transform()->InverseTransformPoint(corner));
}

// Works out what changed since the last call, then moves the transform to match the record. The
// start and end flags hold for one call, so calling this twice before RefreshState would lose
// them.
void ObjectView::RefreshTransform() {
  CapsuleView* capsule = capsule_.Get();
  if (capsule == nullptr || !record_ || (!capsule->IsCurrent() && !state_.Create)) return;
  const bool editing = View::EditingObject() == this;
  // Compared with the old value of state_.Editing, so both edges must be computed before it is
  // overwritten below.
  state_.EditingStart = editing && !state_.Editing;
  state_.EditingEnd = !editing && state_.Editing;
  state_.Editing = editing;
  if (state_.EditingStart) {
    for (TilePanel* panel : panels_) panel->RefreshChidren();
  }
  // Reset first because the block below is skipped for records that do not attach to tiles, and an
  // old edge would otherwise stay set.
  state_.SelectStart = state_.SelectEnd = false;
  if (record_->IsTileAttach()) {
    const bool selected = Data::PrivateLand::Main::SelectPlacement() == record_;
    state_.SelectStart = selected && !state_.Select;
    state_.SelectEnd = !selected && state_.Select;
    state_.Select = selected;
  }
  if (attachedPanel_.Get() == nullptr || record_->IsRoot()) {
    state_.Move = state_.Rotate = false;
    return;
  }
  const float capsuleYaw = capsule->transform()->eulerAngles().y;
  // Adding 720 keeps the fmod argument positive: an object at 10 in a capsule at 90 gives -80 +
  // 720 = 640, and so 280.
  const std::int32_t yaw = TileRounding::ToInt(std::fmod(transform()->eulerAngles().y - capsuleYaw + 720.0, 360.0));
  // Both sides are brought into 0 to 359. A recorded -80 becomes 280 and matches the example
  // above, and a yaw rounded up to 360 counts as 0.
  state_.Rotate = yaw % 360 != ((record_->ViewRotate.y % 360) + 360) % 360;
  if (state_.Rotate || state_.Create || state_.SelectEnd) {
    // Wall decoration takes the orientation of its panel, while other objects turn about the
    // vertical by the recorded angle on top of the capsule's yaw.
    if (record_->IsWalldeco()) {
      transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    } else {
      transform()->SetEulerAngles({0.0f, capsuleYaw + static_cast<float>(record_->ViewRotate.y), 0.0f});
    }
  }
  // Tested after the rotation is applied, since the footprint corner moves with the turn. Whole
  // tiles are compared, so a small offset within the same tile does not count as a move.
  state_.Move = TileWhereItStands() != record_->ViewLocalTilePosition;
  // Letting go also rewrites the position even if the tile already matches, so the object ends
  // exactly on the recorded place.
  if (state_.Move || state_.Rotate || state_.Create || state_.SelectEnd) {
    transform()->SetLocalPosition(LocalPositionOnPanel(record_->ViewLocalTilePosition));
  }
}

// Applies the flags left by RefreshTransform to the look of the object: blending, panels, sounds,
// outline and grid. It uses the same entry condition, so the two run or skip together for an
// unchanged capsule and record.
void ObjectView::RefreshState() {
  CapsuleView* capsule = capsule_.Get();
  if (capsule == nullptr || !record_ || (!capsule->IsCurrent() && !state_.Create)) return;
  allChildren_.clear();
  for (ObjectView* view : sceneObject()->GetComponentsInChildren<ObjectView>()) allChildren_.emplace_back(view);
  allChildrenPanels_.clear();
  for (const auto& ref : allChildren_) {
    ObjectView* view = ref.Get();
    // Panels of other editable objects below this one are left out, while this object's own panels
    // are kept even if it is editable itself.
    if (view == nullptr || (view != this && view->IsEditable())) continue;
    allChildrenPanels_.insert(allChildrenPanels_.end(), view->panels_.begin(), view->panels_.end());
  }
  if (!state_.Editing) house_.SetEdtingBlend(true);
  house_.SetEditingInvisibleRenderer(!state_.Editing);
  if (record_->IsEditable()) house_.SetBlendObjectsControl(!IsEditMode());
  if (IsInCapsule(capsule)) {
    if (View* view = View::instance()) view->AddCameraObstacleColliders(transform());
  }
  ShowSupportPanels();
  PlaySelectionEffects();
  if (state_.EditingEnd) {
    for (TilePanel* panel : panels_) panel->SetChildrenView(false, std::nullopt);
  }
  // Done once per view, and not before its capsule is the current one.
  if (capsule->IsCurrent() && !tutorialRegistered_) {
    tutorialRegistered_ = true;
    TutorialsFace::Get().RegisterDynamicTarget(*sceneObject(), *this, *this, kTutorialTag);
  }
  if (state_.Select && IsEditMode()) {
    // The placement is brought up to date before IsCanAttach is asked, so that outline and grid
    // show the present tile: green when it can attach, red when it cannot.
    RefreshPlacement();
    const bool canAttach = IsCanAttach();
    ActorPresentationFace::Get().AddOutlined(sceneObject(), canAttach ? engine::Color(0, 1, 0, 0.5f)
                                                                      : engine::Color(1, 0, 0, 0.5f));
    SetUsingTileGridView(canAttach ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1));
  } else {
    placement_.Clear();
    // The outline is removed separately in PlaySelectionEffects, on the same SelectEnd edge.
    if (state_.SelectEnd) SetUsingTileGridView(std::nullopt);
  }
}

void ObjectView::RefreshPlacement() {
  placement_.Refresh(*this);
  // Raised after the refresh so that listeners read the new placement.
  if (View* view = View::Existing()) view->OnPlacementChange.Invoke();
}

// A zero direction means hide. Any other direction is passed on to the panels, which show their
// children view for it.
void ObjectView::SetVisiblePanelByDirection(const engine::Vector3Int& direction) {
  const bool any = direction != engine::Vector3Int(0, 0, 0);
  for (TilePanel* panel : panels_) {
    if (any) {
      panel->SetChildrenView(true, direction);
    } else {
      panel->SetChildrenView(false, std::nullopt);
    }
  }
}

// A selected object shows the panels it may move among on the object it
// stands on; they hide again when it is let go.
void ObjectView::ShowSupportPanels() {
  ObjectView* parent = ParentObjectView();
  if (parent == nullptr || parent == this) return;
  if (state_.SelectStart) {
    const engine::Vector3 up = transform()->up();
    // The up vector is rounded to whole numbers because tiny rotation errors would spoil an exact
    // match: (0, 0.9999, 0) becomes (0, 1, 0).
    const engine::Vector3Int axis(TileRounding::ToInt(up.x), TileRounding::ToInt(up.y), TileRounding::ToInt(up.z));
    parent->SetVisiblePanelByDirection(axis);
    if (CapsuleView* capsule = capsule_.Get()) capsule->AddEnableGrid(*parent, axis);
  } else if (state_.SelectEnd) {
    parent->SetVisiblePanelByDirection({0, 0, 0});
  }
}

void ObjectView::PlaySelectionEffects() {
  if (state_.SelectStart) {
    AnimationPlay(kAnimController, kAnimFloatingStart, nullptr);
    PlatformFace::PlayIfPresent(kSelectSound);
  }
  // Move is set by RefreshTransform when the recorded tile differs from the tile stood on, so the
  // sound plays once per tile change and not continuously.
  if (state_.Select && state_.Move) PlatformFace::PlayIfPresent(kDragSound);
  if (state_.SelectEnd) {
    ActorPresentationFace::Get().RemoveOutlined(sceneObject());
    engine::Ref<ObjectView> self(this);
    // The animator player is released when the drop animation reports its end. The Ref covers a
    // view destroyed in the meantime.
    AnimationPlay(kAnimController, kAnimFix, [self] {
      ObjectView* view = self.Get();
      auto* player = view ? view->GetComponent<Core::AnimatorPlayer::AnimatorPlayer>() : nullptr;
      if (player) player->Release();
    });
    PlatformFace::PlayIfPresent(kDropSound);
  }
}

bool ObjectView::AnimationPlay(const std::string& path, const std::string& animationName,
                               std::function<void()> result) {
  using Core::AnimatorPlayer::AnimatorPlayer;
  AnimatorPlayer* player = GetComponent<AnimatorPlayer>();
  // The player is added on demand, as the drop animation's callback releases it again.
  if (player == nullptr) player = sceneObject()->AddComponent<AnimatorPlayer>();
  player->PlayOneShot(path, animationName, 0, std::move(result));
  return true;
}

TutorialDynamicValue ObjectView::GetTutorialDynamicItemValue(int valueType, const std::string&) {
  // Without a record an integer request gives -1 and a string request an empty string. Unknown
  // value types also give -1.
  if (valueType == kKeyInt) return record_ ? static_cast<int>(record_->ItemKey()) : -1;
  if (valueType == kKeyString) return record_ ? record_->ItemType() : std::string();
  return -1;
}

bool ObjectView::CollisionByRay(const engine::Ray& ray) const {
  ObjectViewUsingSpace* space = usingSpace_.Get();
  return space != nullptr && space->Raycast(ray).has_value();
}

// Chooses between three looks: walls picked by the camera's yaw while this object is being edited,
// the whole house in edit mode or with the player outside, and walls hidden by a per-wall camera
// test with the player inside.
void ObjectView::UpdateWalls() {
  if (!record_ || !record_->IsEditable() || !house_.HasBlendObjects()) return;
  if (state_.Editing) {
    View* view = View::Existing();
    const float yaw = view ? view->CameraViewingTransformTargetForEditing()->eulerAngles().y : 0.0f;
    house_.ShowForEditing(transform()->position(), yaw);
  } else if (IsEditMode() || !CheckBlendPlayView()) {
    house_.ShowWhole();
  } else {
    engine::Ref<ObjectView> self(this);
    house_.ShowFromInside([self](MirelBlendObject* blend) {
      const ObjectView* view = self.Get();
      return view != nullptr && view->CheckBlendCollisionTest(blend);
    });
  }
}

bool ObjectView::CheckBlendPlayView() const {
  if (!IsInCapsule(capsule_.Get())) return false;
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return false;
  const std::int64_t player = actors.ControlActorId();
  // Stays at this value if the player has no scene object or no character controller, so the
  // inside test still runs.
  float radius = ObjectViewHouse::kNoControllerRadius;
  if (engine::SceneObject* object = actors.ActorObject(player)) {
    if (const auto* controller = object->GetComponent<engine::CharacterController>()) radius = controller->radius;
  }
  return house_.IsInside(transform()->position(), actors.Position(player), radius);
}

// Without a controlled actor, game camera or camera manager nothing counts as blocking, so no wall
// is reported as being in the way.
bool ObjectView::CheckBlendCollisionTest(MirelBlendObject* blend) const {
  if (blend == nullptr || !ActorsFace::Get().HasControlActor()) return false;
  const std::optional<engine::Vector3> camera = InputCameraFace::Get().GameCameraPosition();
  if (!camera) return false;
  const std::optional<engine::Vector3> manager = InputCameraFace::Get().CameraManagerPosition();
  if (!manager) return false;
  // The centre of the using space is local to the object and has to be turned into world space to
  // be compared with the camera positions.
  return house_.BlocksCamera(*blend, transform()->TransformPoint(usingCenter_), *camera, *manager);
}

void ObjectView::OpenDoor(bool open) {
  // A newer request replaces a running one, so an old routine cannot keep waiting on the door or
  // clear doorRunning_ too early.
  if (door_.IsRunning()) StopRoutine(door_);
  // Set before the start because DoorRoutine clears it again, possibly at once when the house has
  // no door animator.
  doorRunning_ = true;
  door_ = StartRoutine([this, open]() { return DoorRoutine(open); });
}

engine::Routine ObjectView::DoorRoutine(bool open) {
  engine::Animator* animator = house_.DoorAnimator(*transform());
  if (animator == nullptr) {
    doorRunning_ = false;
    co_return;
  }
  animator->StopPlayback();
  animator->SetBool("open", open);
  // Waits until the state has played through once: at 0.4 or exactly 1.0 it goes on waiting, at
  // 1.02 it ends.
  while (animator != nullptr && animator->GetCurrentAnimatorStateInfo(0).normalizedTime <= 1.0f) {
    co_await engine::NextFrame();
    // Fetched again after each frame, since the model may have been replaced or released while the
    // routine was waiting. Null ends the loop.
    animator = house_.DoorAnimator(*transform());
  }
  if (animator != nullptr) animator->StopPlayback();
  doorRunning_ = false;
}

void ObjectView::SetTexture(const Record& texture) {
  if (!texture) return;
  const std::string type = texture->ObjectType;
  const std::string tag = type == "wallpaper" ? ObjectViewHouse::TextureWallTag
                          : type == "floor"   ? ObjectViewHouse::TextureFloorTag
                                              : std::string();
  // Types other than wallpaper and floor have an empty tag and are ignored. Before the model has
  // arrived there is nothing to paint, so the image is not loaded either, and LoadView calls again
  // later.
  if (tag.empty() || house_.Textures(tag) == nullptr) return;
  auto* image = MirelAddressables::LoadAsset<engine::Texture2D>(kModelFolder + texture->ModelName() + ".png");
  if (image != nullptr) house_.SetTexture(tag, image);
}

// Searches the scene hierarchy below this object and returns the first match, or null.
ObjectView* ObjectView::GetObjectViewByObjectId(std::int32_t objectId) const {
  for (ObjectView* view : sceneObject()->GetComponentsInChildren<ObjectView>()) {
    if (view->ObjectId() == objectId) return view;
  }
  return nullptr;
}

bool ObjectView::IsChild(const ObjectView& other) const {
  if (&other == this) return true;
  // The match is by object id and not by pointer, so another view carrying the same id also
  // counts.
  return GetObjectViewByObjectId(other.ObjectId()) != nullptr;
}

// Appends this view and then its descendants, depth first, without clearing result, so callers
// start with an empty list. Children come from the capsule's records, not the scene: if 1 holds 2
// and 3, and 2 holds 4, the order is 1, 2, 4, 3.
void ObjectView::RefreshAllChildren(std::vector<ObjectView*>& result) const {
  result.push_back(const_cast<ObjectView*>(this));
  CapsuleView* capsule = capsule_.Get();
  if (capsule == nullptr || !record_) return;
  const auto structure = record_->Capsule();
  if (!structure) return;
  const auto children = structure->GetOneDepthChildrenByParentId(record_->ObjectId);
  for (const auto& child : children) {
    // A child record that has no view yet is skipped together with everything below it.
    if (ObjectView* view = capsule->GetObjectViewByObjectId(child->ObjectId)) {
      // A parent cycle in server data ends here.
      if (std::find(result.begin(), result.end(), view) == result.end()) view->RefreshAllChildren(result);
    }
  }
}

}  // namespace PrivateLand
