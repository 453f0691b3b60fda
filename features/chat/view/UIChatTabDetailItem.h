#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "features/chat/core/ChatHUDTabType.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// One row of the chat tab drop-down: its tab, its labels and its selected
// and unselected looks; a press hands the tab to the list's callback.
class UIChatTabDetailItem : public engine::Component {
 public:
  using OnClick = std::function<void(ChatHUDTabType tab, bool byUser)>;

  static UIChatTabDetailItem* Build(ChatHUDTabType tab, engine::SceneObject& parent);

  void SetData(bool isActive, OnClick onClick);
  void SetText(const std::string& text);
  ChatHUDTabType GetChatHUDTabType() const { return chatHUDTabType; }
  const OnClick& _onClickItem() const { return onClickItem; }
  void OnClickBtn();

  ChatHUDTabType chatHUDTabType = ChatHUDTabType::ALL;
  std::vector<engine::Ref<engine::Text>> texts;
  engine::Ref<engine::SceneObject> active;
  engine::Ref<engine::SceneObject> deActive;
  engine::Ref<engine::Button> onClickBtn;
  int index = 0;

 protected:
  void Awake() override;

 private:
  OnClick onClickItem;
};
