#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace KVNFCopyClass {
class InvenItem;
}
namespace engine {
class Button;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// One row of the shop ticket popup: a ticket item with its shop time and
// either the apply button, which opens the ticket-paid shop with that
// ticket and the shop title (action 6) and closes the popup, or the buy
// button (a coming-soon message). Empty rows show their inactive panel.
class UIPrivateShopCashItem : public engine::Behaviour {
 public:
  static constexpr int kApplyAction = 6;
  enum class ButtonState : int { Apply = 1, Buy = 2 };
  // One ticket entry of the popup; `count` −1 when the server sent 0, −5
  // for an empty row.
  struct PrivateCashItem {
    std::string name;
    std::string desc;
    std::int64_t count = 0;
    float duration = 0.0f;
    std::shared_ptr<KVNFCopyClass::InvenItem> invenItem;
  };
  static constexpr std::int64_t kEmptyCount = -5;

  static engine::SceneObject* Build(engine::Transform* parent);

  void SetData(const PrivateCashItem& cashItem, const std::string& sellTitle);
  void SetEmptySlot(bool isEmpty);
  void Hide();
  void OnClickBtn();

  ButtonState State() const { return _state; }

  engine::Ref<engine::SceneObject> _activeObject;
  engine::Ref<engine::SceneObject> _inactiveObject;
  engine::Ref<engine::Text> _nameText;
  engine::Ref<engine::Text> _descText;
  engine::Ref<engine::Button> _applyButton;
  engine::Ref<engine::Button> _buyButton;
  engine::Ref<engine::SceneObject> _icon;
  std::function<void()> _onHideCashWnd;

 protected:
  void Awake() override { InitControl(); }

 private:
  void InitControl();

  bool _isInit = false;
  ButtonState _state = ButtonState::Apply;
  std::int32_t _itemKey = 0;
  std::string _sellTitle;
};
