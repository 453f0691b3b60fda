/*
 * Runs a drop-down from a list of entries and one selected position. The owner fills the list,
 * which sets the caption and builds one row per drawable entry; a click on a row comes back
 * through OnChangeDownDropItem, which either takes the entry and closes the list or shows why it
 * is locked. Opening and closing both go through OnClickDropDownList, a toggle shared by the
 * caption button, a successful choice and the release check in LateUpdate. Adding, removing or
 * replacing options changes the data alone, so Refresh must follow before the rows show it.
 */
#include "features/worldmap/waypoint/WaypointDropDown.h"

#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "features/worldmap/waypoint/UIWayPointDropDownItem.h"
#include "services/HudFace.h"
#include "services/PlatformFace.h"
#include "util/EngineEventExtensions.h"

void WaypointDropDown::Awake() {
  if (dropDownScrollRect) dropDownScrollRect->SetActive(false);
  isShowDropDownList = false;
  if (!captionButton) return;
  // The button may outlive this component, so the handler holds a checked reference rather than a
  // bare this.
  engine::Ref<WaypointDropDown> self(this);
  captionButton->onClick.Add([self] {
    if (self) self->OnClickDropDownList();
  });
}

void WaypointDropDown::SetDropDownList(const std::vector<WaypointDropDownData>& dataList) {
  // The options go in first because SetSelectedIndex tests against their size. With an empty list
  // index 0 is refused, so the earlier selection and caption stay.
  optionsData = dataList;
  SetSelectedIndex(0);
  SetCaption();
  MakeDropdownItemList();
}

void WaypointDropDown::SetSelectedIndex(int index) {
  if (index < static_cast<int>(optionsData.size())) selectedIndex = index;
}

void WaypointDropDown::SetCaption() {
  if (!captionText || selectedIndex < 0 || selectedIndex >= static_cast<int>(optionsData.size())) return;
  captionText->SetText(optionsData[static_cast<std::size_t>(selectedIndex)].title);
}

void WaypointDropDown::Refresh() {
  SetCaption();
  MakeDropdownItemList();
}

bool WaypointDropDown::RemoveDropDownData(int context) {
  // The argument is matched against each entry's index field, not its context field. The entry at
  // position 0 always stays, and false also means that no entry matched.
  for (std::size_t i = 0; i < optionsData.size(); ++i) {
    if (optionsData[i].index != context) continue;
    if (i == 0) return false;
    optionsData.erase(optionsData.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
  }
  return false;
}

void WaypointDropDown::MakeDropdownItemList() {
  // Rows are rebuilt from nothing, never reused. The pool holds checked references, so a row
  // already destroyed elsewhere is passed over.
  for (auto it = itemPool.rbegin(); it != itemPool.rend(); ++it)
    if (UIWayPointDropDownItem* item = it->Get()) engine::Object::Destroy(item->sceneObject());
  itemPool.clear();
  engine::Transform* content = dropdownLayoutGroupContent.Get();
  engine::Ref<WaypointDropDown> self(this);
  for (std::size_t i = 0; i < optionsData.size(); ++i) {
    const WaypointDropDownData& entry = optionsData[i];
    // An entry whose item type has no template gets no row but stays in the options, so the pool
    // can be shorter than the option list.
    if (entry.itemType < 0 || entry.itemType >= static_cast<int>(dropdownItems.size()) ||
        !dropdownItems[static_cast<std::size_t>(entry.itemType)])
      continue;
    engine::SceneObject* object = dropdownItems[static_cast<std::size_t>(entry.itemType)]->Instantiate(content);
    UIWayPointDropDownItem* item = object ? object->GetComponent<UIWayPointDropDownItem>() : nullptr;
    if (!item) continue;
    object->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    // Each new row goes behind the ones already there, which keeps the rows in option order.
    object->transform()->SetAsLastSibling();
    item->SetItemData(entry, static_cast<int>(i) == selectedIndex);
    item->SetClickEvent([self](int index) {
      if (self) self->OnChangeDownDropItem(index);
    });
    itemPool.emplace_back(item);
  }
  // The open list is laid out at once, not at the next canvas update.
  if (engine::RectTransform* laidOut = content ? engine::RectTransform::Of(content->sceneObject()) : nullptr)
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(laidOut);
}

void WaypointDropDown::OnClickDropDownList() {
  isShowDropDownList = !isShowDropDownList;
  if (isShowDropDownList) EngineEventExtensions::Play(UISoundType::MenuSpread);
  if (dropDownScrollRect) dropDownScrollRect->SetActive(isShowDropDownList);
  // A vertical scale of -1 turns the arrow upside down while the list is open.
  if (arrowImage)
    arrowImage->sceneObject()->transform()->SetLocalScale(engine::Vector3(1, isShowDropDownList ? -1.0f : 1.0f, 1));
  for (std::size_t i = 0; i < itemPool.size(); ++i)
    if (UIWayPointDropDownItem* item = itemPool[i].Get()) item->SetSelected(static_cast<int>(i) == selectedIndex);
}

void WaypointDropDown::OnChangeDownDropItem(int index) {
  // Choosing the selected entry again does nothing, and the list stays open.
  if (index == selectedIndex || index < 0 || index >= static_cast<int>(optionsData.size())) return;
  const WaypointDropDownData& entry = optionsData[static_cast<std::size_t>(index)];
  if (entry.isOpen) {
    // The selection changes before the toggle, which marks the rows from it. The callback comes
    // last, when caption, rows and open state already agree; entry is not read after it, as the
    // owner may replace the options there.
    selectedIndex = index;
    SetCaption();
    OnClickDropDownList();
    if (OnChangeValue) OnChangeValue(index);
    return;
  }
  if (!entry.lockReason.empty()) HudFace::Get().OpenTopMessage(entry.lockReason, kLockMessageSeconds, kLockMessageLayer);
}

void WaypointDropDown::LateUpdate() {
  if (!isShowDropDownList || !engine::Input::GetMouseButtonUp(0)) return;
  const engine::Vector3 pointer = engine::Input::mousePosition();
  std::size_t outside = 0;
  for (const engine::Ref<engine::RectTransform>& rect : outSideCheckRectFrames)
    if (!rect || !rect->sceneObject()->activeInHierarchy() ||
        !engine::RectTransformUtility::RectangleContainsScreenPoint(rect.Get(), engine::Vector2(pointer.x, pointer.y)))
      ++outside;
  // The list closes only if every rectangle was missed: with three frames and the pointer in one,
  // outside is 2 and the list stays open. With no frames both sides are 0, so any release closes
  // it.
  if (outside == outSideCheckRectFrames.size()) OnClickDropDownList();
}
