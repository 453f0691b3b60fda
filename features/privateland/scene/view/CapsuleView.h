#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Data::PrivateLand {
class DataPlacementObject;
class StructureCapsule;
class TargetPrivateLandCapsules;
}  // namespace Data::PrivateLand

namespace engine {
class SceneObject;
}

namespace engine {
struct Vector3;
struct Vector3Int;
}

namespace PrivateLand {

class ObjectView;

// The scene presence of one housing capsule, on the capsule's root object:
// one object view per placed object that is not a texture, kept in step
// with the capsules target (views made and removed, then every transform,
// then every state refreshed). A capsule the player is not in is built once
// and then left alone.
class CapsuleView : public engine::Behaviour {
 public:
  using Record = std::shared_ptr<Data::PrivateLand::DataPlacementObject>;

  // The capsule view on `root` (added when missing) for capsule `capsuleId`.
  static CapsuleView* AttachTo(engine::SceneObject& root, const std::string& capsuleId);
  // Told of each object view a capsule view makes, after its first record.
  using ObjectViewMade = void (*)(ObjectView& view);
  static void SetOnObjectViewMade(ObjectViewMade hook);

  const std::string& CapsuleId() const { return capsuleId_; }
  // The player is in this capsule.
  bool IsCurrent() const;
  ObjectView* RootObjectView() const { return root_.Get(); }
  ObjectView* GetObjectViewByObjectId(std::int32_t objectId) const;
  // The views in creation order.
  std::vector<ObjectView*> ObjectViews() const;
  bool IsUpdated() const { return updated_; }

  // While an object is edited: the first other view whose check box
  // overlaps the check box of `view` moved by `moveDelta` (in its frame) and
  // turned by `deltaRotate` degrees (touching boxes overlap); the edited
  // object, the view, its descendants and views of its object id never do.
  ObjectView* GetCollisionPlacement(const ObjectView& view, const engine::Vector3& moveDelta, float deltaRotate) const;

  // Shows the panels of `view` facing `direction` again at the end of the
  // current update (after every view's state: a view let go in the same
  // update hides them).
  void AddEnableGrid(ObjectView& view, const engine::Vector3Int& direction);

  void UpdateCapsules(Data::PrivateLand::TargetPrivateLandCapsules& target);
  void InstantiateObjectView(const Record& record);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void RemoveMissingViews();

  std::string capsuleId_;
  engine::Ref<ObjectView> root_;
  std::vector<engine::Ref<ObjectView>> views_;
  std::shared_ptr<Data::PrivateLand::StructureCapsule> structure_;
  std::vector<std::int32_t> removals_;
  std::vector<std::pair<engine::Ref<ObjectView>, std::tuple<int, int, int>>> enableGrids_;
  engine::EventToken subscription_{};
  bool subscribed_ = false;
  bool updated_ = false;
};

}  // namespace PrivateLand
