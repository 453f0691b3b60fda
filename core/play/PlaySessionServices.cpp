/*
 * Forwards the session's calls to whichever play scene is current, and its icon lookups to the
 * shared icon cache. The scene is fetched anew in each call and not stored here, so a call made
 * before a scene exists or after it is gone does nothing, or answers false where a result is due.
 * Capsule sound, first-camera and area-effect calls go one step further, to the scene's
 * presentation, which is checked separately.
 */
#include "core/play/PlaySessionServices.h"

#include "core/play/MirelPlayScene.h"
#include "core/playfx/MirelIconCache.h"
#include "core/playfx/PlayScenePresentation.h"
#include "engine/camera/Camera.h"
#include "engine/core/SceneObject.h"

// The cache takes a pointer; the address of the caller's string is passed without a copy, so it is
// good only for the duration of the call.
engine::Sprite* PlaySessionServices::GetSkillAttributeSprite(const std::string& attribute) {
  return MirelIconCache::GetSkillAttributeSprite(&attribute);
}

engine::Sprite* PlaySessionServices::GetAttributeSprite(const std::string& elementType) {
  return MirelIconCache::GetAttributeSprite(&elementType);
}

bool PlaySessionServices::HasPlayScene() { return MirelPlayScene::Current() != nullptr; }

void PlaySessionServices::FadeInPlayScene() {
  if (MirelPlayScene* scene = MirelPlayScene::Current()) scene->FadeInPlayScene();
}

// The scene, its effect camera object and the Camera component may each be missing; a null at one
// step carries through to the last, and the request is then dropped, not remembered for a later
// scene.
void PlaySessionServices::SetFxCameraEnabled(bool enabled) {
  MirelPlayScene* scene = MirelPlayScene::Current();
  engine::SceneObject* fx = scene ? scene->FxCamera() : nullptr;
  if (engine::Camera* camera = fx ? fx->GetComponent<engine::Camera>() : nullptr) camera->SetEnabled(enabled);
}

// Stricter than HasPlayScene: a scene that exists but has not finished its initialisation still
// answers false.
bool PlaySessionServices::IsPlaySceneReady() {
  MirelPlayScene* scene = MirelPlayScene::Current();
  return scene && scene->IsInit();
}

void PlaySessionServices::RemoveWaitAddActorRelayStartRes(const KVNF::sc_channel_relaystart_res& res) {
  if (MirelPlayScene* scene = MirelPlayScene::Current()) scene->RemoveWaitAddActorRelayStartRes(res);
}

// False has two sources the caller cannot tell apart: there is no scene, or the scene itself
// answered false.
bool PlaySessionServices::CheckCapsuleAndAddActor(const KVNF::PC& pc, const std::string& cuid,
                                                  const std::string& ciid, std::int64_t context,
                                                  std::int64_t timestamp, bool capsuleAdjust) {
  MirelPlayScene* scene = MirelPlayScene::Current();
  return scene && scene->CheckCapsuleAndAddActor(pc, cuid, ciid, context, timestamp, capsuleAdjust);
}

void PlaySessionServices::Relaystart_Res_AddActor(const KVNF::PC& pc, const std::string& cuid,
                                                  const std::string& ciid, std::int64_t timestamp,
                                                  bool capsuleAdjust) {
  if (MirelPlayScene* scene = MirelPlayScene::Current()) {
    // This operation has no context parameter, so the scene's context argument is fixed at 0; the
    // other values pass through unchanged.
    scene->Relaystart_Res_AddActor(pc, cuid, ciid, 0, timestamp, capsuleAdjust);
  }
}

void PlaySessionServices::ApplyFieldUpdate(const KVNF::FieldUpdate& fieldUpdate) {
  if (MirelPlayScene* scene = MirelPlayScene::Current()) scene->ApplyFieldUpdate(fieldUpdate);
}

void PlaySessionServices::PlayCapsuleBGM() {
  MirelPlayScene* scene = MirelPlayScene::Current();
  // A scene can be current while its presentation is null, so both are tested before the call.
  if (scene && scene->Presentation()) scene->Presentation()->PlayCapsuleBGM();
}

void PlaySessionServices::Change1stCamera() {
  MirelPlayScene* scene = MirelPlayScene::Current();
  if (scene && scene->Presentation()) scene->Presentation()->Change1stCamera();
}

void PlaySessionServices::HideAreaEffect(std::int64_t instanceId) {
  MirelPlayScene* scene = MirelPlayScene::Current();
  if (scene && scene->Presentation()) scene->Presentation()->HideAreaEffect(instanceId);
}

void PlaySessionServices::PlayCapsuleSE() {
  MirelPlayScene* scene = MirelPlayScene::Current();
  if (scene && scene->Presentation()) scene->Presentation()->PlayCapsuleSE();
}
