/*
 * Draws one challenge row: a title, a look for its state, and a reward with icon and count. Build
 * lays three state objects over each other, each with its own title label, and from Init on at
 * most one of them is active. SetData picks between the uncompleted and completed looks, while
 * UpdateNewCompleteMission switches to the third. The current reward item ties together the icon,
 * the count and the tooltip that the reward button opens.
 */
#include "features/dungeons/maze/UIInstantMazeInfoDungeonChallengeInfoChallengeItem.h"

#include <string>

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/PlatformFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"

namespace {
constexpr engine::Vector2 kUIInstantMazeInfoDungeonChallengeInfoChallengeItemSize{420, 44};
}  // namespace

// Returns the scene object, which the list uses as its cell template; the component is reached
// through GetComponent.
engine::SceneObject* UIInstantMazeInfoDungeonChallengeInfoChallengeItem::Build(engine::Transform* parent) {
  engine::SceneObject* root =
      UiParts::Rect(parent, "challengeItem", kUIInstantMazeInfoDungeonChallengeInfoChallengeItemSize, {0, 0});
  auto* item = root->AddComponent<UIInstantMazeInfoDungeonChallengeInfoChallengeItem>();
  engine::Transform* top = root->transform();
  item->_uncompletedObject =
      UiParts::Rect(top, "uncompleted", kUIInstantMazeInfoDungeonChallengeInfoChallengeItemSize, {0, 0});
  item->_completedObject = UiParts::Panel(top, "completed", kUIInstantMazeInfoDungeonChallengeInfoChallengeItemSize,
                                          {0, 0}, UITheme::kNavyPanel)
                               ->sceneObject();
  item->_completeObject = UiParts::Panel(top, "complete", kUIInstantMazeInfoDungeonChallengeInfoChallengeItemSize,
                                         {0, 0}, UITheme::kNavyPanel)
                              ->sceneObject();
  // Collecting the three labels lets SetData write the title for all states at once, so a later
  // change of state needs no new text.
  for (engine::SceneObject* state : {item->_uncompletedObject.Get(), item->_completedObject.Get(),
                                     item->_completeObject.Get()}) {
    item->_titleLabels.push_back(UiParts::RichLabel(state->transform(), "titleLabel", {320, 40}, {-45, 0}, 16));
  }
  item->_rewardObject = UiParts::Rect(top, "reward", {44, 44}, {185, 0});
  item->_rewardIcon =
      UiParts::Panel(item->_rewardObject->transform(), "rewardIcon", {40, 40}, {0, 0}, UITheme::kNavyPanel);
  item->_rewardCountLabel = UiParts::RichLabel(item->_rewardObject->transform(), "rewardCount", {44, 18}, {0, -14}, 12);
  // Lies over the 40 by 40 icon and belongs to the reward object, so hiding the reward takes the
  // button away too.
  item->_rewardInfoButton =
      UiParts::Button(item->_rewardObject->transform(), "rewardInfoButton", {44, 44}, {0, 0}, UITheme::kNavyPanel);
  return root;
}

// Runs from the first SetData, not from Awake, so until then the row stays as Build left it. The
// flag keeps a reused row from adding a second click listener, which would handle each tap twice.
void UIInstantMazeInfoDungeonChallengeInfoChallengeItem::Init() {
  if (_isInit) return;
  _isInit = true;
  // Icon and count start disabled, so no blank picture or number shows before there is a reward.
  if (_rewardIcon) _rewardIcon->SetEnabled(false);
  if (_rewardCountLabel) _rewardCountLabel->SetEnabled(false);
  _uncompletedObject->SetActive(false);
  _completedObject->SetActive(false);
  _completeObject->SetActive(false);
  if (!_rewardInfoButton) return;
  engine::Ref<UIInstantMazeInfoDungeonChallengeInfoChallengeItem> self(this);
  EngineEventExtensions::AddListener(_rewardInfoButton->onClick, [self] {
    if (UIInstantMazeInfoDungeonChallengeInfoChallengeItem* item = self.Get()) item->OnClickRewardInfo();
  }, UISoundType::ButtonClick);
}

void UIInstantMazeInfoDungeonChallengeInfoChallengeItem::SetData(
    const std::string& text, bool isClear, const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& items) {
  Init();
  for (const engine::Ref<engine::RichTextLabel>& label : _titleLabels) {
    if (label) label->SetText(text);
  }
  _uncompletedObject->SetActive(!isClear);
  _completedObject->SetActive(isClear);
  // The third look does not come from the data. Switching it off here returns a row to one of the
  // two plain states after UpdateNewCompleteMission.
  _completeObject->SetActive(false);
  // The list is rebuilt from copies held by shared pointers, so a tooltip request can share an
  // item without pointing into the message it came from.
  _invenItemList.clear();
  for (const KVNF::InvenItem& item : items) {
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(item);
    _invenItemList.push_back(std::move(copy));
  }
  // Only the first item is displayed: with three rewards the list keeps all three, but icon, count
  // and tooltip use the one at the front.
  _curInvenItem = _invenItemList.empty() ? nullptr : _invenItemList.front();
  SetRewardIcon();
  // Two switches act on the count. The label's object is active when there is an item, and the
  // label itself is enabled when the count is above 0, so an item with a count of 0 has an active
  // object but shows no number.
  if (_rewardCountLabel) _rewardCountLabel->sceneObject()->SetActive(_curInvenItem != nullptr);
  _itemCount = _curInvenItem ? _curInvenItem->Count() : 0;
  if (_rewardCountLabel) {
    _rewardCountLabel->SetText(std::to_string(_itemCount));
    _rewardCountLabel->SetEnabled(_itemCount > 0);
  }
}

// A missing item, a missing table row and a missing icon all end as an empty path, which hides the
// whole reward, its count and button included.
void UIInstantMazeInfoDungeonChallengeInfoChallengeItem::SetRewardIcon() {
  const std::shared_ptr<const GameItemData> row = _curInvenItem ? GameItemData::Find(_curInvenItem->GetKey()) : nullptr;
  const std::string path = row ? ResourcePathExtensions::GetItemIconPath(*row) : std::string();
  if (path.empty()) {
    _rewardObject->SetActive(false);
    return;
  }
  // Needed because an earlier task without a reward may have hidden the object.
  _rewardObject->SetActive(true);
  _itemImage.Load(_rewardIcon.Get(), path);
}

// Does nothing without a current item or without its table row, since the row decides which
// tooltip is used.
void UIInstantMazeInfoDungeonChallengeInfoChallengeItem::OnClickRewardInfo() {
  if (!_curInvenItem) return;
  const std::shared_ptr<const GameItemData> row = GameItemData::Find(_curInvenItem->GetKey());
  if (!row) return;
  TooltipsFace& tooltips = TooltipsFace::Get();
  ItemIconTooltipRequest request;
  request.item = _curInvenItem;
  // Weapons, armor, accessories and housing items open the twin tooltip, other items the single
  // one. Each branch hides the other kind, so one left open by an earlier tap does not stay beside
  // the new one.
  if (row->IsWeaponSort() || row->IsArmorSort() || row->IsAccessorySort() || row->IsHousingSort()) {
    tooltips.ShowItemIconTwinTooltip(request);
    tooltips.HideSingleTooltip();
    return;
  }
  tooltips.ShowItemIconSingleTooltip(request);
  tooltips.HideTwinTooltip();
}

// Changes the look only. Title and reward stay as the last SetData wrote them, so that call has to
// come first, and the next one undoes this state.
void UIInstantMazeInfoDungeonChallengeInfoChallengeItem::UpdateNewCompleteMission() {
  _uncompletedObject->SetActive(false);
  _completedObject->SetActive(false);
  _completeObject->SetActive(true);
}
