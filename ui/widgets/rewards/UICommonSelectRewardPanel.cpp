/*
 * Lets the player pick among a quest's selectable rewards and reports each change to the caller.
 * Show reads the rewards, sorts the selectable ones by group key and builds a
 * UICommonSelectRewardGroup for each key. A press in a group comes back through
 * OnSelectedRewardItem, which looks at all groups again and builds the records from their
 * selections. Show only adds to the lists and Hide empties them, so a Hide belongs between two
 * Shows.
 */
#include "ui/widgets/rewards/UICommonSelectRewardPanel.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "net/connector/records/quest.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/QuestsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/rewards/UICommonSelectRewardGroup.h"

// Defined here and not in the header, because destroying the vector of KVNF::InvenItem needs the
// full type, which the header only declares.
UICommonSelectRewardPanel::UICommonSelectRewardPanel() = default;
UICommonSelectRewardPanel::~UICommonSelectRewardPanel() = default;

void UICommonSelectRewardPanel::BuildTemplate(engine::SceneObject& root) {
  auto* panel = root.AddComponent<UICommonSelectRewardPanel>();
  engine::SceneObject* parent = UiParts::Rect(root.transform(), "_groupParent");
  panel->_groupParent = engine::RectTransform::Of(parent);
  engine::SceneObject* group = UiParts::Rect(parent->transform(), "_groupTemplate");
  panel->_groupTemplate = UICommonSelectRewardGroup::Build(*group);
  panel->_tooltipAnchor = UiParts::Rect(root.transform(), "_tooltipAnchor")->transform();
}

void UICommonSelectRewardPanel::InitControl() {
  if (_isInit) return;
  _isInit = true;
  _activeRewardGroupList.clear();
  _selectableRewardItemDic.clear();
  _groupOrder.clear();
  if (UICommonSelectRewardGroup* group = _groupTemplate.Get()) group->sceneObject()->SetActive(false);
}

void UICommonSelectRewardPanel::Start() { StartRoutine(StartRoutineBody()); }

engine::Routine UICommonSelectRewardPanel::StartRoutineBody() {
  InitControl();
  // The anchor's position is read after the frame has ended, so that layout done during the frame
  // is already in it.
  co_await engine::EndOfFrame();
  if (engine::Transform* anchor = _tooltipAnchor.Get()) TooltipsFace::Get().SetTooltipPosition(anchor->position());
}

void UICommonSelectRewardPanel::OnDisable() {
  if (UIManager::CheckInstantiation()) TooltipsFace::Get().ClearTooltipPosition();
  TooltipsFace::Get().HideAllTooltip();
}

void UICommonSelectRewardPanel::Show(const std::string& questId, SelectEvent onSelectItemEvent) {
  _questId = questId;
  EventOnClickSelectItem = std::move(onSelectItemEvent);
  SetRewardData(questId);
  SetSelectRewardGroup();
}

void UICommonSelectRewardPanel::SetRewardData(const std::string& questId) {
  InitControl();
  const std::vector<KVNF::InvenItem>* rewards = QuestsFace::Get().GetQuestReward(questId);
  // A quest without reward data leaves the lists empty, so no group is built and the caller hears
  // nothing.
  if (!rewards) return;
  _totalRewardList = *rewards;
  // A fresh copy per record: a copy keeps its selectable values when a
  // later record's properties do not set them, so a reused one would make
  // a plain reward after a selectable one a candidate of that group.
  for (std::size_t i = 0; i < _totalRewardList.size(); ++i) {
    auto candidate = std::make_shared<KVNFCopyClass::InvenItem>();
    // The index counts plain rewards too: with a selectable, a plain and a selectable reward, the
    // last one gets index 2.
    candidate->CopyEx(_totalRewardList[i], static_cast<std::int32_t>(i));
    if (!candidate->isSelectableItem) continue;
    const int key = candidate->selectableItemGroup;
    // The map sorts its keys, so the order of appearance is kept apart: keys 7, 3, 7 give 7 then
    // 3. The test has to come before operator[] below, which would insert the key.
    if (!_selectableRewardItemDic.contains(key)) _groupOrder.push_back(key);
    _selectableRewardItemDic[key].push_back(std::move(candidate));
  }
}

void UICommonSelectRewardPanel::SetSelectRewardGroup() {
  engine::RectTransform* parent = _groupParent.Get();
  engine::Ref<UICommonSelectRewardPanel> self(this);
  for (int key : _groupOrder) {
    engine::SceneObject* made = UiParts::Rect(parent ? static_cast<engine::Transform*>(parent) : transform(), "UICommonSelectRewardGroup");
    UICommonSelectRewardGroup* group = UICommonSelectRewardGroup::Build(*made);
    made->SetActive(true);
    made->transform()->SetAsLastSibling();
    _activeRewardGroupList.emplace_back(group);
    group->SetData(_selectableRewardItemDic[key], [self](bool changed) {
      if (self) self->OnSelectedRewardItem(changed);
    });
  }
}

void UICommonSelectRewardPanel::OnSelectedRewardItem(bool /*changed*/) {
  // The choice is complete when no live group still has room. A group with a limit of 2 and one
  // item chosen keeps the whole panel incomplete.
  const bool complete = std::none_of(
      _activeRewardGroupList.begin(), _activeRewardGroupList.end(),
      [](const engine::Ref<UICommonSelectRewardGroup>& g) { return g && g->CheckEnoughSelectItemCount(); });
  if (!EventOnClickSelectItem) return;
  if (!complete) {
    EventOnClickSelectItem(false, nullptr);
    return;
  }
  std::vector<KVNF::RewardSelectInfo> records;
  for (const engine::Ref<UICommonSelectRewardGroup>& ref : _activeRewardGroupList) {
    UICommonSelectRewardGroup* group = ref.Get();
    if (!group) continue;
    KVNF::RewardSelectInfo info;
    for (const auto& chosen : group->GetSelectedItemDataList()) {
      if (info.reward_idx() == 0) info.set_reward_idx(chosen->selectableItemGroup);
      // Keys are added in the order the player chose them, not in the order of the cells.
      info.add_dropitem_key(static_cast<std::int32_t>(chosen->selectableItemDropKey));
    }
    if (info.dropitem_key_size() > 0) records.push_back(std::move(info));
  }
  // The records are local to this call, so a listener that wants to keep them has to copy them.
  EventOnClickSelectItem(true, &records);
}

void UICommonSelectRewardPanel::Hide() {
  _totalRewardList.clear();
  _selectableRewardItemDic.clear();
  _groupOrder.clear();
  _activeRewardGroupList.clear();
  EventOnClickSelectItem = nullptr;
  ReleaseDefault();
}
