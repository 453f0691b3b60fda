#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
namespace KVNFCopyClass {
class InvenItem;
}

// One line of the post list: sender, title, the item icon, the time left
// (counting down, then "expired") and the receive button, whose state is
// 1 taken, 0 takeable, -1 expired.
class UIPostFullItem : public engine::Behaviour {
 public:
  static constexpr int kTaken = 1, kTakeable = 0, kExpired = -1;

  static engine::SceneObject* Build(engine::Transform* parent);
  // The remaining-time text of a post line.
  static std::string DurationText(std::int64_t seconds);

  void SetMailSendUserText(const std::string& text);
  void SetMailTitleText(const std::string& text);
  // The item in the icon; none empties it.
  void SetInvenItem(const KVNFCopyClass::InvenItem* item);
  engine::Transform* GetUIInvenItemTransform() const;
  void SetRemainTimer(std::int64_t time);
  void SetRemainTimer(std::int64_t start, std::int64_t target);
  void SetReceivedButton(int state);
  int ReceivedButtonState() const { return _buttonState; }
  std::int64_t PostKey() const { return _postKey; }
  void SetPostKey(std::int64_t key) { _postKey = key; }
  const std::string& TimerHash() const { return TIMER_HASH; }

  engine::Ref<engine::Text> MailSendUserText, MailTitleText, RemainText, RemainTimeText, RecvButtonText;
  engine::Ref<engine::Button> RecvButton;
  engine::Ref<engine::SceneObject> RewardItemFrame;
  engine::Color remainTimeColor[2] = {engine::Color(1, 1, 1, 1), engine::Color(241 / 255.0f, 84 / 255.0f, 63 / 255.0f, 1)};
  std::function<void(UIPostFullItem*)> onClickedRecvItemButton;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Expire();

  std::int64_t _postKey = -1;
  int _buttonState = kTakeable;
  std::string TIMER_HASH;
};
