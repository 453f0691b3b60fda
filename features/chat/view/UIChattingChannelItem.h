#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class Toggle;
}  // namespace engine

// One row of the channel-number list: "Channel n"; its toggle turned on
// hands the number to the callback.
class UIChattingChannelItem : public engine::Component {
 public:
  static UIChattingChannelItem* Build(const std::string& name, engine::SceneObject& parent);

  void SetData(int index, bool bShowSelectedItem);

  engine::Ref<engine::Text> acNameText;
  engine::Ref<engine::Image> acSelectedImg;
  engine::Ref<engine::Toggle> toggle;
  int index = 0;
  std::function<void(int)> onClickItem;

 protected:
  void Awake() override;
};
