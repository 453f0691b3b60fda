/*
 * Takes the field server's quest answers and pushes into the quest store and then tells whoever
 * waits on them. Handlers that carry data write it first and raise events or run callbacks
 * afterwards, so listeners read the new state. Quest records themselves go through
 * UpdateQuestInfo, while sub-tabs, completed ids, NPC locations and rewards are written here
 * directly. An action answer goes on to the selection and directing hooks on success, to a popup
 * when the bag is full, or to a refusal message when auto-cancel fails.
 */
#include "core/MirelClock.h"
#include "features/quests/model/QuestManager.h"

#include <algorithm>
#include <memory>

#include "core/MirelPlayer.h"
#include "engine/core/Log.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/MirelNetwork.h"
#include "services/HudFace.h"
#include "services/PvpFace.h"
#include "services/UIFrameworkFace.h"
#include "ui/framework/ContextPopupItemIcon.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/UIPopupOpen.h"
#include "util/CompositeFormat.h"

namespace {

constexpr const char* kQuestManagerAnswersTag = "Quests";

bool Is(int action, TYPE_QUEST_ACTION type) { return action == static_cast<int>(type); }

}  // namespace

// The quest lists are updated whatever the result, and before the row lookup and the callback, so
// both see the store as this answer leaves it. The callback is found by the context inside the
// message, not by the handler's own context argument.
void QuestManager::On_sc_quest_action_res(AGENTTYPE, std::int64_t, const KVNF::sc_quest_action_res& res) {
  UpdateQuestInfo(res.add_hidden_quest(), res.update_hidden_quest(), res.del_hidden_quest());
  const GameQuestData::Ptr row = FindQuestParam(res.quest_id());
  // On overflow the callback is held back, because the popup decides whether it gets this result
  // or the one of a resend.
  if (res.result() != kInventoryOverflow) CallCallback(res.context(), res.result(), res.action());
  // Zero and negative results count as success. The overflow code 393227 is positive, so it falls
  // through to its own branch; of the other positive results only a failed auto-cancel shows a
  // message here.
  if (res.result() <= 0) {
    OnActionSucceeded(res, row);
  } else if (res.result() == kInventoryOverflow) {
    OpenOverflowPopup(res);
  } else if (Is(res.action(), TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_AUTO_CANCEL)) {
    ShowAutoQuestRefusal();
  }
}

void QuestManager::OnActionSucceeded(const KVNF::sc_quest_action_res& res, const GameQuestData::Ptr& row) {
  // This runs after the action's callback, so a selection the callback made is dropped here.
  selectedQuestId_.clear();
  const int action = res.action();
  if (Is(action, TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_AUTO_CANCEL)) {
    selectedQuestId_ = res.quest_id();
  } else if (Is(action, TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_COMPLETE)) {
    if (hooks.completeDirecting) hooks.completeDirecting(res, row);
    // Cleared a second time because the hook runs in between and may have selected a quest.
    selectedQuestId_.clear();
  } else if (Is(action, TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_ACCEPT)) {
    if (hooks.acceptDirecting) {
      hooks.acceptDirecting(res, row);
    } else {
      // Without a hook the accepted quest becomes the selection; with one, the selection stays
      // empty unless the hook sets it.
      selectedQuestId_ = res.quest_id();
    }
  }
  if (Is(action, TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_ALLCOMPLETE)) {
    if (hooks.allCompleteDirecting) {
      hooks.allCompleteDirecting({res.success_quest_id_list().begin(), res.success_quest_id_list().end()});
    }
    selectedQuestId_.clear();
  }
  RaiseUpdateEvents();
}

// The bag cannot take the reward: the player may go on anyway. Confirming
// resends the request as it was sent (its reward choices too), ignoring the
// full bag; the callback waits for that answer. Cancelling or closing
// answers the callback with the overflow result.
void QuestManager::OpenOverflowPopup(const KVNF::sc_quest_action_res& res) {
  using UI::Common::PopupWindow::ContextPopupItemIcon;
  using UI::Common::PopupWindow::ContextPopupText;
  using UI::Common::PopupWindow::UIPopupButtonType;
  KVNF::cs_quest_action_req again;
  // Context 0 never uses a stored request, even if one exists under it. The fallback rebuilds the
  // request from the answer's fields and so carries no reward choices.
  if (auto it = pendingActions_.find(res.context()); it != pendingActions_.end() && res.context() != 0) {
    again = it->second;
  } else {
    again.set_action(res.action());
    again.set_quest_id(res.quest_id());
    again.set_quest_tab(res.quest_tab());
    again.set_sub_tab(res.sub_tab());
    again.set_context(res.context());
  }
  again.set_ignore_overflow_item(1);
  // Copied out because the buttons are pressed after this handler has returned, when the answer
  // may no longer exist.
  const std::int64_t context = res.context();
  const int result = res.result();
  const int action = res.action();
  // The popup can outlive the manager; the expired watch keeps the lambda from using a dangling
  // this.
  auto watch = WatchNetworkLifetime();
  auto answer = [this, watch, context, result, action] {
    if (!watch.expired()) CallCallback(context, result, action);
  };
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->SetOnCloseButton(answer);
  // The items that do not fit, over the texts.
  if (res.reason_item_size() > 0) {
    node->AddContens<ContextPopupItemIcon>()->Set(
        std::vector<KVNF::InvenItem>(res.reason_item().begin(), res.reason_item().end()));
  }
  node->AddContens<ContextPopupText>()->SetMiddleSizeByKey("item_Carrymax_questA_cancel");
  node->AddContens<ContextPopupText>()->SetMiddleSizeByKey("item_Carrymax_questA_caution");
  node->AddButton(UIPopupButtonType::Cancel)->SetOnClick(answer);
  node->AddButton(UIPopupButtonType::Confirm)
      ->SetTextByKey("item_Carrymax_btn_ignore")
      ->SetOnClick([again] { MirelNetwork::Send(AGENTTYPE::FIELD, again); });
  node->Execute();
}

void QuestManager::ShowAutoQuestRefusal() const {
  HudFace::Get().OpenTopMessageByKey(PvpFace::Get().IsPvpMap() ? "systemMsg_contentsErr" : "QuestUI_dont_auto");
}

void QuestManager::On_sc_quest_update_push(AGENTTYPE, std::int64_t, const KVNF::sc_quest_update_push& push) {
  UpdateQuestInfo(push.add_quest(), push.update_quest(), push.del_quest());
  _EventQuestUpdatePush.Invoke(push);
}

void QuestManager::On_sc_quest_subtab_list_res(AGENTTYPE, std::int64_t, const KVNF::sc_quest_subtab_list_res& res) {
  // The answer replaces the whole list. The stable sort keeps the server's order within a floor:
  // floors 2, 1a, 1b become 1a, 1b, 2.
  lstQuestSubState.clear();
  for (const KVNF::QuestSubTab& tab : res.subtab_list()) lstQuestSubState.push_back({tab.floor(), res.ttowerkey(), tab});
  std::stable_sort(lstQuestSubState.begin(), lstQuestSubState.end(),
                   [](const QuestSubTabState& a, const QuestSubTabState& b) { return a.floor < b.floor; });
  for (const KVNF::InvenItemQueryResult& sub : res.subscribe()) {
    for (const KVNF::InvenItem& item : sub.item()) {
      // The medal count changes only if an item with this key is present; with several, the last
      // one wins.
      if (item.item().key() == kQuestMedalKey) MirelPlayer::SetQuestMedal(item.item().count());
    }
  }
  onUpdateSubTabQuest.Invoke();
  _EventQuestSubtabListRes.Invoke(res);
}

void QuestManager::On_sc_quest_subtab_action_res(AGENTTYPE, std::int64_t,
                                                 const KVNF::sc_quest_subtab_action_res& res) {
  // Here any nonzero result is a failure, negative ones too, unlike in the quest action answer. It
  // shows the error box and raises no event.
  if (res.result() != 0) {
    UIFrameworkFace::MessageBox box;
    box.text = CompositeFormat::Format("FAILED REPEAT QUEST (Err {0})", {res.result()});
    UIFrameworkFace::Get().Show(std::move(box));
    return;
  }
  if (res.action() == 1 || res.action() == 2) {
    for (const KVNF::QuestSubTab& tab : res.update_list()) {
      auto it = std::find_if(lstQuestSubState.begin(), lstQuestSubState.end(),
                             [&](const QuestSubTabState& s) { return s.questSubTab.key() == tab.key(); });
      if (it == lstQuestSubState.end()) {
        engine::Log::Warning(kQuestManagerAnswersTag, "a sub-tab answer names the sub-tab {} that is not listed", tab.key());
        return;
      }
      // Only the tab record is replaced. The entry's own floor, which the list is sorted by,
      // stays, so no new sort is needed.
      it->questSubTab = tab;
    }
    onUpdateSubTabQuest.Invoke();
  }
  _EventQuestSubtabActionRes.Invoke(res);
}

void QuestManager::On_sc_quest_completed_list_res(AGENTTYPE, std::int64_t,
                                                  const KVNF::sc_quest_completed_list_res& res) {
  // The set holds just what the latest answer lists; ids from earlier answers are not kept.
  dicCompletedQuests.clear();
  dicCompletedQuests.insert(res.quests().begin(), res.quests().end());
  _EventQuestCompletedListRes.Invoke(res);
}

void QuestManager::On_sc_quest_tab_list_res(AGENTTYPE, std::int64_t, const KVNF::sc_quest_tab_list_res& res) {
  // Expend values and the receive time are stored before the callback runs, so it can already read
  // them.
  for (const KVNF::ExpendResult& e : res.expend_result()) SetExpendInfo(e.expend_type(), e.result());
  _questRecvStartupTime = MirelClock::RealtimeSinceStartup();
  // Listeners are keyed by context when there is one, otherwise by tab name: context 7 looks up
  // "7", context 0 with tab "main" looks up "main". A request must register under the same key.
  const std::string key = res.context() != 0 ? std::to_string(res.context()) : res.quest_tab();
  if (auto it = EventQuestTabListListener.find(key); it != EventQuestTabListListener.end()) {
    // Moved out and erased before the call, so each listener runs once and may register again
    // under the same key without its new entry being erased.
    TabListCallback callback = std::move(it->second);
    EventQuestTabListListener.erase(it);
    if (callback) callback(res);
  }
  // Reached with or without a listener, so the indicator is stopped either way.
  UIFrameworkFace::Get().StopIndicator();
}

void QuestManager::On_sc_npc_location_res(AGENTTYPE, std::int64_t, const KVNF::sc_npc_location_res& res) {
  // Locations are merged by key: a known NPC is overwritten, a new one appended, and those the
  // answer leaves out stay. The waiting request is answered even when the list is empty.
  for (const KVNF::NPCLocation& location : res.location()) {
    auto it = std::find_if(m_listNPCLocation.begin(), m_listNPCLocation.end(),
                           [&](const KVNF::NPCLocation& l) { return l.key() == location.key(); });
    if (it != m_listNPCLocation.end()) {
      *it = location;
    } else {
      m_listNPCLocation.push_back(location);
    }
  }
  onResNPCLocationRequest.Answer();
}

void QuestManager::On_sc_move_immediately_res(AGENTTYPE, std::int64_t, const KVNF::sc_move_immediately_res& res) {
  const char* key = nullptr;
  switch (res.result()) {
    case 1:
    case 2: key = "map_move_quick_error_retry"; break;
    case 3: key = "QuestUI_dont_auto"; break;
    case 4: key = "map_move_quick_error"; break;
    // Results outside 1 to 4, zero included, show no message.
    default: return;
  }
  HudFace::Get().OpenTopMessageByKey(key);
}

void QuestManager::On_sc_reward_info_res(AGENTTYPE, std::int64_t, const KVNF::sc_reward_info_res& res) {
  OnRewardInfoRes(res);
}

// Each reward names its quest; a reward is cached under that id (the
// answer's id list may be shorter or ordered otherwise).
void QuestManager::OnRewardInfoRes(const KVNF::sc_reward_info_res& res) {
  for (const KVNF::RewardInfo& reward : res.reward()) {
    // The first reward cached for a quest stays: a second one for the same id, in this answer or a
    // later one, is skipped. Both events below are raised even if nothing new was cached.
    if (reward.quest_id().empty() || dicQuestRewards.count(reward.quest_id())) continue;
    dicQuestRewards.emplace(reward.quest_id(), reward);
  }
  onUpdateQuests.Invoke();
  _EventRewardInfoRes.Invoke(res);
}
