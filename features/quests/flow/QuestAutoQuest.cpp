/*
 * Decides what a tap on a quest leads to and opens the popups that send quest requests once
 * confirmed. SetAutoQuest finds the quest's state, lets repeat quests go to their panel, then goes
 * by status: a window or direct request, the give-up popup, a message, or starting and stopping
 * auto quest through SendAutoQuest. The requests go out through QuestManager. Popups can outlast
 * it, so their confirm buttons hold a lifetime watch and test it before they touch manager_.
 */
#include "features/quests/flow/QuestAutoQuest.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/MirelPlayer.h"
#include "core/MoneyType.h"
#include "data/rows/GameSystemValueData.h"
#include "features/quests/model/QuestManager.h"
#include "services/ActorsFace.h"
#include "services/HudFace.h"
#include "services/QuestsFace.h"
#include "services/TutorialsFace.h"
#include "services/WidgetsFace.h"
#include "services/WorldMapFace.h"
#include "ui/framework/ContextPopupText.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIPopupOpen.h"
#include "util/MirelUtil.h"
#include "util/StringHelpers.h"
#include "util/SingleInstance.h"

namespace {

using UI::Common::PopupWindow::ContextPopupText;
using UI::Common::PopupWindow::UIPopupButtonType;

constexpr std::int64_t kGiveUpContext = 1;
constexpr int kJournalBoardTab = 2;

}  // namespace

QuestAutoQuest::QuestAutoQuest(QuestManager& manager) : manager_(manager) {}

// Looks the quest up by id on each call, so no pointer to a state is kept between calls.
QuestState* QuestAutoQuest::FastBtnTargetQuestState() const { return manager_.GetQuest(fastBtnTargetQuestId_); }

// Start and stop use the same action: a quest id starts auto quest for it, and an empty id with a
// null state stops it and clears the fast button's target.
void QuestAutoQuest::SendAutoQuest(const std::string& questId, QuestState* qState) {
  fastBtnTargetQuestId_ = qState ? qState->quest_id() : std::string();
  manager_.SendQuestAction(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_AUTO_CANCEL, questId, 0, nullptr);
}

void QuestAutoQuest::CancelAutoQuest() {
  TutorialsFace& tutorials = TutorialsFace::Get();
  // The mode is asked for only once the AI mode manager is known to exist.
  if (tutorials.HasAIModeManager() && tutorials.IsAIModeState(TutorialsFace::kAIModeAutoQuest)) SendAutoQuest("", nullptr);
}

// True means the tap is dealt with and the caller should stop, even when contents are already
// showing and no panel is opened.
bool QuestAutoQuest::CheckQuestCallUI(QuestState& qstate) {
  if (QuestManager::GetCallUIMissionType(qstate) != MissionType::REPEATQUEST) return false;
  if (WidgetsFace::Get().IsContentsShow()) return true;
  QuestsFace::Get().OpenQuestInfoPanel(kJournalBoardTab);
  return true;
}

// True tells SetAutoQuest to stop there. The kind is compared in lower case, so "UI" counts as
// "ui"; any other kind just closes the simple window and returns false, which lets auto quest go
// on.
bool QuestAutoQuest::ByWindowKind(const std::string& questID, const std::string& kind, int action) {
  if (StringHelpers::Lower(kind) == "ui") {
    // If the simple window takes the quest, auto quest stops and no accept or complete request is
    // sent from here; otherwise the request goes out directly below.
    if (showSimpleWindow && showSimpleWindow(questID)) {
      SendAutoQuest("", nullptr);
      HudFace::Get().RefreshQuestAndPartyQuest();
      return true;
    }
    // The window hooks may be unset, and calling an empty std::function throws, so each is tested
    // before use.
    if (isSimpleWindowShown && isSimpleWindowShown() && hideSimpleWindow) hideSimpleWindow();
    manager_.SendQuestAction(static_cast<TYPE_QUEST_ACTION>(action), questID, 0, nullptr);
    return true;
  }
  if (isSimpleWindowShown && isSimpleWindowShown() && hideSimpleWindow) hideSimpleWindow();
  return false;
}

void QuestAutoQuest::SetAutoQuest(const std::string& questID, QuestState* qStateParam) {
  // A state passed in wins over the manager's own. With no id or no state at all, the tap becomes
  // a request to stop auto quest.
  QuestState* state = qStateParam ? qStateParam : manager_.GetQuest(questID);
  if (questID.empty() || !state) {
    SendAutoQuest("", nullptr);
    return;
  }
  if (CheckQuestCallUI(*state)) {
    HudFace::Get().RefreshQuestAndPartyQuest();
    return;
  }
  // A tap while the world map shows also asks where the quest leads there.
  WorldMapFace::Get().SendQuestLocationWhileShown(questID, state->status());
  // Copied before the window hooks below can run, so the later comparison uses the selection as it
  // stands here.
  const std::string remembered = manager_.SelectedQuestId();
  const GameQuestData::Ptr& row = state->questData();
  switch (state->status()) {
    case QuestStat::ACTIVE:
      // Without a quest row there is no window kind to go by, and the tap falls through to auto
      // quest.
      if (row && ByWindowKind(questID, row->occur_type, static_cast<int>(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_ACCEPT))) {
        return;
      }
      break;
    case QuestStat::COMPLETABLE:
      if (row &&
          ByWindowKind(questID, row->finish_type, static_cast<int>(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_COMPLETE))) {
        return;
      }
      break;
    case QuestStat::FAILED:
      HudFace::Get().RefreshQuestAndPartyQuest();
      ShowQuestGiveupPopup(questID, true, nullptr, nullptr);
      return;
    case QuestStat::COMPLETED: HudFace::Get().OpenTopMessageByKey("sysmsg_quest_alreadydone"); return;
    default: break;
  }
  TutorialsFace& tutorials = TutorialsFace::Get();
  const bool autoQuest = tutorials.HasAIModeManager() && tutorials.IsAIModeState(TutorialsFace::kAIModeAutoQuest);
  // With auto quest running on "q1", another tap on "q1" stops it, while a tap on "q2" sends "q2"
  // instead.
  if (autoQuest && remembered == questID) {
    fastBtnStatus_ = 0;
    SendAutoQuest("", nullptr);
  } else {
    SendAutoQuest(questID, state);
  }
}

// The two callbacks have different moments: cancelCallback runs on the Cancel button, while
// `callback` is handed to the request sent on Confirm. The bool is not used.
void QuestAutoQuest::ShowQuestGiveupPopup(const std::string& quest_id, bool, std::function<void(int, int)> callback,
                                          std::function<void()> cancelCallback) {
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddContens<ContextPopupText>()->SetMiddleSizeByKey("Quest_Fail_popup_02");
  node->AddButton(UIPopupButtonType::Cancel)->SetOnClick([cancelCallback] {
    if (cancelCallback) cancelCallback();
  });
  auto watch = manager_.WatchNetworkLifetime();
  node->AddButton(UIPopupButtonType::Confirm)->SetOnClick([this, watch, quest_id, callback] {
    if (!watch.expired()) {
      manager_.SendQuestAction(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_CANCEL, quest_id, kGiveUpContext, callback);
    }
  });
  node->Execute();
}

void QuestAutoQuest::ShowQuestSubTabActionPopup(int subtabKey, int action, const std::string& quest_id,
                                                const std::string& message, std::function<void(bool)> result) {
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  node->AddContens<ContextPopupText>()->SetMiddleSize(message);
  node->AddButton(UIPopupButtonType::Cancel)->SetOnClick([result] {
    if (result) result(false);
  });
  auto watch = manager_.WatchNetworkLifetime();
  node->AddButton(UIPopupButtonType::Confirm)->SetOnClick([this, watch, subtabKey, action, quest_id, result] {
    // Called before the lifetime test, so the caller hears of the confirmation even when the
    // request can no longer be sent.
    if (result) result(true);
    if (!watch.expired()) manager_.SendQuestSubTabActionReq(subtabKey, action, quest_id);
  });
  node->Execute();
}

// Free up to the system's free level; otherwise a move item is needed.
void QuestAutoQuest::ShowTeleportMovePopup() {
  const int freeLevel = GameSystemValueData::GetValueByKeystring("move_free_lv");
  const std::optional<int> level = ActorsFace::Get().ControlActorLevel();
  // An unknown level does not count as free. With a free level of 30, level 30 moves free and
  // level 31 needs an item; without one, only the error message appears.
  const bool free = level && *level <= freeLevel;
  if (MirelPlayer::MoveItemObserver.Value() <= 0 && !free) {
    HudFace::Get().OpenTopMessageByKey("map_move_quick_error");
    return;
  }
  auto node = Shortcut::Popup::UIPopupOpen::Get();
  auto text = node->AddContens<ContextPopupText>();
  if (free) {
    text->SetFormatMiddleSizeByKey("map_move_quick_desc_free_lv", {freeLevel});
  } else {
    text->SetMiddleSizeByKey("map_move_quick_desc");
  }
  node->AddButton(UIPopupButtonType::Cancel)->SetTextByKey("UI_floormove_walking");
  // The move item's cost, always shown: none up to the free level.
  auto watch = manager_.WatchNetworkLifetime();
  node->AddButton(UIPopupButtonType::Confirm)
      ->SetTextByKey("map_move_scroll_btn")
      ->SetUseItem(static_cast<std::int32_t>(MoneyType::FastMove), free ? 0 : 1,
                   free ? MirelUtil::GetPositiveCountColor() : engine::Color(0, 0, 0, 0), true)
      ->SetOnClick([this, watch] {
        if (!watch.expired()) manager_.SendMoveImmediately();
      });
  node->Execute();
}

bool QuestAutoQuest::IsQuestCommand(const std::string& strMsg) {
  // The whole text must match. The command flips all UI layers, so entering it again brings them
  // back, and true tells the caller that the message was a command.
  if (strMsg != "!@ui") return false;
  Core::UI::Manager::SetEnableLayerAll(!Core::UI::Manager::IsEnabled(), Core::UI::LayerCanvasEnableType::DEFAULT);
  return true;
}

QuestAutoQuest* QuestAutoQuest::Current() { return SingleInstance<QuestAutoQuest>::Get(); }
