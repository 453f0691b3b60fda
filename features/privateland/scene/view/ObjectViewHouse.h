#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "features/privateland/scene/view/ObjectViewTextureRanderer.h"

namespace engine {
class Animator;
class BoxCollider;
class MeshRenderer;
class Object;
class SceneObject;
class Transform;
}  // namespace engine

class MirelBlendObject;

namespace PrivateLand {

// The parts of a placed object's model that let the camera see into a
// house: its inside box, roof renderers, blend walls, door animator and the
// changeable wall and floor renderers, collected when the model loads.
class ObjectViewHouse {
 public:
  static constexpr const char* kInDoorTag = "Housing_InDoor";
  static constexpr const char* kRoofTag = "Housing_Roof";
  static constexpr const char* kDoorTag = "Housing_Door";
  static constexpr const char* kTriggerTag = "Housing_Trigger";
  static constexpr const char* TextureWallTag = "Housing_ChangeableWall";
  static constexpr const char* TextureFloorTag = "Housing_ChangeableFloor";
  static constexpr float kNoControllerRadius = 1.2f;
  static constexpr float kRayRise = 2.0f;

  // Takes the parts of a newly loaded model.
  void Collect(engine::SceneObject& model);
  // The model's door trigger colliders tell `onDoor` when the local player's
  // actor steps in (open) or out (close).
  static void HookDoorTriggers(engine::SceneObject& model, const std::function<void(bool)>& onDoor);

  void SetEditingInvisibleRenderer(bool isView);
  void SetEdtingBlend(bool isView);
  void SetBlendObjectsControl(bool isBlendControl);
  bool HasBlendObjects() const;

  // The edited house seen from the camera rig's yaw (degrees): the walls a
  // ray from 2 above `origin` towards the camera side hits go, the roof goes.
  void ShowForEditing(const engine::Vector3& origin, float cameraYaw);
  // Outside the inside: roof and walls show, no blending.
  void ShowWhole();
  // The player inside: no roof, the walls fade by `test`.
  void ShowFromInside(const std::function<bool(MirelBlendObject*)>& test);

  // Whether the player at `player` (controller radius, or none) stands in
  // the house whose origin is `origin`.
  bool IsInside(const engine::Vector3& origin, const engine::Vector3& player, float radius) const;
  // Whether `blend` stands between the inside and the camera, looking from
  // the using box's centre `centre`; the rays from the inside reach as far
  // as `reach` (the camera manager's position) stands from it.
  bool BlocksCamera(MirelBlendObject& blend, const engine::Vector3& centre, const engine::Vector3& camera,
                    const engine::Vector3& reach) const;

  // The door's animator, found under `root` on first use (none without one).
  engine::Animator* DoorAnimator(engine::Transform& root);

  // Paints every renderer of the tag; false when nothing took it.
  bool SetTexture(const std::string& tag, engine::Object* texture);
  const std::vector<ObjectViewTextureRanderer>* Textures(const std::string& tag) const;

  // The camera-side direction for a yaw: a quarter turn only, else zero.
  static engine::Vector3 CameraSideOf(float yaw);

 private:
  engine::Ref<engine::BoxCollider> inside_;
  std::vector<engine::Ref<engine::MeshRenderer>> roofs_;
  std::vector<engine::Ref<MirelBlendObject>> blends_;
  engine::Ref<engine::Animator> door_;
  std::map<std::string, std::vector<ObjectViewTextureRanderer>> textures_;
};

}  // namespace PrivateLand
