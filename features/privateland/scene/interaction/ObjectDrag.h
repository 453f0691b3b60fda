#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "features/privateland/scene/interaction/BaseInteractionSingle.h"

namespace engine {
class BoxCollider;
}

namespace PrivateLand::Interaction {

struct EditModeHooks;

// Drags the selected object over its tile grid: a large flat box through
// the object's origin catches the finger's ray, the grab point is kept
// relative to the object, and every step of at least half a unit from the
// grab anchor asks the drag search for a tile and publishes the move.
// Ending the drag centres the camera on the object.
class ObjectDrag : public BaseInteractionSingle {
 public:
  static constexpr const char* kDragObjectName = "dragCollider";
  static constexpr float kStep = 0.5f;

  explicit ObjectDrag(const EditModeHooks& hooks) : hooks_(hooks) {}
  ~ObjectDrag() override;
  ObjectDrag(const ObjectDrag&) = delete;
  ObjectDrag& operator=(const ObjectDrag&) = delete;

  const engine::Vector3& Offset() const { return _offset; }
  engine::BoxCollider* DragCollider() const { return _dragCollider.Get(); }

 protected:
  void OnEnable() override;
  void OnProcess() override;
  void OnDisable() override;

 private:
  engine::BoxCollider& DragPlane();
  // Where the finger's ray meets the drag plane, none without a camera or
  // on a miss.
  bool HitPlane(engine::Vector3& point);

  const EditModeHooks& hooks_;
  engine::Vector3 _offset;
  engine::Ref<engine::BoxCollider> _dragCollider;
};

}  // namespace PrivateLand::Interaction
