/*
 * Carries out the sound, camera, look and attack-trail events of a bound actor by handing them to
 * the audio, camera and presentation faces. Two members tie a start to its later stop: the looping
 * clip of a cast is held until StopCastSound releases it, and the camera context noted when a boss
 * follow begins tells the finish event whether that follow is still current. Parameters arrive as
 * text, so the camera, dissolve and twinkle handlers parse theirs first and drop an event they
 * cannot read.
 */
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "actor/ActorCodes.h"
#include "actor/MirelActor.h"
#include "actor/MirelSkill.h"
#include "actor/MirelControlActor.h"
#include "actor/MirelAnimationEventType.h"
#include "actor/state/DoSkillPlayItem.h"
#include "actor/state/MirelAnimationEventReceiver.h"
#include "actor/state/MirelModel.h"
#include "data/rows/GameCameraPreset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "services/ActorPresentationFace.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "util/MirelUtil.h"

namespace {

constexpr float kOtherActorSoundSeconds = 1.2f;
constexpr int kCenterSocket = 1;  // BodySocketType.CENTER
constexpr std::string_view kFollowBossMode = "follow_boss";

// The whole text must be one number that fits 16 bits: "3" gives 3, while "", "x", "3x" and
// "70000" (above 32767) give none.
std::optional<std::int16_t> ParseShort(std::string_view text) {
  std::int16_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Seconds as a finite decimal; none for any other text.
std::optional<float> ParseSeconds(std::string_view text) {
  float value = 0.0f;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars also accepts "nan" and "inf", so the finite check is what keeps those away from the
  // callers.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

void MirelAnimationEventReceiver::OnSoundEvent(MirelActor& actor, const std::string& path) {
  if (!actor.IsEnable(ModelEnableType::ALL) || !actor.IsRender(ModelRenderType::ALL)) return;
  const bool own = actor.IsControlActor();
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  PlatformFace* audio = PlatformFace::AudioManager();
  // The cap is asked only for other actors; the local player's sounds skip it and are not counted
  // below either.
  if (!audio || (!own && !presentation.IsCanLimit(ActorPresentationFace::kLimitTypeSound))) return;
  std::shared_ptr<MirelSoundClip> clip = audio->Create3dEvent(path, actor.transform()->position());
  if (!clip) return;
  const bool oneShot = audio->IsOneshotEvent(path);
  if (oneShot) {
    // A one-shot ends by itself, so the receiver keeps no handle to it and releases it without a
    // stop.
    audio->ReleaseSoundClip(clip, false);
  } else if (actor.ActorStateMachine().IsState(MirelActorStateType::Skill_Casting)) {
    // A looping sound plays while the cast lasts; a new one replaces it.
    StopCastSound();
    _skillCastSound = std::move(clip);
  } else {
    // Outside a cast nothing would later stop a looping sound, so it is stopped as soon as it is
    // created.
    audio->ReleaseSoundClip(clip, true);
  }
  // Counted only once a clip exists, so a path that creates no sound uses up none of the cap.
  if (!own) presentation.AddLimitCount(ActorPresentationFace::kLimitTypeSound, kOtherActorSoundSeconds);
}

// A receiver that goes after the platform does only lets its sound go.
void MirelAnimationEventReceiver::StopCastSound() {
  if (!_skillCastSound) return;
  if (FaceSlot<PlatformFace>::IsProvided()) PlatformFace::Get().ReleaseSoundClip(_skillCastSound, true);
  _skillCastSound.reset();
}

// "{preset key};{seconds}": a boss-follow preset follows the actor while its
// skill aims at the local player; any other preset returns to the game camera.
void MirelAnimationEventReceiver::OnBeginCameraEvent(MirelActor& actor, std::string_view param) {
  const MirelControlActor* self = MirelControlActor::Get();
  // Camera events count only for an actor in the same capsule as the local player.
  if (!self || self->CurCUID() != actor.CurCUID()) return;
  const std::size_t split = param.find(';');
  if (split == std::string_view::npos) return;
  const std::optional<std::int16_t> key = ParseShort(param.substr(0, split));
  const std::optional<std::int16_t> value = ParseShort(param.substr(split + 1));
  if (!key || !value) return;
  // Forgotten only after both numbers parse: a malformed event keeps the earlier context, while a
  // readable one that starts no follow leaves -1, which the finish event ignores.
  _cameraEventContext = -1;
  InputCameraFace& camera = InputCameraFace::Get();
  const GameCameraPreset::Ptr preset = GameCameraPreset::Find(*key);
  // A key without a preset row is treated like a preset of another mode and also reverts the
  // camera.
  if (!preset || preset->mode.str() != kFollowBossMode) {
    camera.RevertIngameContentSet();
    return;
  }
  const std::shared_ptr<MirelSkill>& skill = actor.CurSkillState();
  if (!skill || skill->TargetAID != self->InstanceID()) return;
  engine::Transform* centre = ActorPresentationFace::Get().GetSocketTransform(actor, kCenterSocket, false);
  camera.SetContentSet(InputCameraFace::CONTENT_SET_KEY_FOLLOW, false, engine::Ref<engine::Transform>(centre),
                       static_cast<float>(*value), actor.InstanceID(), {}, nullptr);
  // Read after SetContentSet, so it names the follow just started; any later camera change that
  // moves the current context makes the finish event leave the camera alone.
  _cameraEventContext = camera.CurrentCameraContext();
}

// Only the camera event this receiver started, while still current.
void MirelAnimationEventReceiver::OnFinishCameraEvent() {
  InputCameraFace& camera = InputCameraFace::Get();
  if (_cameraEventContext >= 1 && _cameraEventContext == camera.CurrentCameraContext()) {
    camera.RevertIngameContentSet();
  }
}

// The result tells whether the kind of event belongs here, not whether anything was shown: an
// unreadable parameter still returns true.
bool MirelAnimationEventReceiver::OnLookEvent(MirelActor& actor, int eventType, std::string_view param) {
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  switch (eventType) {
    case MirelAnimationEventType::FACIAL:
      if (!param.empty()) presentation.SetFacial(actor, static_cast<int>(MirelUtil::GetEmotionType(param)));
      return true;
    case MirelAnimationEventType::DISSOLVE: {
      int type = 0;
      float life = 1.0f;
      // A row whose type or life is not a number dissolves nothing; left to
      // the parser's throw it would end the frame of every actor playing it.
      try {
        // Type 0 and life 1 stand unless the parser writes others: "2;1.5" plays type 2 over 1.5,
        // and "fade" plays with the defaults.
        MirelUtil::GetDissolveParam(param, type, life);
      } catch (const std::exception&) {
        return true;
      }
      presentation.PlayDissolve(actor, life, type);
      return true;
    }
    case MirelAnimationEventType::VISIBLE_WEAPON:
    case MirelAnimationEventType::INVISIBLE_WEAPON:
      presentation.SetVisibleModelParts(actor, ModelPartsType::WEAPON,
                                        eventType == MirelAnimationEventType::VISIBLE_WEAPON);
      return true;
    case MirelAnimationEventType::TWINCLE_PLAY_START:
    case MirelAnimationEventType::TWINCLE_PLAY_STOP: {
      const std::optional<float> seconds = ParseSeconds(param);
      if (!seconds) return true;
      const bool start = eventType == MirelAnimationEventType::TWINCLE_PLAY_START;
      // Start runs the twinkle from 0 to 1 and stop from 1 back to 0, both over the parsed
      // seconds.
      presentation.PlayTwincle(actor, *seconds, start ? 0.0f : 1.0f, start ? 1.0f : 0.0f);
      return true;
    }
    default:
      return false;
  }
}

// Runs when the effect's load ends, so both the actor and the effect may be null here. Without an
// actor or model there is nobody to take the particles.
void MirelAnimationEventReceiver::OnLoadAttackTrail(engine::SceneObject* effect, MirelActor* actor) {
  MirelModel* model = actor ? actor->sceneObject()->GetComponent<MirelModel>() : nullptr;
  if (!model) return;
  std::vector<engine::Ref<engine::ParticleSystem>> particles;
  if (effect) {
    for (engine::ParticleSystem* particle : effect->GetComponentsInChildren<engine::ParticleSystem>(true)) {
      particles.emplace_back(particle);
    }
  }
  // Handed over even when empty, so a load that brought no effect also replaces the list the model
  // held before.
  model->SetAttackTrailParticleSystemArray(std::move(particles));
}
