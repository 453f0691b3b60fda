#include "features/cashshop/MirelCashShop.h"

#include <any>
#include <utility>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/cashshop/ui/CashItemDailyFreePopup.h"
#include "features/cashshop/ui/CashItemPackagePopup.h"
#include "features/cashshop/ui/UICashShopPageAttendance.h"
#include "features/cashshop/ui/UICashShopPageGridPack.h"
#include "features/cashshop/ui/UICashShopPageItem.h"
#include "features/cashshop/ui/UICashShopPanel.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {

template <class View>
void RegisterTemplate() {
  engine::TemplateRegistry::Register(View::kBuilder, [](engine::SceneObject& root, const engine::TemplateParams&) {
    root.ReplaceTransform<engine::RectTransform>();
    View::BuildTemplate(root);
  });
}

}  // namespace

MirelCashShop::MirelCashShop() {
  RegisterTemplate<UICashShopPanel>();
  RegisterTemplate<CashItemPackagePopup>();
  RegisterTemplate<CashItemDailyFreePopup>();
  RegisterTemplate<UICashShopPageGridPack>();
  RegisterTemplate<UICashShopPageAttendance>();
  RegisterTemplate<UICashShopPageItem>();
  UICashShopPanel::Register();
  CashItemPackagePopup::Register();
  CashItemDailyFreePopup::Register();
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.end = [this] { manager_.Release(); }});
}

void MirelCashShop::SendAdInfo(int /*key*/, std::function<void(const KVNF::sc_ad_info_res&)> /*result*/,
                               std::function<void()> timeOut) {
  // No ad service answers: the caller's wait ends at once.
  if (timeOut) timeOut();
}

void MirelCashShop::OpenCashShopPanel() { UIContentsTopbar::PushContents<UICashShopPanel>(); }

void MirelCashShop::ShowCashShopPage(int pageKey) {
  if (UICashShopPanel* panel = UICashShopPanel::GetDefault(); panel && panel->IsShow()) {
    panel->OnShow(nullptr, {std::any(pageKey)});
    return;
  }
  UIContentsTopbar::PushContents<UICashShopPanel>({std::any(pageKey)});
}
