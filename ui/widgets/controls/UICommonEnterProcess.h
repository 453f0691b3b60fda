#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
class TextBase;
}  // namespace engine

// The strip of a match queue: the searching phase, the entering phase and
// a cancel button.
class UICommonEnterProcess : public engine::Behaviour {
 public:
  engine::Ref<engine::SceneObject> _entering;
  engine::Ref<engine::SceneObject> _searching;
  engine::Ref<engine::TextBase> _enteringText;
  engine::Ref<engine::TextBase> _searchingText;
  engine::Ref<engine::Button> _cancelBtn;
  std::function<void()> OnClickCancelEvent;

  void Show();
  void Hide();
  void ShowEntering();
  void ShowSearching();
  void SetEnteringText(const std::string& value);

 protected:
  void Start() override;
};
