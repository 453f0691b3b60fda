/*
 * Routes each start, stop, tap and frame update to the tutorial items. Play() looks the group up
 * by key and its type picks the item: one of two permanent default items, or a simple guide found
 * or created for that key. Stop requests go to the items, and ManualUpdate() then drives them and
 * removes simple guides that no longer play. Start and stop events come from the forced item
 * alone, through callbacks handed over at construction.
 */
#include "features/tutorials/play/MirelTutorialManager.h"

#include "features/tutorials/overlay/UITutorial.h"

#include "features/tutorials/data/DataAction.h"
#include "features/tutorials/data/Main.h"
#include "features/tutorials/play/TutorialPlayItemForce.h"
#include "features/tutorials/play/TutorialPlayItemGuide.h"
#include "features/tutorials/play/TutorialPlayItemSimpleGuide.h"

using Data::Tutorial::DataActionGroup;

MirelTutorialManager::MirelTutorialManager() {
  // Both default types are registered here and never removed, which is what lets other methods
  // dereference DefaultItem() for them without a null check. Only the forced item receives the
  // event callbacks.
  _defaultPlayItems.emplace(
      TYPE_FORCE, std::make_unique<TutorialPlayItemForce>(
                      *this, [this](const DataActionGroup& group) { OnPlayTutorial(group); },
                      [this](const DataActionGroup& group) { OnStopTutorial(group); }));
  _defaultPlayItems.emplace(TYPE_GUIDE, std::make_unique<TutorialPlayItemGuide>(*this));
}

MirelTutorialManager::~MirelTutorialManager() = default;

TutorialPlayItem* MirelTutorialManager::DefaultItem(int type) const {
  auto found = _defaultPlayItems.find(type);
  return found == _defaultPlayItems.end() ? nullptr : found->second.get();
}

TutorialPlayItem& MirelTutorialManager::ForceTutorialItem() const { return *DefaultItem(TYPE_FORCE); }

TutorialPlayItem& MirelTutorialManager::GuideTutorialItem() const { return *DefaultItem(TYPE_GUIDE); }

void MirelTutorialManager::Play(int tutorial_key, int step_number, bool isTestMode, bool is_server_start) {
  // Only a server start outside test mode can be refused, and only the default items are asked, so
  // a running simple guide is restarted instead.
  if (!isTestMode && is_server_start) {
    for (const auto& [type, item] : _defaultPlayItems) {
      if (item->IsTutorialPlayingByKey(tutorial_key)) return;
    }
  }
  std::shared_ptr<DataActionGroup> group = Data::Tutorial::Main::GetActionGroupByKey(tutorial_key);
  if (!group || group->Actions().empty()) return;
  if (group->Type == TYPE_FORCE || group->Type == TYPE_GUIDE) {
    DefaultItem(group->Type)->Play(group, step_number, false);
    return;
  }
  if (group->Type != TYPE_SIMPLE_GUIDE) return;
  TutorialPlayItem* item = _multiPlayItems.GetItem(tutorial_key);
  // A key that already has an item restarts in it, so starting key 30 twice leaves one item, while
  // keys 30 and 31 get one each.
  if (!item) item = &_multiPlayItems.AddItem(std::make_unique<TutorialPlayItemSimpleGuide>(*this));
  item->Play(group, step_number, false);
}

void MirelTutorialManager::Stop(bool isAll) {
  if (isAll) {
    StopAll();
    return;
  }
  // Simple guides keep running here; only Stop(true) or their own key stops them.
  for (const auto& [type, item] : _defaultPlayItems) item->Stop();
}

void MirelTutorialManager::Stop(int tutorialKey) {
  for (const auto& [type, item] : _defaultPlayItems) {
    if (item->IsTutorialPlayingByKey(tutorialKey)) item->Stop();
  }
  for (const auto& item : _multiPlayItems.items) {
    if (item->IsTutorialPlayingByKey(tutorialKey)) item->Stop();
  }
}

void MirelTutorialManager::StopAll() {
  for (const auto& [type, item] : _defaultPlayItems) item->Stop();
  for (const auto& item : _multiPlayItems.items) item->Stop();
  // Dropped without their stop handling; kept alive until the update that
  // may be running one of them has returned.
  for (auto& item : _multiPlayItems.items) _droppedItems.push_back(std::move(item));
  _multiPlayItems.items.clear();
  // Outside an update no item is on the call stack, so the moved items can go at once; otherwise
  // ManualUpdate() destroys them after its loop.
  if (!_updating) _droppedItems.clear();
}

void MirelTutorialManager::ManualUpdate(float deltaTime) {
  _updating = true;
  UpdateItems(deltaTime);
  _updating = false;
  _droppedItems.clear();
}

void MirelTutorialManager::UpdateItems(float deltaTime) {
  DefaultItem(TYPE_FORCE)->ManualUpdate(deltaTime);
  DefaultItem(TYPE_GUIDE)->ManualUpdate(deltaTime);
  auto& items = _multiPlayItems.items;
  // Runs backwards so that erasing moves only items already visited: with three items, erasing
  // index 1 shifts the old index 2 down, and index 0 comes next.
  for (std::size_t i = items.size(); i-- > 0;) {
    if (i >= items.size()) continue;  // an update may have stopped them all
    items[i]->ManualUpdate(deltaTime);
    // The size is checked again because the update just run may have called StopAll() and emptied
    // the list.
    if (i < items.size() && !items[i]->IsPlaying()) items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

bool MirelTutorialManager::IsPlayingNormal() const { return DefaultItem(TYPE_FORCE)->IsPlaying(); }

bool MirelTutorialManager::IsPlayingHelp() const { return DefaultItem(TYPE_GUIDE)->IsPlaying(); }

TutorialPlayItem* MirelTutorialManager::ActivedNormalTutorialItem() const {
  // The order sets the priority: with both items playing, the forced one is returned and the guide
  // is ignored.
  for (int type : {TYPE_FORCE, TYPE_GUIDE}) {
    TutorialPlayItem* item = DefaultItem(type);
    if (item->IsPlaying()) return item;
  }
  return nullptr;
}

std::optional<int> MirelTutorialManager::NormalTutorialTargetKey() const {
  const TutorialPlayItem* item = ActivedNormalTutorialItem();
  if (!item) return std::nullopt;
  const std::shared_ptr<Data::Tutorial::DataAction> step = item->CurrentTutorialData();
  // A playing item may have no current step; that also yields no key rather than a made-up number.
  if (!step) return std::nullopt;
  return step->TargetKey_Int;
}

int MirelTutorialManager::AddTutorialEvent(TutorialPlayItem::StateListener listener, int tutorial_type) {
  TutorialPlayItem* item = DefaultItem(tutorial_type);
  return item ? item->AddTutorialEvent(std::move(listener)) : 0;
}

void MirelTutorialManager::RemoveTutorialEvent(int handle, int tutorial_type) {
  if (TutorialPlayItem* item = DefaultItem(tutorial_type)) item->RemoveTutorialEvent(handle);
}

void MirelTutorialManager::SetCheckInputConditionFlag(bool value, TutorialCheckInputConditionFlag flag) {
  // Reaches one item at most, and the flag is dropped, not kept for later, when neither default
  // item plays.
  if (TutorialPlayItem* item = ActivedNormalTutorialItem()) item->SetCheckInputConditionFlag(value, flag);
}

void MirelTutorialManager::OnClickTargetEvent() {
  DefaultItem(TYPE_FORCE)->OnClickTargetEvent();
  DefaultItem(TYPE_GUIDE)->OnClickTargetEvent();
}

void MirelTutorialManager::SetUITutorial(UITutorial& uiTutorial) {
  // The callback holds a plain pointer to this manager, so the manager has to outlive its use.
  uiTutorial.SetTouchAreaBtnEvent([this] { OnClickTargetEvent(); });
}

void MirelTutorialManager::ForceStop(const std::string& errorMsg) {
  if (TutorialPlayItem* item = ActivedNormalTutorialItem()) item->ForceStop(errorMsg);
}

int MirelTutorialManager::AddTutorialStartEvent(GroupListener listener) {
  // Start and stop listeners share one counter from 1, so a handle belongs to one of the two lists
  // and must be removed through that list's method.
  const int handle = _nextListener++;
  _onTutorialStartEvent.emplace(handle, std::move(listener));
  return handle;
}

int MirelTutorialManager::AddTutorialStopEvent(GroupListener listener) {
  const int handle = _nextListener++;
  _onTutorialStopEvent.emplace(handle, std::move(listener));
  return handle;
}

void MirelTutorialManager::OnPlayTutorial(const DataActionGroup& group) {
  // Iterates over a copy so that a listener may add or remove listeners while being called. One
  // removed during the round is still called in it; one added waits for the next event.
  const auto listeners = _onTutorialStartEvent;
  for (const auto& [handle, listener] : listeners) {
    if (listener) listener(group);
  }
}

void MirelTutorialManager::OnStopTutorial(const DataActionGroup& group) {
  const auto listeners = _onTutorialStopEvent;
  for (const auto& [handle, listener] : listeners) {
    if (listener) listener(group);
  }
}
