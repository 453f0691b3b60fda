#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "actor/state/MirelActorEmotionEffect.h"
#include "actor/state/MirelActorState.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "util/EmotionType.h"

namespace KVNF {
class PCEmotion;
}

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

// Playing an emotion: a fixed emotion animation, the encounter and search
// reactions, or a custom animation, joined where the server's record says
// it already is; a custom animation aimed at another actor turns to it and
// plays its beam to that actor's centre; one naming a housing object's seat
// takes the actor onto the seat, gliding there over the seat's time, and
// back to where it stood when it ends. It ends by its hide time, by the
// end of its animation when asked to, or by the next command.
class MirelActorEmotionState final : public MirelActorState {
 public:
  struct ParamData {
    EmotionType emotionType = EmotionType::Default;
    std::string animName;
    int animLock = 0;
    std::shared_ptr<const KVNF::PCEmotion> pcEmotion;
    std::function<void()> onEndEvent;
    bool isAnimationEndToIdle = false;
    bool isPlayHideTime = false;
    float hideTime = 0.0f;
  };

  MirelActorEmotionState(int stateKey, MirelActor& actor);

  void EnterState() override;
  void UpdateState(float fDelta) override;
  void LeaveState() override;

  const ParamData& Param() const { return _param; }
  const MirelActorEmotionEffect& EmotionEffect() const { return _emotionEffect; }
  // The seat's object while the actor is on it.
  engine::SceneObject* CurPickableObject() const { return _curPickableObject.Get(); }
  // Where the actor stood before it glided onto a seat.
  const std::optional<engine::Vector3>& OriginPosition() const { return _originPosition; }
  // The clip an emotion plays.
  static std::string AnimationOf(const ParamData& param);

 private:
  ParamData _param;
  std::string _targetIDStr;
  std::int64_t _targetID = 0;
  float _startDuration = 0.0f;
  // The actor aimed at was found when the emotion started.
  bool _aimed = false;
  // The seat named by the emotion lock text, and the glide onto it.
  bool _onSocket = false;
  engine::Ref<engine::SceneObject> _curPickableObject;
  engine::Ref<engine::Transform> _socketTransform;
  float _duration = 0.0f;
  std::optional<engine::Vector3> _originPosition;
  engine::Quaternion _originRotate;

  void AttachToSocket();
  void UpdateSocketGlide();
  MirelActorEmotionEffect _emotionEffect;
};
