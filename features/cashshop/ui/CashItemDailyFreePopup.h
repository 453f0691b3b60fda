#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UITemplateBehaviour.h"
#include "ui/framework/UITemplateBehaviourAttribute.h"

namespace engine {
class Button;
class RichTextLabel;
class ScrollRect;
class SceneObject;
}  // namespace engine
class CashItemDailyFreePopupItem;

// The free offers of one daily-free group that can still be taken, each
// with its action; taking one asks the server, which decides and grants.
// Closing tells the opener whether an offer was taken (the shop page then
// refreshes). Main thread only.
class CashItemDailyFreePopup : public KVUI::UITemplateBehaviour<CashItemDailyFreePopup> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/Purchaser/CashItemDailyFreePopup";
  static constexpr const char* kBuilder = "CashItemDailyFreePopup";
  static KVUI::UITemplateBehaviourAttribute TemplateAttribute() {
    return KVUI::UITemplateBehaviourAttribute(kTemplatePath);
  }
  static constexpr int FREE_NORMAL_ITEM = 101;
  static constexpr int FREE_AD_ITEM = 102;
  static void BuildTemplate(engine::SceneObject& root);

  void Show(const MirelCashShopManager::CashShopItemInfo& cashShopItemInfo, std::function<void(bool)> onCloseEvent);
  void Hide();
  void OnClickDailyFreeItem(int index);
  void OnFinished(const KVNF::sc_common_shop_purchase_res& res);
  const std::vector<MirelCashShopManager::CashShopItem>& Offers() const { return _cashShopItemList; }
  UICommonScrollView<CashItemDailyFreePopupItem>* List() const { return _scrollView.get(); }

  engine::Ref<engine::Button> backgroundButton, closeButton;
  engine::Ref<engine::RichTextLabel> titleLabel, descLabel;
  engine::Ref<engine::ScrollRect> scrollArea;
  engine::Ref<CashItemDailyFreePopupItem> entryTemplate;
  // Where the reward cells' item tooltips open while the popup is up.
  engine::Ref<engine::SceneObject> tooltipAnchor;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void MakeList();
  void Close();

  bool _isInit = false;
  std::unique_ptr<UICommonScrollView<CashItemDailyFreePopupItem>> _scrollView;
  std::vector<MirelCashShopManager::CashShopItem> _cashShopItemList;
  bool _isNeedRefresh = false;
  std::function<void(bool)> EventClose;
  engine::EventToken closeToken_;
};
