#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextLabel.h"

// The lobby's title bar: the screen title and the back button.
class UILobbyTopbar : public engine::Behaviour {
 public:
  engine::Ref<engine::RichTextLabel> _titleText;
  engine::Ref<engine::Button> _backBtn;

  // A title bar object under `parent` with "TitleText" and "BackBtn".
  static UILobbyTopbar* Build(engine::Transform* parent);

  void SetTitleText(const std::string& value);
  // Adds a click listener with the click sound.
  void SetBackButtonEvent(std::function<void()> btnEvent);

  std::string TitleText() const;
};
