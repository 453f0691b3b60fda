/*
 * Turns a buy in the season pass popups into a purchase request, a substitute offer or a move to
 * another shop page, and turns the server's answer into what the player sees next. BuyWithCurrency
 * tries the outcomes in that order and stops at the first that applies. The popup that asked is
 * known here just through its `hide` callback, and the season pass screen through its Instance(),
 * which may be null.
 */
#include "features/cashshop/seasonpass/SeasonPassPurchase.h"

#include <any>
#include <memory>

#include "core/MirelHelper.h"
#include "data/rows/GameCashShopData.h"
#include "data/rows/GameItemData.h"
#include "features/cashshop/seasonpass/UICashShopSeasonPassPanel.h"
#include "features/cashshop/ui/UICashShopPanel.h"
#include "services/ChatFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"

namespace {
using M = MirelCashShopManager;
constexpr int kToPostBox = 0, kToBag = 1;
// The post box tab of the character's posts.
constexpr int kCharacterPosts = 1;

void ClosePanel() {
  if (UICashShopSeasonPassPanel* panel = UICashShopSeasonPassPanel::Instance()) panel->Hide();
}
}  // namespace

void SeasonPassPurchase::BuyWithCurrency(const GameCashShopData& row, int count, std::int64_t owned,
                                         const Answer& onAnswer, const std::function<void()>& hide) {
  M* manager = M::Get();
  if (!manager) return;
  if (owned >= row.price) {
    manager->SendBuyProduct(row.uid, count, false, false, onAnswer);
    return;
  }
  // A price type without an item row yields an empty name, so the texts below still have an
  // argument to format.
  const std::shared_ptr<const GameItemData> currency = GameItemData::Find(row.priceType);
  const std::string currencyName = currency ? currency->GetItemName() : std::string();
  // A substitute type of 0 means the product has none, so the shortage message is the end of the
  // attempt.
  if (row.substitute_priceType == 0) {
    HudFace::Get().ShowLeftMessage(UiParts::Format(StringsFace::Text("cash_ui_lackOfWhat"), {currencyName}), 0, 0);
    return;
  }
  // The callbacks run after this function has returned, so they hold their own copies of
  // `onAnswer` and `hide`, and the manager is looked up again when the player confirms.
  const bool offered = M::ShowSubstitutePurchasePopup(
      row, count, row.substitute_priceType, currencyName, row.price - owned,
      [onAnswer](int uid, int buyCount) {
        if (M* shop = M::Get()) shop->SendBuyProduct(uid, buyCount, true, false, onAnswer);
      },
      nullptr);
  // A false result means the substitute popup was not offered, and the player is pointed to the
  // page that sells the substitute.
  if (offered) return;
  M::ShowPurchaseSubstitueItemLinkPagePopup(
      row.substitute_priceType, row.substitute_link_page,
      [hide](int page) {
        ClosePanel();
        if (hide) hide();
        UIContentsTopbar::PushChildConents<UICashShopPanel>(nullptr, {std::any(page)});
      },
      nullptr);
}

void SeasonPassPurchase::PresentAnswer(const KVNF::sc_common_shop_purchase_res& res,
                                       const std::function<void()>& hide) {
  const int destination = GameCashShopData::GetRewardBagStatus(res.uid());
  if (res.result() == 0 && destination == kToPostBox) {
    PopupDataContext::Ptr box = PopupDataContext::Pop();
    box->SetContents(StringsFace::Text("cash_ui_receiveSuccess"))
        ->SetPositiveAction(nullptr)
        ->SetNeutralAction([hide] { MoveToPostBox(hide); }, StringsFace::Text("btn_action17"));
    UIPopupManager::Show(box);
  } else {
    // Both conditions matter: a refusal for a product bound for the bag also reaches this branch,
    // and it must not release item messages.
    if (res.result() == 0 && destination == kToBag) MirelHelper::PopDelayedItemMessage();
    if (hide) hide();
  }
  // Runs after refusals as well as successes. With the screen closed there is no instance and
  // nothing is asked for.
  if (UICashShopSeasonPassPanel* panel = UICashShopSeasonPassPanel::Instance()) panel->SendSeasonPassInfo(-1, false);
}

void SeasonPassPurchase::MoveToPostBox(const std::function<void()>& hide) {
  ClosePanel();
  // The bought goods wait on the character posts.
  ChatFace::Get().OpenPostBoxPanelAsContents(kCharacterPosts);
  if (hide) hide();
}
