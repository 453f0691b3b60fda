#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actor/MirelActorModelState.h"
#include "actor/state/MirelModelContext.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class GameAnimationBlend;
class GameAnimationTrans;
class GameAnimatorClipData;
class GameAnimatorData;
class MirelActor;
class MirelAnimationEventReceiver;

namespace engine {
class Animator;
class Object;
class ParticleSystem;
class SceneObject;
}  // namespace engine

// The visual model of one actor: a component on the actor's object that
// plays the animation states on its animator, with cross-fade times from
// the transition table and the clip's events handed to the animation
// event receiver, and that stops the attack animation for a moment on
// hits. The actor updates it every frame and its states ask it for clips.
//
// Headless, the base model's object is made here when the actor's base
// model has loaded: a child "model" with the animator and the event
// receiver, the animator's controller named after the actor row's model
// path, whose clip data is the animator data row of that name.
class MirelModel final : public engine::Behaviour, public MirelActorModelState::AnimatedModel {
 public:
  static constexpr int VISIBLE_NONE_ACTIVE = 0, VISIBLE_DEACTIVE = 1, VISIBLE_ACTIVE = 2;
  static constexpr float CUSTOM_EVENT_INTERVAL = 0.1f;

  MirelAnimationEventReceiver* GameAnimEvent() const { return _context.AnimationEventReceiver(); }
  void SetGameAnimEvent(MirelAnimationEventReceiver* receiver) { _context.SetAnimationEventReceiver(receiver); }
  MirelModelContext& Context() { return _context; }
  const std::string& CurAnimName() const override { return _curAnimName; }
  engine::Animator* Animator() const;
  MirelActor* Actor() const { return _hasActor.Get(); }

  void SetAnimation(int animState, float animSpeed, float animStartRatio, bool disable_check_repeat,
                    bool pauseEvent) override;
  void SetAnimation(const std::string& animName, int animState, float animSpeed, float animStartRatio,
                    bool disable_check_repeat, bool pauseEvent, bool isBlendTimeZero) override;
  void PlayCurrentAnimation(float playedRatio, float blendTime) override;
  void SetForceCurrentAnimation();
  bool IsCheckRepeatedAnim(int animState) const;
  float SetCurAnimationEvent(int animState, const std::string& animName, float animStartRatio);
  void LoadAnimationBlend(const std::string& name) override;
  // Switches to the weapon kind's controller through the shared cache;
  // the current animation plays on (or the actor goes idle) once it is in.
  void ChangeAnimatorCtrl(const std::string& filePath) override;
  bool HasTransitionTable() const { return _gameAnimBlend != nullptr; }
  const GameAnimationTrans* GetAnimBlend(const std::string& srcName, const std::string& descName) const;
  void SetMoveBlend(float ratio);
  void ClearBlendValue() override { _curMoveBlendValue = -1.0f; }
  float MoveBlend() const { return _curMoveBlendValue; }
  void SetCurAnimationSpeed(float speed) override;
  float GetCurAnimationSpeed() const;
  bool IsPauseAnim() const override;
  void SetAttackAnimSpeed(float speed);
  void OnAttackPause(float pauseTime);
  void UpdatePauseAttackAnim(float deltaTime) override;
  bool IsPauseAttackAnim() const { return _isPauseAttackAnim; }
  // The particles of the current attack trail effect: written, they run at
  // the animator's speed; they hold with the attack pause, and its end
  // plays them once more and forgets them. Without a list both do nothing.
  const std::vector<engine::Ref<engine::ParticleSystem>>& AttackTrailParticleSystemArray() const {
    return _attackTrailParticleSystemArray;
  }
  void SetAttackTrailParticleSystemArray(std::vector<engine::Ref<engine::ParticleSystem>> particles);
  void SetAttackTrailParticleSpeed(float speed);
  void SetAttackTrailParticlePause(bool pause);
  // The clip's weapon trail switches and the actor's effect set-up: a
  // weapon's trail is the attack trail effect above, so these leave the
  // model as it is.
  void SetTrailOn() {}
  void SetTrailOff() {}
  void InitFxComponent(MirelActor*) {}
  void LoadAnimationClip();
  std::shared_ptr<GameAnimatorClipData> GetAnimationClipInfo(const std::string& clipName);
  float GetAnimationLength(const std::string& clipName, float speed) override;
  bool IsLoopAnimation(const std::string& clipName) override;
  int GetCurAnimState() const override { return _animState; }
  float GetCurAnimRemainPlayTime() const;
  float CurBlendTime() const { return _curBlendTime; }
  void UpdateModel(float delta) override;
  void ResetModel() override;

 private:
  void Awake() override;
  void OnDestroy() override;
  // The base model's object once the actor's base model has loaded.
  bool EnsureBaseModel();
  bool IsAnimatorReady() const;
  float DefaultBlendTime(int animState) const;
  void UpdateEvents(float delta);
  void OnAnimatorCtrlLoaded(engine::Object* controller);

  engine::Ref<MirelActor> _hasActor;
  engine::Ref<engine::SceneObject> _modelObject;
  // The base model's object was made here (no presentation installed one).
  bool _ownsModelObject = true;
  engine::Ref<engine::Animator> _animator;
  MirelModelContext _context;
  bool _isBaseModelLoaded = false;
  float _curMoveBlendValue = 0.0f;
  float _prevMoveBlendValue = 0.0f;
  int _animState = 0;
  int _prevAnimState = 0;
  std::vector<engine::Ref<engine::ParticleSystem>> _attackTrailParticleSystemArray;
  bool _isPauseAttackAnim = false;
  float _curPauseAttackAnimTime = 0.0f;
  float _orignPauseAttackAnimTime = 0.0f;
  float _curPauseAnimSpeed = 0.0f;
  float _defaultBlendTime = 0.065f;
  float _runToIdleBlendTime = 0.165f;
  std::shared_ptr<const GameAnimationBlend> _gameAnimBlend;
  float _curBlendTime = 0.0f;
  std::shared_ptr<GameAnimatorData> _curAnimationData;
  std::string _curAnimName;
  float _customEventTimer = 0.0f;
  // A state asked for while the animator was starting, played once it runs.
  bool _playWhenStarted = false;
  float _pendingSpeed = 1.0f;
};
