/*
 * Carries out the scene's visible and audible side effects: HUD layers, camera shakes, area effect
 * decals, capsule sound, HUD visibility, debug lines and the daily web event. It keeps little
 * state of its own, mainly the two layer handles, the shake table and the debug lines, and hands
 * the work to the service faces. The layers have to be created before their per-frame updates do
 * anything, and InitCameraShaker has to fill the table before CameraShaking finds a key. Missing
 * services, actors or templates mostly end a call early without an error.
 */
#include "core/playfx/PlayScenePresentation.h"

#include <memory>

#include "core/MirelMainScene.h"
#include "services/ActorsFace.h"
#include "services/InputCameraFace.h"
#include "services/CombatFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "services/PvpFace.h"
#include "services/SettingsFace.h"
#include "services/TutorialsFace.h"
#include "services/WorldFace.h"
#include "data/tables/GameCameraShakeData.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "services/UIFrameworkFace.h"
#include "services/PlatformFace.h"
#include "util/MirelLocation.h"
#include "util/MirelUtil.h"

namespace {

// Ground test of a circle decal: from 10 above the point, 30 down.
constexpr float kGroundRayRaise = 10.0f;
// The ray starts 10 above the point, so it ends 20 below it. Ground deeper than that is not found.
constexpr float kGroundRayReach = 30.0f;

// Copies the components only. The result is still in server coordinates and has to go through
// MirelLocation before it is used in the scene.
engine::Vector3 ToVector(const KVNF::Position& p) { return {p.x(), p.y(), p.z()}; }

}  // namespace

PlayScenePresentation::PlayScenePresentation(engine::Transform* sceneTransform) : sceneTransform_(sceneTransform) {}

// ---- layers ----

void PlayScenePresentation::CreateShowDamage() {
  const engine::Template* tmpl = _characterShowDamageTemplate;
  // Without a template of its own the scene takes the HUD's built-in one.
  const std::unique_ptr<engine::Template> builtIn = tmpl ? nullptr : engine::Template::BuiltIn(kShowDamageTemplate);
  // tmpl only borrows the built-in template, so builtIn has to stay alive until Instantiate has
  // returned.
  if (!tmpl) tmpl = builtIn.get();
  if (!tmpl) return;
  engine::SceneObject* layer = tmpl->Instantiate(sceneTransform_.Get());
  if (!layer) return;
  layer->SetActive(true);
  // Done after instantiation because the template may bring its own position and scale, which
  // would shift the texts.
  layer->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  layer->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
  uiCharacterShowDamage = layer;
}

void PlayScenePresentation::CreateShowPKMessage() {
  const engine::Template* tmpl = _characterShowPKMessageTemplate;
  const std::unique_ptr<engine::Template> builtIn = tmpl ? nullptr : engine::Template::BuiltIn(kShowPKMessageTemplate);
  if (!tmpl) tmpl = builtIn.get();
  if (!tmpl) return;
  engine::SceneObject* layer =
      tmpl->Instantiate(engine::Vector3(0.0f, 0.0f, 0.0f), engine::Quaternion::Identity(), sceneTransform_.Get());
  if (!layer) return;
  uiCharacterPKMessage = layer;
  layer->SetActive(true);
  // The PK layer sits at (1, 1, 1), not at the origin.
  layer->transform()->SetLocalPosition(engine::Vector3(1.0f, 1.0f, 1.0f));
}

// The handle gives null both before the layer was created and after it was destroyed, so one test
// covers both and the update can run each frame.
void PlayScenePresentation::UpdateShowDamage() {
  if (engine::SceneObject* layer = uiCharacterShowDamage.Get()) HudFace::Get().UpdateShowDamage(*layer);
}

void PlayScenePresentation::UpdateShowPKMessage() {
  if (engine::SceneObject* layer = uiCharacterPKMessage.Get()) HudFace::Get().UpdateShowMessage(*layer);
}

// ---- camera shakes ----

void PlayScenePresentation::InitCameraShaker() {
  // A filled table is kept, so repeated calls are cheap and do not replace shakes that are in use.
  // If the data had no rows, the next call reads it again.
  if (!dicCameraShaker.empty()) return;
  for (const auto& row : GameCameraShakeData::FindAll()) {
    CameraShakeInstance shake(row->magnitue_min, row->magnitue_max, row->roughness_min, row->roughness_max,
                              row->fadeIn, row->fadeOut_min, row->fadeOut_max);
    shake.positionInfluence[0] = row->positionInfleunceX;
    shake.positionInfluence[1] = row->positionInfleunceY;
    shake.positionInfluence[2] = row->positionInfleunceZ;
    shake.rotationInfluence[0] = row->rotationnfleunceX;
    shake.rotationInfluence[1] = row->rotationnfleunceY;
    shake.rotationInfluence[2] = row->rotationnfleunceZ;
    // Any other text leaves the view type that the instance was constructed with.
    if (row->shakeView == "me") {
      shake.viewType = CameraShakeInstance::ViewType::me;
    } else if (row->shakeView == "all") {
      shake.viewType = CameraShakeInstance::ViewType::all;
    }
    // emplace does not overwrite, so with a duplicate key the first row stays.
    dicCameraShaker.emplace(row->key, shake);
  }
}

void PlayScenePresentation::CameraShaking(int key) {
  if (!SettingsFace::Get().IsShowCameraShake()) return;
  auto it = dicCameraShaker.find(key);
  if (it == dicCameraShaker.end()) return;
  InputCameraFace& camera = InputCameraFace::Get();
  if (!camera.HasCameraShaker()) return;
  // The stored instance is used again for each shake with this key, so it has to be reset first,
  // or it would go on from where the last shake left it.
  it->second.Reset();
  camera.Shake(it->second);
}

// ---- area effects ----

bool PlayScenePresentation::IsAreaEffectVisible(int viewrange, std::int64_t owner_id) const {
  // Comes before the range checks, so in these modes even an effect with range 0 is shown.
  if (MirelMainScene::IsSkillToolMode || PvpFace::Get().IsAllianceMap()) return true;
  if (viewrange == 0) return false;
  // Values other than 0, 1 and 2 restrict nothing: a range of 3 is visible to everyone.
  if (viewrange != 1 && viewrange != 2) return true;
  // Both ranges are judged by the owner: without it nobody is shown the effect.
  ActorsFace& actors = ActorsFace::Get();
  std::optional<MirelActorInfo> owner = actors.GetActor(owner_id);
  if (!owner) return false;
  const std::int64_t me = actors.ControlActorId();
  // Range 1 is for the owner alone. A negative control id means there is no local player, so it
  // must not be compared as if it were an actor.
  if (viewrange == 1) return me >= 0 && owner->instanceId == me;
  std::int64_t judged = owner->instanceId;
  // A stone stands in for the actor that placed it. If stone 80 belongs to actor 7, the check for
  // self and party runs on 7. Range 1 above does not make this switch.
  if (owner->actorTypeValue == ActorsFace::STONE_MONSTER) judged = owner->owner_instanceId;
  return (me >= 0 && judged == me) || GuildsPartiesFace::Get().IsPartyMember(judged);
}

void PlayScenePresentation::ShowAreaEffect(const KVNF::AreaEffect* areaEffect, std::int64_t owner_id) {
  if (!areaEffect) return;
  const KVNF::AreaEffect& ae = *areaEffect;
  engine::Vector3 position =
      MirelLocation::Get(ToVector(ae.target_pos()), MirelLocation::CoordType::Server, "").clientCoord;
  // Ends the call for hidden effects before the duration is looked at, so a record the player may
  // not see neither shows nor hides anything.
  if (!IsAreaEffectVisible(ae.viewrange(), owner_id)) return;

  ActorsFace& actors = ActorsFace::Get();
  SkillUIRangeColorType color = SkillUIRangeColorType::Ally;
  // Without a local player or a known owner the colour stays Ally; the enemy check runs only when
  // both exist.
  if (actors.ControlActorId() >= 0 && actors.GetActor(owner_id) && actors.IsEnemySkillRange(owner_id)) {
    color = SkillUIRangeColorType::Enemy;
  }

  // A duration below 1 ms is the signal to remove the owner's effect, not to show a very short
  // one.
  if (ae.duration() < 1) {
    HideAreaEffect(owner_id);
    return;
  }

  SkillUIRange range;
  range.owner = owner_id;
  range.target = ae.target_id();
  range.color = color;
  // The record counts in milliseconds and the range in seconds, so 1500 becomes 1.5. The division
  // by a float keeps the fraction.
  range.startDelay = static_cast<float>(ae.start_delay()) / 1000.0f;
  range.remainTime = static_cast<float>(ae.duration()) / 1000.0f;
  range.totalTime = static_cast<float>(ae.total_duration()) / 1000.0f;
  range.fadeOut = ae.fadeout();
  range.viewType = ae.viewtype();
  // The value fields change meaning with the type: value1 is the scale of a circle but the
  // rotation of the other two shapes, which take their scale from value3. An unknown type returns
  // without showing anything.
  switch (ae.type()) {
    case 1: {
      engine::Vector3 ground;
      // The hit goes into a separate vector, so when no ground is found the circle stays at the
      // position from the record.
      if (MirelUtil::RaycastWalkableGround(ground, position, kGroundRayReach, kGroundRayRaise,
                                           engine::Vector3(0.0f, -1.0f, 0.0f))) {
        position = ground;
      }
      range.type = SkillUIRangeType::Circle;
      range.scale = ae.value1();
      break;
    }
    case 2:
      range.type = SkillUIRangeType::Angle;
      range.scale = ae.value3();
      range.angle = ae.value2();
      range.rotation = ae.value1();
      break;
    case 3:
      range.type = SkillUIRangeType::Rectangle;
      range.scale = ae.value3();
      range.width = ae.value2();
      range.rotation = ae.value1();
      range.subType = static_cast<int>(ae.value4());
      break;
    default:
      return;
  }
  // Set after the switch because the circle may have been moved onto the ground.
  range.position = position;
  CombatFace::Get().Show(range);
}

// The id is the owner's, the same one ShowAreaEffect stores in range.owner, and not an id of the
// effect.
void PlayScenePresentation::HideAreaEffect(std::int64_t instanceId) {
  CombatFace::Get().Hide(instanceId);
}

// ---- capsule sound ----

namespace {

// Empty when there is no local player, when its actor is not present or is in no capsule, or when
// the lookup has no audio for that capsule. Callers then leave the current sound as it is, which
// differs from audio with empty event names.
std::optional<MirelCapsuleAudio> ControlActorCapsuleAudio() {
  ActorsFace& actors = ActorsFace::Get();
  const std::int64_t me = actors.ControlActorId();
  if (me < 0) return std::nullopt;
  std::optional<MirelActorInfo> actor = actors.GetActor(me);
  if (!actor || actor->inCapsule.empty()) return std::nullopt;
  return WorldFace::Get().FindLoadedCapsuleAudio(actor->inCapsule);
}

}  // namespace

void PlayScenePresentation::PlayCapsuleBGM() {
  std::optional<MirelCapsuleAudio> audio = ControlActorCapsuleAudio();
  if (!audio) return;
  if (PlatformFace* manager = PlatformFace::AudioManager()) {
    // An empty name is replaced by the silent event, because skipping the call would let the
    // previous capsule's music play on.
    manager->PlayBGMLayer(PlatformFace::MainBGM, audio->bgmEvent.empty() ? kNoBGMEvent : audio->bgmEvent);
  }
  PlayCapsuleSE();
}

void PlayScenePresentation::PlayCapsuleSE() {
  std::optional<MirelCapsuleAudio> audio = ControlActorCapsuleAudio();
  if (!audio) return;
  if (PlatformFace* manager = PlatformFace::AudioManager()) {
    manager->PlayBGMLayer(PlatformFace::MainSE, audio->seEvent.empty() ? kNoSEEvent : audio->seEvent);
  }
}

// Plays the names from the update itself, without asking which capsule the player is in. All
// entries share the same two layers, so with several entries the last one of a kind is the last to
// be played.
void PlayScenePresentation::ChangeCapsuleAudio(const KVNF::FieldUpdate& fieldUpdate) {
  PlatformFace* audio = PlatformFace::AudioManager();
  if (!audio) return;
  for (const KVNF::CapsuleInfo& capsule : fieldUpdate.upate_capsule()) {
    if (capsule.mainbgm_size() > 0) audio->PlayBGMLayer(PlatformFace::MainBGM, capsule.mainbgm(0));
    if (capsule.mainse_size() > 0) audio->PlayBGMLayer(PlatformFace::MainSE, capsule.mainse(0));
  }
}

// ---- HUD groups ----

void PlayScenePresentation::UIOnOff(UIOnOffType type, bool bShow) {
  CombatFace& combat = CombatFace::Get();
  HudFace& hud = HudFace::Get();
  // The whole skill HUD is switched only when all SkillUI flags are given. With just some of them,
  // the last block may show the HUD but does not hide it, and passes the flags on so that the HUD
  // can pick its parts.
  if (HasAllFlags(type, UIOnOffType::SkillUI) && combat.HasSkillHud()) combat.ShowSkillHud(bShow);
  if (HasAnyFlag(type, UIOnOffType::SystemMenu) && hud.HasHudMenu()) hud.SetHudMenuActive(bShow);
  if (HasAnyFlag(type, UIOnOffType::ContentsMenu)) {
    if (hud.HasHudQuickMenu()) hud.SetHudQuickMenuActive(bShow);
    if (hud.HasExpSystemHud()) hud.ShowExpSystemHud(bShow);
  }
  if (HasAnyFlag(type, UIOnOffType::SkillUI) && combat.HasSkillHud()) {
    if (bShow) combat.ShowSkillHud(true);
    combat.SetSkillHudActiveUI(static_cast<int>(type));
  }
}

// ---- debug lines ----

void PlayScenePresentation::AddDebugInfo(std::int64_t id, const std::string& msg) { dicDebugInfo[id].push_back(msg); }

// Removes all lines of the id at once. An unknown id is harmless, and the next AddDebugInfo starts
// a new list through operator[].
void PlayScenePresentation::ClearDebugInfo(std::int64_t id) { dicDebugInfo.erase(id); }

// ---- daily web event ----

void PlayScenePresentation::OnChangeContentMap() {
  if (!TutorialsFace::Get().IsOpenContents(TutorialsFace::kContentsWebEvent)) return;
  // Only tests whether the day has changed since the stamp; the stamp is not written here.
  if (!MirelUtil::CheckDateChangeBySystemResetTime(kWebEventStampId)) return;
  // The event starts first, its callback opens the web view, and closing that stops the event
  // under the same key. Neither callback captures anything, so they stay valid even if this object
  // is gone by the time the player closes the view.
  UIFrameworkFace::Get().PlayGameEnterEvent(SUB_KEY_GAME_ENTER_EVENT_WEBVIEW, 0.0f, [] {
    PlatformFace::Get().OpenEventWebview([] {
      UIFrameworkFace::Get().StopGameEnterEvent(SUB_KEY_GAME_ENTER_EVENT_WEBVIEW);
    });
  });
}
