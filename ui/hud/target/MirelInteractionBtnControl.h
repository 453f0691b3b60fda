#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "util/Default.h"

class MirelActor;
class MirelControlActor;
class UISkillHUDPanel;

// Decides twice a second what the skill HUD's context button does (gather
// from or talk to the nearest actor in reach) and whether its lock-target
// button may be used; a tap on the button carries the choice out. Bound to
// the local player's actor between Init and Release.
class MirelInteractionBtnControl : public Default<MirelInteractionBtnControl> {
 public:
  static constexpr float kCheckInterval = 0.5f;
  static constexpr int kMoveAfterGather = 1;  // MoveAfterActionType.Gather

  // The play scene's frame: binds to the local player's actor while it
  // exists (released once it is gone), then the periodic decision.
  void FollowControlActor(float deltaTime);
  void Init(MirelControlActor* controlActor);
  void Release();
  void ManualUpdate(float deltaTime);
  void Show(bool bShow);
  void OnClickBtn();
  // The server's gather class of the player: interactable unless it gathers.
  void SetBtnInteraction(bool value);
  bool IsInActionBtnActor(const MirelActor& curChar) const;

  std::int64_t ActorId() const { return _actorId; }
  int ShowType() const { return _showType; }
  int ShowStatus() const { return _showStatus; }
  bool IsBound() const { return static_cast<bool>(_controlActor); }

 private:
  UISkillHUDPanel* SkillHud();
  void Decide(UISkillHUDPanel& hud);
  bool IsCandidate(const MirelActor& actor, float& dist) const;

  engine::Ref<MirelControlActor> _controlActor;
  engine::Ref<UISkillHUDPanel> _uiSkillHudPanel;
  engine::Ref<UISkillHUDPanel> _boundPanel;
  float _checkTick = 0.0f;
  std::int64_t _actorId = -1;
  int _showType = -1;
  int _showStatus = -1;
  int _interationStatus = -1;
};
