#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "net/connector/records/shop.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/ITutorialDynamicItem.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
class Toggle;
}  // namespace engine
class GameItemData;
class GameShopItemData;

// One good in the list of the in-game shop panel: its reward, name and
// description, the unit price, the purchase limit, a lock with its
// opening condition, a countdown for a limited-time good, a buy button
// for one unit and a multi-buy button that opens the numpad. The row
// sends the purchase and shows its result; what the player holds changes
// only by the server's answer, which the row hands to the panel. Made by
// the panel for each listed good. Main thread only.
class UIShopProductListItem : public KVUI::UITemplateBehaviour<UIShopProductListItem>, public ITutorialDynamicItem {
 public:
  // The tag tutorial steps find a product row by (its list position as INDEX).
  static constexpr const char* kTutorialTag = "d_shop_product_list_item";
  static constexpr const char* kTemplatePath = "GUI/Templates/InGameShop/UIShopProductListItem";
  static constexpr const char* kBuilder = "UIShopProductListItem";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static void BuildTemplate(engine::SceneObject& root);
  // The name format of a bought item's rarity; rarities without a colour
  // of their own show the name as it is.
  static std::string RankString(int rarity);

  void SetData(std::int64_t actorInstanceID, std::shared_ptr<GameShopItemData> itemData,
               const KVNF::Shop_item& itemDetailInfo, int index,
               std::shared_ptr<KVNFCopyClass::InvenItem> invenItemInfo);
  void RefresButtonState(std::shared_ptr<const GameItemData> itemData = nullptr);
  void SetButtonState(bool isActive);
  void SetLimitCountItem();
  void SetLockItem(bool isLock, const std::string& desc);
  void SetLimitTimer(bool isActive);
  void OnUpdateLimitTimeItem(float curTime, float targetTime);
  void Reset();
  void SendPotionItemPurchaseRequest(std::int64_t count);
  void OnPotionItemPurchaseResoponse(const KVNF::sc_shop_purchase_res& res);
  void OnClickMutiBuyButton();
  void SetFrame(bool value);
  void SetPrivewUI();
  void RegistSelectEvent(std::function<void(UIShopProductListItem*, bool)> selectedEvent);
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tagId) override;

  bool IsSubscribeEvent() const { return isSubscribeEvent_; }
  bool IsBuyable() const;
  const std::shared_ptr<GameShopItemData>& ShopItemData() const { return shopItemData_; }
  const KVNF::Shop_item& ShopItemDetail() const { return detail_; }
  const std::shared_ptr<KVNFCopyClass::InvenItem>& ShopInvenItemData() const { return invenItemInfo_; }
  int Index() const { return index_; }

  std::function<void()> OnRemoveTimerEvent;

  engine::Ref<engine::SceneObject> background, rewardIcon, lockObject, checkMark, disabledBuy, dimmed;
  engine::Ref<engine::RichTextLabel> nameLabel, descLabel, priceLabel, disabledPriceLabel, lockCaption, limitLabel,
      limitTimeLabel;
  engine::Ref<engine::Button> buyButton, multiBuyButton;
  engine::Ref<engine::Toggle> toggle;
  // The currency icon on the buy button and on its disabled copy.
  std::vector<engine::Ref<engine::Image>> currencyIcons;

 protected:
  void Awake() override {
    UICanvasChecker::Awake();
    Init();
  }

 protected:
  void OnDestroy() override;

 private:
  void Init();
  void ShowReward();
  bool Usable() const;

  bool isInit_ = false;
  std::shared_ptr<GameShopItemData> shopItemData_;
  KVNF::Shop_item detail_;
  bool hasDetail_ = false;
  std::shared_ptr<KVNFCopyClass::InvenItem> invenItemInfo_;
  std::shared_ptr<const GameItemData> currency_;
  std::int64_t actorInstanceID_ = -1;
  int index_ = 0;
  bool isSubscribeEvent_ = false;
  std::function<void(UIShopProductListItem*, bool)> onSelectedEvent_;
};
