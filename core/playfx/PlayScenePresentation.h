#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "services/CameraShakeInstance.h"
#include "core/playfx/UIOnOffType.h"
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace KVNF {
class AreaEffect;
class FieldUpdate;
}  // namespace KVNF

// The presentation services that the play scene offers the field: the
// floating damage-text and PK-message layers, the camera shakes by key,
// ground range decals of server area effects, the capsule music and ambient
// sound, the HUD group switches, per-actor debug lines, the first-person
// flag and the daily web event at entry. Owned by the play scene, which
// forwards its methods of the same names here. Area effects show to all
// while the main scene's skill-tool mode (MirelMainScene::IsSkillToolMode)
// is on. Main thread only.
class PlayScenePresentation {
 public:
  static constexpr int SUB_KEY_GAME_ENTER_EVENT_WEBVIEW = 3;
  static constexpr const char* kWebEventStampId = "EventWebView";
  static constexpr const char* kNoBGMEvent = "event:/bgm/_none_";
  static constexpr const char* kNoSEEvent = "event:/ambience2d/_none_";

  // `sceneTransform` is the play scene's transform, the parent of the two
  // layers; it may be null (the layers are then made at the scene root).
  explicit PlayScenePresentation(engine::Transform* sceneTransform = nullptr);

  // ---- layers ----
  // The built-in layer templates (registered by the HUD) a scene without
  // templates of its own takes.
  static constexpr const char* kShowDamageTemplate = "UICharacterShowDamage";
  static constexpr const char* kShowPKMessageTemplate = "UICharacterShowPKMessage";
  engine::Ref<engine::Template> _characterShowDamageTemplate;
  engine::Ref<engine::Template> _characterShowPKMessageTemplate;
  // The layer instances; empty until created (or when the template is missing).
  engine::Ref<engine::SceneObject> uiCharacterShowDamage;
  engine::Ref<engine::SceneObject> uiCharacterPKMessage;
  void CreateShowDamage();
  void CreateShowPKMessage();
  // The per-frame update of each layer's floating texts, handed to the HUD;
  // a layer that was never made or has been destroyed is skipped.
  void UpdateShowDamage();
  void UpdateShowPKMessage();

  // ---- camera shakes ----
  // Builds dicCameraShaker from every GameCameraShakeData row (once).
  void InitCameraShaker();
  void CameraShaking(int key);
  std::map<int, CameraShakeInstance> dicCameraShaker;

  // ---- area effects ----
  void ShowAreaEffect(const KVNF::AreaEffect* areaEffect, std::int64_t owner_id);
  void HideAreaEffect(std::int64_t instanceId);

  // ---- capsule sound ----
  void PlayCapsuleBGM();
  void PlayCapsuleSE();
  void ChangeCapsuleAudio(const KVNF::FieldUpdate& fieldUpdate);

  // ---- HUD groups ----
  void UIOnOff(UIOnOffType type, bool bShow);

  // ---- debug lines ----
  void AddDebugInfo(std::int64_t id, const std::string& msg);
  void ClearDebugInfo(std::int64_t id);
  std::map<std::int64_t, std::vector<std::string>> dicDebugInfo;

  // ---- camera view ----
  void Change1stCamera() { b1stPerson = !b1stPerson; }
  bool b1stPerson = false;

  // ---- daily web event ----
  void OnChangeContentMap();

  // Direction-camera operations, debug circles and model-effect preloads
  // have no behaviour in this client.
  void DirectionCameraFrontActorView(int cameraType, std::int64_t targetAID, float duration) {
    (void)cameraType, (void)targetAID, (void)duration;
  }
  void DirectionCameraOff() {}
  void DirectionCameraOn() {}
  void DrawDebugCircle(std::int64_t id, const engine::Vector3& pos, float r1, float r2, bool bServerPos) {
    (void)id, (void)pos, (void)r1, (void)r2, (void)bServerPos;
  }
  void LoadActorModelEffectPreLoadAtCapsule(int key) { (void)key; }

 private:
  bool IsAreaEffectVisible(int viewrange, std::int64_t owner_id) const;

  engine::Ref<engine::Transform> sceneTransform_;
};
