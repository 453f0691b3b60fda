#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The party invitation button of the friend info popup: a state icon and a
// description per state, and while an invitation is pending a countdown
// gauge with the seconds left (a named timer of the button, stopped when
// its state changes, on reset and when it goes).
class UIPartyRequestButton : public engine::Behaviour {
 public:
  enum class PartyRequestState : int { OffLine = 0, PosibleParty = 1, RequestingParty = 2, MyParty = 3, Max = 4 };

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::SceneObject> _stateIconObject;
  std::vector<engine::Ref<engine::Image>> _stateIcons;
  engine::Ref<engine::SceneObject> _timerBar;
  engine::Ref<engine::Image> _timerGauge;
  engine::Ref<engine::RichTextLabel> _timerText;
  engine::Ref<engine::RichTextLabel> _descText;
  std::function<void()> onFinishedRequest;
  const std::string TimerHash;

  UIPartyRequestButton();

  static UIPartyRequestButton* Build(engine::SceneObject& root);

  // The button, after the one-time set-up.
  engine::Button* PartyRequestButton();
  void SetPartyRequestButton(engine::Button* button);
  PartyRequestState GetPartyState() const { return _partyState; }

  void SetStatus(PartyRequestState state, float currentTime, float targetTime);
  void SetPartyStateIcon(PartyRequestState state);
  void SetPartyStateText(PartyRequestState state);
  void UpdatePartyRequestTimer(float cur, float target);
  void FinishPartyRequestTimer();
  void Reset();
  void InitControl();

 protected:
  void OnDestroy() override;

 private:
  bool _isInit = false;
  std::array<std::string, 4> _textDescState;
  PartyRequestState _partyState = PartyRequestState::PosibleParty;
};
