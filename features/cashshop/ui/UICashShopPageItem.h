#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "services/ITutorialDynamicItem.h"

namespace engine {
class Button;
class Image;
class RichTextLabel;
class SceneObject;
}  // namespace engine
class GameCashShopData;

// The product slot of the cash shop pages: bound to one product (a copy of
// the manager's record), it shows its name, limit badge, discount, price or
// claim state, remaining time, description, advert cool time and sold-out
// or bought marks; its purchase button opens the product's popup on the
// cash shop screen, or hands the uid to the page's purchase callback. Every
// widget is optional: a missing one skips its step. Main thread only.
class UICashShopPageItem : public engine::Behaviour, public ITutorialDynamicItem {
 public:
  // The tag tutorial steps find a page slot by (its position as INDEX, its product uid as KEY_INT).
  static constexpr const char* kTutorialTag = "d_cashshop_page_item";
  static constexpr const char* kBuilder = "UICashShopPageItem";
  static UICashShopPageItem* BuildTemplate(engine::SceneObject& root);
  static UICashShopPageItem* Build(engine::Transform* parent);

  virtual void SetData(int index, const MirelCashShopManager::CashShopItem& item,
                       std::function<void(int)> OnClickPurchaseEvent, std::function<void()> OnClickDetailInfoEvent);
  virtual void SetDetailInfoEvent(std::function<void()> OnClickDetailInfoEvent) {
    _OnClickDetailInfoEvent = std::move(OnClickDetailInfoEvent);
  }
  virtual void InitControl();
  virtual void InitItemInfo();
  // The claim answer: the shared rule, refreshing the shop screen's page.
  static void OnRecevieDailyReward(const KVNF::sc_common_shop_receive_extra_reward_res& res);

  int Uid() const { return _uid; }
  int Index() const { return _index; }
  const MirelCashShopManager::CashShopItem& CurItem() const { return _curItem; }
  void OnClickPurchaseButton();
  // For tutorials: the product uid for KEY_INT, else the slot's index.
  TutorialDynamicValue GetTutorialDynamicItemValue(int valueType, const std::string& tagId) override;

  engine::Ref<engine::SceneObject> purchasedEffect, titleGroup, iconGroup, notice, buyLimitGroup, tagGroup,
      priceGroup, activePrice, inactivePrice, detailGroup, purchaseGroup, discountGroup, remainGroup, descGroup,
      adCoolGroup, soldOut;
  engine::Ref<engine::RichTextLabel> nameLabel, buyLimitLabel, priceLabel, remainLabel, descLabel, adCoolLabel;
  engine::Ref<engine::Image> iconImage, priceIcon, tagImage;
  engine::Ref<engine::Button> detailButton, purchaseButton;
  std::vector<engine::Ref<engine::SceneObject>> dcTypeArray;
  std::vector<engine::Ref<engine::RichTextLabel>> dcValueArray;

 protected:
  // The card's widgets on the root, set on the slot (or a slot derived
  // from it).
  static void BuildParts(engine::SceneObject& root, UICashShopPageItem* item);
  void Awake() override;
  void OnDestroy() override;
  virtual void OnClickDetailInfoButton();

  int _uid = -1;
  int _index = -1;
  MirelCashShopManager::CashShopItem _curItem;
  std::shared_ptr<GameCashShopData> _cashshopData;

 private:
  void FindDiscountArrays();
  void SetIcon();
  void SetDiscount();
  void SetBuyLimit(int type);
  void SetPrice();
  void SetItemPrice();
  void SetRemainTime(int type);
  void PlayRemainTimer(float seconds);
  void SetAdCoolTime(int type);

  bool _isInit = false;
  bool _arraysLooked = false;
  std::shared_ptr<int> tagRequest_;
  // The icon template made for the product, when its icon is one.
  engine::Ref<engine::SceneObject> _iconInstance;
  std::string timerHeaderStr;
  std::string adCoolTimeHeaderStr;
  std::string TIMER_HASH;
  std::string AD_COOLTIME_HASH;
  std::function<void(int)> _OnClickEvent;
  std::function<void()> _OnClickDetailInfoEvent;
  // The store price asked by the current binding; replaced at each binding.
  std::shared_ptr<int> priceRequest_;
};
