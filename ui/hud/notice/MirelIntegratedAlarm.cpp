/*
 * Runs the action center's list in two steps. Activations and closes change an entry's state at
 * once but only queue the entry; ManualUpdate then applies both queues, sorts the list and
 * refreshes the panel or marks it for the next Show. The entries are owned by _items, while the
 * map, the queues and the list hold plain pointers into it. Switching a kind off is the exception
 * that edits the list directly.
 */
#include "ui/hud/notice/MirelIntegratedAlarm.h"

#include <algorithm>

#include "core/MirelClock.h"
#include "data/rows/GameActionCenterData.h"
#include "engine/core/Log.h"
#include "services/HudFace.h"
#include "ui/hud/menu/NoticeKeys.h"
#include "ui/hud/notice/UIIntegratedAlarmPanel.h"

using Data::Notice::NoticeKeys;

void MirelIntegratedAlarm::OnStart() {
  _showOffToken = _optionContext.OnOptionShowOffEvent.Add([this](NoticeKey key) { OnOptionShowOff(key); });
}

void MirelIntegratedAlarm::Init() {
  // Entries are built once until Clear, so the call from DoActiveNotice costs nothing later and
  // keeps the entries' state.
  if (!_items.empty()) return;
  std::vector<GameActionCenterData::Ptr> rows;
  GameActionCenterData::FindAll(rows);
  for (const auto& row : rows) {
    if (!row) continue;
    const auto key = NoticeKeys::Parse(row->key.str());
    if (!key) {
      engine::Log::Error("MirelIntegratedAlarm", "Error : Cannot convert from string to NoticeKey. - strKey : {}",
                         row->key.str());
      continue;
    }
    auto item = std::make_unique<MirelIntegratedAlarmItem>();
    item->Init(*key, *row);
    _dicAllIntegratedAlarmItem[*key] = item.get();
    _items.push_back(std::move(item));
  }
}

MirelIntegratedAlarmItem* MirelIntegratedAlarm::Find(NoticeKey key) {
  const auto it = _dicAllIntegratedAlarmItem.find(key);
  return it == _dicAllIntegratedAlarmItem.end() ? nullptr : it->second;
}

void MirelIntegratedAlarm::DoActiveNotice(NoticeKey notiKey, std::int64_t occurTime,
                                          const std::string* paramValueStr) {
  // The option is asked before the entry is touched, so an event of a switched-off kind leaves no
  // newer time behind.
  if (!_optionContext.IsOnOffOptionValue(notiKey)) return;
  Init();
  MirelIntegratedAlarmItem* item = Find(notiKey);
  if (!item) {
    engine::Log::Warning("MirelIntegratedAlarm", "not found alaramData - notiKey : {}", NoticeKeys::Name(notiKey));
    return;
  }
  item->SetData(occurTime, paramValueStr);
  // An old event on an entry that is still active queues it again; ApplyQueues skips it if it is
  // already listed.
  if (item->IsActive()) Queue(_lstReverveAddItem, item);
}

void MirelIntegratedAlarm::CloseNotice(NoticeKey notiKey, std::int64_t occurTime, bool isTemporaryClose) {
  MirelIntegratedAlarmItem* item = Find(notiKey);
  if (item && item->Close(occurTime, isTemporaryClose)) Queue(_lstReverveRemoveItem, item);
}

void MirelIntegratedAlarm::Queue(std::vector<MirelIntegratedAlarmItem*>& queue, MirelIntegratedAlarmItem* item) {
  // Taking the item out first keeps it in the queue once, at the place of its latest request.
  Unqueue(queue, item);
  queue.push_back(item);
}

void MirelIntegratedAlarm::Unqueue(std::vector<MirelIntegratedAlarmItem*>& queue, MirelIntegratedAlarmItem* item) {
  queue.erase(std::remove(queue.begin(), queue.end(), item), queue.end());
}

bool MirelIntegratedAlarm::IsListed(const MirelIntegratedAlarmItem* item) const {
  return std::find(_lstCurrentShowingItem.begin(), _lstCurrentShowingItem.end(), item) !=
         _lstCurrentShowingItem.end();
}

void MirelIntegratedAlarm::ManualUpdate() {
  // The count is taken before the queues are applied, so the menu hears of a change on the next
  // update. With one entry added, this call still tells the old size and the following one tells
  // 1.
  const int count = static_cast<int>(_lstCurrentShowingItem.size());
  if (count != _prevShowingCount) {
    if (_setHudMenuCount) _setHudMenuCount(count);
    _prevShowingCount = count;
  }
  if (_lstReverveAddItem.empty() && _lstReverveRemoveItem.empty()) return;
  if (!ApplyQueues()) return;
  // A stable sort keeps entries of equal order in the sequence in which they were listed.
  std::stable_sort(_lstCurrentShowingItem.begin(), _lstCurrentShowingItem.end(),
                   [](const MirelIntegratedAlarmItem* a, const MirelIntegratedAlarmItem* b) {
                     return a->Data.OrderKey() < b->Data.OrderKey();
                   });
  RefreshPanel();
}

bool MirelIntegratedAlarm::ApplyQueues() {
  bool changed = false;
  // Removals go first, so an entry closed and activated again within one frame ends up listed. One
  // activated and then closed is no longer active and is skipped below.
  for (MirelIntegratedAlarmItem* item : _lstReverveRemoveItem) {
    if (!IsListed(item)) continue;
    Unqueue(_lstCurrentShowingItem, item);
    changed = true;
  }
  for (MirelIntegratedAlarmItem* item : _lstReverveAddItem) {
    if (IsListed(item) || !item->AlarmControl || !item->AlarmControl->IsCanOpen() || !item->IsActive()) continue;
    _lstCurrentShowingItem.push_back(item);
    changed = true;
  }
  // Entries that were refused are dropped too: one whose screen was up waits for another
  // activation or sweep, not for the screen to close.
  _lstReverveAddItem.clear();
  _lstReverveRemoveItem.clear();
  return changed;
}

void MirelIntegratedAlarm::RefreshPanel() {
  UIIntegratedAlarmPanel* panel = nullptr;
  if (UIIntegratedAlarmPanel::TryGetLastOpened(panel) && panel && panel->sceneObject()->activeInHierarchy()) {
    panel->Refresh(_lstCurrentShowingItem);
  } else {
    _isCanRefreshUI = true;
  }
}

void MirelIntegratedAlarm::Show() {
  if (_lstCurrentShowingItem.empty()) {
    HudFace::Get().OpenTopMessageByKey(kEmptyListMessage);
    return;
  }
  UIIntegratedAlarmPanel* panel = nullptr;
  if (!UIIntegratedAlarmPanel::TryGetLastOpened(panel) || !panel) panel = UIIntegratedAlarmPanel::OpenAndGet();
  if (!panel) return;
  // An up-to-date panel is not filled again; the mark is set when the list changed while no panel
  // was there to take it.
  if (_isCanRefreshUI) {
    panel->Refresh(_lstCurrentShowingItem);
    _isCanRefreshUI = false;
  }
}

void MirelIntegratedAlarm::OnHideUI(const std::string& type) {
  const std::vector<MirelIntegratedAlarmItem*> listed = _lstCurrentShowingItem;
  // Only listed entries are closed. CloseNotice just queues them, so they leave the list on the
  // next update.
  for (MirelIntegratedAlarmItem* item : listed)
    if (item->Data.UIType == type) CloseNotice(item->Data.NoticeKey);
}

float MirelIntegratedAlarm::ReOpenRefreshTime() {
  // Read until it is above 0, then kept.
  if (_alarmReOpenRefreshTime <= 0.0f) _alarmReOpenRefreshTime = MirelIntegratedAlarmData::SystemValueActionCenterReOpenSec();
  return _alarmReOpenRefreshTime;
}

void MirelIntegratedAlarm::CheckReOpen() {
  const float now = MirelClock::RealtimeSinceStartup();
  // The first sweep passes whatever the clock says; later ones need the full delay since the last
  // sweep that ran.
  if (_hasCheckedReOpen && now - _alaramCheckRealStartupTime < ReOpenRefreshTime()) return;
  _hasCheckedReOpen = true;
  _alaramCheckRealStartupTime = now;
  for (const auto& item : _items) {
    if (!item->IsCanReOpen()) continue;
    // The sweep does not ask how long the entry itself has been closed.
    item->SetReOpen();
    Queue(_lstReverveAddItem, item.get());
  }
}

// Takes the row out at once, without a queue, and leaves the entry's state as it is.
void MirelIntegratedAlarm::OnOptionShowOff(NoticeKey noticeKey) {
  const auto it = std::find_if(_lstCurrentShowingItem.begin(), _lstCurrentShowingItem.end(),
                               [noticeKey](const MirelIntegratedAlarmItem* item) {
                                 return item->Data.NoticeKey == noticeKey;
                               });
  if (it == _lstCurrentShowingItem.end()) return;
  _lstCurrentShowingItem.erase(it);
  _isCanRefreshUI = true;
}

// Every plain pointer is dropped before _items destroys the entries. _prevShowingCount stays, so
// the next update still tells the menu that the count fell to 0.
void MirelIntegratedAlarm::Clear() {
  _lstReverveAddItem.clear();
  _lstReverveRemoveItem.clear();
  _lstCurrentShowingItem.clear();
  _dicAllIntegratedAlarmItem.clear();
  _items.clear();
  _isCanRefreshUI = false;
}
