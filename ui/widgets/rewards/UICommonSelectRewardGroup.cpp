/*
 * Turns a list of candidates into pressable cells and keeps the list of chosen ones. SetData
 * builds a cell per candidate and gives it a callback that leads back to OnClickSelectItem, which
 * changes _selectedItemDataList, moves the check marks, tells the listener and rewrites the title.
 * The cells only draw their marks; the list decides what counts as chosen, so the two have to
 * change together.
 */
#include "ui/widgets/rewards/UICommonSelectRewardGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/rewards/UICommonSelectRewardItem.h"
#include "util/CompositeFormat.h"

UICommonSelectRewardGroup* UICommonSelectRewardGroup::Build(engine::SceneObject& group) {
  auto* component = group.AddComponent<UICommonSelectRewardGroup>();
  component->_titleLabel =
      UiParts::RichLabel(group.transform(), "_titleLabel");
  engine::SceneObject* parent = UiParts::Rect(group.transform(), "_cellParent");
  component->_cellParent = engine::RectTransform::Of(parent);
  engine::SceneObject* cell = UiParts::Rect(parent->transform(), "_cellTemplate");
  component->_cellTemplate = UICommonSelectRewardItem::Build(*cell);
  return component;
}

// Awake and SetData both come here, and the flag lets only the first call work. SetData needs it
// done before SetSelectTitle, which formats the string loaded here.
void UICommonSelectRewardGroup::InitControl() {
  if (_isInit) return;
  _isInit = true;
  if (UICommonSelectRewardItem* cell = _cellTemplate.Get()) cell->sceneObject()->SetActive(false);
  _StrSelectTitle = StringsFace::Text("QuestUI_SelectCountReward");
}

void UICommonSelectRewardGroup::SetData(const std::vector<Candidate>& itemDataList,
                                        std::function<void(bool)> onSelectEvent) {
  InitControl();
  _itemDataList = itemDataList;
  EventOnClickSelect = std::move(onSelectEvent);
  // The first candidate's limit stands for the whole group. An empty list, a null first candidate
  // or a limit of 0 all end as a maximum of 1.
  const int limit = _itemDataList.empty() || !_itemDataList.front() ? 0 : _itemDataList.front()->selectableLimitCount;
  _maxSelectCount = limit == 0 ? 1 : limit;
  SetSelectTitle(0);
  engine::RectTransform* parent = _cellParent.Get();
  engine::Ref<UICommonSelectRewardGroup> self(this);
  for (const Candidate& candidate : _itemDataList) {
    engine::SceneObject* made = UiParts::Rect(parent ? static_cast<engine::Transform*>(parent) : transform(), "UICommonSelectRewardItem");
    UICommonSelectRewardItem* cell = UICommonSelectRewardItem::Build(*made);
    made->transform()->SetAsLastSibling();
    _activeItemList.emplace_back(cell);
    cell->SetData(candidate, [self](UICommonSelectRewardItem* pressed) {
      if (self) self->OnClickSelectItem(pressed);
    });
  }
}

// The limit fills {0} and the count {1}: "Choose {0} ({1})" with a limit of 2 and nothing chosen
// reads "Choose 2 (0)".
void UICommonSelectRewardGroup::SetSelectTitle(int count) {
  if (engine::RichTextLabel* label = _titleLabel.Get())
    label->SetText(CompositeFormat::Format(_StrSelectTitle, {_maxSelectCount, count}));
}

bool UICommonSelectRewardGroup::CheckEnoughSelectItemCount() const {
  return static_cast<int>(_selectedItemDataList.size()) < _maxSelectCount;
}

// Shared pointers compare by address, so two rewards of the same item are still separate
// candidates.
bool UICommonSelectRewardGroup::CheckSelectedItem(const Candidate& itemData) const {
  return std::find(_selectedItemDataList.begin(), _selectedItemDataList.end(), itemData) != _selectedItemDataList.end();
}

UICommonSelectRewardItem* UICommonSelectRewardGroup::CellOf(const Candidate& itemData) const {
  for (const engine::Ref<UICommonSelectRewardItem>& ref : _activeItemList)
    if (UICommonSelectRewardItem* cell = ref.Get(); cell && cell->GetItemData() == itemData) return cell;
  return nullptr;
}

void UICommonSelectRewardGroup::UnSelectAllItem() {
  for (const Candidate& chosen : _selectedItemDataList)
    if (UICommonSelectRewardItem* cell = CellOf(chosen)) cell->ShowCheckBox(false);
  _selectedItemDataList.clear();
}

void UICommonSelectRewardGroup::OnClickSelectItem(UICommonSelectRewardItem* cell) {
  if (!cell) return;
  // This refers to the cell's own pointer, not to an entry of the selected list, so it stays valid
  // when that list is erased from or cleared below.
  const Candidate& candidate = cell->GetItemData();
  if (CheckSelectedItem(candidate)) {
    _selectedItemDataList.erase(std::find(_selectedItemDataList.begin(), _selectedItemDataList.end(), candidate));
    cell->ShowCheckBox(false);
  } else {
    // With a limit of 2 and A and B chosen, pressing C unchecks both and leaves C alone.
    if (!CheckEnoughSelectItemCount()) UnSelectAllItem();
    _selectedItemDataList.push_back(candidate);
    cell->ShowCheckBox(true);
  }
  // The listener runs after the list has changed, so it can read the new selection from the group.
  if (EventOnClickSelect) EventOnClickSelect(false);
  SetSelectTitle(static_cast<int>(_selectedItemDataList.size()));
}
