#include "features/cashshop/MirelCashShop.h"

#include <any>
#include <utility>

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "features/cashshop/ui/CashItemDailyFreePopup.h"
#include "features/cashshop/ui/CashItemPackagePopup.h"
#include "features/cashshop/ui/UICashItemAdFreePopup.h"
#include "features/cashshop/ui/UICashShopPageAttendance.h"
#include "features/cashshop/ui/UICashShopPageGridPack.h"
#include "features/cashshop/ui/UICashShopPageGroupItem.h"
#include "features/cashshop/ui/UICashShopPageLoaderMonthlyPack.h"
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
  RegisterTemplate<UICashItemAdFreePopup>();
  RegisterTemplate<UICashShopPageGridPack>();
  RegisterTemplate<UICashShopPageAttendance>();
  RegisterTemplate<UICashShopPageGroupItem>();
  RegisterTemplate<UICashShopPageLoaderMonthlyPack>();
  RegisterTemplate<UICashShopPageItem>();
  UICashShopPanel::Register();
  CashItemPackagePopup::Register();
  CashItemDailyFreePopup::Register();
  UICashItemAdFreePopup::Register();
  manager_.SetAdsService(&ads_);
  frameHook_ = engine::Engine::AddFrameHook(engine::FrameStage::PreUpdate,
                                            [this] { manager_.Tick(engine::Time::deltaTime()); });
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.end = [this] { manager_.Release(); }});
}

MirelCashShop::~MirelCashShop() {
  engine::Engine::RemoveFrameHook(frameHook_);
  manager_.SetAdsService(nullptr);
}

void MirelCashShop::SendAdInfo(int key, std::function<void(const KVNF::sc_ad_info_res&)> result,
                               std::function<void()> timeOut) {
  manager_.SendAdInfo(key, std::move(result), std::move(timeOut));
}

void MirelCashShop::OpenCashShopPanel() { UIContentsTopbar::PushContents<UICashShopPanel>(); }

void MirelCashShop::ShowCashShopPage(int pageKey) {
  if (UICashShopPanel* panel = UICashShopPanel::GetDefault(); panel && panel->IsShow()) {
    panel->OnShow(nullptr, {std::any(pageKey)});
    return;
  }
  UIContentsTopbar::PushContents<UICashShopPanel>({std::any(pageKey)});
}
