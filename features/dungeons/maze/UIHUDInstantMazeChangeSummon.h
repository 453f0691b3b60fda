#pragma once

#include <cstdint>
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
class sc_instance_dungeon_control_res;
}

class MirelActor;

// The focus target's sister in the maze: the same target frame, portrait,
// HP gauge, button and cool-down gauge, with no death mark. It takes its
// status and the server's named actor directly; while the action is
// activated a pick does not change the shown target, and a fallen target
// is simply dropped. Its cool-down gauge fills as the wait runs out, and
// a successful answer to its order leaves the button unusable until the
// next status. The maze HUD does not hold it: it acts through its own
// button and whatever owner calls its operations.
class UIHUDInstantMazeChangeSummon : public engine::Behaviour {
 public:
  static constexpr int kFocusAction = 1;
  static constexpr const char* kEmptyTargetKey = "comn_FailMsg_skillTargetEmpty";

  static UIHUDInstantMazeChangeSummon* Build(engine::Transform* parent);

  engine::Ref<engine::SceneObject> _targetFrame, _coolCover;
  engine::Ref<engine::Image> _imageTargetThumbnail, _imageTargetHp, _imageFocusTimer;
  engine::Ref<engine::Button> _buttonFocusTarget;

  UIHUDInstantMazeChangeSummon();

  void SetStatus(int status, std::int64_t instantID);
  void SetFocusTarget(std::optional<std::int64_t> targetActor);
  void SetHp(std::int64_t curHp, std::int64_t maxHp);
  void SetTimer(float curTime, float targetTime);
  void StopTimer();
  void OnClickFocusTarget();
  void OnControlAnswer(const KVNF::sc_instance_dungeon_control_res& res);

  std::optional<std::int64_t> CurTarget() const { return _curTargetActor; }
  int Status() const { return _status; }
  int ActorKey() const { return _actor_key; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The frame, the target and its portrait.
  void ShowTarget(MirelActor& actor);
  // The target alone: its HP listener and the gauge.
  void TakeTarget(MirelActor& actor);
  void ResetTarget();
  // Only the widget's own listener leaves the actor it was put on.
  void DropHpListener();
  void OnChangeHp(std::int64_t instanceId, std::int64_t cur, std::int64_t max);

  std::optional<std::int64_t> _curTargetActor;
  std::optional<std::int64_t> _listenedActor;
  std::optional<engine::EventToken> _hpToken;
  MazeIconLoader _thumbnail;
  int _actor_key = 0;
  int _status = 0;
  std::string TIMER_HASH;
};
