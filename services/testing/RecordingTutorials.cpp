/*
 * Stands in for the tutorial and content-lock service in tests, noting commands and answering
 * queries from fields the test fills. Listeners are kept by handle and run when the test raises
 * the matching event. A directing stays open from ShowDirectUI until Finish or HideDirectUI, which
 * runs its close callback. Target registrations are kept in order, so a test can look one up by
 * tag and dynamic values. Commands leave the query answers alone: noting a new AI mode, for
 * example, does not change the state reported.
 */
#include "services/testing/RecordingTutorials.h"

#include "data/rows/GameContentsMapData.h"

#include "engine/core/SceneObject.h"

RecordingTutorials::RecordingTutorials() = default;
RecordingTutorials::~RecordingTutorials() = default;

// This set is separate from openedContents, which IsOpened reads, and from the open rows, so a
// test fills the one its code asks about.
bool RecordingTutorials::IsOpenContents(int contentsType) { return openContents.count(contentsType) > 0; }

void RecordingTutorials::ChangeLockedContentsList(const google::protobuf::RepeatedField<int>& /*keys*/) {
  Note("ChangeLockedContentsList");
}

void RecordingTutorials::UpdateUnlcokedContentsList(
    const google::protobuf::RepeatedPtrField<KVNF::PCControlUnlockedContents>& /*list*/) {
  Note("UpdateUnlcokedContentsList");
}

void RecordingTutorials::ClearContentMapChecker() { Note("ClearContentMapChecker"); }

void RecordingTutorials::AddContentMapChangeOnce(std::function<void()> callback) {
  Note("AddContentMapChangeOnce");
  // One slot only: a later callback replaces an earlier one, and a test runs it by hand.
  contentMapChange = std::move(callback);
}

bool RecordingTutorials::HasAIModeManager() { return hasAIModeManager; }

void RecordingTutorials::ClearAIMode() { Note("ClearAIMode"); }

void RecordingTutorials::SetAIModeState(const KVNF::PCAIMode& /*state*/) { Note("SetAIModeState"); }

int RecordingTutorials::AddAIModeChangedListener(std::function<void(const std::string& questId)> onChanged) {
  // Incrementing first makes the first handle 1, so a caller can use 0 for no listener.
  const int handle = ++lastAIModeHandle;
  aiModeListeners[handle] = std::move(onChanged);
  return handle;
}

// An unknown or already removed handle erases nothing, so removing twice does no harm.
void RecordingTutorials::RemoveAIModeChangedListener(int handle) { aiModeListeners.erase(handle); }

void RecordingTutorials::NotifyAIMode(const std::string& questId) {
  // Runs over a copy, so a listener may add or remove listeners without breaking the loop. One
  // removed during the round still gets this call, and one added waits for the next.
  const auto listeners = aiModeListeners;
  for (const auto& [handle, listener] : listeners)
    if (listener) listener(questId);
}

void RecordingTutorials::SetCheckInputConditionClick(bool value) { Note("SetCheckInputConditionClick", value); }

void RecordingTutorials::SetCheckInputConditionDrag(bool value) { Note("SetCheckInputConditionDrag", value); }

void RecordingTutorials::OfflineRewardSet(const KVNF::PCControlOfflineReward& /*reward*/) { Note("OfflineRewardSet"); }

void RecordingTutorials::OfflineRewardAddItems(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& /*items*/) {
  Note("OfflineRewardAddItems");
}

void RecordingTutorials::OfflineRewardExecute() { Note("OfflineRewardExecute"); }

void RecordingTutorials::ChangeDarkPlay(std::string_view text) { Note("ChangeDarkPlay", text); }

void RecordingTutorials::StopTutorial(int tutorialKey) { Note("StopTutorial", tutorialKey); }

void RecordingTutorials::StopTutorials(bool isAll) { Note("StopTutorials", isAll); }

int RecordingTutorials::ShowDirectUI(const DirectingData& data, engine::SceneObject* /*parent*/) {
  Note("ShowDirectUI", data.path, data.useSkip, data.intParam, data.intParam2, data.context, data.isShowSkipText);
  // The attempt is noted even when it fails. With nextHandle at 0 nothing is kept and the counter
  // stays put, so every later call fails too until a test changes it.
  if (nextHandle == 0) return 0;
  // With nextHandle at 1, the first directing gets handle 1 and the next one 2.
  const int handle = nextHandle++;
  directings[handle] = data;
  return handle;
}

void RecordingTutorials::HideDirectUI(int handle) {
  Note("HideDirectUI", handle);
  Finish(handle);
}

// Ends a directing as if it had played out; an unknown or already finished handle does nothing.
void RecordingTutorials::Finish(int handle) {
  auto it = directings.find(handle);
  if (it == directings.end()) return;
  // The entry is moved out and erased before the callback runs. The callback may then open another
  // directing or finish this handle again without reaching a dead entry or running twice.
  DirectingData data = std::move(it->second);
  directings.erase(it);
  if (data.closeEvent) data.closeEvent(data.context);
}

Core::DataObserver::ISource* RecordingTutorials::SetTutorialSet(
    const google::protobuf::RepeatedPtrField<KVNF::TutorialDisplay>* list) {
  Note("SetTutorialSet", list != nullptr);
  // No source is ever made, so the caller gets null whether or not it passed a list.
  return nullptr;
}

bool RecordingTutorials::IsAIModeState(int state) { return aiModeState == state; }

void RecordingTutorials::SendAutoModeSetting(bool on) { Note("SendAutoModeSetting", on); }

bool RecordingTutorials::IsPlayingNormal() { return isPlayingNormal; }

void RecordingTutorials::Focus3dObject(engine::SceneObject* target, float manualScale) {
  // A null target is noted as an empty name.
  Note("Focus3dObject", target ? target->name() : std::string(), manualScale);
}

void RecordingTutorials::RegisterDynamicTarget(engine::SceneObject& target, ITutorialDynamicItem& item,
                                               engine::Component& owner, const std::string& tagId) {
  Note("RegisterDynamicTarget", target.name(), tagId);
  // The item is kept as a plain pointer beside a reference to its owner; the owner's reference is
  // what tells later whether the item may still be used.
  registrations.push_back({engine::Ref<engine::SceneObject>(&target), engine::Ref<engine::Component>(&owner), &item,
                           nullptr, tagId});
}

void RecordingTutorials::RegisterTarget(engine::SceneObject& target, const std::string& tagId) {
  Note("RegisterTarget", target.name(), tagId);
  // Without an item or owner, this entry is found by its tag alone.
  registrations.push_back({engine::Ref<engine::SceneObject>(&target), {}, nullptr, nullptr, tagId});
}

void RecordingTutorials::RegisterScrollTarget(engine::SceneObject& target, ITutorialMoveScrollview& mover,
                                              engine::Component& owner, const std::string& tagId) {
  Note("RegisterScrollTarget", target.name(), tagId);
  registrations.push_back({engine::Ref<engine::SceneObject>(&target), engine::Ref<engine::Component>(&owner), nullptr,
                           &mover, tagId});
}

namespace {

bool Differs(ITutorialDynamicItem& item, int valueType, const TutorialDynamicValue& wanted, const std::string& tagId) {
  return item.GetTutorialDynamicItemValue(valueType, tagId) != wanted;
}

}  // namespace

// Returns the first registration that fits, so with duplicate tags the earlier one wins. Order and
// keys are compared only for entries with a dynamic item; plain and scroll targets match on the
// tag whatever values are asked.
engine::SceneObject* RecordingTutorials::FindTarget(const std::string& tagId, int order, int keyInt,
                                                    const std::string& keyStr) const {
  for (const Registration& entry : registrations) {
    engine::SceneObject* target = entry.target.Get();
    if (!target || !target->activeSelf() || entry.tagId != tagId) continue;
    if (entry.item) {
      // Must come before the item is called, since the item pointer is used only while its owner
      // lives.
      if (!entry.owner.Get()) continue;
      // Steps count from 1 and items from 0: order 3 looks for the item whose index is 2, and
      // order 0 skips the check.
      if (order >= 1 && Differs(*entry.item, ITutorialDynamicItem::kIndex, order - 1, tagId)) continue;
      // Zero and negative keys mean no condition, so an item cannot be picked out by such a key.
      if (keyInt >= 1 && Differs(*entry.item, ITutorialDynamicItem::kKeyInt, keyInt, tagId)) continue;
      if (!keyStr.empty() && Differs(*entry.item, ITutorialDynamicItem::kKeyString, keyStr, tagId)) continue;
    }
    return target;
  }
  return nullptr;
}

ITutorialMoveScrollview* RecordingTutorials::FindScrollView(const std::string& tagId) const {
  for (const Registration& entry : registrations) {
    // Both target and owner must still live before the plain mover pointer is handed out. Unlike
    // FindTarget, an inactive target is accepted.
    if (entry.mover && entry.tagId == tagId && entry.target.Get() && entry.owner.Get()) return entry.mover;
  }
  return nullptr;
}

std::optional<int> RecordingTutorials::NormalTutorialTargetKey() { return normalTutorialTargetKey; }

void RecordingTutorials::ReturnTutorialStart(int tutorialKey, int step) {
  Note("ReturnTutorialStart", tutorialKey, step);
}

bool RecordingTutorials::IsPlayingAll() { return isPlayingAll; }

int RecordingTutorials::GetContentsType(int contentsButtonType) {
  auto it = contentsTypes.find(contentsButtonType);
  // An unlisted button type reads as contents type 0.
  return it == contentsTypes.end() ? 0 : it->second;
}

std::shared_ptr<GameContentsMapData> RecordingTutorials::FindFirstContentsMapData(int contentsType) {
  auto it = firstRows.find(contentsType);
  return it == firstRows.end() ? nullptr : it->second;
}

std::shared_ptr<GameContentsMapData> RecordingTutorials::FindFirstContentMapDataByContentType(
    const std::string& contentsType) {
  auto it = firstRowsByName.find(contentsType);
  return it == firstRowsByName.end() ? nullptr : it->second;
}

bool RecordingTutorials::IsOpenContentsMapData(const GameContentsMapData* row) {
  // A row counts as open by its address or by its key; the key also covers a separate row object
  // carrying the same key. A null row is closed.
  return row && (openRows.count(row) > 0 || openRowKeys.count(row->key) > 0);
}

void RecordingTutorials::ShowContentsUIOpenEvent(const std::string& contentsType) {
  Note("ShowContentsUIOpenEvent", contentsType);
}

bool RecordingTutorials::IsOpenContentsByName(const std::string& contentsType) {
  auto it = firstRowsByName.find(contentsType);
  // A name without a row counts as open, so a test must add a row to lock it. With a row, only its
  // address in openRows opens it; openRowKeys is not consulted here.
  return it == firstRowsByName.end() || openRows.count(it->second.get()) > 0;
}

std::string RecordingTutorials::GetOpeningConditionText(const std::string& conditionType, int value01,
                                                        const std::string& /*text01*/, int /*value02*/,
                                                        const std::string& /*text02*/) {
  Note("GetOpeningConditionText", conditionType);
  // Only the type and first value are used: type "Level" with value 10 gives "Level:10".
  return conditionType + ":" + std::to_string(value01);
}

std::string RecordingTutorials::GetOpeningConditionString(const GameContentsMapData* row) {
  // A null row gets this fixed text, while a row with no text set gets an empty string, so the two
  // cases stay distinct.
  if (!row) return "contentsData is NULL";
  auto it = conditionTexts.find(row);
  return it == conditionTexts.end() ? std::string() : it->second;
}

void RecordingTutorials::ShowOpeningCondition(int contentsType) { Note("ShowOpeningCondition", contentsType); }

bool RecordingTutorials::IsOpened(int contentsType) { return openedContents.count(contentsType) > 0; }

int RecordingTutorials::AddContentsMapConditionListener(std::function<void()> listener) {
  // The counter is shared with the tutorial events, so a handle is unique across both maps: a
  // condition listener added first gets 1, and a tutorial listener after it gets 2.
  conditionListeners[++lastListener] = std::move(listener);
  return lastListener;
}

void RecordingTutorials::RemoveContentsMapConditionListener(int handle) { conditionListeners.erase(handle); }

int RecordingTutorials::AddTutorialEvent(std::function<void(int, int)> listener) {
  tutorialListeners[++lastListener] = std::move(listener);
  return lastListener;
}

void RecordingTutorials::RemoveTutorialEvent(int handle) { tutorialListeners.erase(handle); }

void RecordingTutorials::RaiseTutorialEvent(int tutorialKey, int state) {
  // Copied for the same reason as in NotifyAIMode: listeners may change the map while they run.
  auto listeners = tutorialListeners;
  for (auto& [handle, listener] : listeners)
    if (listener) listener(tutorialKey, state);
}

void RecordingTutorials::ChangeContentsMapCondition() {
  auto listeners = conditionListeners;
  // Empty callbacks are skipped, since calling an empty std::function throws.
  for (auto& [handle, listener] : listeners)
    if (listener) listener();
}
