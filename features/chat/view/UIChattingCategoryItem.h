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

// One row of the speak-type list: the channel a typed line goes to. Its
// toggle turned on hands its speak type to the callback.
class UIChattingCategoryItem : public engine::Component {
 public:
  static UIChattingCategoryItem* Build(const std::string& name, engine::SceneObject& parent);

  // The label in the channel's colour; with `bShowSelectedItem` the toggle
  // turns on and the selection shows, without it only the selection hides.
  void SetData(int index, const std::string& name, bool bShowSelectedItem);

  engine::Ref<engine::Text> acNameText;
  engine::Ref<engine::Image> acSelectedImg;
  engine::Ref<engine::Toggle> toggle;
  int index = 0;
  std::function<void(ChatSpeakType)> onClickItem;

 protected:
  void Awake() override;
};
