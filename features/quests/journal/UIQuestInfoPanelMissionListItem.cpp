/*
 * Shows a quest's description and decides whether it can be left, and under which caption. Set
 * binds the quest and asks ButtonOf, a pure rule over tab, status, active type and mode, which
 * caption applies. A click looks the quest's state up afresh, opens the confirmation popup, and
 * reports the quest id once the cancel has gone through. SetQuestModel has to run before Set,
 * because without a manager no state is found and the button stays hidden.
 */
#include "features/quests/journal/UIQuestInfoPanelMissionListItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/quests/flow/QuestAutoQuest.h"
#include "features/quests/model/QuestManager.h"
#include "services/HudFace.h"
#include "services/QuestsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace {

bool IsGiveUpStatus(int status) { return status == QuestStat::ACCEPTED || status == QuestStat::FAILED; }

}  // namespace

UIQuestInfoPanelMissionListItem* UIQuestInfoPanelMissionListItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIQuestInfoPanelMissionListItem", {900, 120});
  // Inactive until the parts are assigned, so that Awake, through InitControl, finds the button to
  // listen to.
  root->SetActive(false);
  auto* row = root->AddComponent<UIQuestInfoPanelMissionListItem>();
  engine::Transform* t = root->transform();
  row->_TextDesc = UiParts::MarkupLabel(t, "Desc", {700, 110}, {-90, 0});
  row->_giveUpButton = UiParts::Button(t, "GiveUp", {140, 50}, {370, 0});
  row->_giveUpButtonText = UiParts::Label(row->_giveUpButton->transform(), "Text", {140, 50}, {});
  root->SetActive(true);
  return row;
}

// Both are kept as plain pointers and not owned, so they must outlive their use by this row.
void UIQuestInfoPanelMissionListItem::SetQuestModel(QuestManager* manager, QuestAutoQuest* autoQuest) {
  manager_ = manager;
  autoQuest_ = autoQuest;
}

void UIQuestInfoPanelMissionListItem::Awake() { InitControl(); }

// Disabling the row drops its listener, so a reused row cannot report to its former owner; the
// listener must be set again after the row is enabled.
void UIQuestInfoPanelMissionListItem::OnDisable() { EventGiveUp = nullptr; }

// Reached from both Awake and Set, whichever comes first, because Set needs the captions loaded.
// The flag keeps a second call from adding a second click listener.
void UIQuestInfoPanelMissionListItem::InitControl() {
  if (_isInit) return;
  _isInit = true;
  StrGiveUp = StringsFace::Text("QuestUI_btngiveup");
  StrCancel = StringsFace::Text("popUp_btn_cancel");
  StrDelete = StringsFace::Text("comn_delete");
  const engine::Ref<UIQuestInfoPanelMissionListItem> self(this);
  if (engine::Button* button = _giveUpButton.Get()) {
    EngineEventExtensions::AddListener(button->onClick, [self] {
      if (self) self->OnClickGiveUp();
    }, UISoundType::ButtonClick);
  }
}

// An ACTIVE quest with active type 1 gives no button on "main", Cancel on "sub", Delete on
// "repeat", and on "board" Cancel in BoardInfo mode but Delete in other modes. An ACCEPTED quest
// gives GiveUp on each of these tabs but "sub", which gives none.
std::optional<UIQuestInfoPanelMissionListItem::Caption> UIQuestInfoPanelMissionListItem::ButtonOf(
    const std::string& questTab, int status, int activeType, QuestInfoMode mode) {
  const bool activatedOffer = status == QuestStat::ACTIVE && activeType == 1;
  if (questTab == "main") return IsGiveUpStatus(status) ? std::optional(Caption::GiveUp) : std::nullopt;
  if (questTab == "sub") return activatedOffer ? std::optional(Caption::Cancel) : std::nullopt;
  if (questTab == "board" || questTab == "repeat") {
    if (IsGiveUpStatus(status)) return Caption::GiveUp;
    if (!activatedOffer) return std::nullopt;
    return questTab == "board" && mode == QuestInfoMode::BoardInfo ? Caption::Cancel : Caption::Delete;
  }
  // Tabs not named above offer GiveUp for ACTIVE too, whatever the active type.
  if (status == QuestStat::ACTIVE || IsGiveUpStatus(status)) return Caption::GiveUp;
  return std::nullopt;
}

const std::string& UIQuestInfoPanelMissionListItem::CaptionText(Caption caption) const {
  switch (caption) {
    case Caption::Cancel:
      return StrCancel;
    case Caption::Delete:
      return StrDelete;
    case Caption::GiveUp:
      break;
  }
  // GiveUp leaves the switch to end here, so every path returns a reference to a member string.
  return StrGiveUp;
}

void UIQuestInfoPanelMissionListItem::Set(QuestInfoMode questInfoMode, const GameQuestData::Ptr& quest,
                                          const GameMissionInfo::Ptr& mission) {
  InitControl();
  _questData = quest;
  _missionData = mission;
  const std::string id = quest ? quest->quest_id.str() : std::string();
  QuestState* state = manager_ && quest ? manager_->GetQuest(id) : nullptr;
  std::string desc;
  if (quest) desc = QuestsFace::Get().GetFormattedQuestParameters(id, StringsFace::Text(quest->quest_desc.str()));
  UiParts::SetText(_TextDesc.Get(), desc);
  engine::SceneObject* button = _giveUpButton ? _giveUpButton->sceneObject() : nullptr;
  // Hidden first, so each early return below leaves no button from the quest shown before.
  UiParts::Show(button, false);
  // A state is looked up only for a non-null quest, so reaching the second test means quest can be
  // dereferenced.
  if (!state || quest->cancel_allow != 0) return;
  const std::optional<Caption> caption = ButtonOf(state->quest_tab(), state->status(), quest->Quest_ActiveType,
                                                  questInfoMode);
  if (!caption) return;
  UiParts::Show(button, true);
  UiParts::SetText(_giveUpButtonText.Get(), CaptionText(*caption));
}

void UIQuestInfoPanelMissionListItem::OnClickGiveUp() {
  if (!_questData) return;
  if (_questData->cancel_allow == 1) {
    HudFace::Get().OpenTopMessage(StringsFace::Text("UI_Quest_Cancel_impossible_msg"), 3.0f, 100);
    return;
  }
  // The state is read again: the row may outlive the one it was bound with.
  const std::string id = _questData->quest_id.str();
  // The id is a copy, which also lets the popup's callback name the right quest if the row is
  // bound to another one meanwhile.
  const QuestState* state = manager_ ? manager_->GetQuest(id) : nullptr;
  if (!state || !autoQuest_) return;
  const int status = state->status();
  if (status == QuestStat::CANCELLED || status == QuestStat::COMPLETED || status == QuestStat::LOCKED ||
      status == QuestStat::DEACTIVE) {
    return;
  }
  const engine::Ref<UIQuestInfoPanelMissionListItem> self(this);
  autoQuest_->ShowQuestGiveupPopup(id, status == QuestStat::FAILED, [self, id](int result, int action) {
    // The listener is tested when the answer arrives, not when the popup opens: OnDisable may have
    // cleared it in between, and then nothing is reported.
    if (self && result == 0 && action == static_cast<int>(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_CANCEL) &&
        self->EventGiveUp) {
      self->EventGiveUp(id);
    }
  }, nullptr);
}
