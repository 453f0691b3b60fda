#pragma once

#include <functional>
#include <vector>

#include "engine/camera/GeometryUtility.h"
#include "engine/core/Ref.h"
#include "engine/culling/BoundingSphere.h"
#include "engine/culling/CullingGroupEvent.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class Transform;

// Visibility and distance bands of a caller's spheres against one camera.
// The caller owns the sphere array and says how many of its slots are in
// use; the group evaluates them after every late update (and on Evaluate):
// a sphere is visible when it reaches into the target camera's frustum, and
// its band is the number of boundaries at or below its centre's distance to
// the reference point (the reference transform's position, else the set
// point). Each sphere whose visibility or band changed is reported, in index
// order, to the state-changed handler. A slot starts invisible in band 0 when
// it comes into use; without a target camera nothing is visible.
//
// Groups live until Dispose (or destruction); Engine::Reset disposes them.
// A handler may Dispose its group or change its count, but not destroy it.
class CullingGroup {
 public:
  CullingGroup();
  ~CullingGroup();
  CullingGroup(const CullingGroup&) = delete;
  CullingGroup& operator=(const CullingGroup&) = delete;

  Camera* targetCamera() const { return camera_.Get(); }
  void SetTargetCamera(Camera* camera);

  // The array stays the caller's; it must hold at least the count set.
  void SetBoundingSpheres(BoundingSphere* spheres, int capacity);
  void SetBoundingSphereCount(int count);
  int boundingSphereCount() const { return count_; }

  // Ascending boundaries.
  void SetBoundingDistances(std::vector<float> distances);
  void SetDistanceReferencePoint(Transform* reference);
  void SetDistanceReferencePoint(const Vector3& point);

  void SetStateChangedHandler(std::function<void(const CullingGroupEvent&)> handler) { onStateChanged_ = std::move(handler); }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value) { enabled_ = value; }

  // Evaluates every used slot now and reports the changes.
  void Evaluate();
  // The same for one slot (a new one, at once); nothing outside the count.
  void Evaluate(int index);

  // The state of the last evaluation.
  bool IsVisible(int index) const;
  int GetDistance(int index) const;

  // Stops evaluation and forgets the spheres; the group is then inert.
  void Dispose();
  bool disposed() const { return disposed_; }

  // Every enabled group once; the engine calls it after the late update.
  static void EvaluateAll();

 private:
  struct SlotState {
    bool visible = false;
    int band = 0;
  };

  Vector3 ReferencePoint() const;
  // False when the handler disposed the group.
  bool EvaluateSlot(int index, const GeometryUtility::FrustumPlanes* planes, const Vector3& reference);
  bool TargetPlanes(GeometryUtility::FrustumPlanes& planes) const;
  int BandOf(float sqrDistance) const;

  Ref<Camera> camera_;
  BoundingSphere* spheres_ = nullptr;
  int capacity_ = 0;
  int count_ = 0;
  std::vector<SlotState> states_;
  std::vector<float> sqrDistances_;  // the boundaries squared (negative ones as 0)
  Ref<Transform> referenceTransform_;
  Vector3 referencePoint_;
  std::function<void(const CullingGroupEvent&)> onStateChanged_;
  bool enabled_ = true;
  bool disposed_ = false;
  bool evaluating_ = false;
};

}  // namespace engine
