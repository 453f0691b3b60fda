/*
 * Drives one selectable row by switching scene objects on and off. The owner fills the row through
 * the setters, and a click reports the row's index through _onClickItemEvent before the row takes
 * its selected look. The status kept by SetCongestion picks the coloured images and also decides
 * whether OnClickItem accepts a click.
 */
#include "core/login/UIAllianceItem.h"

#include "services/HudFace.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/PlatformFace.h"

namespace {

template <class T>
void ShowAll(const std::vector<engine::Ref<T>>& items, bool shown) {
  for (const auto& item : items) {
    if (!item) continue;
    if constexpr (std::is_same_v<T, engine::SceneObject>) {
      item->SetActive(shown);
    } else {
      item->sceneObject()->SetActive(shown);
    }
  }
}

}  // namespace

void UIAllianceItem::InitControl() {
  // Both Awake and SetCongestion come here, in either order; the flag keeps the listener from
  // being added twice, which would report one click two times.
  if (initialized_) return;
  initialized_ = true;
  // The button sits on the non-selected object, which SetSelected hides, so a row that already
  // looks selected offers no button to click.
  if (_nonSelected) _onClickButton = _nonSelected->GetComponent<engine::Button>();
  if (_onClickButton) _onClickButton->onClick.Add(this, &UIAllianceItem::OnClickItem);
}

void UIAllianceItem::OnClickItem() {
  // A full row stops here with a message: the owner hears nothing and the look stays as it was.
  if (_status == Status::FULL) {
    HudFace::Get().OpenTopMessageByKey("charCreate_UI_create_usermax");
    return;
  }
  if (_onClickItemEvent) _onClickItemEvent(_arrayIndex);
  PlatformFace::PlayIfPresent("event:/se2d/ui/earth_moving");
  SetSelected();
}

void UIAllianceItem::SetData(const DimensionData& data, bool isSelected, int index) {
  if (isSelected) {
    SetSelected();
  } else {
    SetNonSelected();
  }
  _arrayIndex = index;
  SetAllianceText(data.title);
}

void UIAllianceItem::SetSelected() {
  if (_selected) _selected->SetActive(true);
  if (_nonSelected) _nonSelected->SetActive(false);
}

void UIAllianceItem::SetNonSelected() {
  if (_selected) _selected->SetActive(false);
  if (_nonSelected) _nonSelected->SetActive(true);
}

bool UIAllianceItem::isSelectedLook() const { return _selected && _selected->activeSelf(); }

void UIAllianceItem::SetAllianceText(const std::string& text) {
  for (const auto& t : _allianceTitleTextArray) {
    if (t) t->SetText(text);
  }
}

void UIAllianceItem::SetJoinMark(bool value) { ShowAll(_joindMarks, value); }
void UIAllianceItem::SetBestChoice(bool value) { ShowAll(_bestChoiceIconArray, value); }

void UIAllianceItem::SetPeopleCount(std::int64_t value) {
  for (const auto& t : _peopleCountTextArray) {
    if (t) t->SetText(std::to_string(value));
  }
}

void UIAllianceItem::SetCongestion(Status status) {
  InitControl();
  _status = status;
  // Each group is compared with the same status, so a change also clears the old colour: going
  // from GOOD to BUSY hides green and shows red.
  ShowAll(_status_greenImageArray, status == Status::GOOD);
  ShowAll(_status_orangeImageArray, status == Status::NORMAL);
  ShowAll(_status_redImageArray, status == Status::BUSY);
  ShowAll(_status_grayImageArray, status == Status::FULL);
}
