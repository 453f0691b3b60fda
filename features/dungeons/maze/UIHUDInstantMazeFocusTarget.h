#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/dungeons/maze/MazeIconLoader.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Transform;
}  // namespace engine

namespace KVNF {
class PCControlInstanceDungeon_Control;
}

class MirelActor;

// The maze HUD's focus target: the monster the servants are to focus on
// (its portrait, HP gauge and death mark), the button that orders the focus, and the
// cool-down gauge while the server reports the order running or cooling
// down. A monster picked during the cool-down shows once the order is
// ready again. The widget listens to its target's hit points with its own
// listener only.
class UIHUDInstantMazeFocusTarget : public engine::Behaviour {
 public:
  static constexpr int kFocusControlType = 1;
  static constexpr int kFocusAction = 1;

  static UIHUDInstantMazeFocusTarget* Build(engine::Transform* parent);

  engine::Ref<engine::SceneObject> _targetFrame, _deathMark, _coolCover;
  engine::Ref<engine::Image> _imageTargetThumbnail, _imageTargetHp, _imageFocusTimer;
  engine::Ref<engine::Button> _buttonFocusTarget;

  UIHUDInstantMazeFocusTarget();

  void SetStatus(const KVNF::PCControlInstanceDungeon_Control& skillInfo);
  void SetFocusTarget(std::optional<std::int64_t> targetActor);
  void RefreshTargetActor();
  void SetDeathIcon(bool isActive);
  void SetHp(std::int64_t curHp, std::int64_t maxHp);
  void SetTimer(float curTime, float targetTime, std::function<void()> finishedFocusTarget);
  void StopTimer();
  void Clear();
  void OnClickFocusTarget();

  // A target's plate gives up the focus look: a named type shows its plain
  // name again, any other plate hides. The monster list's rows do the same.
  static void ReleasePlate(MirelActor& actor);

  std::optional<std::int64_t> CurTarget() const { return _curTargetActor; }
  int Status() const { return _status; }
  std::int64_t DeferredActor() const { return _deferredActorInstanceID; }
  int ActorKey() const { return _actor_key; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void ResetTarget();
  void OnChangeHp(std::int64_t instanceId, std::int64_t prev, std::int64_t cur, std::int64_t max);
  void SetThumbnail(int actorKey);

  std::optional<std::int64_t> _curTargetActor;
  std::optional<engine::EventToken> _hpToken;
  MazeIconLoader _thumbnail;
  int _actor_key = 0;
  int _status = 0;
  std::int64_t _instanceID = 0;
  std::int64_t _deferredActorInstanceID = 0;
  std::function<void()> _finishedFocusTarget;
  std::string TIMER_HASH;
};
