/*
 * Lists the sold items of the calculation inventory, sums what they bring after commission and
 * asks the server to pay them out. SetCalcItems replaces the item list, and the recycling scroll
 * view then calls back into OnUpdateSellListItem to fill each row from it by index. The scroll
 * view is created in Start, so SetCalcItems may run before or after it: whichever comes second
 * builds the rows. The row commissions and the total both use the one rate read in InitControl.
 * Collecting only sends a request and leaves the list as it is until SetCalcItems runs again.
 */
#include "features/exchange/shop/UIPrivateShopCalcPanel.h"

#include "core/MirelPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/exchange/shop/ShopCommission.h"
#include "features/exchange/shop/ShopUiParts.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/InvenType.h"
#include "services/ItemsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"

using Define::Inventory::kCalcInven;

namespace {

// The column titles over the sold rows (as the sell panel's), the sold count
// and total along the bottom beside the collect-all button.
constexpr const char* kCalcPanelLayout =
    "columnTitle0: 0.5 0.5 0.5 0.5 0.5 0.5 -175 230 220 36\n"
    "columnTitle1: 0.5 0.5 0.5 0.5 0.5 0.5 -10 230 80 36\n"
    "columnTitle2: 0.5 0.5 0.5 0.5 0.5 0.5 100 230 110 36\n"
    "columnTitle3: 0.5 0.5 0.5 0.5 0.5 0.5 225 230 110 36\n"
    "scroll: 0.5 0.5 0.5 0.5 0.5 0.5 0 -10 780 440\n"
    "soldCountTitle: 0.5 0.5 0.5 0.5 0.5 0.5 -300 -265 160 40\n"
    "soldCountText: 0.5 0.5 0.5 0.5 0.5 0.5 -170 -265 80 40\n"
    "totalTitle: 0.5 0.5 0.5 0.5 0.5 0.5 -40 -265 160 40\n"
    "totalText: 0.5 0.5 0.5 0.5 0.5 0.5 110 -265 140 40\n"
    "collectAllButton: 0.5 0.5 0.5 0.5 0.5 0.5 290 -265 200 50\n";

}  // namespace

// Creates the controls under the names that kCalcPanelLayout uses and then lets the layout place
// them, so a renamed child has to be renamed in the layout string too. The scroll area hands back
// its content transform, which must exist before the row template can be built under it.
engine::SceneObject* UIPrivateShopCalcPanel::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIPrivateShopCalcPanel", {800, 600});
  auto* panel = root->AddComponent<UIPrivateShopCalcPanel>();
  engine::Transform* t = root->transform();
  panel->_columnTitles = UITheme::ColumnTitles(t, 4);
  panel->_soldCountTitle = UiParts::Label(t, "soldCountTitle", {200, 40});
  panel->_soldCountText = UiParts::Label(t, "soldCountText", {120, 40});
  panel->_totalTitle = UiParts::Label(t, "totalTitle", {200, 40});
  panel->_totalText = UiParts::Label(t, "totalText", {200, 40});
  panel->_collectAllButton = UiParts::TextButton(t, "collectAllButton", {200, 60});
  engine::Transform* content = nullptr;
  panel->_scrollRect = UiParts::ClampedScrollArea(t, "scroll", {780, 460}, {0, 0}, &content);
  panel->_rowTemplate = UISellListItem::Build(content)->GetComponent<UISellListItem>();
  std::string error;
  // A layout error is only logged; the panel is still returned and stays usable by the caller.
  if (!engine::RectLayout::ApplyAll(*t, kCalcPanelLayout, &error)) engine::Log::Warning("PrivateShop", "{}", error);
  return root;
}

UIPrivateShopCalcPanel::UIPrivateShopCalcPanel() = default;
UIPrivateShopCalcPanel::~UIPrivateShopCalcPanel() = default;

void UIPrivateShopCalcPanel::InitControl() {
  // Both Start and SetCalcItems come through here. Without the guard the second call would add
  // another click listener, and one press would send the collect request twice.
  if (_isInit) return;
  _isInit = true;
  const engine::Ref<UIPrivateShopCalcPanel> self(this);
  EngineEventExtensions::AddListener(
      _collectAllButton.Get(),
      [self] {
        if (UIPrivateShopCalcPanel* panel = self.Get()) panel->OnClickCalcTotalActionBtn();
      }, "event:/se2d/ui/ui_calculate");
  UiParts::SetText(UiParts::CaptionOf(_collectAllButton.Get()), StringsFace::Text("privateStore_ui_35"));
  UITheme::SetTitles(_columnTitles, {"privateStore_ui_31", "privateStore_ui_15", "privateStore_ui_32", "privateStore_ui_33"});
  UiParts::SetText(_soldCountTitle.Get(), CompositeFormat::Format("{0} :", {StringsFace::Text("privateStore_ui_37")}));
  UiParts::SetText(_totalTitle.Get(), CompositeFormat::Format("{0} :", {StringsFace::Text("privateStore_ui_36")}));
  // The rate is read once, so the fee shown on a row and the total at the bottom stay consistent
  // for the life of the panel.
  _commissionRate = ShopCommission::Rate();
}

void UIPrivateShopCalcPanel::Start() {
  InitControl();
  _scrollView = RecyclingRows::Vertical<UISellListItem>(
      _scrollRect.Get(), _rowTemplate.Get(), [this](int index, UISellListItem* item) { OnUpdateSellListItem(index, item); });
  // Items set before Start found no scroll view to fill, so their rows are made here.
  if (_scrollView) _scrollView->MakeList(static_cast<int>(_lstPrivateCalculateShopItem.size()), 0);
}

// The list is replaced before MakeList because the row callback indexes straight into it. The
// button follows the new list, so it can't be pressed when there is nothing to collect.
void UIPrivateShopCalcPanel::SetCalcItems() {
  InitControl();
  _lstPrivateCalculateShopItem = ShopUiParts::CopiesOf(kCalcInven);
  UiParts::SetInteractable(_collectAllButton.Get(), !_lstPrivateCalculateShopItem.empty());
  if (_scrollView) _scrollView->MakeList(static_cast<int>(_lstPrivateCalculateShopItem.size()), 0);
  SetSoldItemText(&_lstPrivateCalculateShopItem);
}

// The fee is taken on the gross amount of the whole stack, unit price and count together, and not
// on one unit.
std::int64_t UIPrivateShopCalcPanel::Commission(const ItemPtr& item) const {
  return ShopCommission::Fee(ShopCommission::Gross(item->record().price(), item->Count()), _commissionRate);
}

void UIPrivateShopCalcPanel::OnUpdateSellListItem(int index, UISellListItem* item) {
  // The index comes from the scroll view and is checked against the current list, so a row outside
  // it is left untouched.
  if (!item || index < 0 || index >= static_cast<int>(_lstPrivateCalculateShopItem.size())) return;
  const ItemPtr& sold = _lstPrivateCalculateShopItem[index];
  item->SetData(UISellListItem::ShowType::Calculate, sold, MirelPlayer::instanceId, Commission(sold));
  SetSoldItemText(&_lstPrivateCalculateShopItem);
}

// A null list and an empty one are treated alike: both texts become 0.
void UIPrivateShopCalcPanel::SetSoldItemText(const std::vector<ItemPtr>* lstSoldItem) {
  if (!lstSoldItem || lstSoldItem->empty()) {
    UiParts::SetText(_soldCountText.Get(), "0");
    UiParts::SetText(_totalText.Get(), "0");
    return;
  }
  std::int64_t total = 0;
  for (const ItemPtr& sold : *lstSoldItem) {
    const std::int64_t proceeds = ShopCommission::Proceeds(sold->record().price(), sold->Count(), _commissionRate);
    // The sum stops at the largest 64-bit value instead of overflowing. With total at INT64_MAX -
    // 5, proceeds of 10 exceed the remaining 5 and give INT64_MAX, while proceeds of 5 still add
    // up exactly. The test subtracts before it adds, so it can't overflow itself as long as total
    // is not negative.
    total = proceeds > INT64_MAX - total ? INT64_MAX : total + proceeds;
  }
  // This counts list entries and not units: one sale of 10 pieces adds 1.
  UiParts::SetText(_soldCountText.Get(), CompositeFormat::Format("{0}", {static_cast<int>(lstSoldItem->size())}));
  UiParts::SetText(_totalText.Get(), CompositeFormat::Format("{0:n0}", {total}));
}

void UIPrivateShopCalcPanel::OnClickCalcTotalActionBtn() {
  if (_lstPrivateCalculateShopItem.empty()) return;
  // The ids are rebuilt from the current list on each press, so none from an earlier press are
  // sent again by way of this member.
  _collectIds.clear();
  for (const ItemPtr& sold : _lstPrivateCalculateShopItem) _collectIds.push_back(sold->Id());
  MirelNetworkFieldServer::SendPrivateShopItemActionReq(kCollectAction, 0, MirelPlayer::instanceId, 0, 0, 0,
                                                        &_collectIds, 0, "");
}
