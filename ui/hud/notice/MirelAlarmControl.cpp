/*
 * Turns a notice kind into a fresh control by looking its name up in a table of makers. The table
 * is built from the Attribute lists of the classes named below, so a new control class takes
 * effect once it is added to that list. Callers own what they get and must expect null for a kind
 * that no class claims.
 */
#include "ui/hud/notice/MirelAlarmControl.h"

#include "ui/hud/menu/NoticeKeys.h"
#include "ui/hud/notice/CashShopMonthlyRewardAlaramControl.h"
#include "ui/hud/notice/CollectionAlaramControl.h"
#include "ui/hud/notice/ConstellationAlaramControl.h"
#include "ui/hud/notice/ExchangeSettlementAlaramControl.h"
#include "ui/hud/notice/FriendAlaramControl.h"
#include "ui/hud/notice/GuildAlaramControl.h"
#include "ui/hud/notice/GuildWaitMemberAlaramControl.h"
#include "ui/hud/notice/IndunAlarmControl.h"
#include "ui/hud/notice/InventoryAlarmControl.h"
#include "ui/hud/notice/InventoryPurchaseableAlarmControl.h"
#include "ui/hud/notice/MissionAlaramControl.h"
#include "ui/hud/notice/PostBoxAlaramControl.h"
#include "ui/hud/notice/PrivateLandAlaramControl.h"
#include "ui/hud/notice/PvPAlaramControl.h"
#include "ui/hud/notice/ServantEvolvableAlaramControl.h"
#include "ui/hud/notice/ServantLevelupAlaramControl.h"
#include "ui/hud/notice/SkillSettingAlarmControl.h"
#include "ui/hud/notice/WorldmapAlarmControl.h"

const MirelAlarmControl::ControlTypes& MirelAlarmControl::_alarmControlTypes() {
  // A function-local static is built at the first lookup, and C++ makes that first build
  // thread-safe. The order of the classes matters when two list the same kind: insert_or_assign
  // lets the later one replace the earlier.
  static const ControlTypes types =
      MapNoticeKeys<SkillSettingAlarmControl, InventoryAlarmControl, InventoryPurchaseableAlarmControl,
                    WorldmapAlarmControl, IndunAlarmControl, MissionAlaramControl, PostBoxAlaramControl,
                    FriendAlaramControl, ConstellationAlaramControl, GuildAlaramControl, GuildWaitMemberAlaramControl,
                    PvPAlaramControl, ServantLevelupAlaramControl, ServantEvolvableAlaramControl,
                    CollectionAlaramControl, PrivateLandAlaramControl, CashShopMonthlyRewardAlaramControl,
                    ExchangeSettlementAlaramControl>();
  return types;
}

std::unique_ptr<IIntegratedAlarmControl> MirelAlarmControl::CreateAndGet(const std::string& noti_key) {
  const ControlTypes& types = _alarmControlTypes();
  const auto it = types.find(noti_key);
  // The maker runs only on a hit, so a kind without a control costs no allocation.
  return it == types.end() ? nullptr : it->second();
}

std::unique_ptr<IIntegratedAlarmControl> MirelAlarmControl::CreateAndGet(Data::Notice::NoticeKey notiKey) {
  // The enum is turned into its name first, so both overloads share one table and can't disagree.
  return CreateAndGet(std::string(Data::Notice::NoticeKeys::Name(notiKey)));
}
