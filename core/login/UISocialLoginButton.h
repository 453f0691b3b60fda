#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// One social sign-in button of the login menu: a click runs
// OnClickButtonEvent, then plays the click sound; a mark shows the service
// used last.
class UISocialLoginButton : public engine::Behaviour {
 public:

  std::function<void()> OnClickButtonEvent;

  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::SceneObject> loginedMark;

  void SetLoginedMark(bool value);
  // Sets the title and shows it.
  void SetTitleText(const std::string& text);
  void SetActiveTitleText(bool value);
  void SetInteractable(bool value);
  bool IsLoginedMarkShown() const;
  // What a click runs (also for code that presses it).
  void OnClick();

 protected:
  void Start() override;
};
