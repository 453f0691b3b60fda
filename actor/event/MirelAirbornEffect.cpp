/*
 * Throws an actor into the air and brings it down again by driving its height from a timer.
 * PlayAirborne finds the ground, solves the arc and hands start height, speed and gravity to
 * UpdateAirborn, which rewrites y on every tick. When the timer finishes, the actor is put at
 * ground height, its move controller is enabled, and the landing dust and the caller's callback
 * follow.
 */
#include "actor/event/MirelAirbornEffect.h"

#include <cmath>
#include <memory>
#include <string>

#include "actor/AnimationState.h"
#include "actor/MirelActor.h"
#include "actor/MirelActorTransform.h"
#include "engine/physics/CharacterController.h"
#include "services/ActorPresentationFace.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

namespace {

constexpr float kGroundRayDistance = 30.0f;
constexpr float kGroundRayRaise = 10.0f;
constexpr float kFallbackGravity = 25.0f;
constexpr const char* kLandingEffect = "FX/common00/com_land_move/com_land_move.template";
constexpr float kLandingEffectSeconds = 5.0f;
constexpr int kFloorSocket = 3;  // BodySocketType FLOOR

// The landing dust on the actor's floor socket, so it follows the actor;
// at its feet when the model has no sockets.
void PlayLandingEffect(const MirelActor& actor, const engine::Vector3& floor) {
  ActorPresentationFace& presentation = ActorPresentationFace::Get();
  engine::Transform* socket = presentation.GetSocketTransform(actor, kFloorSocket, false);
  if (!socket) {
    presentation.PlayAsync(kLandingEffect, floor, kLandingEffectSeconds);
    return;
  }
  ActorPresentationFace::EffectRequest request;
  request.effectPath = kLandingEffect;
  request.parent = socket;
  request.isLocalPos = true;
  request.isLocalRot = true;
  request.destroyTime = kLandingEffectSeconds;
  presentation.PlayAsync(std::move(request));
}

}  // namespace

// One key per effect object, so every throw it plays uses the same timer key.
MirelAirbornEffect::MirelAirbornEffect() : airBorneTimerHash(MirelUtil::GetGuidHashString()) {}

MirelAirbornEffect::~MirelAirbornEffect() = default;

void MirelAirbornEffect::PlayAirborne(MirelActor& actor, float durationTime, float airborneMax,
                                      std::function<void()> onFinish) {
  _actor = engine::Ref<MirelActor>(&actor);
  airborneDurationTime = durationTime;
  if (MirelActorModelState::AnimatedModel* model = actor.Model().Animated()) {
    model->SetAnimation(AnimationState::DAMAGE, 1.0f, 0.0f, false, false);
  }
  const engine::Vector3 here = actor.Position();
  std::string tag;
  // The hit point is written into airborneOriginPos; with no walkable ground found, the actor's
  // own position serves as ground and dh becomes 0.
  if (!MirelUtil::RaycastWalkableGround(airborneOriginPos, tag, here, kGroundRayDistance, kGroundRayRaise)) {
    airborneOriginPos = here;
  }
  const float y0 = here.y;
  const float ya = y0 + durationTime * airborneMax;
  airborneTargetPos = engine::Vector3(here.x, ya, here.z);
  airborneMaxHeightGoalTime = durationTime / 2.0f;
  const float h = ya - y0;
  const float dh = airborneOriginPos.y - y0;
  const float half = durationTime / 2.0f;
  // Chosen so the apex falls at half the duration: with duration 1 and airborneMax 2, h is 2, g is
  // 16, v is 8, and v / g is 0.5.
  const float g = 2.0f * h / (half * half);
  const float v = std::sqrt(2.0f * g * h);
  // Later root of v*t - g*t*t/2 = dh, the moment the unfitted arc meets the ground. Level ground
  // gives tg = duration and leaves g unchanged; ground 1 below (dh = -1) gives about 1.11 and
  // raises gravity from 16 to about 17.8.
  const float tg = (std::sqrt(4.0f * v * v - 8.0f * g * dh) + 2.0f * v) / (2.0f * g);
  const float gravity = g + g * (tg - durationTime);
  airborneTarget_Y = ya;
  airborne_mh = h;
  airborne_dh = dh;
  airborneStart_Y = y0;
  airborneVelocity = v;
  airborneGravity = gravity;
  airborneGoalTime = tg;
  UpdateAirborn(durationTime, y0, v, gravity, std::move(onFinish));
}

void MirelAirbornEffect::UpdateAirborn(float duration, float start_Y, float velocity, float gravity,
                                       std::function<void()> onFinish) {
  // NaN arises from a zero duration (0 / 0) or from ground above the apex, where the root is of a
  // negative number. The actor then falls with the fallback gravity.
  if (std::isnan(gravity)) gravity = kFallbackGravity;
  if (std::isnan(velocity)) velocity = 0.0f;
  MirelActor* actor = _actor.Get();
  if (!actor) return;
  // The timer holds what it needs: the arc goes on after its effect was
  // dropped, and stops with the actor.
  engine::Ref<MirelActor> held = _actor;
  // Copied now, so a later throw that moves airborneOriginPos can't shift this landing.
  const float groundY = airborneOriginPos.y;
  auto onUpdate = [held, start_Y, velocity, gravity](float t, float) {
    MirelActor* a = held.Get();
    MirelActorTransform* transform = a ? a->ActorTransform() : nullptr;
    if (!transform) return;
    engine::Vector3 p = transform->GetCurPosition();
    // x and z come from the current position, so sideways movement during the arc is kept.
    p.y = start_Y + velocity * t - gravity * t * t / 2.0f;
    transform->SetPosition(p, MirelActorTransform::STATUS_ABNORMAL, true);
  };
  auto onEnd = [held, groundY, onFinish = std::move(onFinish)]() {
    MirelActor* a = held.Get();
    MirelActorTransform* transform = a ? a->ActorTransform() : nullptr;
    if (!transform) return;
    engine::Vector3 p = transform->GetCurPosition();
    // The fitted gravity is approximate: in the dh = -1 example the arc ends near -0.9, and this
    // closes the gap.
    p.y = groundY;
    transform->SetPosition(p, MirelActorTransform::STATUS_ABNORMAL, true);
    if (transform->MoveController()) transform->MoveController()->SetEnabled(true);
    PlayLandingEffect(*a, p);
    if (onFinish) onFinish();
  };
  MirelTimerEvent::Play(actor, airBorneTimerHash, 0.0f, duration, MirelTimerEvent::UpdateEvent(onUpdate),
                        MirelTimerEvent::FinishEvent(onEnd));
}

void MirelAirbornEffect::PlayAirborneBottomFX() {
  if (MirelActor* actor = _actor.Get()) PlayLandingEffect(*actor, actor->Position());
}
