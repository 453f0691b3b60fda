/*
 * Sends the mode-change requests and holds the state that comes back. The Send* methods fill their
 * own fields of one shared request, then Send stamps the action and passes it to the connector for
 * the field agent; none of them touches the held state. SetState overwrites that state and then
 * tells the listeners, while Clear resets it without telling them.
 */
#include "features/tutorials/autoplay/AIModeManager.h"

#include <utility>

#include "net/connector/AgentTypes.h"
#include "services/ConnectorFace.h"
#include "services/QuestsFace.h"

void AIModeManager::SendAutoModeSetting(bool isOn) {
  _pcModeChangeReq.set_value(isOn ? 1 : 0);
  Send(kActionAutoMode);
}

void AIModeManager::SendHuntingModeSetting(bool isOn, const std::string& sectionId) {
  _pcModeChangeReq.set_str_value(sectionId);
  _pcModeChangeReq.set_value(isOn ? 1 : 0);
  Send(kActionHunting);
}

void AIModeManager::SendItemRestoration(std::int64_t id) {
  _pcModeChangeReq.set_value(id);
  Send(kActionItemRestoration);
}

void AIModeManager::SendHuntingResultConfirm() { Send(kActionResultConfirm); }

void AIModeManager::Send(int action) {
  _pcModeChangeReq.set_action(action);
  ConnectorFace::Get().Send(AGENTTYPE::FIELD, _pcModeChangeReq);
}

void AIModeManager::SetState(const KVNF::PCAIMode& state) {
  QuestsFace& quests = QuestsFace::Get();
  quests.CloseActionMenuPanels();
  _stateInfo._state = static_cast<AIState>(state.type());
  _stateInfo._duration = state.duration();
  ClearLists();
  if (state.quest_id() != _stateInfo._quest_id) {
    // The new id is stored before the refresh, so code that reads GetStateInfo during it sees the
    // new quest.
    _stateInfo._quest_id = state.quest_id();
    quests.RefreshQuestIconManager();
  }
  // A snapshot: a listener may remove itself or others.
  std::map<int, Listener> snapshot = listeners_;
  // Each handle is looked up in the live map just before its call: if listener 1 removes listener
  // 2, 2 is skipped although the snapshot still has it. A listener added during the loop waits for
  // the next state.
  for (auto& [handle, listener] : snapshot) {
    if (listeners_.count(handle) != 0) listener(_stateInfo);
  }
}

void AIModeManager::Clear() {
  _stateInfo._state = AIState::NONE;
  _stateInfo._duration = 0;
  _stateInfo._quest_id.clear();
  ClearLists();
}

void AIModeManager::ClearLists() {
  _stateInfo._resultList.clear();
  _stateInfo._rewardList.clear();
  _stateInfo._deletedRewardList.clear();
}

int AIModeManager::AddChangedListener(Listener listener) {
  // Handles start at 1 and the count goes on after ClearChangedListeners, so an old handle does
  // not remove a later listener.
  const int handle = ++nextListener_;
  listeners_.emplace(handle, std::move(listener));
  return handle;
}

void AIModeManager::RemoveChangedListener(int handle) { listeners_.erase(handle); }
