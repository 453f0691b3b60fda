#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/ui/CashShopCountdown.h"
#include "ui/framework/ShownSprite.h"
#include "services/ITutorialDynamicItem.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine
class GameCashShopData;

// The banner list's product slot: bound to one product (a copy of the
// manager's record), it shows its title, icons, limit and discount badges,
// sold-out mark, price (or the monthly reward to claim, or "free"), the
// goods lines of a daily-pay product and the time left; its buy button
// claims a monthly reward or opens the popup that fits the product, its
// info button the daily-free reward table. Every widget is optional: a
// missing one skips its step. Main thread only.
class UICashShopItem : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  // The tag tutorial steps find a shop slot by (its position as INDEX, its product uid as KEY_INT).
  static constexpr const char* kTutorialTag = "d_cashshop_item";
  static UICashShopItem* Build(engine::Transform* parent);

  void SetData(int index, const MirelCashShopManager::CashShopItem& item);
  // A product group: only the first product's uid, and for a daily-free
  // group its title.
  void SetData(int index, const MirelCashShopManager::CashShopItemInfo& itemInfo);
  void OnClickedBuyButton();
  void OnClickedInfoButton();
  int Uid() const { return _item_uid; }
  int Index() const { return _index; }
  // For tutorials: the product uid for KEY_INT, else the slot's index.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tagId) override;

  engine::Ref<engine::SceneObject> leftDay, byNumTitleImage, notice, soldOut, midBg, midBg1, midBg2, plusIcon, tag;
  engine::Ref<engine::RichTextLabel> leftDayText, titleText, subTitleText, byNumTitleText, dayOrderText,
      moneyValueText, midBg1Text, midBg2Text;
  engine::Ref<engine::Button> buyButton, infoButton;
  engine::Ref<engine::Image> moneyIcon, cashItemIcon, cashItemIcon2, tagImage;
  std::vector<engine::Ref<engine::SceneObject>> saleTypeArray;
  std::vector<engine::Ref<engine::RichTextLabel>> saleValueTextArray;
  // Parts of the slot's layout with nothing to show of their own: emptied
  // and hidden when the slot is made.
  engine::Ref<engine::RichTextLabel> soldOutText, timerText, eventValueText, eventText, packageItemText;
  engine::Ref<engine::SceneObject> timer, event;
  engine::Ref<engine::Image> packageItemImage;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Clear();
  void ClearLayoutParts();
  void SetIcons();
  void SetLimit(int type);
  void SetDiscount();
  void SetItem(int type);
  void SetCurrencyPrice();
  void SetGiveType(int productIndex);
  void SetItemRemainTime(int type);

  int _index = -1;
  int _item_uid = -1;
  MirelCashShopManager::CashShopItem _item;
  std::shared_ptr<GameCashShopData> _cashshopData;
  CashShopCountdown countdown_;
  // The store price asked by the current binding; replaced at each binding.
  std::shared_ptr<int> priceRequest_;
  std::shared_ptr<int> tagRequest_;
  // The product's picture on the two icons, loaded for the slot.
  ShownSprite productIcon_;
  ShownSprite productIcon2_;
  bool _isWired = false;
};
