#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/exchange/shop/ShopNumpadTemplate.h"
#include "ui/framework/NumberKeypad.h"
#include "ui/framework/NumberPad.h"
#include "ui/framework/UITemplateBehaviour.h"

namespace KVNFCopyClass {
class InvenItem;
}
namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// The private shop's numpad: a count (field 0) and a unit price (field 1)
// typed on an on-screen keypad, for an item to register in the own shop
// (Sell) or to buy from another shop at its fixed price (Purchase). It
// shows the total, the server's average trade price and, when buying,
// whether the player's gold covers the total. It sends nothing: apply
// hands (count, unit price, 0) to its owner, which hides it; cancel calls
// the close callback and hides it. The count never goes above what the
// item holds unequipped.
class UIPrivateShopNumpad : public KVUI::UITemplateBehaviour<UIPrivateShopNumpad> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/PrivateShop/UIPrivateShopNumpad";
  static constexpr const char* kBuilder = "UIPrivateShopNumpad";
  static constexpr const char* kMaxKey = "PrivateStore_single_price_max";
  static constexpr int kFieldCount = ShopNumpadTemplate::kFieldCount;
  static constexpr int kCountField = 0;
  static constexpr int kPriceField = 1;
  enum class NumpadMode : int { Sell = 0, Purchase = 1 };
  using FinishEvent = std::function<void(std::int64_t count, std::int64_t eachPrice, std::int64_t third)>;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute(kTemplatePath); }
  static void BuildTemplate(engine::SceneObject& root);

  UIPrivateShopNumpad();
  ~UIPrivateShopNumpad() override;

  void SetData(NumpadMode numpadMode, std::shared_ptr<KVNFCopyClass::InvenItem> invenItem, std::int64_t defaultQuantity,
               std::int64_t averageItemPrice, FinishEvent onFinishEvent, std::function<void()> onCloseEvent);
  void Hide();

  // ---- keys ----
  void OnClickDigit(int digit);
  void OnClickAdd(int index);
  void OnClickPlusBtn();
  void OnClickMinusBtn();
  void OnClickClearBtn();
  void OnClickBackBtn();
  void OnClickMaxBtn();
  void OnClickApplyBtn();
  void OnClickCancelBtn();
  void OnClickInputField(int index);

  int SelectIndex() const { return _pad.Selected(); }
  std::int64_t FieldValue(int index) const { return _pad.Field(index).Value(); }
  std::int64_t FieldMax(int index) const { return _pad.Field(index).MaxValue(); }
  std::int64_t ItemTotalCount() const { return _itemTotalCount; }
  std::int64_t ItemEachPrice() const { return _itemEachPrice; }
  std::int64_t Max() const { return MAX; }
  double CommissionRate() const { return _commissionRate; }
  bool IsPurchasePossible() const { return _isPurchasePossible; }
  NumpadMode Mode() const { return _numpadMode; }

  NumberKeypad _keypad;
  engine::Ref<engine::SceneObject> _icon;
  engine::Ref<engine::Text> _itemNameText;
  engine::Ref<engine::Text> _commissionText;
  engine::Ref<engine::Text> _totalTitleText;
  engine::Ref<engine::Text> _totalText;
  engine::Ref<engine::Text> _averageTitleText;
  engine::Ref<engine::Text> _averageText;
  engine::Ref<engine::SceneObject> _averageIcon;
  engine::Ref<engine::Text> _ownedCountText;

 protected:
  void Awake() override;
  void Start() override { SetUp(); }

 private:
  void SetUp();
  void ApplyMode();
  void Select(int index);
  // A number key on the selected field, then the redraw when it changed.
  void Press(NumberPad::Press press);
  void Redraw();
  void Notice(const char* key);

  std::int64_t MAX = NumberPadValue::kFallbackMax;
  bool _isSetUp = false;
  bool _isHidden = false;
  NumberPad _pad{kFieldCount};
  std::int64_t _itemTotalCount = 0;
  std::int64_t _itemEachPrice = 0;
  std::int64_t _averageItemPrice = 0;
  std::string _averageItemPriceText;
  double _commissionRate = 0.0;
  bool _isPurchasePossible = false;
  NumpadMode _numpadMode = NumpadMode::Sell;
  std::shared_ptr<KVNFCopyClass::InvenItem> _invenItem;
  FinishEvent _onFinishEvent;
  std::function<void()> _onCloseEvent;
};
