/*
 * Lays out the mission window's four tabs and keeps track of the selected one. Build creates the
 * tab items as children of the strip; Set later collects them by child index, labels them and
 * gives each a press listener that leads to OnClickTab. The guild tab's lock and dot are worked
 * out from guild membership and the refresh time held by QuestManager. SetSelectedTab only stores
 * the value, so it takes effect on the looks when Set runs after it.
 */
#include "features/quests/mission/UIMissionTabPanel.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "features/quests/hud/UIHUDQuest.h"
#include "features/quests/mission/UIMissionTabItem.h"
#include "features/quests/model/QuestManager.h"
#include "services/GuildsPartiesFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"

namespace {

struct TabInfo {
  const char* name;
  const char* questTab;
  const char* label;
};
// The rows must stay in the order of the Tab enum, because the code casts between row index and
// Tab. Each row holds the tab's name, its quest tab and the text key of its label.
constexpr TabInfo kTabs[] = {{"daily", "daily_m", "mission_ui_dailytitle"},
                             {"guild", "g_daily_m", "guild_config_61"},
                             {"weekly", "week_m", "mission_ui_weeklytitle"},
                             {"record", "record", "mission_ui_recordtitle"}};

std::int64_t GuildRefreshTime() {
  QuestManager* manager = QuestManager::Current();
  // Without a manager the result is 0, which IsGuildTabLocked reads as no wait.
  return manager ? manager->GetExpendInfo(QuestManager::QuestTabListExpendType::GuildQuestRefreshTime) : 0;
}

}  // namespace

UIMissionTabPanel* UIMissionTabPanel::Build(engine::Transform* parent) {
  engine::SceneObject* strip = UiParts::Rect(parent, "UIMissionTabPanel", {880, 50}, {0, 190});
  auto* panel = strip->AddComponent<UIMissionTabPanel>();
  for (int i = 0; i < kTabCount; ++i) {
    // Tabs sit 220 apart around the strip's centre, at x = -330, -110, 110 and 330.
    UIMissionTabItem::Build(strip->transform(), std::string("Tab_") + kTabs[i].name,
                            {-330.0f + 220.0f * static_cast<float>(i), 0}, static_cast<Tab>(i) == Tab::guild);
  }
  return panel;
}

std::string UIMissionTabPanel::GetQuestTab(Tab tab) {
  const int i = static_cast<int>(tab);
  return i >= 0 && i < kTabCount ? kTabs[i].questTab : "";
}

UIMissionTabPanel::Tab UIMissionTabPanel::TabOfName(const std::string& name) {
  for (int i = 0; i < kTabCount; ++i) {
    if (name == kTabs[i].name) return static_cast<Tab>(i);
  }
  return Tab::MAX;
}

UIMissionTabItem* UIMissionTabPanel::Item(Tab tab) const {
  const int i = static_cast<int>(tab);
  return i >= 0 && i < kTabCount ? _uiTabitemArray[static_cast<std::size_t>(i)].Get() : nullptr;
}

void UIMissionTabPanel::Set(std::function<void(Tab)> onClickTabListener) {
  _onClickTabListener = std::move(onClickTabListener);
  engine::Transform* strip = transform();
  // Extra children beyond the four tabs are ignored, and a strip with fewer leaves the remaining
  // entries as they were.
  const int children = std::min(strip->childCount(), kTabCount);
  for (int i = 0; i < children; ++i) {
    auto* item = strip->GetChild(i)->sceneObject()->GetComponent<UIMissionTabItem>();
    _uiTabitemArray[static_cast<std::size_t>(i)] = item;
    if (!item) continue;
    const Tab tab = static_cast<Tab>(i);
    item->SetData(StringsFace::Text(kTabs[i].label));
    // This finds the guild tab through _uiTabitemArray, so the entry must be stored before the
    // call, as it is above.
    if (tab == Tab::guild) RefreshGuildTabLock();
    item->SetSelected(tab == _SelectedTab);
    engine::Ref<UIMissionTabPanel> self(this);
    item->SetOnClickListener([self, tab] {
      if (self) self->OnClickTab(tab);
    });
  }
}

void UIMissionTabPanel::OnClickTab(Tab tab) {
  // A press on the selected tab changes nothing and does not reach the listener.
  if (tab == _SelectedTab) return;
  if (UIMissionTabItem* old = Item(_SelectedTab)) old->SetSelected(false);
  if (UIMissionTabItem* item = Item(tab)) item->SetSelected(true);
  _SelectedTab = tab;
  // The listener runs last, so SelectedTab() already gives the new tab inside it.
  if (_onClickTabListener) _onClickTabListener(tab);
}

bool UIMissionTabPanel::IsGuildTabLocked() { return !GuildsPartiesFace::Get().HasJoinedGuild() || GuildRefreshTime() > 0; }

void UIMissionTabPanel::RefreshGuildTabLock() {
  if (UIMissionTabItem* guild = Item(Tab::guild)) guild->SetLock(IsGuildTabLocked());
}

void UIMissionTabPanel::SetNotice() {
  HudFace& hud = HudFace::Get();
  for (int i = 0; i < kTabCount; ++i) {
    UIMissionTabItem* item = _uiTabitemArray[static_cast<std::size_t>(i)].Get();
    if (!item) continue;
    bool lit = hud.GetNoticeState(hud.GetMissionNoticeKey(kTabs[i].questTab));
    if (static_cast<Tab>(i) == Tab::guild) {
      // A lit notice is not enough here: the content must be open, a guild joined and no refresh
      // wait left.
      lit = lit && TutorialsFace::Get().IsOpenContents(UIMissionTabItem::kGuildContentsType) &&
            GuildsPartiesFace::Get().HasJoinedGuild() && GuildRefreshTime() <= 0;
    }
    // The guild item drops this value while its lock is on, so RefreshGuildTabLock should run
    // first when the lock may have changed.
    item->SetNoti(lit);
  }
}
