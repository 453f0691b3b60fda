#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
}  // namespace engine

// The party invitation button of friend and invitation list entries: ready
// to invite, counting down a pending invitation (its gauge and seconds
// left), or showing why it cannot invite (already in the party, offline).
// The countdown is a named timer of the button, stopped whenever its state
// is set again, on reset and when it goes.
class UIPartyRequestBtn : public engine::Behaviour {
 public:
  enum class PartyRequestBtnStateType : int { PosibleParty = 0, RequestingParty = 1, MyParty = 2, OffLine = 3 };

  engine::Ref<engine::RichTextLabel> acDescText;
  engine::Ref<engine::RichTextLabel> acTimeLimitText;
  engine::Ref<engine::RichTextLabel> acJoinText;
  engine::Ref<engine::Image> acTimeLimitImage;
  engine::Ref<engine::SceneObject> acTimeBar;
  engine::Ref<engine::Button> partyReqBtn;
  std::function<void()> onFinishedRequest;
  const std::string partyRequestTimerHash;

  UIPartyRequestBtn();

  // The button's parts under `root`.
  static UIPartyRequestBtn* Build(engine::SceneObject& root);

  engine::Button* PartyReqBtn() const { return partyReqBtn.Get(); }
  void SetPartyReqBtn(engine::Button* button);
  PartyRequestBtnStateType GetPartyButtonStateType() const { return _stateType; }

  void SetStatus(PartyRequestBtnStateType type, float currentTime, float targetTime);
  void UpdatePartyRequestTimer(float cur, float target);
  void FinishPartyRequestTimer();
  void Reset();
  void InitControl() {}

 protected:
  void OnDestroy() override;

 private:
  PartyRequestBtnStateType _stateType = PartyRequestBtnStateType::PosibleParty;
};
