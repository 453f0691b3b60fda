#include "features/privateland/scene/interaction/InteractionSeatWalk.h"

#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "features/privateland/scene/interaction/Interaction.h"
#include "features/privateland/scene/interaction/InteractionObject.h"
#include "features/privateland/scene/interaction/InteractionSocket.h"
#include "net/connector/records/shared_texts.pb.h"
#include "services/ActorsFace.h"
#include "services/ChatFace.h"

namespace Interaction {

namespace {

float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
  const engine::Vector3 d(a.x - b.x, 0.0f, a.z - b.z);
  return d.Magnitude();
}

// The capsule the local player stands in; empty without one.
std::string PlayerCapsule() {
  ActorsFace& actors = ActorsFace::Get();
  const std::optional<MirelActorInfo> self = actors.HasControlActor() ? actors.GetActor(actors.ControlActorId())
                                                                      : std::nullopt;
  return self ? self->curCUID : std::string();
}

// The object's using box: tagged for the housing pick and held two levels
// under the object (the view's using space holds it).
bool IsPickBoxOf(const engine::BoxCollider& box, const InteractionObject& object) {
  if (!box.sceneObject()->CompareTag(InteractionSeatWalk::kPickTag)) return false;
  const engine::Transform* space = box.transform()->parent();
  return space != nullptr && space->parent() == object.transform();
}

}  // namespace

InteractionSeatWalk* InteractionSeatWalk::instance() {
  engine::SceneObject* holder = Interaction::instance()->sceneObject();
  InteractionSeatWalk* walk = holder->GetComponent<InteractionSeatWalk>();
  return walk != nullptr ? walk : holder->AddComponent<InteractionSeatWalk>();
}

InteractionObject* InteractionSeatWalk::CastObject(const engine::Ray& ray, engine::Vector3& hitPoint) {
  const std::string capsule = PlayerCapsule();
  if (capsule.empty()) return nullptr;
  InteractionObject* best = nullptr;
  float nearest = std::numeric_limits<float>::infinity();
  for (InteractionObject* object : Interaction::Objects()) {
    if (!object->sceneObject()->activeInHierarchy() || object->capsuleId() != capsule) continue;
    for (engine::BoxCollider* box : object->GetComponentsInChildren<engine::BoxCollider>()) {
      if (!IsPickBoxOf(*box, *object)) continue;
      float distance = 0.0f;
      engine::Vector3 normal;
      if (!box->Cast(ray.origin, ray.direction, nearest, kPickRadius, distance, normal) || distance >= nearest) continue;
      nearest = distance;
      best = object;
      hitPoint = ray.GetPoint(distance);
    }
  }
  return best;
}

bool InteractionSeatWalk::PickInteractionObject(const engine::Ray& ray) {
  engine::Vector3 hit;
  InteractionObject* object = CastObject(ray, hit);
  InteractionSocket* socket = object != nullptr ? object->GetNearSocket(hit) : nullptr;
  engine::Transform* start = socket != nullptr ? socket->GetNearStartPoint() : nullptr;
  if (start == nullptr) return false;
  instance()->Begin(*object, *socket, start->position());
  return true;
}

void InteractionSeatWalk::Begin(InteractionObject& object, InteractionSocket& socket,
                                const engine::Vector3& startPoint) {
  _walk = Walk{object.Id() + "&" + std::to_string(socket.Id()), socket.EmotionKey, startPoint, 0.0f, false};
  ActorsFace& actors = ActorsFace::Get();
  if (FlatDistance(actors.Position(actors.ControlActorId()), startPoint) > kArriveDistance) {
    actors.DoMoveHitPoint(startPoint);
  }
}

void InteractionSeatWalk::Update() { Step(static_cast<float>(engine::Time::deltaTime())); }

void InteractionSeatWalk::Step(float deltaTime) {
  if (!_walk) return;
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) {
    _walk.reset();
    return;
  }
  _walk->elapsed += deltaTime;
  if (actors.IsControlActorPlayMoving()) {
    _walk->moved = true;
  } else if (FlatDistance(actors.Position(actors.ControlActorId()), _walk->startPoint) <= kArriveDistance) {
    Arrive();
    return;
  } else if (_walk->moved) {
    _walk.reset();  // it stopped somewhere else
    return;
  }
  if (_walk && _walk->elapsed > kGiveUpSeconds) _walk.reset();
}

void InteractionSeatWalk::Arrive() {
  const Walk walk = *_walk;
  _walk.reset();
  KVNF::ChattingMessage message;
  message.set_type(kChatTypeEmotion);
  message.set_category(kCategoryMotion);
  message.set_emotion_key(walk.emotionKey);
  message.set_emotion_lock(walk.targetId);
  message.set_sender_id(ActorsFace::Get().ControlActorId());
  ChatFace::Get().SendChattingMessage(message, std::string());
}

}  // namespace Interaction
