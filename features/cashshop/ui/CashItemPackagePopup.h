#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/purchase/PurchaseResult.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class ScrollRect;
class SceneObject;
}  // namespace engine
class GameCashShopData;
class UICashItemWarningPopup;
class UICashShopPageMonthlyItemReward;
class UICashShopSlotItem;
class UIPackagingItemInfo;

// The purchase popup of a cash shop product paid with an in-game currency,
// a substitute currency or through the store: the product's name and
// contents, the quantity (capped by the product's limit), the total price
// against what the player holds, and the purchase. The server's answer
// decides the outcome; the popup shows it and closes on success. A summon
// pack the player can pay buys at once with the popup hidden, and shows it
// again when the purchase fails. Main thread only.
class CashItemPackagePopup : public KVUI::UITemplateBehaviour<CashItemPackagePopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Purchaser/CashItemPackagePopup";
  static constexpr const char* kBuilder = "CashItemPackagePopup";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static constexpr int MAX_COUNT = 999;
  static constexpr float kHiddenSeconds = 4.0f;
  static void BuildTemplate(engine::SceneObject& root);
  ~CashItemPackagePopup() override;

  void SetData(int uid);
  void Show();
  void Hide();
  void OnResultBuyProduct(const KVNF::sc_common_shop_purchase_res& res);
  // The store's own outcome of a store-priced purchase.
  void OnStoreResult(const PurchaseResult& result);
  bool CheckSummonPackage() const;
  std::int64_t GetHaveCoinValue() const;
  int GetMaxBuyValue() const;
  int BuyCount() const { return _buyCount; }
  int MaxQuantity() const { return _maxQuantity; }
  bool IsImmediatePurchase() const { return _isImmediatePurchase; }
  bool IsHiddenMode() const { return _hiddenMode; }
  bool IsShow() const;

  void OnClickMin();
  void OnClickMax();
  void OnClickTenPlus();
  void OnClickPlus();
  void OnClickMinus();
  void OnClickBuy();
  // Opens the detail popup of a box reward over this popup.
  void OnClickDetailInfo(const KVNFCopyClass::InvenItem& item);

  // A reward entry: its fixed-reward key, count and validity day (-1: none).
  struct RewardEntry {
    int key = 0;
    int count = 0;
    int day = -1;
  };
  static constexpr std::size_t kRewardCapacity = 30;
  const std::vector<RewardEntry>& RewardItems() const { return lstRewardItems; }
  const std::vector<KVNFCopyClass::InvenItem>& RewardInvenItems() const { return lstRewardInvenItems; }
  UICommonScrollView<UIPackagingItemInfo>* ItemCommentList() const { return _ItemCommentCommonScrollView.get(); }
  UICommonScrollView<UICashShopSlotItem>* RewardItemList() const { return _RewardItemCommonScrollView.get(); }
  engine::SceneObject* SummonIcon() const { return _summonIcon.Get(); }

  engine::Ref<engine::SceneObject> background, root, lockObject, priceGroup, needCostGroup, itemPackObj,
      buyCountControls, summonPackObj, monthlyItemPackObj, tooltipAnchor;
  engine::Ref<engine::RichTextLabel> titleLabel, quantityLabel, needCostTitle, needCostAmount, ownCostTitle,
      ownCostAmount, warningLabel, summonDescLabel, rewardDurationDayText;
  engine::Ref<engine::Image> needCostIcon, ownCostIcon, summonPackIcon;
  // The item pack's contents information and reward lists, over their
  // cell templates.
  engine::Ref<engine::ScrollRect> itemCommentScrollView, packagingItemsScrollView;
  engine::Ref<UIPackagingItemInfo> packagingItemInfoTemplate;
  engine::Ref<UICashShopSlotItem> slotItemTemplate;
  // The monthly pack's product information and its two rewards.
  engine::Ref<UIPackagingItemInfo> monthlyItemInfo;
  engine::Ref<UICashShopPageMonthlyItemReward> monthlyImmediatelyReward, monthlyDailyReward;
  engine::Ref<engine::Button> backgroundButton, closeButton, cancelButton, buyButton, minButton, maxButton,
      tenPlusButton, minusButton, plusButton;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void CloseWarningPopup();
  void Init();
  void SetHiddenUIMode(bool hidden);
  void UpdateMoney();
  void ShowRewards();
  void GatherRewards();
  void ShowMonthlyRewards();
  void LoadSummonIcon();
  void ClearLists();
  void MakeLists();
  void UpdateCommentCell(UIPackagingItemInfo* cell) const;
  void UpdateRewardCell(int index, UICashShopSlotItem* cell);
  void SetBuyCount(int count);
  void CloseAndRefresh();
  void BuyWithSubstitute(const std::string& priceName, std::int64_t total, std::int64_t owned);

  bool _isInit = false;
  std::shared_ptr<GameCashShopData> _gameShopCashData;
  MirelCashShopManager::CashShopItem CurrentShopItem;
  int _buyCount = 1;
  int _maxQuantity = MAX_COUNT;
  int type_purchase_popup = 0;
  bool _isImmediatePurchase = false;
  // A store outcome message was shown for the current purchase.
  bool _isShowPurchaseResultMessage = false;
  bool _hiddenMode = false;
  engine::RoutineHandle _waitRoutine;
  // The refund notice attached to this popup, or none.
  engine::Ref<UICashItemWarningPopup> _warningPopup;
  engine::EventToken productListToken_;
  engine::EventToken closeToken_;
  std::vector<RewardEntry> lstRewardItems;
  std::vector<KVNFCopyClass::InvenItem> lstRewardInvenItems;
  std::unique_ptr<UICommonScrollView<UIPackagingItemInfo>> _ItemCommentCommonScrollView;
  std::unique_ptr<UICommonScrollView<UICashShopSlotItem>> _RewardItemCommonScrollView;
  // The summon pack's icon made from the product's icon template.
  engine::Ref<engine::SceneObject> _summonIcon;
};
