#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/chat/view/UIChatTabDetailItem.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine
class ChatPanelLink;

// The drop-down list of chat tabs: a press on the shown tab closes it, as
// does a press outside both of its check rectangles; rows of tabs the
// panel does not offer stay hidden. A chosen row's tab goes to the panel.
class UIChatTabDetail : public engine::Behaviour {
 public:
  static UIChatTabDetail* Build(engine::SceneObject& parent);

  void Show(ChatHUDTabType selHudTabType);
  void Hide();
  bool IsShown() const;
  // Every row's labels take the title at its tab number.
  void SetTitle(const std::vector<std::string>& titlesStr);
  // The primary pointer (the mouse button or the first touch) went down
  // this frame at a point outside the rectangle (on the screen).
  static bool OnClickOutSides(const engine::RectTransform* rect);
  // The panel whose tabs the list offers (none: every tab) and which takes
  // the tab chosen in it.
  void SetPanel(ChatPanelLink* panel) { panel_ = panel; }

  std::vector<engine::Ref<UIChatTabDetailItem>> items;
  engine::Ref<engine::RectTransform> outSideCheckRectTransform;
  engine::Ref<engine::RectTransform> exTraOutSideCheckRectTransform;
  int selArrayIdx = -1;
  ChatHUDTabType selHudTabType = ChatHUDTabType::MAX;

 protected:
  void Update() override;

 private:
  ChatPanelLink* panel_ = nullptr;
};
