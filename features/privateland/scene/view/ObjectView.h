#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "features/privateland/scene/view/ObjectViewHouse.h"
#include "features/privateland/scene/view/ObjectViewPlacement.h"
#include "features/privateland/scene/view/ObjectViewState.h"
#include "features/privateland/scene/view/View.h"
#include "services/ITutorialDynamicItem.h"

namespace Data::PrivateLand {
class DataPlacementObject;
}

namespace PrivateLand {

class CapsuleView;
class ObjectViewAttachSide;
class ObjectViewUsingSpace;
class TilePanel;
class UsingTileGrid;

// The scene presence of one placed object of a housing capsule: its tile
// panels from its settings, its model (loaded from
// "Characters/HousingStructure/<model>.template" under its renderer root),
// its place on the panel of its shown parent, and the per-update flags of
// selection, editing, moving and turning. The capsule view hands it its
// record on every data change and then refreshes transforms, then states.
class ObjectView : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  static constexpr const char* kAnimController = "Characters/HousingStructure/animations/anim_housing.controller";
  static constexpr const char* kAnimFloatingStart = "anim_housing_floating_start";
  static constexpr const char* kAnimFix = "anim_housing_fix";
  static constexpr const char* kAnimFixRotPov = "anim_housing_fix_rot_pov";
  static constexpr const char* kSelectSound = "event:/se2d/housing/click";
  static constexpr const char* kDragSound = "event:/se2d/housing/drag";
  static constexpr const char* kDropSound = "event:/se2d/housing/drop";
  static constexpr const char* kTutorialTag = "d_placement_object_item_type";
  using Record = std::shared_ptr<Data::PrivateLand::DataPlacementObject>;
  static constexpr const char* kModelFolder = "Characters/HousingStructure/";
  static constexpr const char* kModelExtension = ".template";

  void Set(CapsuleView& capsule, const Record& record);
  void RefreshTransform();
  void RefreshState();

  std::int32_t ObjectId() const;
  std::int32_t ObjectTableKey() const;
  std::int32_t ParentObjectId() const;
  bool IsRootObject() const;
  bool IsWalldeco() const;
  bool IsEditable() const;
  bool IsTempCreate() const;

  // The using box in world units (zero without settings).
  engine::Vector3 Size() const { return usingSize_; }
  engine::Vector3 UsingCenter() const { return usingCenter_; }
  // The using box's minimum corner in the object's frame.
  engine::Vector3 TilePanelStandardPosition() const { return usingCenter_ - usingSize_ * 0.5f; }

  const Record& ObjectData() const { return record_; }
  CapsuleView* Capsule() const { return capsule_.Get(); }
  TilePanel* AttachedPanel() const { return attachedPanel_.Get(); }
  // The object that owns the attached panel (the root is its own).
  ObjectView* ParentObjectView() const;
  const std::vector<TilePanel*>& Panels() const { return panels_; }
  engine::SceneObject* RendererRoot();
  engine::SceneObject* Model() const { return model_.Get(); }
  const ObjectViewState& State() const { return state_; }
  const std::vector<TilePanel*>& AllChildrenPanels() const { return allChildrenPanels_; }
  // The object's boxes and its placement probe (none without settings).
  ObjectViewUsingSpace* UsingSpace() const { return usingSpace_.Get(); }
  ObjectViewAttachSide* AttachSide() const { return attachSide_.Get(); }
  // Shows the footprint grids in `colour`; hides them without one.
  void SetUsingTileGridView(const std::optional<engine::Color>& colour);
  const std::vector<engine::Ref<UsingTileGrid>>& UsingTileGrids() const { return grids_; }
  // The ray hits the object's pick box, at any distance.
  bool CollisionByRay(const engine::Ray& ray) const;

  // The view with the id in this view's scene subtree, itself included.
  ObjectView* GetObjectViewByObjectId(std::int32_t objectId) const;
  // A view is its own child.
  bool IsChild(const ObjectView& other) const;
  // Itself, then the views of its child records depth first.
  void RefreshAllChildren(std::vector<ObjectView*>& result) const;

  // ---- placement while selected in edit mode ----
  bool IsCanAttach() const { return placement_.IsCanAttach(); }
  bool IsCanMove(const engine::Vector3Int& direction) const { return placement_.IsCanMove(direction); }
  bool IsCanPaste(const engine::Vector3Int& direction) const { return placement_.IsCanPaste(direction); }
  std::optional<engine::Vector3Int> GetMovePosition(const engine::Vector3Int& direction) const {
    return placement_.GetMovePosition(direction);
  }
  std::optional<engine::Vector3Int> GetPastePosition(const engine::Vector3Int& direction) const {
    return placement_.GetPastePosition(direction);
  }
  // The probe's trial moves leave the view as it was.
  bool TryGetMovePositionByDeltaPosition(engine::Vector3Int& tile, bool& isChangeHeight,
                                         const engine::Vector3& worldDelta, float deltaRotate) const {
    return ObjectViewPlacement::TryGetMovePositionByDeltaPosition(const_cast<ObjectView&>(*this), tile,
                                                                  isChangeHeight, worldDelta, deltaRotate);
  }
  ObjectViewPlacement::DeltaPlacement GetPositionByDeltaPosition(bool includeInactive, const engine::Vector3& worldDelta,
                                                                 float deltaRotate) const {
    return ObjectViewPlacement::GetPositionByDeltaPosition(const_cast<ObjectView&>(*this), includeInactive, worldDelta,
                                                           deltaRotate);
  }
  // Its using box's corner tile on the land's first panel (see
  // ObjectViewPlacement::GetWorldTilePosition).
  engine::Vector3Int GetWorldTilePosition() { return ObjectViewPlacement::GetWorldTilePosition(*this); }
  // Taller than the parent object's height limit allows.
  bool IsHeightLimit() { return ObjectViewPlacement::IsHeightLimit(*this); }
  // Recomputes the possible moves and raises the view's placement change.
  void RefreshPlacement();
  // Shows the panels among its own panels' children (its own, and those of
  // the fixed objects standing on it) that face `direction`, leaving out the
  // selected object's, and hides the others; a zero direction hides them
  // all.
  void SetVisiblePanelByDirection(const engine::Vector3Int& direction);

  // Takes a loaded model (null: nothing loaded).
  void LoadView(engine::SceneObject* model);
  // Shows or hides the object's own model (hidden while its server actor
  // stands for it; a model loaded meanwhile stays hidden). Shown again, the
  // pick box takes the model's size anew.
  void SetModelActive(bool active);
  bool IsModelActive() const { return modelActive_; }

  // The house's roof, walls and their blending.
  void SetEditingInvisibleRenderer(bool isView) { house_.SetEditingInvisibleRenderer(isView); }
  void SetEdtingBlend(bool isView) { house_.SetEdtingBlend(isView); }
  void SetBlendObjectsControl(bool isBlendControl) { house_.SetBlendObjectsControl(isBlendControl); }
  // The local player stands inside this house of the capsule the player is in.
  bool CheckBlendPlayView() const;
  bool CheckBlendCollisionTest(MirelBlendObject* blend) const;
  // One frame of the wall and roof visibility.
  void UpdateWalls();
  // Plays the door open or shut; a later call replaces a running one.
  void OpenDoor(bool open);
  bool IsDoorRunning() const { return doorRunning_; }
  // Plays the animation once from the controller on this object (an
  // animator player is added on first use); `result` (may be empty) hears
  // its end. True.
  bool AnimationPlay(const std::string& path, const std::string& animationName, std::function<void()> result);
  // The tutorial's question: the record's item key (KEY_INT) or item type
  // (KEY_STRING); -1 for any other kind or without a record.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tagId) override;
  bool IsTutorialRegistered() const { return tutorialRegistered_; }
  // Paints a wallpaper or floor record's texture on the house's renderers.
  void SetTexture(const Record& texture);
  const ObjectViewHouse& House() const { return house_; }

 private:
  void Update() override { UpdateWalls(); }
  // A view shown in the capsule the player is in is a camera-obstacle root;
  // hidden, it is none.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  engine::Routine DoorRoutine(bool open);
  // Gives back the parts of the last settings and takes new ones from the
  // view's pools.
  void BuildParts();
  template <class T>
  static void GiveBack(View::Pool<T>& pool, T* item);
  void OnBeforeDestroy(engine::SceneObject& root) override;
  void AttachToParent();
  void LogMissingRows() const;
  void ShowSupportPanels();
  // The selection's floating, drag and drop animations and sounds.
  void PlaySelectionEffects();
  void StartModelLoad();
  engine::Vector3 LocalPositionOnPanel(const engine::Vector3Int& tile) const;
  engine::Vector3Int TileWhereItStands() const;

  engine::Ref<CapsuleView> capsule_;
  Record record_;
  engine::Ref<TilePanel> attachedPanel_;
  engine::Ref<ObjectViewUsingSpace> usingSpace_;
  engine::Ref<ObjectViewAttachSide> attachSide_;
  std::vector<engine::Ref<UsingTileGrid>> grids_;
  std::vector<TilePanel*> panels_;
  std::vector<TilePanel*> allChildrenPanels_;
  std::vector<engine::Ref<ObjectView>> allChildren_;
  engine::Vector3 usingCenter_;
  engine::Vector3 usingSize_;
  engine::Ref<engine::SceneObject> rendererRoot_;
  engine::Ref<engine::SceneObject> model_;
  bool modelActive_ = true;
  bool destroyed_ = false;
  ObjectViewState state_;
  ObjectViewHouse house_;
  ObjectViewPlacement placement_;
  engine::RoutineHandle door_;
  bool doorRunning_ = false;
  bool tutorialRegistered_ = false;
};

}  // namespace PrivateLand
