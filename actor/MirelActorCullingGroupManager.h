#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/culling/BoundingSphere.h"
#include "util/Default.h"

namespace engine {
class Camera;
class CullingGroup;
struct CullingGroupEvent;
}  // namespace engine

class MirelActor;

// The culling of the field's actors: one bounding sphere per tracked actor
// (radius 2, on the centre socket of the actor's model) in an engine culling group against the
// game camera, with two distance bands (the model view distance, then 50
// for cut scenes). The result is each actor's camera-culling flag, which
// the manager's culling passes read. One instance per process.
class MirelActorCullingGroupManager : public Default<MirelActorCullingGroupManager> {
 public:
  static constexpr int MaxCount = 2048;
  static constexpr float kSphereRadius = 2.0f;
  static constexpr float kCutSceneBand = 50.0f;

  static MirelActorCullingGroupManager& Instance();

  MirelActorCullingGroupManager();

  // Makes the culling group for the camera; a later camera (the next play
  // scene's) takes the place of the last one.
  void SetCamera(engine::Camera* gameCamera, float modelViewDistance = 37.0f);
  void SetDistanceBand(float newBand);
  bool Add(MirelActor* actor, bool isVisible);
  void Remove(MirelActor* actor);
  void ForceEvaluateItem(int index);
  void OnStateChanged(const engine::CullingGroupEvent& evt);
  // Re-centres the spheres on their actors (after all frame updates).
  void UpdateSpheres();
  int Count() const { return count_; }
  MirelActor* ItemActor(int index) const;
  bool ItemVisible(int index) const;
  const std::array<float, 2>& DistanceBands() const { return bands_; }
  bool HasGroup() const { return group_ != nullptr; }
  // The game camera's culling mask is empty (a full-screen panel covers the
  // field); false without a camera.
  bool CameraDrawsNothing() const;
  void Dispose();

 private:
  struct Item {
    engine::Ref<MirelActor> actor;
    bool isVisible = false;
  };
  void SetBands();
  static bool CutScenePlays();
  // Where an actor's sphere sits: its model's centre socket, its position
  // while no model is there.
  static engine::Vector3 SphereCentre(const MirelActor& actor);

  std::vector<engine::BoundingSphere> spheres_;
  std::vector<Item> items_;
  int count_ = 0;
  std::array<float, 2> bands_{37.0f, kCutSceneBand};
  std::unique_ptr<engine::CullingGroup> group_;
  engine::Ref<engine::Camera> camera_;
};
