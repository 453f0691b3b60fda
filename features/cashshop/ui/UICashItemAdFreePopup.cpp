/*
 * Builds and drives a popup that offers one product for watching an ad. Show looks up the
 * product's live entry and its table row, picks the pack or the summon body and asks for ad info,
 * whose answer decides whether the watch button can be pressed. A press registers a purchase
 * callback and then starts the ad; the purchase answer closes the popup, refreshes the shop panel
 * or offers the post box. While open, the popup also follows the panel's refresh event, and Hide
 * drops that subscription before it reports to the opener.
 */
#include "features/cashshop/ui/UICashItemAdFreePopup.h"

#include "core/MirelHelper.h"
#include "data/rows/GameCashShopData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/ui/CashItemAdFreePopupItemPack.h"
#include "features/cashshop/ui/CashItemAdFreePopupItemSummon.h"
#include "features/cashshop/ui/UICashShopPanel.h"
#include "services/ChatFace.h"
#include "services/StringsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace {
constexpr const char* kUICashItemAdFreePopupTag = "cashshop";
constexpr int kPurchaseItemAd = static_cast<int>(MirelCashShopManager::AD_KEY::PURCHASE_ITEM);
constexpr int kAdFreeDraw = static_cast<int>(MirelCashShopManager::CashItemType::AD_FREE_DRAW);
// The post box's tab of bought items.
constexpr int kAdFreePostBoxTab = 1;
}  // namespace

void UICashItemAdFreePopup::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* rect = engine::RectTransform::Of(&root)) rect->SetSizeDelta({1280, 720});
  auto* popup = root.AddComponent<UICashItemAdFreePopup>();
  engine::Image* dim = UiParts::Panel(root.transform(), "Background", {1280, 720}, {0, 0}, UITheme::SlatePanel(0.02f));
  popup->_buttonBack = dim->sceneObject()->AddComponent<engine::Button>();
  engine::Transform* w =
      UiParts::Panel(root.transform(), "Window", {640, 540}, {0, 0}, UITheme::SlatePanel(0.18f))->transform();
  popup->titleLabel = UiParts::RichLabel(w, "Title", {560, 44}, {0, 235}, 28);
  popup->_buttonClose =
      UiParts::CaptionButton(w, "CloseButton", {44, 44}, {290, 240}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall);
  popup->_uiviewItempack = CashItemAdFreePopupItemPack::Build(w);
  popup->_uiviewItemsummon = CashItemAdFreePopupItemSummon::Build(w);
  engine::RichTextLabel* caption = nullptr;
  popup->_buttonCancel = UiParts::CaptionButton(w, "CancelButton", {200, 56}, {-120, -220},
                                                UITheme::SlatePanel(UITheme::kButtonShade), "Text",
                                                UITheme::kFontSmall, &caption);
  // Taken before the next CaptionButton call, which writes its own label into the same variable.
  popup->cancelCaption = caption;
  popup->_buttonAd =
      UiParts::CaptionButton(w, "AdButton", {200, 56}, {120, -220}, UITheme::SlatePanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontSmall, &caption);
  popup->adCaption = caption;
  popup->tooltipAnchor = UiParts::Rect(root.transform(), "TooltipAnchor", {10, 10}, {-420, 0});
}

void UICashItemAdFreePopup::Awake() { Init(); }

// The item tooltips open at the anchor once the popup's first frame has
// placed it.
void UICashItemAdFreePopup::Start() {
  const engine::Ref<UICashItemAdFreePopup> self(this);
  StartRoutine([self]() -> engine::Routine {
    co_await engine::EndOfFrame();
    // The popup may be gone when the routine resumes after the wait, so the references are tested
    // here and not before it.
    if (self && self->tooltipAnchor) TooltipsFace::Get().SetTooltipPosition(self->tooltipAnchor->transform()->position());
  });
}

void UICashItemAdFreePopup::Init() {
  // Without _buttonAd the call returns before _isInit is set, so an Awake that comes before
  // BuildTemplate has filled in the buttons uses nothing up. Show calls Init again, and the
  // listeners are then added exactly once.
  if (_isInit || !_buttonAd) return;
  _isInit = true;
  // The title stays hidden until Show has found the table row that names the product.
  if (titleLabel) UiParts::Show(titleLabel->sceneObject(), false);
  const engine::Ref<UICashItemAdFreePopup> self(this);
  for (engine::Button* button : {_buttonClose.Get(), _buttonCancel.Get(), _buttonBack.Get()}) {
    if (button) {
      EngineEventExtensions::AddListener(button->onClick, [self] { if (self) self->Hide(); },
                                         UISoundType::PopupClose);
    }
  }
  // Disabled from the start; the ad info answer requested in ShowAdFreeItem is what sets it
  // afterwards.
  _buttonAd->SetInteractable(false);
  EngineEventExtensions::AddListener(_buttonAd->onClick, [self] { if (self) self->OnClickShowAD(); },
                                     UISoundType::ButtonClick);
  UiParts::SetText(cancelCaption.Get(), StringsFace::Text("popUp_btn_cancel"));
  UiParts::SetText(adCaption.Get(), StringsFace::Text("dailyfree_watch_ad"));
}

bool UICashItemAdFreePopup::IsAdButtonEnabled() const { return _buttonAd && _buttonAd->interactable(); }

// Opens the popup for one product. The close callback and the refresh subscription are in place
// before the lookups, so the Hide taken when the table row is missing can still tell the opener
// and unsubscribe.
void UICashItemAdFreePopup::Show(int uid, std::function<void(bool)> onCloseEvent) {
  Init();
  sceneObject()->SetActive(true);
  _uid = uid;
  _isNeedRefresh = false;
  EventClose = std::move(onCloseEvent);
  UICashShopPanel* panel = UICashShopPanel::GetDefault();
  // Show may be called again while the popup is open, for instance for another product. The flag
  // keeps that to one subscription, since a second token would overwrite the first and leave it
  // impossible to remove.
  if (panel && !subscribed_) {
    const engine::Ref<UICashItemAdFreePopup> self(this);
    refreshToken_ = panel->AddOnRefreshEvent([self] { if (self) self->Refresh(); });
    subscribed_ = true;
  }
  const MirelCashShopManager* manager = MirelCashShopManager::Get();
  // Looked up aside: a product the manager does not list leaves the one
  // shown as it was.
  MirelCashShopManager::CashShopItem found;
  if (!manager || !manager->GetCashShopItemByUid(uid, found)) {
    engine::Log::Error(kUICashItemAdFreePopupTag, "Not found CashShopItem Info ! : {}", uid);
    return;
  }
  _cashshopItem = found;
  _cashshopData = GameCashShopData::Find(uid);
  if (!_cashshopData) {
    engine::Log::Error(kUICashItemAdFreePopupTag, "Not found GameCashShopData! : {}", uid);
    Hide();
    return;
  }
  if (titleLabel) {
    UiParts::SetText(titleLabel.Get(), StringsFace::Text(_cashshopData->itemName.str()));
    UiParts::Show(titleLabel->sceneObject(), true);
  }
  ShowAdFreeItem();
}

// Fills the body that fits the product type and hides the other. It reads _cashshopData without a
// test, so callers must have found the row first, as Show and Refresh do. Each call also asks for
// ad info again, which brings the watch button up to date after a refresh.
void UICashItemAdFreePopup::ShowAdFreeItem() {
  const bool summon = _cashshopData->type == kAdFreeDraw;
  if (_uiviewItempack) UiParts::Show(_uiviewItempack->sceneObject(), !summon);
  if (_uiviewItemsummon) UiParts::Show(_uiviewItemsummon->sceneObject(), summon);
  if (summon) {
    if (_uiviewItemsummon) _uiviewItemsummon->SetData(*_cashshopData);
  } else if (_uiviewItempack) {
    _uiviewItempack->SetData(_cashshopItem, *_cashshopData);
  }
  MirelCashShopManager* manager = MirelCashShopManager::Get();
  if (!manager) return;
  const engine::Ref<UICashItemAdFreePopup> self(this);
  manager->SendAdInfo(
      kPurchaseItemAd,
      [self](const KVNF::sc_ad_info_res& res) {
        // The answer comes later, so the manager is fetched afresh instead of being captured, and
        // the popup is tested too.
        MirelCashShopManager* m = MirelCashShopManager::Get();
        if (!self || !m) return;
        UiParts::SetText(self->adCaption.Get(), StringsFace::Text("dailyfree_watch_ad"));
        // Either condition is enough. A group size of 1 enables the button with no ad unit id; a
        // size of 0 leaves the choice to IsHaveAdUnitID.
        if (self->_buttonAd) self->_buttonAd->SetInteractable(res.ad_free_group_size() > 0 || m->IsHaveAdUnitID());
      },
      nullptr);
}

void UICashItemAdFreePopup::OnClickShowAD() {
  MirelCashShopManager* manager = MirelCashShopManager::Get();
  if (!manager) return;
  // Set on the request, not on success: from here on Hide passes true to the opener, even if the
  // ad or the purchase comes to nothing.
  _isNeedRefresh = true;
  const engine::Ref<UICashItemAdFreePopup> self(this);
  // Registered before ShowAds, so the purchase answer finds its receiver however soon it arrives.
  manager->SetOnReceivedBuyProduct([self](const KVNF::sc_common_shop_purchase_res& res) {
    if (UICashItemAdFreePopup* popup = self.Get()) popup->OnFinished(res);
  });
  manager->ShowAds(kPurchaseItemAd, _uid, [](bool) {});
}

// Sorts the purchase answer by result and bag status. Result 0 with status 0 gives a success text
// and the box below; result 0 with status 1 shows the delayed item message instead and leaves the
// text empty, as does a failed result. With an empty text the popup closes, unless an ad pass is
// active: then the panel is refreshed and the popup stays open. A missing manager counts as having
// no pass.
void UICashItemAdFreePopup::OnFinished(const KVNF::sc_common_shop_purchase_res& res) {
  const int bagStatus = GameCashShopData::GetRewardBagStatus(res.uid());
  std::string text;
  if (res.result() == 0 && bagStatus == 0) text = StringsFace::Text("cash_ui_receiveSuccess");
  if (res.result() == 0 && bagStatus == 1) MirelHelper::PopDelayedItemMessage();
  if (text.empty()) {
    const MirelCashShopManager* manager = MirelCashShopManager::Get();
    if (!manager || !manager->isActiveAdPass()) {
      Hide();
      return;
    }
    if (UICashShopPanel* panel = UICashShopPanel::GetDefault()) panel->RefreshPage();
    return;
  }
  const engine::Ref<UICashItemAdFreePopup> self(this);
  // Both buttons of the box share this action. It can run long after this call, so only the Hide
  // depends on the popup still being there; the post box opens either way.
  const auto toPostBox = [self] {
    if (self) self->Hide();
    ChatFace::Get().OpenPostBoxPanelOnTab(kAdFreePostBoxTab);
  };
  PopupDataContext::Ptr box = PopupDataContext::Pop();
  box->SetContents(text)->SetPositiveAction(toPostBox)->SetNeutralAction(toPostBox, StringsFace::Text("btn_action17"));
  UIPopupManager::Show(box);
}

// Runs on the panel's refresh event. A product no longer listed is logged and the popup stays as
// it is; one that is listed but cannot be bought closes it; otherwise the new entry replaces the
// old one and the body is filled again. The lookup goes into a local, so a failed one leaves
// _cashshopItem untouched.
void UICashItemAdFreePopup::Refresh() {
  if (!_cashshopData || _uid == 0) return;
  const MirelCashShopManager* manager = MirelCashShopManager::Get();
  MirelCashShopManager::CashShopItem item;
  if (!manager || !manager->GetCashShopItemByUid(_cashshopData->uid, item)) {
    engine::Log::Error(kUICashItemAdFreePopupTag, "Not found CashShopItem Info ! : {}", _cashshopData->uid);
    return;
  }
  if (!item.IsBuyAvailableItem()) {
    Hide();
    return;
  }
  _cashshopItem = item;
  ShowAdFreeItem();
}

void UICashItemAdFreePopup::Hide() {
  TooltipsFace::Get().ClearTooltipPosition();
  if (UICashShopPanel* panel = UICashShopPanel::GetDefault(); panel && subscribed_) {
    panel->RemoveRefreshEvent(refreshToken_);
  }
  subscribed_ = false;
  // The callback leaves the member before it runs, so a second Hide, even one made from inside the
  // callback, finds nothing to call. The explicit null is needed because a moved-from
  // std::function may still hold something.
  std::function<void(bool)> onClose = std::move(EventClose);
  EventClose = nullptr;
  if (onClose) onClose(_isNeedRefresh);
  Close();
}

// The default instance is given back through ReleaseDefault. An instance made another way is only
// switched off, so its holder can show it again.
void UICashItemAdFreePopup::Close() {
  if (GetDefault() == this) {
    ReleaseDefault();
  } else {
    sceneObject()->SetActive(false);
  }
}
