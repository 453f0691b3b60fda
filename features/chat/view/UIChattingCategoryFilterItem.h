#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "util/ChatSpeakType.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class Toggle;
}  // namespace engine

// One row of the chat filter popup: a channel's name, "ON" or "OFF" with
// the check mark, and a lock overlay. Its toggle hands the row's number to
// the callback, then shows the stored setting anew.
class UIChattingCategoryFilterItem : public engine::Component {
 public:
  static UIChattingCategoryFilterItem* Build(const std::string& name, engine::SceneObject& parent);

  void SetData(int index);
  void SetLockState(bool isDisable);
  // "ON" and the check mark, or "OFF" without; neither the toggle nor the
  // setting changes.
  void SetOnOffStateWithoutToggleEvent(bool active);
  void OnToggle();
  bool IsLocked() const;
  bool IsShownOn() const;

  engine::Ref<engine::Toggle> toggleTogglebtn;
  engine::Ref<engine::Image> imageCheckmark;
  engine::Ref<engine::Text> textOnofftext;
  engine::Ref<engine::Text> textCatergoryname;
  engine::Ref<engine::Image> imageDisablebg;
  int index = 0;
  ChatSpeakType chatSpeakType = ChatSpeakType::MAX;
  std::function<void(int)> onClickItem;

 protected:
  void Awake() override;
};
