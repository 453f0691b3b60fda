#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/framework/UIWindow.h"

namespace KVNFCopyClass {
class InvenItem;
}
namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Transform;
}  // namespace engine

// The small window beside a mission chest that lists the chest's reward
// items; a touched item opens its single tooltip beside the icon (on the
// icon's left when the right would leave the screen). A press outside the
// bubble, and outside an open tooltip, closes it.
class UIMissionRewardBubble : public UIWindow {
 public:
  static constexpr int kPoolAhead = 5;
  static constexpr float kRecordRaise = 65.0f;
  static constexpr float kRaise = 150.0f;

  static UIMissionRewardBubble* Build(engine::Transform* parent);

  // The quest's reward items at `refTr`, raised above it.
  void Show(const std::string& questId, engine::Transform* refTr, bool isRecordReward);
  void Hide();
  bool IsShow() const;
  const std::vector<engine::Ref<engine::SceneObject>>& ActiveIcons() const { return _activeIcons; }
  // A reward icon pressed: its item's single tooltip beside it.
  void OnClickIcon(engine::SceneObject& icon, const std::shared_ptr<KVNFCopyClass::InvenItem>& item);

  engine::Ref<engine::SceneObject> _uiInvenItem;
  engine::Ref<engine::SceneObject> _content;
  engine::Ref<engine::Button> _closeButton;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Init();
  engine::SceneObject* PopIcon();
  void PushIcons();

  std::vector<engine::Ref<engine::SceneObject>> _uiInvenItemPool;
  std::vector<engine::Ref<engine::SceneObject>> _activeIcons;
  engine::Ref<engine::RectTransform> _rectTr;
  engine::Ref<engine::RectTransform> _tooltipRectTr;
  engine::Vector3 _tooltipOffset{325, 0, 0};
  engine::Vector3 _OutsideTooltipOffset{-210, 0, 0};
  bool _isInit = false;
};
