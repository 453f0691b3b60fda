// The progression aids of MirelTutorials: the content unlock checker, the
// auto play mirror, the offline reward node and the directing views.
#include "features/tutorials/MirelTutorials.h"

// The argument type picks the checker's overload: a number here, a row in IsOpenContentsMapData, a
// name in IsOpenContentsByName.
bool MirelTutorials::IsOpenContents(int contentsType) { return progression_.Checker().IsOpenContents(contentsType); }

// Both list updates go through progression_ itself, while the queries ask its Checker() directly.
void MirelTutorials::ChangeLockedContentsList(const google::protobuf::RepeatedField<int>& keys) {
  progression_.ChangeLockedContentsList(keys);
}

void MirelTutorials::UpdateUnlcokedContentsList(
    const google::protobuf::RepeatedPtrField<KVNF::PCControlUnlockedContents>& list) {
  progression_.UpdateUnlcokedContentsList(list);
}

void MirelTutorials::ClearContentMapChecker() { progression_.Checker().Clear(); }

// No handle comes back, so the callback cannot be withdrawn through this class; what it captures
// has to stay valid until it runs.
void MirelTutorials::AddContentMapChangeOnce(std::function<void()> callback) {
  progression_.Checker().AddChangeOnce(std::move(callback));
}

// A static lookup, like the two Find methods below: it does not use the checker instance in
// progression_, so the unlock state held there plays no part.
int MirelTutorials::GetContentsType(int contentsButtonType) {
  return MirelContentMapChecker::GetContentsType(contentsButtonType);
}

std::shared_ptr<GameContentsMapData> MirelTutorials::FindFirstContentsMapData(int contentsType) {
  return MirelContentMapChecker::FindFirstContentsMapData(contentsType);
}

std::shared_ptr<GameContentsMapData> MirelTutorials::FindFirstContentMapDataByContentType(
    const std::string& contentsType) {
  return MirelContentMapChecker::FindFirstContentMapDataByContentType(contentsType);
}

bool MirelTutorials::IsOpenContentsMapData(const GameContentsMapData* row) {
  return progression_.Checker().IsOpenContents(row);
}

bool MirelTutorials::IsOpenContentsByName(const std::string& contentsType) {
  return progression_.Checker().IsOpenContents(contentsType);
}

void MirelTutorials::ShowContentsUIOpenEvent(const std::string& contentsType) {
  progression_.Checker().ShowContentsUIOpenEvent(contentsType);
}

std::string MirelTutorials::GetOpeningConditionString(const GameContentsMapData* row) {
  return progression_.Checker().GetOpeningConditionString(row);
}

void MirelTutorials::ShowOpeningCondition(int contentsType) { progression_.Checker().ShowOpeningCondition(contentsType); }

// Takes the parts of a condition in place of a row, through another overload of the checker call
// that GetOpeningConditionString uses.
std::string MirelTutorials::GetOpeningConditionText(const std::string& conditionType, int value01,
                                                    const std::string& text01, int value02,
                                                    const std::string& text02) {
  return progression_.Checker().GetOpeningConditionString(conditionType, value01, text01, value02, text02);
}

bool MirelTutorials::IsOpened(int contentsType) { return progression_.Checker().IsOpened(contentsType); }

// Gives a handle, which AddContentMapChangeOnce does not; keep it, to remove the listener before
// anything it captures goes away.
int MirelTutorials::AddContentsMapConditionListener(std::function<void()> listener) {
  return progression_.Checker().AddConditionListener(std::move(listener));
}

void MirelTutorials::RemoveContentsMapConditionListener(int handle) {
  progression_.Checker().RemoveConditionListener(handle);
}

// Constant, as progression_ is a plain member: its AIMode() can be reached for as long as this
// object lives.
bool MirelTutorials::HasAIModeManager() { return true; }

void MirelTutorials::ClearAIMode() { progression_.AIMode().Clear(); }

void MirelTutorials::SetAIModeState(const KVNF::PCAIMode& state) { progression_.AIMode().SetState(state); }

// Of the state info the listener gets the quest id alone. An empty onChanged is still registered
// and its call skipped in the wrapper, while AddTutorialEvent refuses an empty listener with 0.
int MirelTutorials::AddAIModeChangedListener(std::function<void(const std::string& questId)> onChanged) {
  return progression_.AIMode().AddChangedListener(
      [onChanged = std::move(onChanged)](const AIModeManager::StateInfo& info) {
        if (onChanged) onChanged(info._quest_id);
      });
}

void MirelTutorials::RemoveAIModeChangedListener(int handle) { progression_.AIMode().RemoveChangedListener(handle); }

// The cast has no range check, so state must be a number of AIModeManager::AIState.
bool MirelTutorials::IsAIModeState(int state) {
  return progression_.AIMode().IsState(static_cast<AIModeManager::AIState>(state));
}

// Returned by value, so the caller's string does not change with the next state.
std::string MirelTutorials::AIModeQuestId() { return progression_.AIMode().GetStateInfo()._quest_id; }

void MirelTutorials::SendAutoModeSetting(bool on) { progression_.AIMode().SendAutoModeSetting(on); }

void MirelTutorials::OfflineRewardSet(const KVNF::PCControlOfflineReward& reward) {
  progression_.OfflineRewardSet(reward);
}

void MirelTutorials::OfflineRewardAddItems(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& items) {
  progression_.OfflineRewardAddItems(items);
}

// Carries no data of its own, so the reward and its items have to be handed to progression_ by the
// two calls above first.
void MirelTutorials::OfflineRewardExecute() { progression_.OfflineRewardExecute(); }

// The directing view of the data's kind opens under the parent; handle 0
// when none opened (its close callback then never runs).
int MirelTutorials::ShowDirectUI(const DirectingData& data, engine::SceneObject* parent) {
  return progression_.Directings().Show(data, parent);
}
// Takes the handle ShowDirectUI gave; a 0 is passed on as well, without a check here.
void MirelTutorials::HideDirectUI(int handle) { progression_.Directings().Hide(handle); }

void MirelTutorials::ChangeDarkPlay(std::string_view text) { TutorialProgression::ChangeDarkPlay(text); }
