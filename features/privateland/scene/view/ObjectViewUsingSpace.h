#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {
class BoxCollider;
class Renderer;
class SceneObject;
}  // namespace engine

namespace PrivateLand {

class ObjectView;

// The boxes of a placed object, on a child of its view: the using box
// ("usingSpace", the box the object takes), the check box
// ("checkCollider", the using box shrunk by 0.25 on every axis, never below
// 0, for overlap tests: objects whose using boxes only touch do not
// overlap) and the pick box ("pickCollider", what touch rays hit, sized
// from the model's renderers). The boxes are triggers: the player walks
// through furniture, and only the housing code asks them. An interaction
// object's using box is on the layer "Character" tagged
// "PickableObject_Housing", so the play mode's pick finds it.
class ObjectViewUsingSpace : public engine::Behaviour {
 public:
  static constexpr float kCheckShrink = 0.25f;

  // Centre and size in the view's frame, in world units.
  ObjectViewUsingSpace* Set(ObjectView& view, const engine::Vector3& center, const engine::Vector3& size);

  ObjectView* View() const { return view_.Get(); }
  // The using box's world bounds.
  engine::Bounds Bounds();
  engine::Vector3 Center() const { return center_; }
  engine::Vector3 Size() const { return size_; }
  engine::Bounds CheckColliderBounds();
  // The check box's world bounds as they would be after moving by `delta`
  // (in this frame) and turning by `rotate` degrees about the vertical
  // axis; the box is put back.
  engine::Bounds GetCheckColliderBoundsByDelta(const engine::Vector3& delta, float rotate);

  // The pick box takes the size of the renderers' joined world bounds, each
  // axis at most the using box's, standing on the object's origin; no
  // renderers change nothing.
  void SetPickCollider(const std::vector<engine::Renderer*>& renderers);
  void SetPickCollider(engine::SceneObject& root);
  engine::Vector3 PickSize();
  // Where the ray enters the pick box, at any distance; none for a miss.
  std::optional<float> Raycast(const engine::Ray& ray);

  engine::BoxCollider* UsingBox();
  engine::BoxCollider* CheckBox();
  engine::BoxCollider* PickBox();

 private:
  engine::BoxCollider* Box(engine::Ref<engine::BoxCollider>& slot, const char* name);

  engine::Ref<ObjectView> view_;
  engine::Ref<engine::BoxCollider> using_;
  engine::Ref<engine::BoxCollider> check_;
  engine::Ref<engine::BoxCollider> pick_;
  engine::Vector3 center_;
  engine::Vector3 size_;
};

}  // namespace PrivateLand
