/*
 * Offers or completes a single quest in a small window without the full NPC dialog. Show turns the
 * quest's status into an accept or complete state, fills the rewards and starts the dialog box;
 * when the box ends, the information panel with the confirm button appears. Confirming sends the
 * matching quest action with the stored callback and closes the window, after an accept possibly
 * with some closing lines first. The quest id, the state and the reward list are shared by these
 * steps, and a new Show replaces them. InitControl has to run before the rewards are filled, as it
 * creates their list.
 */
#include "features/quests/npc/UINPCInteractionSimple.h"

#include <utility>

#include "core/MirelHelper.h"
#include "data/rows/GameMissionInfo.h"
#include "data/rows/GameQuestData.h"
#include "data/rows/GameQuestField.h"
#include "data/strings/GameStringData.h"
#include "data/strings/NPCSceneData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/quests/dialog/MirelDialogManager.h"
#include "features/quests/dialog/QuestRewardStrip.h"
#include "features/quests/dialog/UIDialogBoxSmall.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/text/QuestTextFormatter.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/PlatformFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/framework/RecyclingRows.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace {

engine::SceneObject* NewRewardCell(engine::Transform* parent) {
  return QuestRewardStrip::NewCell(parent, UINPCInteractionSimple::kRewardCellSize);
}

}  // namespace

// Both buttons are children of the information panel, so neither can be pressed until the dialog
// box has ended and the panel is shown. The tooltip anchor hangs on the root instead and does not
// depend on the panel.
void UINPCInteractionSimple::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta({1920, 1080});
  auto* window = root.AddComponent<UINPCInteractionSimple>();
  engine::SceneObject* box = UiParts::Rect(root.transform(), "_uiviewDialogBox", {700, 200}, {0, -300});
  window->_uiviewDialogBox = UIDialogBoxSmall::Build(*box);
  engine::SceneObject* info = UiParts::Rect(root.transform(), "_sceneObjectQuestInformation", {700, 420}, {0, 80});
  window->_sceneObjectQuestInformation = info;
  engine::Transform* t = info->transform();
  window->_richTextLabelTitle = UiParts::RichLabel(t, "_richTextLabelTitle", {640, 50}, {0, 170}, 30);
  window->_richTextLabelDescription = UiParts::RichLabel(t, "_richTextLabelDescription", {640, 120}, {0, 70}, 24);
  // Filled in by QuestRewardStrip::Build; InitControl later uses it as the template for the reward
  // list.
  engine::SceneObject* cell = nullptr;
  window->_scrollRectRewardItems =
      QuestRewardStrip::Build(t, "_scrollRectRewardItems", {640, kRewardCellSize}, {0, -60}, kRewardCellSize, cell);
  window->_sceneObjectRewardItem = cell;
  window->_tooltipPosition = UiParts::Rect(root.transform(), "_tooltipPosition", {1, 1}, {0, 300})->transform();
  window->_button = UiParts::Button(t, "_button", {240, 70}, {0, -170});
  window->_richTextLabelButton =
      UiParts::RichLabel(window->_button->transform(), "_richTextLabelButton", {240, 70}, {0, 0}, 26);
  window->_buttonClose = UiParts::Button(t, "_buttonClose", {60, 60}, {320, 190});
}

// Wires just the close button and hides the window. The confirm button and the reward list wait
// for InitControl on the first Show.
void UINPCInteractionSimple::Awake() {
  engine::Ref<UINPCInteractionSimple> self(this);
  EngineEventExtensions::AddListener(
      _buttonClose.Get(),
      [self] {
        if (UINPCInteractionSimple* w = self.Get()) w->Hide();
      },
      UISoundType::PopupClose);
  sceneObject()->SetActive(false);
  if (UIDialogBoxSmall* box = _uiviewDialogBox.Get()) box->sceneObject()->SetActive(false);
}

void UINPCInteractionSimple::InitControl() {
  // A second pass would add the click listener again, and one press would then send the quest
  // action twice.
  if (_isInit) return;
  _isInit = true;
  engine::Ref<UINPCInteractionSimple> self(this);
  if (engine::Button* button = _button.Get()) {
    EngineEventExtensions::AddListener(button->onClick, [self] {
      if (UINPCInteractionSimple* w = self.Get()) w->OnClickConfirmButton();
    }, UISoundType::ButtonClick);
  }
  engine::ScrollRect* strip = _scrollRectRewardItems.Get();
  // The group is taken from the strip's own object; OnUpdateRewardItems puts each cell's toggle
  // into it.
  if (strip) _uiItemListToggleGroup = strip->sceneObject()->GetComponent<engine::ToggleGroup>();
  if (strip && _sceneObjectRewardItem) {
    _uiInventoryList = RecyclingRows::Horizontal<UIInvenItem>(
        strip, _sceneObjectRewardItem.Get(),
        [self](int index, UIInvenItem* cell) {
          if (self) self->OnUpdateRewardItems(index, cell);
        },
        {.clone = NewRewardCell});
  }
  AllTogglesOff();
  QuestRewardStrip::HideTooltips();
  UiParts::SetText(_richTextLabelTitle.Get(), "");
  UiParts::SetText(_richTextLabelDescription.Get(), "");
  UiParts::SetText(_richTextLabelButton.Get(), "");
}

// Returns false when the quest has no state, and the window is then not switched on. The quest id
// and callback have been replaced by that point all the same.
bool UINPCInteractionSimple::Show(const std::string& questId,
                                  std::function<void(int result, int action)> questResultCallback) {
  _questId = questId;
  QuestManager* quests = QuestManager::Current();
  QuestState* state = quests ? quests->GetQuest(questId) : nullptr;
  // Stays hidden until the dialog box reaches its end and shows it.
  UiParts::Show(_sceneObjectQuestInformation.Get(), false);
  _questActionEvent = std::move(questResultCallback);
  InitControl();
  if (!state) return false;
  sceneObject()->SetActive(true);
  const int status = state->status();
  // An open quest is accepted and a completable one completed; any other status, such as one in
  // progress, gives None, which shows neither dialog nor information panel.
  _state = QuestStat::IsOpen(status) ? StateType::Accept
           : status == QuestStat::COMPLETABLE ? StateType::Complete
                                              : StateType::None;
  // Must come before the texts are set, because the complete case chooses its title and
  // description by whether lstInvenItems is empty.
  FillRewards();
  if (_state == StateType::None) {
    // No dialog: a box left from an earlier showing that was closed halfway
    // must neither reappear nor run that showing's end.
    if (UIDialogBoxSmall* box = _uiviewDialogBox.Get()) box->Clear();
    return true;
  }
  const bool accept = _state == StateType::Accept;
  // The callback needs just the panel, so it holds a reference to that and not to the window.
  engine::Ref<engine::SceneObject> information = _sceneObjectQuestInformation;
  if (UIDialogBoxSmall* box = _uiviewDialogBox.Get())
    box->SetAndStart(NPCSceneData::FindAll_Array(questId, accept ? MirelDialogManager::kStatAccept
                                                                 : MirelDialogManager::kStatComplete),
                     [information] { UiParts::Show(information.Get(), true); });
  const GameQuestData::Ptr row = GameQuestData::Find(questId);
  if (accept) {
    UiParts::SetText(_richTextLabelButton.Get(), GameStringData::Find2("QuestUI_week_accept"));
    UiParts::SetText(_richTextLabelTitle.Get(), row ? QuestTextFormatter::GetFormattedQuestParameters(
                                           row.get(), GameStringData::Find2(row->quest_title))
                                     : std::string());
    UiParts::SetText(_richTextLabelDescription.Get(), MissionText());
  } else {
    UiParts::SetText(_richTextLabelButton.Get(), GameStringData::Find2("mailboxUI_accept"));
    const bool rewards = !lstInvenItems.empty();
    UiParts::SetText(_richTextLabelTitle.Get(), GameStringData::Find2(rewards ? "questUI_rewardTitle" : "Quest_questEnd"));
    UiParts::SetText(_richTextLabelDescription.Get(), GameStringData::Find2(rewards ? "quest_UI_getreward" : "Quest_missionEnd_UI"));
  }
  return true;
}

// Prefers the mission's text and falls back to the quest's description when there is no mission
// row. An unknown quest gives an empty text.
std::string UINPCInteractionSimple::MissionText() const {
  const GameQuestData::Ptr row = GameQuestData::Find(_questId);
  if (!row) return {};
  const GameMissionInfo::Ptr mission = GameMissionInfo::Find(_questId);
  std::string text = QuestTextFormatter::GetFormattedQuestParameters(
      row.get(), GameStringData::Find2(mission ? mission->mission_string : row->quest_desc));
  // This value just decides whether a prefix is looked up; the title itself is found by tab and
  // subtab. The literal word null counts as no field. With the title Harbor and the text Find the
  // key, the result is "[Harbor] Find the key".
  const std::string field = row->quest_field_occur.str();
  if (!field.empty() && field != "null")
    if (const auto fieldRow = GameQuestField::Find(row->quest_tab, row->subtab)) {
      const std::string title = GameStringData::Find2(fieldRow->quest_subTabTitle);
      if (!title.empty()) text = "[" + title + "] " + text;
    }
  return text;
}

// Rebuilds the reward list for the current quest. Without a reward the list stays empty and the
// strip is hidden, which is what makes Show pick the texts for a quest without rewards.
void UINPCInteractionSimple::FillRewards() {
  lstInvenItems.clear();
  QuestManager* quests = QuestManager::Current();
  const KVNF::RewardInfo* reward = quests ? quests->GetQuestReward(_questId) : nullptr;
  if (engine::ScrollRect* strip = _scrollRectRewardItems.Get()) strip->sceneObject()->SetActive(reward != nullptr);
  if (!reward) return;
  for (const KVNF::InvenItem& item : reward->item()) {
    // Each item becomes a record of the window's own, so the cells and tooltips do not refer into
    // the quest manager's reward message.
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(item);
    lstInvenItems.push_back(std::move(copy));
  }
  if (UICommonScrollView<UIInvenItem>* list = _uiInventoryList.get()) {
    list->Clear();
    list->MakeList(static_cast<int>(lstInvenItems.size()));
  }
  // A reward selected in an earlier showing should not appear selected in this one.
  AllTogglesOff();
}

void UINPCInteractionSimple::OnUpdateRewardItems(int index, UIInvenItem* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(lstInvenItems.size())) return;
  // Kept on the cell because the toggle listener finds the item through it, and a recycled cell
  // may stand for another item later.
  cell->Index = index;
  cell->SetData(lstInvenItems[static_cast<std::size_t>(index)], InvenItemIconPreset::QuestRewardItem, false, false);
  if (engine::Toggle* toggle = cell->Toggle(); toggle && _uiItemListToggleGroup) {
    toggle->SetGroup(_uiItemListToggleGroup.Get());
  }
  engine::Ref<UINPCInteractionSimple> self(this);
  cell->AddToggleListener([self](UIInvenItem* changed, bool value) {
    if (self) self->OnValueChangedInventoryItemList(changed, value);
  });
}

void UINPCInteractionSimple::OnValueChangedInventoryItemList(UIInvenItem* cell, bool /*value*/) {
  // Checked again here because a toggle can change after Hide has emptied the list: index 0 with
  // no items left is out of range and does nothing.
  if (!cell || cell->Index < 0 || cell->Index >= static_cast<int>(lstInvenItems.size())) return;
  engine::Transform* at = _tooltipPosition.Get();
  // Opened whichever way the toggle changed, since the value is ignored here. Without an anchor
  // the zero position is used.
  QuestRewardStrip::OpenTooltip(*cell, lstInvenItems[static_cast<std::size_t>(cell->Index)], transform(),
                           at ? at->position() : engine::Vector3::Zero());
}

void UINPCInteractionSimple::AllTogglesOff() {
  if (engine::ToggleGroup* group = _uiItemListToggleGroup.Get()) group->SetAllTogglesOff(false);
}

// Sends the request for the current state and then closes the window without waiting for the
// answer, which goes to the callback. In the None state nothing is sent.
void UINPCInteractionSimple::OnClickConfirmButton() {
  PlatformFace::Get().Play2dShot("event:/se2d/quest/quest_confirm_simple");
  QuestManager* quests = QuestManager::Current();
  if (!quests) return;
  std::function<void(int, int)> callback = _questActionEvent;
  // A context of its own per request: a shared fixed one would hand a later
  // answer the callback of an earlier request still waiting.
  std::int64_t context = MirelHelper::GetGenerateContext();
  // Zero is not wanted as a context, so a second one is drawn in that case.
  if (context == 0) context = MirelHelper::GetGenerateContext();
  if (_state == StateType::Accept) {
    quests->SendQuestAction(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_ACCEPT, _questId, context, callback);
    // Also takes away the confirm button, which lies on this panel, so the quest cannot be
    // accepted again while the closing lines play.
    UiParts::Show(_sceneObjectQuestInformation.Get(), false);
    NPCSceneData::List post = NPCSceneData::FindAll_Array(_questId, MirelDialogManager::kStatPostAccept);
    UIDialogBoxSmall* box = _uiviewDialogBox.Get();
    // With no closing lines, or no box to play them in, the window closes right away; otherwise
    // the end of the box closes it.
    if (post.empty() || !box) {
      Hide();
      return;
    }
    engine::Ref<UINPCInteractionSimple> self(this);
    box->SetAndStart(std::move(post), true, [self] {
      if (UINPCInteractionSimple* w = self.Get()) w->Hide();
    }, 0.0f);
  } else if (_state == StateType::Complete) {
    // Completing has no closing lines, so the window goes at once.
    quests->SendQuestAction(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_COMPLETE, _questId, context, callback);
    Hide();
  }
}

// Empties the rewards and closes the tooltips along with the window. The callback and quest id are
// kept until the next Show replaces them.
void UINPCInteractionSimple::Hide() {
  lstInvenItems.clear();
  if (UICommonScrollView<UIInvenItem>* list = _uiInventoryList.get()) list->MakeList(0);
  QuestRewardStrip::HideTooltips();
  sceneObject()->SetActive(false);
}

// Tells whether the window is switched on, which is also true in the None state, where no
// information panel is shown.
bool UINPCInteractionSimple::IsShow() const { return sceneObject()->activeSelf(); }
