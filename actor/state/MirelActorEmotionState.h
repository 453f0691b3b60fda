#pragma once

#include <functional>
#include <memory>
#include <string>

#include "actor/state/MirelActorEmotionEffect.h"
#include "actor/state/MirelActorState.h"
#include "util/EmotionType.h"

namespace KVNF {
class PCEmotion;
}

// Playing an emotion: a fixed emotion animation, the encounter and search
// reactions, or a custom animation, joined where the server's record says
// it already is; a custom animation aimed at another actor turns to it and
// plays its beam to that actor's centre. It ends by its hide time, by the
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
  // The clip an emotion plays.
  static std::string AnimationOf(const ParamData& param);

 private:
  ParamData _param;
  std::string _targetIDStr;
  std::int64_t _targetID = 0;
  float _startDuration = 0.0f;
  // The actor aimed at was found when the emotion started.
  bool _aimed = false;
  MirelActorEmotionEffect _emotionEffect;
};
