#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "features/cashshop/ingame/InGameShopQuantity.h"
#include "net/connector/records/shop.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/NumberKeypad.h"
#include "ui/framework/NumberPad.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
}  // namespace engine
class GameItemData;
class GameShopItemData;

// The quantity keypad of the in-game shop: a row's multi-buy button opens
// it for one good; the player types or steps a quantity, sees the unit
// price and the total in the good's currency and confirms, and the
// quantity goes back to the row, which buys it. A quantity the purchase
// limit, the good's state or the owned currency does not allow shows its
// total in red and cannot be bought. One instance, released on every hide.
// Main thread only.
class UIInGameShopNumpad : public KVUI::UITemplateBehaviour<UIInGameShopNumpad> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/InGameShop/UIInGameShopNumpad";
  static constexpr const char* kBuilder = "UIInGameShopNumpad";
  static constexpr int kDigitCount = NumberPad::kDigitKeys;
  static constexpr int kAddCount = NumberPad::kAddKeys;
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);

  void SetData(std::shared_ptr<GameShopItemData> shopItemData, std::shared_ptr<KVNFCopyClass::InvenItem> invenItem,
               const KVNF::Shop_item& shopItemDetailInfo, std::function<void(std::int64_t)> onFinishEvent,
               std::function<void()> onCloseEvent);
  void Hide();
  std::int64_t GetBuyMaxCount() const;
  void RefreshState();

  // The keys.
  void SetQuantity(int digit);
  void SetAddQuantity(std::int64_t amount);
  void OnPlus();
  void OnMinus();
  void OnClear();
  void OnBack();
  void OnMax();
  void OnBuy();
  void OnCancel();

  std::int64_t Quantity() const { return Range().Value(); }
  const NumberPadValue& Range() const { return pad_.Field(0); }
  bool IsOver() const;

  // The template's keys: the digits "Digit0" to "Digit9", the add keys
  // "Add0" to "Add2", "ClearButton", "BackButton", "MaxButton", the buy
  // button (apply) and "CancelButton", the "CloseButton" and the
  // "Background" that cancel, and "PlusBtn" and "MinusBtn" under "Amount".
  static NumberKeypad::Layout KeypadLayout();
  NumberKeypad keypad;
  engine::Ref<engine::RichTextLabel> cancelCaption, buyCaption, itemName, ownedCount, priceCaption, priceLabel,
      totalCaption, totalLabel, amountCaption, amountLabel;
  engine::Ref<engine::SceneObject> targetIcon;
  // The currency's icon beside the unit price and the total.
  std::vector<engine::Ref<engine::Image>> currencyImages;

 protected:
  void Awake() override {
    UICanvasChecker::Awake();
    Init();
  }

 private:
  void Init();
  void ShowItem();
  void SetShowText();
  std::int64_t Owned() const;
  // A key on the quantity, then the redraw.
  void Press(NumberPad::Press press);
  void SetCurrencyImages();
  void ReleaseCurrencyImages();

  bool isInit_ = false;
  std::shared_ptr<GameShopItemData> shopItemData_;
  KVNF::Shop_item detail_;
  std::shared_ptr<KVNFCopyClass::InvenItem> invenItem_;
  std::shared_ptr<const GameItemData> itemData_;
  std::int64_t price_ = 0;
  NumberPad pad_{{InGameShopQuantity::Field()}, 0};
  std::function<void(std::int64_t)> onFinishEvent_;
  std::function<void()> onCloseEvent_;
};
