#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "ui/hud/notice/GameOptionContext.h"
#include "ui/hud/notice/MirelIntegratedAlarmItem.h"
#include "util/Default.h"

// The action center: the things the player can act on now, one entry per
// row of the action-center table. Events activate an entry with their
// time; the list changes once per frame (ManualUpdate) and shows the active
// entries the player allows and whose screens are not up, in the table's
// order. The play scene's start builds the entries, its frames update the
// list and its end clears it.
class MirelIntegratedAlarm : public Default<MirelIntegratedAlarm> {
 public:
  using NoticeKey = Data::Notice::NoticeKey;
  static constexpr std::int64_t kForGood = std::numeric_limits<std::int64_t>::max();
  static constexpr const char* kEmptyListMessage = "action_center_list_null";

  void Init();
  void DoActiveNotice(NoticeKey notiKey, std::int64_t occurTime, const std::string* paramValueStr);
  void CloseNotice(NoticeKey notiKey, std::int64_t occurTime, bool isTemporaryClose);
  void CloseNotice(NoticeKey notiKey) { CloseNotice(notiKey, kForGood, false); }
  void ManualUpdate();
  void Show();
  void OnHideUI(const std::string& type);
  void CheckReOpen();
  void OnOptionShowOff(NoticeKey noticeKey);
  void Clear();

  // The entries in table order.
  const std::vector<std::unique_ptr<MirelIntegratedAlarmItem>>& AlarmItems() const { return _items; }
  MirelIntegratedAlarmItem* Find(NoticeKey key);
  const std::vector<MirelIntegratedAlarmItem*>& ShowingItems() const { return _lstCurrentShowingItem; }
  GameOptionContext& OptionContext() { return _optionContext; }
  bool IsCanRefreshUI() const { return _isCanRefreshUI; }
  // The HUD menu's action-center button count, while that menu is open.
  void SetHudMenuCount(std::function<void(int)> setCount) { _setHudMenuCount = std::move(setCount); }

 protected:
  void OnStart() override;

 private:
  static void Queue(std::vector<MirelIntegratedAlarmItem*>& queue, MirelIntegratedAlarmItem* item);
  static void Unqueue(std::vector<MirelIntegratedAlarmItem*>& queue, MirelIntegratedAlarmItem* item);
  bool IsListed(const MirelIntegratedAlarmItem* item) const;
  bool ApplyQueues();
  void RefreshPanel();
  float ReOpenRefreshTime();

  std::vector<std::unique_ptr<MirelIntegratedAlarmItem>> _items;
  std::map<NoticeKey, MirelIntegratedAlarmItem*> _dicAllIntegratedAlarmItem;
  std::vector<MirelIntegratedAlarmItem*> _lstReverveAddItem;
  std::vector<MirelIntegratedAlarmItem*> _lstReverveRemoveItem;
  std::vector<MirelIntegratedAlarmItem*> _lstCurrentShowingItem;
  GameOptionContext _optionContext;
  engine::EventToken _showOffToken;
  bool _isCanRefreshUI = false;
  int _prevShowingCount = 0;
  float _alarmReOpenRefreshTime = 0.0f;
  float _alaramCheckRealStartupTime = 0.0f;
  bool _hasCheckedReOpen = false;  // the first sweep always runs, whatever the clock
  std::function<void(int)> _setHudMenuCount;
};
