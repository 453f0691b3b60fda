#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class GameAnimatorClipEffectData;
class GameAnimatorClipEventData;
class MirelActor;
class MirelSoundClip;
namespace engine {
class SceneObject;
}

// Turns the timed events of a model's current animation into their
// effects and state transitions. The events come from the clip data rows:
// the model hands the receiver a clip's event list whenever it starts an
// animation, and the time it passes to the receiver (times the receiver's
// time scale) advances a clock per event; each event fires once when its
// clock reaches its time. The clip's end event starts the schedule over
// (a looping clip) or pauses it. Until an actor is bound no event has an
// effect. Sits on the model's animator object. Main thread only.
class MirelAnimationEventReceiver final : public engine::Behaviour {
 public:
  // One scheduled event.
  struct GameAnimEventAttri {
    std::shared_ptr<const GameAnimatorClipEventData> animClipEvent;
    float curTime = 0.0f;
    bool playedEvent = false;
    int animState = 0;
  };
  struct OnStopSoundType {
    static constexpr int SKILL_CASTING_END = 0;
  };

  MirelAnimationEventReceiver();
  ~MirelAnimationEventReceiver() override;

  void SetActor(MirelActor* actor);
  MirelActor* Actor() const { return _actor.Get(); }
  // Empties the schedule for the animation `aniName`; time scale 1.
  void ResetEvent(const std::string& aniName, bool loop);
  void SetEvent(std::shared_ptr<const GameAnimatorClipEventData> animClipEvent, float curTime, int animState);
  void UpdateCustomizeEvent(float deltaTime);
  void OnAnimationEvent(const GameAnimatorClipEventData& animClipEvent, const std::string& animationName,
                        int animState, int index);
  void PauseEvent() { pauseEvent = true; }
  void PlayEvent(float scale) {
    pauseEvent = false;
    timeScale = scale;
  }
  void SetTimeScale(float scale) { timeScale = scale; }
  bool IsEnable() const { return !animationName.empty(); }
  float RemainAnimLength() const;
  float GetCurPlayAnimRatio() const;
  // The hit times of the schedule in seconds at the current speed;
  // error_code 1 when there were more hits than `array_length`.
  std::vector<float> GetOnHitEventTimeArray(int array_length, int& error_code) const;
  bool IsPassOnHitEventTime() const;
  void OnStopSound(int type);
  void Clear();
  // Raised by a clip itself: the camera shake of a strength key, and a
  // sound handed to `onCustomSoundPlayEvent` (nothing sets it by default).
  void OnCameraShake(int strengthIdx);
  void OnSound(const std::string& param);
  // The looping sound of the current skill cast, until casting ends.
  const std::shared_ptr<MirelSoundClip>& SkillCastSound() const { return _skillCastSound; }
  int CameraEventContext() const { return _cameraEventContext; }

  std::function<void(const std::string&)> onCustomSoundPlayEvent;
  const std::vector<GameAnimEventAttri>& Schedule() const { return lstGameEvent; }

  engine::Event<MirelAnimationEventReceiver*> OnDestroyEvent;
  std::string animationName;
  float timeScale = 1.0f;
  bool pauseEvent = false;
  bool loop = false;
  bool isSetOnEndEvent = false;
  int OnEndEventIndex = 0;

 private:
  void OnDestroy() override;
  const GameAnimEventAttri* FirstOf(int eventType) const;
  void OnEnd(int animState);
  // The skill presentation plays or stops the effect an event names.
  void OnSkillEffect(int eventType, const GameAnimatorClipEffectData& effect, const std::string& animName);
  // Sounds at the actor (MirelAnimationEventReceiverShows.cpp).
  void OnSoundEvent(MirelActor& actor, const std::string& path);
  void OnSoundAttribute(MirelActor& actor, const std::string& stem);
  void StopCastSound();
  // The boss-follow camera of a preset, and its end.
  void OnBeginCameraEvent(MirelActor& actor, std::string_view param);
  void OnFinishCameraEvent();
  // The model's looks an event names; false for an event of another kind.
  bool OnLookEvent(MirelActor& actor, int eventType, std::string_view param);
  // The loaded attack trail's particles become the model's.
  static void OnLoadAttackTrail(engine::SceneObject* effect, MirelActor* actor);

  std::vector<GameAnimEventAttri> lstGameEvent = Reserved();
  engine::Ref<MirelActor> _actor;
  bool _isSetActor = false;
  int _cameraEventContext = -1;
  std::shared_ptr<MirelSoundClip> _skillCastSound;
  std::string _gobackPrevPresetTimerHash;

  static std::vector<GameAnimEventAttri> Reserved() {
    std::vector<GameAnimEventAttri> list;
    list.reserve(128);
    return list;
  }
};
