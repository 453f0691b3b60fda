/*
 * Shows one reward step as a strip of item icons that scrolls sideways and reuses its cells.
 * SetData copies the items into _lstItems and then sizes the strip, which asks OnUpdateRewardItem
 * to fill a cell for an index. A cell switched on opens the tooltip of its item, and closing that
 * tooltip switches the cells off again. Strip and list must agree on the count, since cells find
 * their item by index.
 */
#include "features/dungeons/ui/popups/UIInstantDungeonRewardItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "features/dungeons/ui/popups/DungeonItemCell.h"
#include "net/connector/records/instance_dungeon.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "ui/framework/RecyclingRows.h"

UIInstantDungeonRewardItem* UIInstantDungeonRewardItem::Build(engine::Transform* parent, const char* name, float y) {
  engine::SceneObject* object = UiParts::Panel(parent, name, {620, 96}, {0, y}, UITheme::kNavyPanel)->sceneObject();
  auto* row = object->AddComponent<UIInstantDungeonRewardItem>();
  engine::Transform* content = nullptr;
  engine::ScrollRect* strip = UiParts::ListArea(object->transform(), "_uiBoxRewardScrollview", {600, 88}, {0, 0},
                                                UiParts::Flow::Down, &content);
  // The area was made with a downward flow, so both directions are set here to turn it into a
  // sideways strip.
  strip->SetHorizontal(true);
  strip->SetVertical(false);
  row->_uiBoxRewardScrollview = strip;
  row->_rewardItemObj = DungeonItemCell::Build(content);
  row->dropItemToolTipTransform = UiParts::Rect(object->transform(), "dropItemToolTipTransform", {1, 1}, {0, 60});
  return row;
}

UIInstantDungeonRewardItem::UIInstantDungeonRewardItem() = default;
UIInstantDungeonRewardItem::~UIInstantDungeonRewardItem() = default;

void UIInstantDungeonRewardItem::Awake() { MakeStrip(); }

void UIInstantDungeonRewardItem::MakeStrip() {
  // Called from Awake and again from SetData, so data may come before Awake. Once the strip
  // exists, later calls return here and keep it.
  if (_uiRewardItemScrollView || !_uiBoxRewardScrollview || !_rewardItemObj) return;
  // The sample cell is hidden; the cells on show are built by the clone function below.
  _rewardItemObj->SetActive(false);
  // The fill callback takes plain `this` because the row itself holds the strip. The toggle and
  // tooltip callbacks go to outside services and take a Ref instead.
  _uiRewardItemScrollView = RecyclingRows::Horizontal<DungeonItemCell>(
      _uiBoxRewardScrollview.Get(), _rewardItemObj.Get(),
      [this](int index, DungeonItemCell* cell) { OnUpdateRewardItem(index, cell); },
      {.clone = [](engine::Transform* parent) { return DungeonItemCell::Build(parent); }});
}

void UIInstantDungeonRewardItem::SetData(const KVNF::InstanceDungeonChallengeReward& reward) {
  _lstItems.clear();
  for (const KVNF::InvenItem& item : reward.reward_items()) {
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(item);
    _lstItems.push_back(std::move(copy));
  }
  MakeStrip();
  if (!_uiRewardItemScrollView) return;
  // A step without items clears the strip, so icons of an earlier step do not stay behind.
  if (_lstItems.empty()) return _uiRewardItemScrollView->Clear();
  _uiRewardItemScrollView->MakeList(static_cast<int>(_lstItems.size()));
}

void UIInstantDungeonRewardItem::OnUpdateRewardItem(int index, DungeonItemCell* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(_lstItems.size()) || !_lstItems[static_cast<std::size_t>(index)]) {
    return;
  }
  engine::Ref<UIInstantDungeonRewardItem> self(this);
  cell->Show(*_lstItems[static_cast<std::size_t>(index)], InvenItemIconPreset::QuestRewardItem, index,
             [self](DungeonItemCell* shown, bool isOn) {
               if (UIInstantDungeonRewardItem* row = self.Get()) row->OnValueChangedEasyItemList(shown, isOn);
             });
}

void UIInstantDungeonRewardItem::OnValueChangedEasyItemList(DungeonItemCell* cell, bool value) {
  // Switching off opens nothing. The index is checked again because the list may have shrunk since
  // the cell was filled: a cell with Index 2 is ignored once only one item is left.
  if (!value || !cell || cell->Index < 0 || cell->Index >= static_cast<int>(_lstItems.size())) return;
  engine::Ref<UIInstantDungeonRewardItem> self(this);
  DungeonItemCell::OpenTooltip(_lstItems[static_cast<std::size_t>(cell->Index)],
                               dropItemToolTipTransform ? dropItemToolTipTransform->transform() : transform(), [self] {
                                 if (UIInstantDungeonRewardItem* row = self.Get()) {
                                   // The count is read when the tooltip closes, not when it opens,
                                   // so it fits the list the row has by then.
                                   DungeonItemCell::SwitchOffAll(row->_uiRewardItemScrollView.get(),
                                                                 static_cast<int>(row->_lstItems.size()));
                                 }
                               });
}

DungeonItemCell* UIInstantDungeonRewardItem::Cell(int index) {
  return _uiRewardItemScrollView ? _uiRewardItemScrollView->Get(index) : nullptr;
}
