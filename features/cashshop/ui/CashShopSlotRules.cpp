/*
 * Turns a product's raw numbers into what its slot shows, and handles the answer to a reward
 * claim. The methods are static and keep no state: the rules return values for the caller to
 * apply, while the widget helpers act on the objects passed in. The tag icon may arrive after its
 * call has returned, so the caller holds a request token that tells the current load from an
 * outdated one.
 */
#include "features/cashshop/ui/CashShopSlotRules.h"

#include <algorithm>
#include <vector>

#include "core/MirelHelper.h"
#include "data/rows/GameCashShopData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/cashshop/model/MirelCashShopManager.h"
#include "net/connector/records/shop.pb.h"
#include "services/AssetsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/PopupDataContext.h"
#include "ui/framework/UIPopupManager.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/notice/MirelNoticeManager.h"

std::string CashShopSlotRules::LimitBaseText(int type, int typeValue01, int limitTime, int limitAccount) {
  if (type == kMonthlyType) {
    return UiParts::Format(StringsFace::Text("cash_byNumType_daily"), {typeValue01});
  }
  // Codes other than those listed leave their part empty; with both parts empty the result is
  // empty, and WithCounter then adds no counter.
  std::string account;
  if (limitAccount == 2) account = StringsFace::Text("cash_byNumType_2");
  if (limitAccount == 1) account = StringsFace::Text("cash_byNumType_1");
  std::string period;
  if (limitTime == 1) period = StringsFace::Text("cash_byNumType_3");
  if (limitTime == 2) period = StringsFace::Text("cash_byNumType_4");
  if (limitTime == 3) period = StringsFace::Text("cash_byNumType_5");
  if (!account.empty() && !period.empty()) return account + " " + period;
  return account.empty() ? period : account;
}

std::string CashShopSlotRules::WithCounter(const std::string& text, int statusCount, int buyNum) {
  if (text.empty() || buyNum < 1) return text;
  // Purchases can exceed the limit, so the rest is held at 0: 7 bought of 5 shows (0/5), 2 of 5
  // shows (3/5).
  return UiParts::Format("{0} <color=#ffd11e>({1}/{2})</color>", {text, std::max(0, buyNum - statusCount), buyNum});
}

CashShopSlotRules::Discount CashShopSlotRules::DiscountOf(int tagDC, int kind, const std::string& dcStrKey) {
  Discount out;
  if (tagDC < 1) return out;
  // A product's own key replaces the default text of kinds 1 and 2 only. The index is the kind
  // less one, so kind 2 picks object 1.
  std::string key;
  if (kind == 2) key = dcStrKey.empty() ? "cash_UI_03" : dcStrKey;
  if (kind == 1) key = dcStrKey.empty() ? "cash_UI_01" : dcStrKey;
  if (!key.empty()) out.text = UiParts::Format(StringsFace::Text(key), {tagDC});
  out.index = kind - 1;
  return out;
}

void CashShopSlotRules::OnRecevieDailyReward(const KVNF::sc_common_shop_receive_extra_reward_res& res,
                                             const std::function<void()>& refreshPage) {
  const int bagStatus = GameCashShopData::GetRewardBagStatus(res.uid());
  // An empty text means no box is due: a refusal or a reward bag leaves it empty, and the page
  // refreshes directly.
  std::string text;
  if (res.result() == 0) {
    if (bagStatus == 0) text = StringsFace::Text("cash_ui_receiveSuccess");
    if (bagStatus == 1) MirelHelper::PopDelayedItemMessage();
    if (const std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(res.uid())) {
      if (MirelNoticeManager* notices = MirelNoticeManager::getDefault()) {
        notices->SetNoticeCashShopByUID(false, row->page, std::vector<int>{res.uid()});
      }
    }
  }
  if (text.empty()) {
    if (refreshPage) refreshPage();
    return;
  }
  PopupDataContext::Ptr box = PopupDataContext::Pop();
  // The box outlives this call, so the action holds a copy of refreshPage rather than the
  // reference.
  box->SetContents(text)->SetModal(true)->SetHasCloseButton(false)->SetPositiveAction([refreshPage] {
    if (refreshPage) refreshPage();
  });
  UIPopupManager::Show(box);
}

CashShopSlotRules::RemainTime CashShopSlotRules::RemainTimeOf(int type, int status, int typeValue01,
                                                              int statusDayDiff) {
  constexpr int kGrowth = 16;
  RemainTime out;
  // The order of the cases matters: type 16 is tested before statuses 11 to 13, so a growth
  // product never gets their headers.
  if (type == kMonthlyType && (status == 3 || status == 13)) {
    const int days = typeValue01 - statusDayDiff;
    const std::string left =
        days < 1 ? StringsFace::Text("comn_end") : UiParts::Format(StringsFace::Text("comn_RemainingTime_Day"), {days});
    out.fixedText = UiParts::Format(StringsFace::Text("comn_RemainingTime_Text"), {left});
  } else if (type == kGrowth) {
    out.headerKey = status >= 0 && status <= 3 ? "comn_RemainingTime_Purchase_Text" : "missionpackage_reward_period";
  } else if (status == 11 || (status == 13 && type != kMonthlyType)) {
    out.headerKey = "cash_UI_resetTime";
  } else if (status == 12) {
    out.headerKey = "cash_UI_openTime";
  } else {
    out.headerKey = "cash_UI_limitTime";
  }
  return out;
}

std::string CashShopSlotRules::UntilNoticeText() {
  return UiParts::Format(StringsFace::Text("comn_RemainingTime_Text"), {StringsFace::Text("comn_until_notice")});
}

void CashShopSlotRules::ShowTag(const engine::Ref<engine::SceneObject>& tagObject, const engine::Ref<engine::Image>& image,
                                int tagType, std::shared_ptr<int>& request) {
  // A new token drops the slot's previous one, which expires the weak pointer of a load still
  // running; this needs the slot to be the token's only owner. It comes before the early return,
  // so a change to tag 0 cancels an older load too.
  request = std::make_shared<int>(tagType);
  UiParts::Show(tagObject.Get(), false);
  MirelCashShopManager* manager = MirelCashShopManager::Get();
  if (tagType == 0 || !manager || !tagObject || !image) return;
  const std::weak_ptr<int> current = request;
  manager->GetTagIcon(tagType, [tagObject, image, current](engine::Sprite* sprite) {
    if (current.expired() || !tagObject || !image) return;
    image->SetSprite(sprite);
    UiParts::Show(tagObject.Get(), sprite != nullptr);
  });
}

bool CashShopSlotRules::IsSoldOut(int itemStatus) {
  // Past a reward to claim: the sale is over or the product cannot be bought.
  return itemStatus > static_cast<int>(MirelCashShopManager::CashShopItemStatus::Reward_Available);
}

void CashShopSlotRules::FitWidthToText(engine::RichTextLabel* label) {
  engine::RectTransform* rect = label ? engine::RectTransform::Of(label->sceneObject()) : nullptr;
  if (!rect) return;
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, label->GetPreferredWidth(label->text()));
}

void CashShopSlotRules::ShowLoadedSprite(engine::Image& image, engine::Sprite* sprite) {
  engine::Sprite* old = image.sprite();
  // The new sprite is set before the old one is released, so the image is not left pointing at a
  // released asset.
  image.SetSprite(sprite);
  if (old) AssetsFace::Get().ReleaseAsset(old);
}
