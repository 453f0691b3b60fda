#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/play/PlayServiceRecorder.h"
#include "engine/math/Vector3.h"

// What the play scene uses of the world environment and map streaming
// beyond the session's WorldServices (capsule loading state, day control,
// weather): the capsule manager's quit state and unload, portals and their
// points, fly-move trails, grass, lightning, the stream deferred loader,
// occluder fading, fog and light settings, navigation paths and the
// capsule culling group. Portals are named by capsule id and index.
//
// The base is the stand-in: portals come from `portals`, paths are the
// straight line, every call is recorded in `calls`.
class PlayEnvironmentServices : public PlayServiceRecorder {
 public:
  static PlayEnvironmentServices& Get() { return SessionServiceSlot<PlayEnvironmentServices>::Get(); }
  static void Install(PlayEnvironmentServices* s) { SessionServiceSlot<PlayEnvironmentServices>::Install(s); }

  // Portal forms and types the field update tests.
  static constexpr int kFormInvisible = 1;
  static constexpr int ONLY_GATE = 2;
  static constexpr int EVENT_OPEN_JUMP_DLCOMPLETE = 29;

  struct Portal {
    int form = 0;
    int type = 0;
    engine::Vector3 point;
    bool active = true;
    bool open = true;
    std::string destCuid;
    int destIndex = 0;
  };

  // ---- capsule manager ----
  virtual bool IsCapsuleManagerQuitting() { return capsuleManagerQuitting; }
  virtual void UnloadAllCapsules() { Note("UnloadAllCapsules"); }
  virtual void ClearCullingGroup() { Note("ClearCullingGroup"); }

  // ---- portals ----
  virtual std::optional<Portal> FindPortal(const std::string& cuid, int index) {
    auto it = portals.find({cuid, index});
    if (it == portals.end()) return std::nullopt;
    return it->second;
  }
  virtual void SetPortalActive(const std::string& cuid, int index, bool active) {
    Note("SetPortalActive", cuid, index, active);
    if (auto it = portals.find({cuid, index}); it != portals.end()) it->second.active = active;
  }
  virtual void SetPortalOpen(const std::string& cuid, int index, bool open) {
    Note("SetPortalOpen", cuid, index, open);
    if (auto it = portals.find({cuid, index}); it != portals.end()) it->second.open = open;
  }
  virtual void SetPortalDestination(const std::string& cuid, int index, const std::string& destCuid, int destIndex) {
    Note("SetPortalDestination", cuid, index, destCuid, destIndex);
    if (auto it = portals.find({cuid, index}); it != portals.end()) {
      it->second.destCuid = destCuid;
      it->second.destIndex = destIndex;
    }
  }

  // ---- trails, grass, weather effects, streaming ----
  virtual void ClearAllFlyMove() { Note("ClearAllFlyMove"); }
  virtual void StartFlyMove(const engine::Vector3& from, const engine::Vector3& to, float speed) {
    Note("StartFlyMove", from.x, from.y, from.z, to.x, to.y, to.z, speed);
  }
  // The global shader keywords SKYBOX_FOG_ON / SKYBOX_FOG_OFF.
  virtual void SetSkyboxFog(bool on) { Note("SetSkyboxFog", on); }
  virtual void SetLightmapNonDirectional() { Note("SetLightmapNonDirectional"); }
  virtual void StartGrass(int editMode) { Note("StartGrass", editMode); }
  virtual void DestroyGrass() { Note("DestroyGrass"); }
  virtual void CreateLightningEffect() { Note("CreateLightningEffect"); }
  virtual void StopDayBlending() { Note("StopDayBlending"); }
  virtual void ReleaseDayControlPlayScene() { Note("ReleaseDayControlPlayScene"); }
  virtual void SetFocusSpotLight(bool on) { Note("SetFocusSpotLight", on); }
  virtual void CreateStreamDeferredLoad() {
    Note("CreateStreamDeferredLoad");
    streamDeferredLoad = true;
  }
  virtual bool HasStreamDeferredLoad() { return streamDeferredLoad; }
  virtual void UpdateStreamDeferredLoad(float deltaTime) { (void)deltaTime; }
  virtual void ClearBossClearTrails() { Note("ClearBossClearTrails"); }

  // ---- occluder fading ----
  virtual void SetFadeCameraPosition(const engine::Vector3& position) { fadeCamera = position; }
  virtual void SetFadeTarget(int index, const engine::Vector3& position, float radius, bool active) {
    fadeTargets[index] = {position, radius, active};
  }

  // ---- fog and light settings ----
  virtual void OnPlaySceneDestroyFog() { Note("OnPlaySceneDestroyFog"); }
  virtual bool HasDayControlMainLight() { return false; }
  virtual void OnPlaySceneDestroyLight() { Note("OnPlaySceneDestroyLight"); }

  // ---- navigation ----
  // A path on the capsule's navigation mesh; the stand-in goes straight.
  virtual std::vector<engine::Vector3> FindPath(const std::string& cuid, const engine::Vector3& from,
                                                const engine::Vector3& to) {
    (void)cuid;
    return {from, to};
  }

  // ---- the stand-in's state ----
  struct FadeTarget {
    engine::Vector3 position;
    float radius = 0.0f;
    bool active = false;
  };
  bool capsuleManagerQuitting = false;
  bool streamDeferredLoad = false;
  std::map<std::pair<std::string, int>, Portal> portals;
  std::optional<engine::Vector3> fadeCamera;
  std::map<int, FadeTarget> fadeTargets;
};
