/*
 * Turns a pushed daily reward into either a notice or a reward panel. The day's time stamp chooses
 * between them, and is rewritten after the choice. The panel is not opened at once: it is queued
 * as a game-entry presentation and built when its turn comes. From then on the code owns that turn
 * and has to end it on every path, whether the panel is shown or not.
 */
#include "features/cashshop/model/CashShopMonthlyReward.h"

#include <memory>
#include <string>

#include "core/playfx/MirelActorEvent.h"
#include "data/rows/GameActionCenterData.h"
#include "data/rows/GameCashShopData.h"
#include "features/cashshop/ui/UICashShopPageMonthlyPack.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "services/UIFrameworkFace.h"
#include "services/WidgetsFace.h"
#include "ui/framework/EventSquanceType.h"
#include "util/CompositeFormat.h"
#include "util/MirelUtil.h"

namespace {

// Yields an empty name for a product without a row, so the notice still goes out.
std::string MonthlyProductName(int productUid) {
  const std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(productUid);
  return row ? StringsFace::Text(row->itemName.str()) : std::string();
}

}  // namespace

void CashShopMonthlyReward::SetCashShopItemRewardByActorEvent(const MirelActorEvent& event) {
  // A push for another reason leaves before the stamp is touched, so it can't use up the day's
  // first notice.
  if (event.item_change_reason != kReason) return;
  const int productUid = event.item_change_reason_value1;
  const int status = event.item_change_reason_value2;
  const char* stamp = UICashShopPageMonthlyPack::TIME_STAMP_ID;
  if (status >= 0) {
    // Read before the stamp is written below; the other way round, no push would ever count as the
    // day's first. The first push gives only the notice, even when it carries items.
    if (MirelUtil::CheckDateChangeBySystemResetTime(stamp)) {
      ShowMessageAndAlarm(productUid);
    } else if (!event.item_update_list.empty()) {
      ShowRewardPanel(productUid, status, event.item_update_list);
    }
  }
  // Also reached with a negative status and with an empty item list, so those pushes mark the day
  // as well.
  MirelUtil::WriteTimeStampBySystemResetTime(stamp);
}

void CashShopMonthlyReward::ShowMessageAndAlarm(int productUid) {
  const std::string name = MonthlyProductName(productUid);
  GameActionCenterData::Ptr row;
  HudFace& hud = HudFace::Get();
  // Only the top message depends on the table row, which supplies its text. The notice after it is
  // raised either way.
  if (GameActionCenterData::Find(NullableString(kAlarmKey), row) && row) {
    hud.OpenTopMessage(CompositeFormat::Format(StringsFace::Text(row->actionCenter_HUD_desc.str()), {name}),
                       kMessageSeconds, kMessageLayer);
  }
  hud.DoActiveNotice(kAlarmKey, MirelUtil::UnixTimeNow(), name);
}

void CashShopMonthlyReward::ShowRewardPanel(int productUid, int status, const std::vector<ItemChangeStruct>& items) {
  constexpr int kSubKey = EventSquanceType::SUB_KEY_GAME_ENTER_MONTHLY_REWARD;
  // The callback runs later, when the event and its item list may be gone, so it holds copies of
  // them. It also fetches the services anew instead of keeping references.
  UIFrameworkFace::Get().PlayGameEnterEvent(kSubKey, kPresentationSeconds, [productUid, status, items] {
    UIFrameworkFace& framework = UIFrameworkFace::Get();
    WidgetsFace& widgets = WidgetsFace::Get();
    // The common panel is already in use, so the reward is told as a notice and the turn ends.
    if (widgets.IsCommonRewardPanelOpen()) {
      ShowMessageAndAlarm(productUid);
      framework.StopGameEnterEvent(kSubKey);
      return;
    }
    std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> rewards;
    for (const ItemChangeStruct& item : items) {
      KVNF::InvenItem record;
      record.mutable_item()->set_id(item.item_id);
      record.mutable_item()->set_key(item.key);
      record.mutable_item()->set_count(item.count);
      auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
      copy->CopyEx(record);
      rewards.push_back(std::move(copy));
    }
    if (rewards.empty()) {
      framework.StopGameEnterEvent(kSubKey);
      return;
    }
    const std::shared_ptr<GameCashShopData> row = GameCashShopData::Find(productUid);
    const std::string title = row ? StringsFace::Text(row->itemName.str()) : std::string();
    // The days left are the product's length minus the status: 30 - 12 gives 18. Status 0 shows
    // the closing text instead of a number.
    const std::string left =
        status != 0 ? CompositeFormat::Format(StringsFace::Text("comn_RemainingTime_Day"),
                                              {(row ? row->type_value01 : 0) - status})
                    : StringsFace::Text("comn_end");
    const std::string subTitle = CompositeFormat::Format(StringsFace::Text("comn_RemainingTime_Text"), {left});
    // The turn stays taken while the panel is open; the close callback ends it.
    widgets.ShowCommonRewardPanel(rewards, title, subTitle, false, std::string(), false, false,
                                  [] { UIFrameworkFace::Get().StopGameEnterEvent(kSubKey); });
  });
}
