#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "features/exchange/shop/ShopNumpadTemplate.h"
#include "ui/framework/NumberKeypad.h"
#include "ui/framework/NumberPad.h"
#include "ui/framework/UITemplateBehaviour.h"

namespace KVNFCopyClass {
class InvenItem;
}
namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

// The exchange's numpad: the count (field 0) and the price of the whole
// count (field 1) of an item to register, or the new price of an expired
// listing (Edit). It shows the price of one piece, the registration fee in
// gold and the explanation lines. In Regist mode apply is enabled only
// while the gold held covers the fee and the price is at least the
// minimum; apply hands (item, count, price) to the sell screen, which
// releases the window; cancel calls the close callback and releases it.
// The count never goes above what the item holds unequipped, and minus
// stops at a field's minimum.
class UIExchangeNumpad : public KVUI::UITemplateBehaviour<UIExchangeNumpad> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/ExChange/UIExchangeNumpad";
  static constexpr const char* kBuilder = "UIExchangeNumpad";
  static constexpr int kCountField = 0;
  static constexpr int kPriceField = 1;
  static constexpr int kMinPriceSystemValue = 331;
  static constexpr int kFeeSystemValue = 330;
  enum class Mode : int { Regist = 0, Edit = 1 };
  using FinishEvent = std::function<void(const std::shared_ptr<KVNFCopyClass::InvenItem>&, std::int64_t count,
                                         std::int64_t price)>;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() { return KVUI::UITemplateBehaviourAttribute(kTemplatePath); }
  static void BuildTemplate(engine::SceneObject& root);

  UIExchangeNumpad();
  ~UIExchangeNumpad() override;

  void SetData(Mode mode, std::shared_ptr<KVNFCopyClass::InvenItem> invenItem, std::int64_t defaultQuantity,
               FinishEvent onFinishEvent, std::function<void()> onCloseEvent);
  void Hide();
  void SetApplyButtonState(bool isActive);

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
  std::int64_t MinPrice() const { return _minPrice; }
  std::int32_t SellPriceItemKey() const { return _sellPriceItemKey; }
  std::int64_t RegistFee() const { return _registFee; }
  bool IsApplyEnabled() const;

  NumberKeypad _keypad;
  engine::Ref<engine::SceneObject> _icon;
  engine::Ref<engine::Text> _itemNameText;
  engine::Ref<engine::Text> _eachPriceTitle;
  engine::Ref<engine::Text> _eachPriceText;
  // The exchange currency's icon beside the each price.
  engine::Ref<engine::Image> _eachPriceIcon;
  engine::Ref<engine::SceneObject> _feeBlock;
  engine::Ref<engine::Text> _feeTitle;
  engine::Ref<engine::Text> _feeText;
  engine::Ref<engine::Text> _descText1;
  engine::Ref<engine::Text> _descText2;
  engine::Ref<engine::Text> _descText3;

 protected:
  void Awake() override;
  void Start() override { SetUp(); }

 private:
  void SetUp();
  void Select(int index);
  // A number key on the selected field, then the redraw when it changed.
  void Press(NumberPad::Press press);
  void Redraw();

  std::int64_t MAX = NumberPadValue::kFallbackMax;
  std::int64_t _minPrice = 1;
  std::int64_t _registFee = 0;
  double _commissionRate = 0.0;
  std::int32_t _sellPriceItemKey = 1;
  bool _isSetUp = false;
  bool _isHidden = false;
  NumberPad _pad{ShopNumpadTemplate::kFieldCount};
  Mode _mode = Mode::Regist;
  std::shared_ptr<KVNFCopyClass::InvenItem> _invenItem;
  FinishEvent _onFinishEvent;
  std::function<void()> _onCloseEvent;
};
