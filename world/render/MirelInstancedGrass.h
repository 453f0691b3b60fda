#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "world/render/GrassCullingPasses.h"

namespace engine {
class Material;
class Object;
}  // namespace engine
class MirelCapsuleIdentifier;

// The grass of a capsule: its blades sit in the capsule's grass file
// ("CapsuleGrass/{name}.bytes"), which the grass visibility library loads
// and culls against the main camera (the frustum handed over seven times
// a second, 30 units deep). Each frame after the updates the visible
// blades and their bounds are fetched and the material copy gets the
// colours, sizes and the local player's position. The blades are drawn by
// the device's compute culling and one indirect instanced draw; the
// headless device draws nothing, so the draw is kept as its arguments and
// the culling passes it would dispatch. The material also gets the nine
// actors nearest to the local player (the player among them), measured
// every third frame. Only on a device with compute support and while the
// player's grass setting is on; elsewhere the component switches itself
// off.
class MirelInstancedGrass : public engine::Behaviour {
 public:
  static constexpr std::uint32_t MaxVisiblityGrassCount = 200000;
  static constexpr std::int32_t MaxVisiblityGrassArrayCount = 600000;
  static constexpr float UpateCullTick = 1.0f / 7.0f;
  static constexpr const char* kMaterialName = "InstancedIndirectGrass";
  static constexpr std::uint32_t kCullingThreadGroupSize = 64;  // kernel 0 of the culling program
  static constexpr int MAX_ACTOR_IN_GRASSES = 10;
  // The smallest radius an actor reaches the grass with.
  static constexpr float kMinActorRadius = 0.8f;

  // An actor near the grass: its position and body radius.
  struct ActorCircle {
    engine::Vector3 Pos;
    float Radius = 0.0f;
  };

  static bool IsSupportInstancedGrass();
  static float GetMaxDistance() { return 30.0f; }
  // The data file's name: the object's name without "(Clone)", cut before
  // an "@" that stands after the first character.
  static std::string GrassName(const std::string& objectName);
  std::int64_t GetGrassHandle() const { return _GrassHandle; }

  // The draw of the last frame: index count, instance count, index start,
  // base vertex, 0; its bounds; the culling passes.
  struct Draw {
    std::uint32_t args[5] = {0, 0, 0, 0, 0};
    engine::Bounds bounds;
    std::vector<GrassCullingPass> passes;
  };
  const Draw& lastDraw() const { return lastDraw_; }
  const std::vector<engine::Vector3>& visibleGrasses() const { return _visibleGrasses; }
  engine::Material* instanceMaterial() const { return instanceMaterial_.get(); }
  bool isInitializeGrass() const { return isInitializeGrass_; }

  // Authored.
  engine::Color BaseColor{1, 1, 1, 1};
  engine::Ref<engine::Object> BaseColorTexture;
  engine::Color GroundColor{0.5f, 0.5f, 0.5f, 1};
  bool isRandomDirGrass = false;
  float grassWidth = 0.07f;
  float grassHeight = 0.5f;
  float grassRandomHeight = 0.5f;

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  void LoadGrass();
  void OnGrassLoaded(const std::string& bytes);
  void HandOverFrustum();
  void UpdateMaterial();
  void UpdateNearActors(engine::Material& m, const engine::Vector3& player);
  // No compute support, or the settings exist with grass drawing off.
  static bool IsGrassOff();
  void Unload();

  std::shared_ptr<engine::Material> instanceMaterial_;
  bool isInitializeGrass_ = false;
  std::int64_t _GrassHandle = 0;
  std::uint32_t dispatchSizeX = 0, dispatchSizeY = 0, dispatchSizeZ = 0;
  std::vector<engine::Vector3> _visibleGrasses;
  engine::Bounds renderBounds;
  engine::Ref<MirelCapsuleIdentifier> _capsuleIdent;
  float checkUpdateTick = 0.0f;
  float CameraFrustumPlaneFloats[24] = {};
  float CameraPositionFloats[3] = {};
  std::vector<ActorCircle> lstGrassDistanceArctors;
  float ActorPositions[3 * MAX_ACTOR_IN_GRASSES] = {};
  float ActorRadius[MAX_ACTOR_IN_GRASSES] = {};
  bool loading_ = false;
  Draw lastDraw_;
};
