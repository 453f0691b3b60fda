/*
 * Shows a quest's rewards as a row of item cells, with labels over the selectable ones. Show
 * copies the manager's records into lstInvenItems, the recycling list binds its cells to them
 * through OnUpdateRewardItems, and a cell's toggle leads back by its Index to the reward whose
 * tooltip opens. Init makes the list and the label pool once; Show and Hide both call it first, so
 * neither depends on Awake having run. Hide empties the strip but keeps the list and the pool for
 * the next quest.
 */
#include "features/quests/dialog/UIQuestPreviewRewardPanel.h"

#include "assets/MirelAddressables.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "features/quests/dialog/QuestRewardStrip.h"
#include "features/quests/model/QuestManager.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/itemicon/UIInvenItem.h"
#include "ui/widgets/itemicon/UISelectRewardItemGroupLabel.h"
#include "ui/framework/RecyclingRows.h"

namespace {

engine::SceneObject* NewCell(engine::Transform* parent) {
  return QuestRewardStrip::NewCell(parent, UIQuestPreviewRewardPanel::kCellSize);
}

}  // namespace

UIQuestPreviewRewardPanel* UIQuestPreviewRewardPanel::Build(engine::Transform* parent, engine::Vector2 size,
                                                            engine::Vector2 position) {
  engine::SceneObject* root = UiParts::Rect(parent, "_uiQuestRewardPanel", size, position);
  // Init reads the strip and the cell template once and does not try again, so both must be set
  // before it runs; the root stays off while they are filled in.
  root->SetActive(false);
  auto* panel = root->AddComponent<UIQuestPreviewRewardPanel>();
  engine::Transform* at = root->transform();
  // For a height of 160 the title's y is 80 - 15 = 65, half its own height of 30 below size.y / 2.
  panel->acTitle = UiParts::RichLabel(at, "acTitle", {size.x, 30}, {0, size.y / 2 - 15}, 22);
  engine::SceneObject* cellTemplate = nullptr;
  panel->acRewardItemScrollView =
      QuestRewardStrip::Build(at, "acRewardItemScrollView", {size.x, kCellSize}, {0, -15}, kCellSize, cellTemplate);
  panel->acUIInventoryListItemObj = cellTemplate;
  panel->tooltipParent = parent;
  // A child of the panel, so the tooltip's place moves with it; a height of 160 puts it at y 80 +
  // 200 = 280.
  panel->tooltipTargetPosition = UiParts::Rect(at, "tooltipTargetPosition", {1, 1}, {0, size.y / 2 + 200})->transform();
  return panel;
}

void UIQuestPreviewRewardPanel::BuildGroupLabelTemplate(engine::SceneObject& root) {
  SelectRewardGroupLabels::BuildTemplate(root, kCellSize);
}

// Defined here because the header only forward-declares UIInvenItem and KVNFCopyClass::InvenItem,
// and destroying the members needs the complete types.
UIQuestPreviewRewardPanel::~UIQuestPreviewRewardPanel() = default;

void UIQuestPreviewRewardPanel::Awake() { Init(); }

void UIQuestPreviewRewardPanel::Init() {
  if (_isInit) return;
  _isInit = true;
  engine::ScrollRect* strip = acRewardItemScrollView.Get();
  if (strip) _uiItemListToggleGroup = strip->sceneObject()->GetComponent<engine::ToggleGroup>();
  if (strip && acUIInventoryListItemObj) {
    // The list keeps this callback, so it holds a Ref and tests it rather than relying on a raw
    // `this`.
    engine::Ref<UIQuestPreviewRewardPanel> self(this);
    _uiInventoryList = RecyclingRows::Horizontal<UIInvenItem>(
        strip, acUIInventoryListItemObj.Get(),
        [self](int index, UIInvenItem* cell) {
          if (self) self->OnUpdateRewardItems(index, cell);
        },
        {.clone = NewCell});
  }
  AllTogglesOff();
  UiParts::SetText(acTitle.Get(), StringsFace::Text(kTitleKey));
  engine::Ref<UIQuestPreviewRewardPanel> self(this);
  // The content transform is looked up whenever the pool asks for it, not fixed at this point.
  _selectableLabels = std::make_unique<SelectRewardGroupLabels>(
      [self]() -> engine::Transform* { return self ? UiParts::ContentOf(self->acRewardItemScrollView.Get()) : nullptr; });
}

const std::vector<engine::Ref<UISelectRewardItemGroupLabel>>& UIQuestPreviewRewardPanel::ActiveLabels() const {
  // Gives callers a valid reference to an empty list even before Init has made the pool.
  static const std::vector<engine::Ref<UISelectRewardItemGroupLabel>> none;
  return _selectableLabels ? _selectableLabels->Active() : none;
}

void UIQuestPreviewRewardPanel::AllTogglesOff() {
  if (engine::ToggleGroup* group = _uiItemListToggleGroup.Get()) group->SetAllTogglesOff(false);
}

bool UIQuestPreviewRewardPanel::IsShow() const { return sceneObject()->activeSelf(); }

void UIQuestPreviewRewardPanel::Show(const std::string& questId, const QuestManager& manager) {
  Init();
  sceneObject()->SetActive(true);
  currentQuestId = questId;
  const KVNF::RewardInfo* reward = manager.GetQuestReward(questId);
  if (!reward || reward->item_size() == 0) {
    sceneObject()->SetActive(false);
    return;
  }
  lstInvenItems.clear();
  for (const KVNF::InvenItem& record : reward->item()) {
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(record);
    lstInvenItems.push_back(std::move(copy));
  }
  // lstInvenItems must be filled before MakeList, since binding a cell reads the reward at its
  // index.
  if (Cells* list = _uiInventoryList.get()) {
    list->Clear();
    list->MakeList(static_cast<int>(lstInvenItems.size()));
  }
  AllTogglesOff();
  // Comes after MakeList because the labels take their places from the list's item positions.
  SetSelectableItems(lstInvenItems);
}

// A recycled cell can come back for another reward, so Index is written on each call; the toggle
// handler finds the reward by it.
void UIQuestPreviewRewardPanel::OnUpdateRewardItems(int index, UIInvenItem* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(lstInvenItems.size())) return;
  cell->Index = index;
  cell->SetData(lstInvenItems[static_cast<std::size_t>(index)], InvenItemIconPreset::QuestRewardItem, false, false);
  if (engine::Toggle* toggle = cell->Toggle(); toggle && _uiItemListToggleGroup) toggle->SetGroup(_uiItemListToggleGroup.Get());
  engine::Ref<UIQuestPreviewRewardPanel> self(this);
  cell->AddToggleListener([self](UIInvenItem* changed, bool value) {
    if (self) self->OnValueChangedInventoryItemList(changed, value);
  });
}

// A label over each group's first cell, as wide as the group's cells.
void UIQuestPreviewRewardPanel::SetSelectableItems(const std::vector<Reward>& rewards) {
  _selectableItemGroupDic.clear();
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    if (!rewards[i] || !rewards[i]->isSelectableItem) continue;
    // The index goes into a copy, so the shared reward that the cell shows stays unchanged. It is
    // the position in the whole strip, not within the group.
    KVNFCopyClass::InvenItem copy = *rewards[i];
    copy.selectableIndex = static_cast<std::int32_t>(i);
    _selectableItemGroupDic[rewards[i]->selectableItemGroup].push_back(std::move(copy));
  }
  Cells* list = _uiInventoryList.get();
  if (!list || !_selectableLabels) return;
  // With groups 0, 1, 1, 2 in cells 0 to 3, where cell 0 is a fixed reward, group 1 gets a label
  // at cell 1 for two cells and group 2 one at cell 3 for one cell. The width comes from the count
  // alone, so a group's rewards need to be neighbours for the label to cover them.
  for (const auto& [group, items] : _selectableItemGroupDic) {
    if (items.empty()) continue;
    const engine::Vector2 at = list->GetItemLocalPosition(items.front().selectableIndex);
    UISelectRewardItemGroupLabel* shown = _selectableLabels->GetLabel();
    if (!shown) continue;
    shown->transform()->SetLocalScale(engine::Vector3::One());
    shown->Show({at.x, at.y, 0.0f}, list->GetItemSize(), static_cast<int>(items.size()));
  }
}

void UIQuestPreviewRewardPanel::OnValueChangedInventoryItemList(UIInvenItem* cell, bool /*value*/) {
  // Once Hide has emptied lstInvenItems, a late toggle change fails this range test and opens
  // nothing.
  if (!cell || cell->Index < 0 || cell->Index >= static_cast<int>(lstInvenItems.size())) return;
  engine::Transform* anchor = tooltipTargetPosition.Get();
  QuestRewardStrip::OpenTooltip(*cell, lstInvenItems[static_cast<std::size_t>(cell->Index)], tooltipParent.Get(),
                           anchor ? anchor->position() : engine::Vector3::Zero());
}

void UIQuestPreviewRewardPanel::HideTooltip() { QuestRewardStrip::HideTooltips(); }

void UIQuestPreviewRewardPanel::Hide() {
  Init();
  lstInvenItems.clear();
  HideTooltip();
  if (Cells* list = _uiInventoryList.get()) list->MakeList(0);
  currentQuestId.clear();
  if (_selectableLabels) _selectableLabels->RemoveAll();
  sceneObject()->SetActive(false);
}

void UIQuestPreviewRewardPanel::OnDestroy() {
  _uiInventoryList.reset();
  _uiItemListToggleGroup = nullptr;
  lstInvenItems.clear();
}
