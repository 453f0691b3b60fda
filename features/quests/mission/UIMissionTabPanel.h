#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class UIMissionTabItem;
namespace engine {
class Transform;
}

// The mission window's tab strip: the daily, guild, weekly and record tabs
// in child order, the selected one, the red dots of the mission notices
// and the lock of the guild tab.
class UIMissionTabPanel : public engine::Behaviour {
 public:
  enum class Tab : int { daily = 0, guild = 1, weekly = 2, record = 3, MAX = 4 };
  static constexpr int kTabCount = static_cast<int>(Tab::MAX);

  static UIMissionTabPanel* Build(engine::Transform* parent);
  // The quest tab a tab shows ("daily_m", "g_daily_m", "week_m",
  // "record"); empty for any other value.
  static std::string GetQuestTab(Tab tab);
  // The tab a name gives ("daily", "guild", "weekly", "record"); MAX for
  // any other name.
  static Tab TabOfName(const std::string& name);

  // Takes the tabs from the strip's children, labels and selects them; a
  // press on a tab other than the selected one selects it and tells the
  // listener.
  void Set(std::function<void(Tab)> onClickTabListener);
  Tab SelectedTab() const { return _SelectedTab; }
  void SetSelectedTab(Tab tab) { _SelectedTab = tab; }
  // Locked without a guild, or while the guild missions wait for their
  // refresh.
  void RefreshGuildTabLock();
  static bool IsGuildTabLocked();
  // The tabs' dots from the mission notices; the guild tab's only while
  // the guild content is open and its missions are on.
  void SetNotice();
  UIMissionTabItem* Item(Tab tab) const;

  std::array<engine::Ref<UIMissionTabItem>, kTabCount> _uiTabitemArray;

 private:
  void OnClickTab(Tab tab);

  Tab _SelectedTab = Tab::daily;
  std::function<void(Tab)> _onClickTabListener;
};
