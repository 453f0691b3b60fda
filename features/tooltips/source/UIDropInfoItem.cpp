#include "features/tooltips/source/UIDropInfoItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/StringsFace.h"
#include "ui/widgets/frames/TooltipFrames.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

engine::SceneObject* UIDropInfoItem::Build(engine::Transform* parent) {
  using F = TooltipFrames;
  engine::SceneObject* cell = F::Rect("UIDropInfoItem", parent, {620, 90});
  const bool wasActive = cell->activeSelf();
  cell->SetActive(false);
  auto* item = cell->AddComponent<UIDropInfoItem>();
  item->_empty = F::Picture("_empty", cell->transform(), {620, 86})->sceneObject();
  engine::SceneObject* active = F::Picture("_active", cell->transform(), {620, 86})->sceneObject();
  item->_active = active;
  item->_titleText = F::Label("_titleText", active->transform(), {440, 36}, {-80, 18});
  item->_descText = F::Label("_descText", active->transform(), {440, 30}, {-80, -20});
  item->_moveButton = F::Press("_moveButton", active->transform(), {130, 56}, {230, 0});
  item->_buttonText = F::Label("_buttonText", item->_moveButton->transform(), {120, 40});
  item->_inaccessibleArea = F::Picture("_inaccessibleArea", cell->transform(), {620, 86})->sceneObject();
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
  TooltipFrames::SetText(_buttonText, StringsFace::Text("comn_move"));
}

void UIDropInfoItem::SetEmpty() {
  TooltipFrames::Show(_empty, true);
  TooltipFrames::Show(_active, false);
}

void UIDropInfoItem::SetItem(const std::string& title, const std::string& desc, bool hasMove,
                             std::function<void()> action) {
  InitControl();
  TooltipFrames::Show(_active, true);
  TooltipFrames::Show(_empty, false);
  TooltipFrames::SetText(_titleText, title);
  const std::size_t br = desc.find('\n');
  std::string line = desc;
  if (br != std::string::npos) {
    const std::size_t end = desc.find('\n', br + 1);
    line = desc.substr(br + 1, end == std::string::npos ? std::string::npos : end - br - 1);
  }
  TooltipFrames::SetText(_descText, line);
  TooltipFrames::Show(_moveButton.Get(), hasMove);
  _buttonAction = std::move(action);
}

void UIDropInfoItem::OnClickMoveButton() {
  if (_buttonAction) _buttonAction();
}

void UIDropInfoItem::HideItem() { TooltipFrames::Show(_inaccessibleArea, true); }
void UIDropInfoItem::ShowItem() { TooltipFrames::Show(_inaccessibleArea, false); }
