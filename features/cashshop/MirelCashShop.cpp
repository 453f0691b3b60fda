/*
 * Builds the cash shop's parts and ties them to the engine, the UI and the play scene. The
 * constructor reads the store script, registers the screens, then hooks the manager and the market
 * actions to the frame clock and the manager to the play scene's start and end. The purchase route
 * starts as none and is set by RefreshPurchaseRoute when the shop comes into use or a user id
 * arrives. The remaining methods open, close or query the shop's screens, or forward to the
 * manager.
 */
#include "features/cashshop/MirelCashShop.h"

#include <any>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/ClientBuildVersion.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/core/Time.h"
#include "features/cashshop/ingame/UIInGameShopExchangePopup.h"
#include "features/cashshop/ingame/UIInGameShopNumpad.h"
#include "features/cashshop/ingame/UIInGameShopPanel.h"
#include "features/cashshop/model/SourceText.h"
#include "features/cashshop/model/TargetText.h"
#include "features/cashshop/ui/CashItemDailyFreePopup.h"
#include "features/cashshop/ui/UILimitedPackage.h"
#include "features/cashshop/ui/CashItemPackagePopup.h"
#include "features/cashshop/ui/UICashItemWarningPopup.h"
#include "features/cashshop/ui/UICashShopItemDetailPopup.h"
#include "features/cashshop/seasonpass/UICashShopSeasonPassPanel.h"
#include "features/cashshop/seasonpass/UISeasonPassLevelPurchasePopup.h"
#include "features/cashshop/seasonpass/UISeasonPassMissionPopup.h"
#include "features/cashshop/seasonpass/UISeasonPassPurchasePopup.h"
#include "features/cashshop/ui/UICashItemAdFreePopup.h"
#include "features/cashshop/ui/UICashShopPageAttendance.h"
#include "features/cashshop/ui/UICashShopPageGridPack.h"
#include "features/cashshop/ui/UICashShopPageGroupItem.h"
#include "features/cashshop/ui/UICashShopPageLoaderMonthlyPack.h"
#include "features/cashshop/ui/UICashShopPageMonthlyItem.h"
#include "features/cashshop/ui/UICashShopPageItem.h"
#include "features/cashshop/ui/UICashShopPageBannerPack.h"
#include "features/cashshop/ui/UICashShopPageCostume.h"
#include "features/cashshop/ui/UICashShopPageFamiliarSummon.h"
#include "features/cashshop/ui/UICashShopPageLoaderCostumePack.h"
#include "features/cashshop/ui/UICashShopPageLoaderGridPack.h"
#include "features/cashshop/ui/UICashShopPageLoaderSummonPack.h"
#include "features/cashshop/ui/UICashShopPanel.h"
#include "features/cashshop/ui/UICashShopPurchasePopup.h"
#include "features/cashshop/ui/UICashShopPageMonthlyPack.h"
#include "features/cashshop/ui/UICashShopPageMissionPack.h"
#include "features/cashshop/ui/UICashShopPageLoaderMissionPack.h"
#include "features/cashshop/ui/UICashShopPageMissionPackItem.h"
#include "features/cashshop/ui/UIDailyFreeRewardInfoPopup.h"
#include "features/cashshop/ui/UIMonthlyRewardInfoPopup.h"
#include "services/PlatformFace.h"
#include "net/session/model/DataObserverRegistry.h"
#include "ui/framework/Manager.h"
#include "ui/framework/ViewTemplates.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

using Core::UI::ViewTemplates;

// store_, marketActions_ and manager_ are declared ahead of purchases_ in the class, so they are
// already constructed when they are passed to it. Reordering the members would break that. None
// and Other are placeholders until the first RefreshPurchaseRoute.
MirelCashShop::MirelCashShop()
    : marketActions_([] { return PlatformFace::Get().IsLogined(); }),
      purchases_(store_, marketActions_, manager_, TargetStoreType::None, MirelIAPManager2::Platform::Other),
      pushPurchase_([this](const std::string& tid) { purchases_.ConfirmPendingPurchase(tid); }) {
  // Set before the script file is read, so the name stands when there is no file.
  store_.script.storeName = "AppleAppStore";
  const std::filesystem::path data = engine::Paths::DataDir();
  std::string error;
  std::error_code ec;
  // The non-throwing form: a script path that cannot be looked at is logged
  // and the shop starts with the built-in script.
  const bool scripted = std::filesystem::exists(data / kStoreScriptFile, ec);
  // A file that simply does not exist leaves ec clear and scripted false, so it is passed over
  // without a log line. Only a failed lookup is logged as an error, and a script that is found but
  // not read as a warning.
  if (ec) {
    engine::Log::Error("IAP", "{}: not used, it cannot be looked at: {}", (data / kStoreScriptFile).string(), ec.message());
  } else if (scripted && !store_.ReadScript(data / kStoreScriptFile, &error)) {
    engine::Log::Warning("IAP", "{}", error);
  }
  store_.SetStateFile(data / kStoreStateFile);
  // Page types such as UICashShopPageGridPack register a template only. A popup such as
  // UICashShopPurchasePopup registers its template here and then once more further down with the
  // UI manager, so a new popup of that kind follows both steps.
  ViewTemplates::Register<UICashShopPanel>();
  ViewTemplates::RegisterView<UICashShopSeasonPassPanel>();
  ViewTemplates::Register<UISeasonPassLevelPurchasePopup>();
  ViewTemplates::Register<UISeasonPassPurchasePopup>();
  ViewTemplates::Register<UISeasonPassMissionPopup>();
  ViewTemplates::Register<CashItemPackagePopup>();
  ViewTemplates::Register<CashItemDailyFreePopup>();
  ViewTemplates::Register<UICashItemAdFreePopup>();
  ViewTemplates::Register<UICashShopPageGridPack>();
  ViewTemplates::Register<UICashShopPageAttendance>();
  ViewTemplates::Register<UICashShopPageGroupItem>();
  ViewTemplates::Register<UICashShopPageLoaderMonthlyPack>();
  ViewTemplates::Register<UICashShopPageItem>();
  ViewTemplates::Register<UICashShopPageMonthlyItem>();
  ViewTemplates::Register<UIInGameShopPanel>();
  ViewTemplates::Register<UIInGameShopNumpad>();
  ViewTemplates::Register<UIInGameShopExchangePopup>();
  Core::UI::Manager::Register<UIInGameShopExchangePopup>();
  UIInGameShopPanel::Register();
  UIInGameShopNumpad::Register();
  ViewTemplates::Register<UICashShopPageLoaderSummonPack>();
  ViewTemplates::Register<UICashShopPageLoaderGridPack>();
  ViewTemplates::Register<UICashShopPageLoaderCostumePack>();
  ViewTemplates::Register<UICashShopPageCostume>();
  ViewTemplates::Register<UICashShopPageBannerPack>();
  ViewTemplates::Register<UICashShopPageFamiliarSummon>();
  ViewTemplates::Register<UIDailyFreeRewardInfoPopup>();
  ViewTemplates::Register<UICashShopPurchasePopup>();
  ViewTemplates::Register<UICashItemWarningPopup>();
  ViewTemplates::Register<UICashShopItemDetailPopup>();
  ViewTemplates::Register<UICashShopPageMonthlyPack>();
  ViewTemplates::Register<UICashShopPageMissionPack>();
  ViewTemplates::Register<UICashShopPageLoaderMissionPack>();
  ViewTemplates::Register<UICashShopPageMissionPackItem>();
  ViewTemplates::Register<UIMonthlyRewardInfoPopup>();
  ViewTemplates::Register<UI::Purchaser::LimitedPackage::UILimitedPackage>();
  UICashShopPanel::Register();
  UISeasonPassLevelPurchasePopup::Register();
  UISeasonPassPurchasePopup::Register();
  UISeasonPassMissionPopup::Register();
  CashItemPackagePopup::Register();
  UICashItemWarningPopup::Register();
  UICashShopItemDetailPopup::Register();
  CashItemDailyFreePopup::Register();
  UICashItemAdFreePopup::Register();
  Core::UI::Manager::Register<UIDailyFreeRewardInfoPopup>();
  Core::UI::Manager::Register<UICashShopPurchasePopup>();
  Core::UI::Manager::Register<UIMonthlyRewardInfoPopup>();
  Core::UI::Manager::Register<UI::Purchaser::LimitedPackage::UILimitedPackage>();
  manager_.SetAdsService(&ads_);
  // The manager is fed the scaled frame time and the market actions the unscaled one, so a changed
  // time scale reaches only the manager's timing.
  frameHook_ = engine::Engine::AddFrameHook(engine::FrameStage::PreUpdate,
                                            [this] {
                                              manager_.Tick(engine::Time::deltaTime());
                                              marketActions_.Tick(engine::Time::unscaledDeltaTime());
                                            });
  // playScene_ is the last member and so the first destroyed, while manager_, which both callbacks
  // use, still exists.
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.start = [this] { manager_.SchedulePreloadAtStart(); },
                                                             .end = [this] { manager_.Release(); }});
}

// The device platforms decide by themselves: Android stays Android even for a build that names
// AppleAppStore. The store is looked at for LinuxPlayer alone.
MirelIAPManager2::Platform MirelCashShop::PurchasePlatform(RuntimePlatform platform, TargetStoreType store) {
  using Platform = MirelIAPManager2::Platform;
  switch (platform) {
    case RuntimePlatform::Android: return Platform::Android;
    case RuntimePlatform::IPhone: return Platform::IOS;
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::OSXPlayer: return Platform::Desktop;
    // GooglePlay gives Android and AppleAppStore gives IOS here; any other store, OneStore and
    // None included, falls through to Desktop.
    case RuntimePlatform::LinuxPlayer:
      if (store == TargetStoreType::AppleAppStore) return Platform::IOS;
      if (store == TargetStoreType::GooglePlay) return Platform::Android;
      return Platform::Desktop;
    case RuntimePlatform::Other: break;
  }
  // With no default label in the switch, a platform value that has no case of its own ends here as
  // well.
  return Platform::Other;
}

// Runs on EnsureCashShopManager and on each SetUserUuid, there before the id is handed to
// purchases_, so a build version read in between is picked up. On LinuxPlayer with a GooglePlay
// build the route becomes GooglePlay on Android.
void MirelCashShop::RefreshPurchaseRoute() {
  const TargetStoreType store = ClientBuildVersion::GetStoreType();
  const RuntimePlatform platform = PlatformFace::Get().Platform();
  purchases_.SetRoute(store, PurchasePlatform(platform, store));
  // Narrower than Platform::Desktop: a LinuxPlayer build without a device store buys as Desktop,
  // yet the manager is not told that it is a desktop player.
  manager_.SetDesktopPlayer(platform == RuntimePlatform::WindowsPlayer || platform == RuntimePlatform::OSXPlayer);
}

MirelCashShop::~MirelCashShop() {
  // The hook's lambda captures this and ticks two members, so it goes before any member is
  // destroyed.
  engine::Engine::RemoveFrameHook(frameHook_);
  // ads_ is declared after manager_ and is destroyed before it; clearing the pointer keeps the
  // manager from holding a dead service in between.
  manager_.SetAdsService(nullptr);
}

void MirelCashShop::SendAdInfo(int key, std::function<void(const KVNF::sc_ad_info_res&)> result,
                               std::function<void()> timeOut) {
  manager_.SendAdInfo(key, std::move(result), std::move(timeOut));
}

void MirelCashShop::ShowSeasonPassPanel(int tab) { UICashShopSeasonPassPanel::Open(tab); }

void MirelCashShop::CloseSeasonPassPanels() {
  if (UICashShopSeasonPassPanel::IsOpened()) UICashShopSeasonPassPanel::CloseAll(false);
}

void MirelCashShop::OpenCashShopPanel() { UIContentsTopbar::PushContents<UICashShopPanel>(); }

void MirelCashShop::ShowCashShopPage(int pageKey) {
  // A panel already on show is given the new page in place instead of being pushed on the top bar
  // a second time. Both ways pass the key as a std::any that holds an int, so the reader must cast
  // to exactly int.
  if (UICashShopPanel* panel = UICashShopPanel::GetDefault(); panel && panel->IsShow()) {
    panel->OnShow(nullptr, {std::any(pageKey)});
    return;
  }
  UIContentsTopbar::PushContents<UICashShopPanel>({std::any(pageKey)});
}

void MirelCashShop::ShowInGameShopExchangePopup(int shopKey) {
  UIInGameShopExchangePopup* popup = UIInGameShopExchangePopup::OpenAndGet();
  if (!popup) return;
  // SetData can close the popup, so it is held through a Ref from here on and the raw pointer is
  // not used afterwards. The Ref is tested before IsBound, and a popup that is still open but
  // unbound is not shown.
  const engine::Ref<UIInGameShopExchangePopup> open(popup);
  popup->SetData(shopKey);
  // A good that cannot be bound closes the popup at once.
  if (open && open->IsBound()) open->Show();
}

void MirelCashShop::CloseInGameShopExchangePopup() {
  if (UIInGameShopExchangePopup::IsOpened()) UIInGameShopExchangePopup::CloseAll(false);
}

bool MirelCashShop::IsSeasonPassPanelOpened() { return UICashShopSeasonPassPanel::IsOpened(); }

bool MirelCashShop::IsLimitedPackageOpened() {
  return UI::Purchaser::LimitedPackage::UILimitedPackage::IsOpened();
}

void MirelCashShop::CloseLimitedPackage() { UI::Purchaser::LimitedPackage::UILimitedPackage::CloseAll(false); }

void MirelCashShop::OpenLimitedPackage(int uid) {
  using UI::Purchaser::LimitedPackage::UILimitedPackage;
  // The uid is set only on a view that did open; otherwise the call does nothing.
  if (UILimitedPackage* view = UILimitedPackage::OpenAndGet()) view->Set(uid);
}

void MirelCashShop::AddDataObserverClasses(Core::DataObserver::DataObserverRegistry& registry) {
  registry.AddSource<Data::Text::SourceText>().AddTarget<Data::Text::TargetText>();
}
