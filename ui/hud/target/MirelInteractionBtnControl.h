#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Ref.h"
#include "util/Default.h"

class MirelActor;
class MirelControlActor;
struct GameCabinetInfo;
class UISkillHUDPanel;

// Decides twice a second what the skill HUD's context button does (play the
// nearest arcade cabinet in reach, else gather from or talk to the nearest
// actor in reach) and whether its lock-target button may be used; a tap on the button carries the choice out. Bound to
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
  // A cabinet with its game pack is in reach when its flat distance is
  // below the player's body radius + 0.5 + its action sight.
  bool IsCheckCabinetRangeDetect(const GameCabinetInfo& cabinet, float& dist) const;

  std::int64_t ActorId() const { return _actorId; }
  int ShowType() const { return _showType; }
  int ShowStatus() const { return _showStatus; }
  bool IsBound() const { return static_cast<bool>(_controlActor); }

 private:
  UISkillHUDPanel* SkillHud();
  void Decide(UISkillHUDPanel& hud);
  bool IsCandidate(const MirelActor& actor, float& dist) const;
  bool ChooseCabinet();

  engine::Ref<MirelControlActor> _controlActor;
  engine::Ref<UISkillHUDPanel> _uiSkillHudPanel;
  engine::Ref<UISkillHUDPanel> _boundPanel;
  float _checkTick = 0.0f;
  std::int64_t _actorId = -1;
  std::optional<std::int64_t> _gameCabinet;  // the instance id of the cabinet chosen last
  int _showType = -1;
  int _showStatus = -1;
  int _interationStatus = -1;
};
