/*
 * Builds and drives one row of the source list, which has an empty look, a filled look and a grey
 * cover. SetItem and SetEmpty switch between the first two, while HideItem and ShowItem move the
 * cover on its own, so a reused row needs both parts set. The move button has one lasting listener
 * that runs whatever action SetItem stored last.
 */
#include "features/tooltips/source/UIDropInfoItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

engine::SceneObject* UIDropInfoItem::Build(engine::Transform* parent) {
  engine::SceneObject* cell = UiParts::Rect(parent, "UIDropInfoItem", {620, 90});
  const bool wasActive = cell->activeSelf();
  // The cell is off while its fields are filled. Awake runs InitControl, which would find no
  // _moveButton and still set isInit, leaving the button without a listener.
  cell->SetActive(false);
  auto* item = cell->AddComponent<UIDropInfoItem>();
  item->_empty = UiParts::Image(cell->transform(), "_empty", {620, 86})->sceneObject();
  engine::SceneObject* active = UiParts::Image(cell->transform(), "_active", {620, 86})->sceneObject();
  item->_active = active;
  item->_titleText = UiParts::MarkupLabel(active->transform(), "_titleText", {440, 36}, {-80, 18});
  item->_descText = UiParts::MarkupLabel(active->transform(), "_descText", {440, 30}, {-80, -20});
  item->_moveButton = UiParts::ShadedButton(active->transform(), "_moveButton", {130, 56}, {230, 0});
  item->_buttonText = UiParts::MarkupLabel(item->_moveButton->transform(), "_buttonText", {120, 40});
  item->_inaccessibleArea = UiParts::Image(cell->transform(), "_inaccessibleArea", {620, 86})->sceneObject();
  cell->SetActive(wasActive);
  return cell;
}

void UIDropInfoItem::InitControl() {
  if (isInit) return;
  isInit = true;
  engine::Ref<UIDropInfoItem> self(this);
  if (engine::Button* button = _moveButton.Get())
    EngineEventExtensions::AddListener(
        button->onClick,
        [self] {
          if (self) self->OnClickMoveButton();
        },
        UISoundType::ButtonClick);
  UiParts::SetText(_buttonText, StringsFace::Text("comn_move"));
}

void UIDropInfoItem::SetEmpty() {
  UiParts::Show(_empty, true);
  UiParts::Show(_active, false);
}

void UIDropInfoItem::SetItem(const std::string& title, const std::string& desc, bool hasMove,
                             std::function<void()> action) {
  // SetItem may come before Awake; isInit makes the later call do nothing, so the listener is not
  // added twice.
  InitControl();
  UiParts::Show(_active, true);
  UiParts::Show(_empty, false);
  UiParts::SetText(_titleText, title);
  // A text of several lines is cut down to its second line: "a\nb\nc" has br 1 and end 3, so one
  // character, "b", is taken. A text without a line break is used whole.
  const std::size_t br = desc.find('\n');
  std::string line = desc;
  if (br != std::string::npos) {
    const std::size_t end = desc.find('\n', br + 1);
    line = desc.substr(br + 1, end == std::string::npos ? std::string::npos : end - br - 1);
  }
  UiParts::SetText(_descText, line);
  UiParts::Show(_moveButton.Get(), hasMove);
  _buttonAction = std::move(action);
}

void UIDropInfoItem::OnClickMoveButton() {
  if (_buttonAction) _buttonAction();
}

void UIDropInfoItem::HideItem() { UiParts::Show(_inaccessibleArea, true); }
void UIDropInfoItem::ShowItem() { UiParts::Show(_inaccessibleArea, false); }
