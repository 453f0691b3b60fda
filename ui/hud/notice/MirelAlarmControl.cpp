#include "ui/hud/notice/MirelAlarmControl.h"

#include <functional>
#include <map>

#include "ui/hud/menu/NoticeKeys.h"
#include "ui/hud/notice/PanelAlarmControl.h"
#include "ui/hud/notice/PrivateLandAlaramControl.h"
#include "ui/hud/notice/PvPAlaramControl.h"
#include "ui/hud/notice/ServantAlarmControl.h"
#include "ui/hud/notice/WorldmapAlarmControl.h"

namespace {

using Rule = PanelAlarmControl::OpenRule;
using Maker = std::function<std::unique_ptr<IIntegratedAlarmControl>()>;

// A control that opens `panel` and names it as the type it closes with.
Maker Panel(const char* panel, Rule rule = Rule::PanelNotShown, std::vector<std::any> args = {}) {
  return [panel, rule, args] { return std::make_unique<PanelAlarmControl>(panel, panel, rule, args); };
}

// One that opens `panel` without closing with it.
Maker OpensOnly(const char* panel, Rule rule) {
  return [panel, rule] { return std::make_unique<PanelAlarmControl>("", panel, rule); };
}

template <class T>
Maker Own() {
  return [] { return std::make_unique<T>(); };
}

constexpr int kExchangeSettlementTab = 2;

const std::map<std::string, Maker, std::less<>>& Table() {
  static const std::map<std::string, Maker, std::less<>> table{
      {"skill_notice", Panel("UISkillSettingPanel")},
      {"skill_notice_new", Panel("UISkillSettingPanel")},
      {"skill_notice_levelup", Panel("UISkillSettingPanel")},
      {"inven_notice", Panel("UIInventoryPanel")},
      {"inven_notice_purchaseable", Panel("UIInventoryPanel", Rule::PanelNotShown, {1})},
      {"ttower_notice", Own<WorldmapAlarmControl>()},
      {"indun_notice", Panel("UIInstantDungeon", Rule::NoPanelInstance)},
      {"indun_notice_reward", Panel("UIInstantDungeon", Rule::NoPanelInstance)},
      {"mission_notice", Panel("UIMissionPanel")},
      {"post_item", Panel("UIPostBoxPanel")},
      {"friend_recv", Panel("UIFriendListPanel")},
      {"char_constellation", Panel("UIConstellationPanel")},
      {"guild_attendance_reward", Panel("UIGuildManagementPanel")},
      {"guild_attendance", Panel("UIGuildManagementPanel")},
      {"guild_waitting_member", OpensOnly("UIGuildManagementPanel", Rule::PanelNotShown)},
      {"pvp_notice", Own<PvPAlaramControl>()},
      {"summon_notice_skill_lvup", Own<ServantAlarmControl>()},
      {"summon_notice_evolvable", Own<ServantAlarmControl>()},
      {"clt_notice", Panel("UICollectionPanel", Rule::NoPanelInstance)},
      {"housing_notice", Own<PrivateLandAlaramControl>()},
      {"cash_reward", OpensOnly("", Rule::Always)},
      {"exchange_notice", Panel("UIExchangePanel", Rule::PanelNotShown, {kExchangeSettlementTab})},
  };
  return table;
}

}  // namespace

std::unique_ptr<IIntegratedAlarmControl> MirelAlarmControl::CreateAndGet(const std::string& noti_key) {
  const auto& table = Table();
  const auto it = table.find(noti_key);
  return it == table.end() ? nullptr : it->second();
}

std::unique_ptr<IIntegratedAlarmControl> MirelAlarmControl::CreateAndGet(Data::Notice::NoticeKey notiKey) {
  return CreateAndGet(std::string(Data::Notice::NoticeKeys::Name(notiKey)));
}
