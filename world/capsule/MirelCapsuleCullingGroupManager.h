#pragma once

#include <memory>
#include <vector>

#include "engine/culling/BoundingSphere.h"
#include "engine/culling/CullingGroup.h"
#include "util/Singleton.h"
#include "world/capsule/MirelCapsuleCullingGroupItem.h"

namespace engine {
class Camera;
}

// Switches small objects of the capsules on while the camera sees them
// within 32 units, and off otherwise: one bounding sphere of radius 2 per
// registered object in an engine culling group, evaluated after the late
// update; the manager reacts to the group's state changes. Single instance
// of the play scene.
class MirelCapsuleCullingGroupManager : public Singleton<MirelCapsuleCullingGroupManager> {
 public:
  static constexpr int MaxCount = 2048;
  static constexpr float kBandDistance = 32.0f;
  static constexpr float kSphereRadius = 2.0f;

  MirelCapsuleCullingGroupManager();

  // Once: the group targets the camera and measures from its transform.
  void SetCamera(engine::Camera* gameCamera);
  // False for an item without a target or when the group is full.
  bool Add(const MirelCapsuleCullingGroupItem& item);
  void Remove(engine::SceneObject* go);
  // Visible when within 32 units and a unit box at the sphere's centre is
  // in the camera's view; switches the target to match.
  void ForceEvaluateItem(int index);
  int count() const { return _count; }
  const engine::BoundingSphere& sphere(int index) const { return _spheres[static_cast<std::size_t>(index)]; }

 private:
  void LateUpdate() override;
  void OnDestroy() override;
  void OnStateChanged(const engine::CullingGroupEvent& e);
  static void SetActive(engine::SceneObject* target, bool active);

  std::unique_ptr<engine::CullingGroup> _cullingGroup;
  std::vector<engine::BoundingSphere> _spheres;
  std::vector<MirelCapsuleCullingGroupItem> _items;
  int _count = 0;
};
