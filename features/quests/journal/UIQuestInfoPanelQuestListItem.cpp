/*
 * Shows one quest as a row: status icon and ring, title, mission lines with counts, a strip of
 * rewards and the buttons the status allows. Set is the entry point; it stores the quest, fills
 * the counts, lets SetState work out the status to show, and refills the strip last. The live
 * quest state is looked up through the manager on each use, so clicks act on the current status
 * and not on the one drawn. The party button also follows the quest queue events between calls of
 * Set. SetQuestModel has to come before Set, or every quest looks as if it had no state.
 */
#include "features/quests/journal/UIQuestInfoPanelQuestListItem.h"

#include "actor/MirelControlActor.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/quests/dialog/SelectRewardGroupLabels.h"
#include "features/quests/dialog/UIQuestDialogPopup.h"
#include "features/quests/flow/QuestAutoQuest.h"
#include "features/quests/journal/UIQuestInfoPanel.h"
#include "features/quests/journal/UIQuestInfoPanelRowItemReward.h"
#include "features/quests/model/QuestManager.h"
#include "features/quests/npc/UINPCInteractionSimple.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/quest.pb.h"
#include "net/session/MirelEnterPacketContext.h"
#include "services/ActorsFace.h"
#include "services/GuildsPartiesFace.h"
#include "services/QuestsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"
#include "ui/widgets/itemicon/UISelectRewardItemGroupLabel.h"
#include "ui/widgets/topbar/UIContentsTopbar.h"
#include "util/UISoundType.h"

namespace {

constexpr const char* kTag = "Quests";
// The waiting entry of a quest queue, and the party matching request.
constexpr int kWaittingQuest = 1;
constexpr int kMatchingRequest = 1;

// Lets a part that is gone pass through as a null object, so callers need no test of their own.
engine::SceneObject* ObjectOf(engine::Component* part) { return part ? part->sceneObject() : nullptr; }

bool IsBoardTab(const std::string& tab) { return tab == "board" || tab == "repeat"; }

// "ui" in any case.
bool IsUi(const NullableString& type) {
  const std::string& s = type.str();
  return s.size() == 2 && (s[0] == 'u' || s[0] == 'U') && (s[1] == 'i' || s[1] == 'I');
}

// The status icon and the ring colours of each status.
struct StatusLook {
  int status;
  int icon;
  int colorIndex;
};
// A status missing here shows no icon and takes ring colour 0. Icons must stay within the five
// images made by Build, and colours within the four entries of the arrays below, which are indexed
// without a check.
constexpr StatusLook kLooks[] = {
    {QuestStat::DEACTIVE, 0, 1},    {QuestStat::ACTIVE, 0, 1}, {QuestStat::CANCELLED, 0, 1},
    {QuestStat::ACCEPTED, 1, 1},    {QuestStat::COMPLETABLE, 2, 2}, {QuestStat::FAILED, 3, 3},
    {QuestStat::COMPLETED, 2, 2},   {QuestStat::LOCKED, 4, 0},
};

const StatusLook* LookOf(int status) {
  for (const StatusLook& look : kLooks) {
    if (look.status == status) return &look;
  }
  return nullptr;
}

}  // namespace

// Outer ring colours by colorIndex: 0 for locked, 1 for quests open, accepted or cancelled, 2 for
// completable or completed, 3 for failed. The inner ring array keeps the same order.
const std::array<engine::Color, 4> UIQuestInfoPanelQuestListItem::COLOR_ICON_BG_OUTSIDE = {
    MirelUtil::ToColor("CBCBCBFF"), MirelUtil::ToColor("FFD3A5FF"), MirelUtil::ToColor("A0FF92FF"),
    MirelUtil::ToColor("DA5C47FF")};
const std::array<engine::Color, 4> UIQuestInfoPanelQuestListItem::COLOR_ICON_BG_INSIDE = {
    MirelUtil::ToColor("AAAAAAFF"), MirelUtil::ToColor("FFC600FF"), MirelUtil::ToColor("77E068FF"),
    MirelUtil::ToColor("FF6A4FFF")};

UIQuestInfoPanelQuestListItem* UIQuestInfoPanelQuestListItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIQuestInfoPanelQuestListItem", {900, 150});
  // Kept inactive until all parts are assigned, because Awake attaches listeners to the buttons
  // and builds the list on the reward strip.
  root->SetActive(false);
  auto* row = root->AddComponent<UIQuestInfoPanelQuestListItem>();
  engine::Transform* t = root->transform();
  row->_selectButton = UiParts::Button(t, "Select", {900, 150}, {});
  // Two rings of 64 and 52 units on the same centre. SetQuestStatus gives entry 0 the outside
  // colour and entry 1 the inside one, so the larger must come first.
  for (int i = 0; i < 2; ++i) {
    row->_iconBgArrayImage.push_back(
        UiParts::Image(t, "IconBg", {64.0f - 12 * i, 64.0f - 12 * i}, {-400, 20}));
  }
  // The icons lie on top of each other and SetQuestStatus shows the one whose index matches the
  // status, so their order is that of the icon numbers in kLooks.
  for (int i = 0; i < 5; ++i) {
    row->_iconArrayImage.push_back(UiParts::Image(t, "Icon", {36, 36}, {-400, 20}));
  }
  row->_titleText = UiParts::MarkupLabel(t, "Title", {520, 40}, {-90, 50});
  for (int i = 0; i < kMissionSlots; ++i) {
    // Slots go down in steps of 32: the first at 10, the second at -22. A description and its
    // count share the same height.
    const float y = 10.0f - 32 * i;
    row->_descArrayText.push_back(UiParts::MarkupLabel(t, "Desc", {440, 30}, {-130, y}));
    row->_countArrayText.push_back(UiParts::Label(t, "Count", {100, 30}, {140, y}));
  }
  auto button = [t](const char* name, float y, engine::Ref<engine::Button>& target, engine::Ref<engine::Text>* text) {
    target = UiParts::Button(t, name, {150, 44}, {360, y});
    if (text) *text = UiParts::Label(target->transform(), "Text", {150, 44}, {});
  };
  // Action and Quick take the same place, which works because SetQuestButtonStatus hides both
  // before it shows at most one.
  button("Action", 40, row->_actionButton, &row->_actionButtonText);
  button("Quick", 40, row->_quickQuestButton, &row->_quickQuestButtonText);
  button("Party", -10, row->_partyButton, &row->_partyButtonText);
  button("Dialog", -55, row->_dialogButton, nullptr);
  engine::SceneObject* strip = UiParts::Rect(t, "RewardStrip", {360, 76}, {90, -36});
  row->_rewardScrollRect = RecyclingRows::ScrollOver(*strip, RecyclingRows::Axis::Across);
  // The dim only marks a completed quest: the row and its dialog replay
  // stay tappable under it.
  row->_dimmedImage = UiParts::WithoutTouches(UiParts::Image(t, "Dimmed", {900, 150}));
  row->_dimmedImage->SetColor(engine::Color(0, 0, 0, 0.45f));
  root->SetActive(true);
  return row;
}

// Defaulted here, where SelectRewardGroupLabels is a complete type, as deleting the label pool
// requires.
UIQuestInfoPanelQuestListItem::~UIQuestInfoPanelQuestListItem() = default;

// Neither pointer is owned. Without a manager State gives null and no rewards are found; without
// autoQuest the action button does nothing.
void UIQuestInfoPanelQuestListItem::SetQuestModel(QuestManager* manager, QuestAutoQuest* autoQuest) {
  manager_ = manager;
  autoQuest_ = autoQuest;
}

void UIQuestInfoPanelQuestListItem::Awake() {
  UiParts::SetText(_actionButtonText.Get(), StringsFace::Text("QuestUI_btnperform"));
  UiParts::SetText(_quickQuestButtonText.Get(), StringsFace::Text("QuestUI_btnaccept"));
  UiParts::SetText(_partyButtonText.Get(), StringsFace::Text("QuestUI_btnparty"));
  // The handlers below share this Ref and test it, so a click or event that arrives after the row
  // is destroyed does nothing.
  const engine::Ref<UIQuestInfoPanelQuestListItem> self(this);
  if (engine::Button* select = _selectButton.Get()) {
    EngineEventExtensions::AddListener(select->onClick, [self] {
      if (self) self->OnClickSelect();
    }, UISoundType::Select);
  }
  EngineEventExtensions::AddListener(_actionButton.Get(), [self] {
    if (self) self->OnClickAction();
  }, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_quickQuestButton.Get(), [self] {
    if (self) self->OnClickQuick();
  }, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_dialogButton.Get(), [self] {
    if (self) self->OnClickDialog();
  }, UISoundType::ButtonClick);
  EngineEventExtensions::AddListener(_partyButton.Get(), [self] {
    if (self) self->OnClickParty();
  }, UISoundType::ButtonClick);
  // Stays hidden until SetPartyState finds an accepted quest and no quest queue entry.
  UiParts::Show(ObjectOf(_partyButton.Get()), false);
  ListenToWaittingEntries();
  InitRewardStrip();
}

void UIQuestInfoPanelQuestListItem::OnDestroy() {
  // These events do not belong to the row and go on after it, so its two handlers are taken off
  // here.
  MirelControlActor::EventWaittingEntryAdd().Remove(waittingAdd_);
  MirelControlActor::EventWaittingEntryDelete().Remove(waittingDelete_);
}

// A quest queue entering hides the party button; one leaving shows it again
// when the quest still calls for it.
void UIQuestInfoPanelQuestListItem::ListenToWaittingEntries() {
  const engine::Ref<UIQuestInfoPanelQuestListItem> self(this);
  waittingAdd_ = MirelControlActor::EventWaittingEntryAdd().Add([self](const KVNF::PCControlWaittingEntry& entry) {
    if (self && entry.type() == kWaittingQuest) UiParts::Show(ObjectOf(self->_partyButton.Get()), false);
  });
  waittingDelete_ =
      MirelControlActor::EventWaittingEntryDelete().Add([self](const KVNF::PCControlWaittingEntry&, int) {
        if (!self) return;
        // Any entry leaving leads here, whatever its type, since SetPartyState itself checks
        // whether a quest entry remains. A row without a state passes ACTIVE, which keeps the
        // button hidden because only ACCEPTED shows it.
        const QuestState* state = self->State();
        self->SetPartyState(state ? state->status() : QuestStat::ACTIVE);
      });
}

void UIQuestInfoPanelQuestListItem::InitRewardStrip() {
  engine::ScrollRect* area = _rewardScrollRect.Get();
  // A strip that already has its list is left alone, so calling this again does not start a second
  // one.
  if (!area || _uiQuestRewardScrollView) return;
  engine::RecyclingListView* list = RecyclingRows::ListOn(*area, engine::RecyclingAxis::Arrangement::LeftToRight);
  _uiQuestRewardScrollView = list;
  const engine::Ref<UIQuestInfoPanelQuestListItem> self(this);
  RecyclingRows::Start(
      *list, UIQuestInfoPanelRowItemReward::kTemplateName, UIQuestInfoPanelRowItemReward::Build, 10,
      [self](engine::RecyclingListItem* row, int index) {
        if (self) self->UpdateRewardListItem(row, index);
      },
      10);
  // The pool gets a function and not the transform itself, so the parent is looked up when asked
  // for, and is null once the row or its strip is gone.
  _selectableLabelPool = std::make_unique<SelectRewardGroupLabels>([self]() -> engine::Transform* {
    engine::ScrollRect* strip = self ? self->_rewardScrollRect.Get() : nullptr;
    return strip && strip->content() ? strip->content()->transform() : nullptr;
  });
}

// Empties the items, the cells, the groups and the labels together: labels are placed over
// particular cells, so any left behind would mark the wrong rewards of the next quest.
void UIQuestInfoPanelQuestListItem::ResetRewardItems() {
  _rewardInvenItemList.clear();
  if (engine::RecyclingListView* list = _uiQuestRewardScrollView.Get(); list && list->isInitialized()) {
    list->SetListItemCount(0, true);
  }
  ClearSelectableItemGroupDictionary();
  RemoveAllSelectableItemGroupLabel();
}

void UIQuestInfoPanelQuestListItem::SetRewardItems(const std::string& questId) {
  const KVNF::RewardInfo* reward = manager_ ? manager_->GetQuestReward(questId) : nullptr;
  // Leaves the strip as it is when the quest has no reward, which is why Set calls
  // ResetRewardItems first.
  if (!reward) return;
  // The cells must exist before the groups are handled, because each label takes its place and
  // size from a shown cell.
  SetReward(reward);
  SetSelectableItems({reward->item().begin(), reward->item().end()});
}

// The map and the order list describe the same groups, so they are cleared together.
void UIQuestInfoPanelQuestListItem::ClearSelectableItemGroupDictionary() {
  _selectableItemGroupDic.clear();
  _selectableGroupOrder.clear();
}

// Groups the selectable items by group number and puts one label on the first cell of each group.
// With items plain, group 2, group 2, group 1, the order list is 2, 1; group 2 gets a label at
// cell 1 with a count of 2, and group 1 one at cell 3 with a count of 1.
void UIQuestInfoPanelQuestListItem::SetSelectableItems(const std::vector<KVNF::InvenItem>& rewardItemList) {
  ClearSelectableItemGroupDictionary();
  KVNFCopyClass::InvenItem scratch;
  for (std::size_t i = 0; i < rewardItemList.size(); ++i) {
    scratch.CopyEx(rewardItemList[i]);
    if (!scratch.isSelectableItem) continue;
    auto [group, added] = _selectableItemGroupDic.try_emplace(scratch.selectableItemGroup);
    // The number is noted when its first member turns up, so groups are labelled in the order they
    // appear in the reward and not by number.
    if (added) _selectableGroupOrder.push_back(scratch.selectableItemGroup);
    KVNFCopyClass::InvenItem member = scratch;
    // Replaced by the position in the whole reward list, plain items included, because that is the
    // index of the item's cell in the strip.
    member.selectableIndex = static_cast<std::int32_t>(i);
    group->second.push_back(std::move(member));
  }
  engine::RecyclingListView* list = _uiQuestRewardScrollView.Get();
  if (!list) return;
  for (int number : _selectableGroupOrder) {
    const std::vector<KVNFCopyClass::InvenItem>& members = _selectableItemGroupDic[number];
    engine::RecyclingListItem* item = list->GetShownItemByItemIndex(members.front().selectableIndex);
    engine::RectTransform* rect = item ? engine::RectTransform::Of(item->sceneObject()) : nullptr;
    // The first group whose leading cell is not shown ends the labelling; the groups after it
    // begin at higher indices.
    if (!rect) return;
    UISelectRewardItemGroupLabel* label = GetSelectableItemGroupLabel();
    if (!label) return;
    const engine::Vector2 at = rect->anchoredPosition();
    const engine::Vector3 scale = rect->localScale();
    const engine::Vector2 size = rect->sizeDelta();
    // The cell's size is multiplied by its scale, so the label matches the cell as displayed.
    label->Show({at.x, at.y, 0.0f}, {size.x * scale.x, size.y * scale.y}, static_cast<int>(members.size()));
  }
}

UISelectRewardItemGroupLabel* UIQuestInfoPanelQuestListItem::GetSelectableItemGroupLabel() {
  return _selectableLabelPool ? _selectableLabelPool->GetLabel() : nullptr;
}

void UIQuestInfoPanelQuestListItem::RemoveSelectableItemGroupLabel(UISelectRewardItemGroupLabel* label) {
  if (_selectableLabelPool) _selectableLabelPool->Remove(label);
}

void UIQuestInfoPanelQuestListItem::RemoveAllSelectableItemGroupLabel() {
  if (_selectableLabelPool) _selectableLabelPool->RemoveAll();
}

const std::vector<engine::Ref<UISelectRewardItemGroupLabel>>& UIQuestInfoPanelQuestListItem::ActiveSelectableLabels()
    const {
  // An empty list that lives on, so that a reference can be returned before the pool is made.
  static const std::vector<engine::Ref<UISelectRewardItemGroupLabel>> none;
  return _selectableLabelPool ? _selectableLabelPool->Active() : none;
}

void UIQuestInfoPanelQuestListItem::SetReward(const KVNF::RewardInfo* reward) {
  ResetRewardItems();
  if (!reward || reward->item_size() == 0) return;
  // The items are copied, so the cells can be filled later without the reward message being kept.
  _rewardInvenItemList.assign(reward->item().begin(), reward->item().end());
  engine::RecyclingListView* list = _uiQuestRewardScrollView.Get();
  if (!list || !list->isInitialized()) return;
  // _rewardInvenItemList has to be filled before the count is set, as UpdateRewardListItem reads
  // from it when cells are requested.
  list->SetListItemCount(static_cast<int>(_rewardInvenItemList.size()), true);
  list->RefreshAllShownItems();
}

void UIQuestInfoPanelQuestListItem::UpdateRewardListItem(engine::RecyclingListItem* item, int index) {
  // The list may ask for an index that the current items no longer reach; such a cell is left
  // unchanged.
  if (!item || index < 0 || index >= static_cast<int>(_rewardInvenItemList.size())) return;
  if (auto* cell = item->sceneObject()->GetComponent<UIQuestInfoPanelRowItemReward>()) {
    cell->SetReward(_rewardInvenItemList[static_cast<std::size_t>(index)]);
  }
}

// Null for a quest the manager holds no state for, which Set and SetState treat as a case of its
// own and not as an error.
QuestState* UIQuestInfoPanelQuestListItem::State() const {
  return manager_ && _questData ? manager_->GetQuest(_questData->quest_id.str()) : nullptr;
}

void UIQuestInfoPanelQuestListItem::Set(const GameQuestData::Ptr& quest, bool isCompletedQuest, int subTabStatus) {
  _questData = quest;
  _subTabStatus = subTabStatus;
  // Mission lines and counts start hidden, and SetDescription and SetSlider show the slots they
  // fill, so a row reused for a quest with fewer missions shows no old lines.
  for (auto& text : _descArrayText) UiParts::Show(ObjectOf(text.Get()), false);
  for (auto& text : _countArrayText) UiParts::Show(ObjectOf(text.Get()), false);
  if (!quest) return;
  const std::string id = quest->quest_id.str();
  _missions = GameMissionInfo::FindAll_Array(id);
  const std::string& tab = quest->quest_tab.str();
  // Quests on "sub" whose id contains the dungeon marker do not count as story quests and get no
  // dialog button.
  const bool storyTab = tab == "main" || (tab == "sub" && id.find(QuestManager::kDungeonMarker) == std::string::npos);
  UiParts::Show(ObjectOf(_dialogButton.Get()), storyTab && isCompletedQuest);
  if (engine::Text* title = _titleText.Get()) {
    title->SetText(QuestsFace::Get().GetFormattedQuestParameters(id, StringsFace::Text(quest->quest_title.str())));
    title->SetColor(MirelUtil::ToColor("1A1A1AFF"));
  }
  const QuestState* state = State();
  // Without a state there is no progress to show, so an open sub-tab gets the counts from the
  // quest data, starting at 0.
  if (!state) {
    UiParts::Show(ObjectOf(_partyButton.Get()), false);
    if (subTabStatus == QuestSubTabStatus::ACTIVE) SetStandardMissionCount();
    SetState(*quest, isCompletedQuest);
    ResetRewardItems();
    SetRewardItems(id);
    return;
  }
  const int s = state->status();
  SetPartyState(s);
  // Adds quests under way to the completed ones handled above, so the dialog can be replayed from
  // acceptance on.
  if (storyTab && (s == QuestStat::ACCEPTED || s == QuestStat::COMPLETABLE || s == QuestStat::FAILED)) {
    UiParts::Show(ObjectOf(_dialogButton.Get()), true);
  }
  const bool counted = s == QuestStat::ACTIVE || s == QuestStat::ACCEPTED || s == QuestStat::COMPLETABLE ||
                       (IsBoardTab(tab) && s == QuestStat::DEACTIVE);
  if (counted && !state->missions.empty()) {
    // State missions and mission rows are paired by position, up to the shorter list. For a
    // required count of 5, progress 3 shows "3 / 5", and a completed mission shows "5 / 5"
    // whatever its progress says.
    for (std::size_t i = 0; i < state->missions.size() && i < _missions.size(); ++i) {
      const QuestMission& m = state->missions[i];
      const int c = _missions[i]->count;
      const bool empty = m.progress == 0 && !m.completed && m.startTime == 0;
      SetSlider(static_cast<int>(i), empty ? 0 : (m.completed ? c : m.progress), c);
    }
  } else if (counted && subTabStatus == QuestSubTabStatus::ACTIVE) {
    SetStandardMissionCount();
  }
  // Needs _missions and the hidden slots from above: it writes the mission texts, and for a level
  // lock or a failed quest it uses slot 0 for a message instead.
  SetState(*quest, isCompletedQuest);
  ResetRewardItems();
  SetRewardItems(id);
}

// Shows the button for an accepted quest when no quest entry is queued and the context is not an
// uncommon capsule. Without a control actor the button keeps its present state.
void UIQuestInfoPanelQuestListItem::SetPartyState(int questStatus) {
  ActorsFace& actors = ActorsFace::Get();
  if (!actors.HasControlActor()) return;
  const bool shown = !actors.HasWaittingEntry(kWaittingQuest) && questStatus == QuestStat::ACCEPTED &&
                     !MirelEnterPacketContext::getDefault()->IsUnCommonCapsule();
  UiParts::Show(ObjectOf(_partyButton.Get()), shown);
}

void UIQuestInfoPanelQuestListItem::SetSlider(int index, int cur, int max) {
  // Missions beyond the slots Build made are dropped without an error; SetDescription does the
  // same.
  if (index < 0 || index >= static_cast<int>(_countArrayText.size())) return;
  engine::Text* text = _countArrayText[static_cast<std::size_t>(index)].Get();
  UiParts::Show(ObjectOf(text), true);
  UiParts::SetText(text, CompositeFormat::Format("{0} / {1}", {cur, max}));
}

void UIQuestInfoPanelQuestListItem::SetStandardMissionCount() {
  if (!_questData) return;
  for (int i = 0; i < _questData->mission_count; ++i) {
    const int value = i == 0 ? _questData->mission_value_count1 : _questData->mission_value_count2;
    // A required count of 0 leaves its slot hidden. Two missions with counts 5 and 0 show a single
    // "0 / 5".
    if (value != 0) SetSlider(i, 0, value);
  }
}

void UIQuestInfoPanelQuestListItem::SetDescription(int index, const std::string& text) {
  if (index < 0 || index >= static_cast<int>(_descArrayText.size())) return;
  engine::Text* label = _descArrayText[static_cast<std::size_t>(index)].Get();
  UiParts::Show(ObjectOf(label), true);
  UiParts::SetText(label, text);
}

void UIQuestInfoPanelQuestListItem::SetMissionTexts(const GameQuestData& qdata) {
  for (std::size_t i = 0; i < _missions.size(); ++i) {
    SetDescription(static_cast<int>(i), GetFormattedMissionString(qdata, _missions[i].get()));
  }
}

std::string UIQuestInfoPanelQuestListItem::GetFormattedMissionString(const GameQuestData& qdata,
                                                                     const GameMissionInfo* minfo) const {
  // A mission row holds a text key to look up, while the quest's own mission string, used when
  // there is no row, is taken as it stands. Both then get the quest's parameters filled in.
  const std::string format = minfo ? StringsFace::Text(minfo->mission_string.str()) : qdata.mission_string.str();
  return QuestsFace::Get().GetFormattedQuestParameters(qdata.quest_id.str(), format);
}

// Works out the status to show, which may differ from the stored one, and sets whether the row
// reacts to a tap. The level check comes before the state: a quest that needs level 30 shows as
// LOCKED to a level 25 actor even if it has a state.
void UIQuestInfoPanelQuestListItem::SetState(const GameQuestData& qdata, bool isCompleted) {
  UiParts::Show(ObjectOf(_actionButton.Get()), false);
  UiParts::Show(ObjectOf(_quickQuestButton.Get()), false);
  UiParts::Show(ObjectOf(_dimmedImage.Get()), isCompleted);
  pressable_ = true;
  int status = QuestStat::COMPLETED;
  if (!isCompleted) {
    const std::optional<int> level = ActorsFace::Get().ControlActorLevel();
    // With no actor or level to compare, this stops after hiding the buttons, and the icon and
    // rings stay as they were.
    if (!ActorsFace::Get().HasControlActor() || !level) return;
    const QuestState* state = State();
    const bool open = _subTabStatus == QuestSubTabStatus::ACTIVE;
    if (*level < qdata.quest_reqlv) {
      SetDescription(0, CompositeFormat::Format(StringsFace::Text("Quest_ReqLv"), {qdata.quest_reqlv}));
      status = QuestStat::LOCKED;
    } else if (state) {
      status = state->status();
      // A range test, so it depends on the numeric order of the QuestStat values from ACTIVE to
      // COMPLETABLE.
      if (status >= QuestStat::ACTIVE && status <= QuestStat::COMPLETABLE) SetMissionTexts(qdata);
      if (status == QuestStat::FAILED) SetDescription(0, StringsFace::Text("QuestUI_touchtoquit"));
    } else if (IsBoardTab(qdata.quest_tab.str())) {
      if (open) SetMissionTexts(qdata);
      // A board quest without a state can be tapped while its sub-tab is open, and DEACTIVE brings
      // up the action button. Otherwise it shows the ACTIVE look, with no button since there is no
      // state.
      pressable_ = open;
      status = open ? QuestStat::DEACTIVE : QuestStat::ACTIVE;
    } else if (qdata.Quest_ActiveType == 1 && open) {
      SetMissionTexts(qdata);
      // Here the action button is the way in, and taps on the row itself are ignored.
      pressable_ = false;
      status = QuestStat::DEACTIVE;
    } else {
      status = QuestStat::LOCKED;
    }
  }
  const bool lockedSubTab = _subTabStatus == QuestSubTabStatus::LOCK || _subTabStatus == QuestSubTabStatus::READY;
  // A locked or not yet ready sub-tab overrides the result, even for a completed quest, which then
  // shows the lock icon under its dim.
  SetQuestStatus(lockedSubTab ? QuestStat::LOCKED : status);
}

int UIQuestInfoPanelQuestListItem::IconOf(int status) {
  const StatusLook* look = LookOf(status);
  // -1 matches no image index, so an unknown status shows no icon.
  return look ? look->icon : -1;
}

int UIQuestInfoPanelQuestListItem::ColorIndexOf(int status) {
  const StatusLook* look = LookOf(status);
  return look ? look->colorIndex : 0;
}

void UIQuestInfoPanelQuestListItem::SetQuestStatus(int status) {
  shownIcon_ = IconOf(status);
  for (std::size_t i = 0; i < _iconArrayImage.size(); ++i) {
    UiParts::Show(ObjectOf(_iconArrayImage[i].Get()), static_cast<int>(i) == shownIcon_);
  }
  const auto index = static_cast<std::size_t>(ColorIndexOf(status));
  if (_iconBgArrayImage.size() > 0 && _iconBgArrayImage[0]) _iconBgArrayImage[0]->SetColor(COLOR_ICON_BG_OUTSIDE[index]);
  if (_iconBgArrayImage.size() > 1 && _iconBgArrayImage[1]) _iconBgArrayImage[1]->SetColor(COLOR_ICON_BG_INSIDE[index]);
  SetQuestButtonStatus(status);
}

// Takes the status to show, not the stored one, so a row displayed as LOCKED offers no button even
// if its quest could be accepted.
void UIQuestInfoPanelQuestListItem::SetQuestButtonStatus(int status) {
  UiParts::Show(ObjectOf(_actionButton.Get()), false);
  UiParts::Show(ObjectOf(_quickQuestButton.Get()), false);
  // Handled before the state lookup, since SetState also gives DEACTIVE to quests that have no
  // state and the return below would leave them without a button.
  if (status == QuestStat::DEACTIVE) {
    UiParts::Show(ObjectOf(_actionButton.Get()), true);
    return;
  }
  QuestState* state = State();
  const GameQuestData::Ptr row = state ? state->questData() : nullptr;
  if (!row) return;
  // Accept needs a quest that starts from the UI, and complete one that finishes there; other
  // kinds get no quick button.
  if (status == QuestStat::ACTIVE && IsUi(row->occur_type)) {
    UiParts::Show(ObjectOf(_quickQuestButton.Get()), true);
    UiParts::SetText(_quickQuestButtonText.Get(), StringsFace::Text("QuestUI_btnaccept"));
  } else if (status == QuestStat::COMPLETABLE && IsUi(row->finish_type)) {
    UiParts::Show(ObjectOf(_quickQuestButton.Get()), true);
    UiParts::SetText(_quickQuestButtonText.Get(), StringsFace::Text("QuestUI_btncomplete"));
  }
}

void UIQuestInfoPanelQuestListItem::OnClickSelect() {
  if (pressable_ && _onClickListener) _onClickListener();
}

void UIQuestInfoPanelQuestListItem::OnClickAction() {
  // Activation is for quests without a state, so a quest that gained one since the row was drawn
  // is left alone.
  if (!_questData || State() || !autoQuest_) return;
  autoQuest_->ShowQuestSubTabActionPopup(0, 3, _questData->quest_id.str(), StringsFace::Text("QuestUI_activateMsg"),
                                         nullptr);
}

void UIQuestInfoPanelQuestListItem::OnClickQuick() {
  if (!_questData) return;
  QuestState* state = State();
  if (!state) {
    engine::Log::Error(kTag, "_questState is null : {}", _questData->quest_id.str());
    return;
  }
  const GameQuestData::Ptr row = state->questData();
  if (!row) return;
  // Repeats the rules of SetQuestButtonStatus on the current state, because the status may have
  // moved on since the button was shown; the action sent follows the state and not the caption.
  if (state->status() == QuestStat::COMPLETABLE && IsUi(row->finish_type)) {
    SendQuickAction(static_cast<int>(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_COMPLETE));
  } else if (state->status() == QuestStat::ACTIVE && IsUi(row->occur_type)) {
    SendQuickAction(static_cast<int>(TYPE_QUEST_ACTION::TYPE_QUEST_ACTION_ACCEPT));
  }
}

void UIQuestInfoPanelQuestListItem::OnClickParty() {
  if (!_questData) return;
  ActorsFace& actors = ActorsFace::Get();
  // The queue is checked again at the tap, so a quest entry already waiting prevents a second
  // request.
  if (!actors.HasControlActor() || actors.HasWaittingEntry(kWaittingQuest)) return;
  GuildsPartiesFace::Get().SendPartyMatching("QUEST#" + _questData->quest_id.str(), kWaittingQuest, kMatchingRequest);
}

void UIQuestInfoPanelQuestListItem::OnClickDialog() {
  if (!_questData) return;
  if (UIQuestDialogPopup* popup = UIQuestDialogPopup::OpenAndGet()) popup->Show(_questData->quest_id.str());
}

// The quest journal closes first (a quest board stays open under the simple
// quest window, whose answer it still takes), then the simple quest window
// takes the action; without it the action is sent at once.
void UIQuestInfoPanelQuestListItem::SendQuickAction(int action) {
  // Relies on _questData being set, which OnClickQuick has checked. The id is copied because the
  // row may be gone after the journal closes.
  const std::string id = _questData->quest_id.str();
  const engine::Ref<UIQuestInfoPanelQuestListItem> self(this);
  QuestManager* manager = manager_;
  auto onResult = [self](int result, int done) {
    if (self) self->OnQuestActionResult(result, done);
  };
  // Closing the journal may take this row with it: only locals below.
  UIContentsTopbar::PopContent<UIQuestInfoPanel>();
  UINPCInteractionSimple* window = UINPCInteractionSimple::CreateOrGetDefault();
  // onResult is passed by name here and moved only in the fallback below, so it is still whole if
  // Show returns false.
  if (window && window->Show(id, onResult)) return;
  if (manager)
    manager->SendQuestAction(static_cast<TYPE_QUEST_ACTION>(action), id, kQuickActionContext, std::move(onResult));
}

// Passes on the action alone, so the listener has to read the quest's state to learn what changed.
void UIQuestInfoPanelQuestListItem::OnQuestActionResult(int /*result*/, int action) {
  if (_onQuestActionResultEvent) _onQuestActionResultEvent(action);
}
