#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "features/cashshop/ui/BaseCashShopPage.h"

namespace engine {
class Object;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine
class UICashShopPageItem;

// A shop page that shows every product of the first product group of its
// page, each in a slot of the group's template, with one remaining-time
// line for the group. A page with nothing to show leaves the condition
// board's default. It follows every product-list change. Main thread only.
class UICashShopPageGroupItem : public UI::CashShop::BaseCashShopPage {
 public:
  static constexpr const char* kBuilder = "UICashShopPageGroupItem";
  static UICashShopPageGroupItem* BuildTemplate(engine::SceneObject& root);

  void Show(int targetPage) override;
  void Hide() override {}
  void RefreshPageInfo() override;
  // The slots bound to the group's products, in order.
  std::vector<UICashShopPageItem*> ShownSlots() const;

  engine::Ref<engine::SceneObject> remainGroup;
  engine::Ref<engine::RichTextLabel> remainLabel;
  engine::Ref<engine::Transform> productsRoot;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowEmpty();
  void SetRemainTime();
  UICashShopPageItem* TakeSlot();

  int _currentSelectIndex = 0;
  std::vector<engine::Ref<UICashShopPageItem>> _poolProducts;
  int _shown = 0;
  MirelCashShopManager::CashShopItem _pageViewCashShopItem;
  std::string _resourcePath;
  std::string _timerHash;
  std::string _remainTimeStringKey;
  engine::EventToken listToken_;
  bool listening_ = false;
};
