#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class Button;
class RichTextLabel;
class SceneObject;
class Slider;
}  // namespace engine
namespace KVNF {
class sc_shop_purchase_res;
}
class GameItemData;
class GameShopItemData;

// Converts owned items into another item at the fixed rate of one in-game
// shop good: the good's currency and price are the source and its cost per
// exchange, its reward item and count the target. The player picks the
// number of exchanges with a slider or the step buttons and confirms; the
// purchase of that many units goes to the server and the popup stays open,
// recounted, for further exchanges. The resource bars open it. Main thread
// only.
class UIInGameShopExchangePopup : public Core::UI::BaseUIView<UIInGameShopExchangePopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/InGameShop/UIInGameShopExchangePopup";
  static constexpr const char* kBuilder = "UIInGameShopExchangePopup";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIInGameShopExchangePopup", .Path = kTemplatePath, .Layer = Core::UI::Layer::Popup};
  }
  static void BuildTemplate(engine::SceneObject& root);

  UIInGameShopExchangePopup* SetData(int uid);
  UIInGameShopExchangePopup* Show();
  void Hide();
  void Refresh();
  void OnItemPurchaseRes(const KVNF::sc_shop_purchase_res& res);

  void OnSliderChanged(float value);
  void OnPlus();
  void OnPlusTen();
  void OnMinus();
  void OnMax();
  void OnConfirm();

  int ExchangeCount() const { return exchangeCount_; }
  int MaxExchangeCount() const { return maxExchangeCount_; }
  bool IsConfirmEnabled() const;
  // A good is bound: the last SetData found the player and the good.
  bool IsBound() const { return shopItemData_ != nullptr; }

  engine::Ref<engine::SceneObject> root;
  engine::Ref<engine::RichTextLabel> title, description, countCaption, countLabel, confirmCaption, cancelCaption,
      sourceName, targetName;
  engine::Ref<engine::SceneObject> sourceIcon, targetIcon;
  engine::Ref<engine::Button> closeButton, cancelButton, confirmButton, minusButton, plusButton, plusTenButton,
      maxButton;
  engine::Ref<engine::Slider> slider;

 protected:
  void OnDestroy() override;

 private:
  void Init();
  void ShowCount();
  void MoveSlider(int value);

  bool isInit_ = false;
  std::shared_ptr<GameShopItemData> shopItemData_;
  std::shared_ptr<const GameItemData> sourceItemData_, targetItemData_;
  int sourceExchangeCost_ = 0;
  int targetExchangeCost_ = 0;
  std::int64_t sourceHaveCount_ = 0;
  int maxExchangeCount_ = 0;
  int exchangeCount_ = 0;
};
