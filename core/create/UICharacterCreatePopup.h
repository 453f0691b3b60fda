#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

// The nickname popup of character creation: the player types a name and
// confirms; an empty or blank name shows the "make a nickname" message box
// and empties the field, any other text closes the popup and goes to the
// create callback.
class UICharacterCreatePopup : public engine::Behaviour {
 public:
  std::function<void(const std::string&)> _onClickCreateBtnEvent;
  void SetOnClickCreateBtnEvent(std::function<void(const std::string&)> cb) { _onClickCreateBtnEvent = std::move(cb); }

  void Show();
  void Hide();
  bool IsVisible() const;
  void OnClickPositiveBtn();

  // The input field's text (the engine field of the template feeds it).
  std::string text;
  bool positiveEnabled = false;
};
