/*
 * Builds a tappable filter entry with a check mark and keeps its on-off state. A tap flips the
 * state and then reports it through the callback given to SetData, while SetToggle changes the
 * state silently.
 */
#include "features/collections/ui/UICollectionStatFilterItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace {}  // namespace

engine::SceneObject* UICollectionStatFilterItem::Build(engine::Transform* parent, float y) {
  engine::SceneObject* root = UiParts::Rect(parent, "StatFilterItem", {420, 50}, {0, y});
  auto* item = root->AddComponent<UICollectionStatFilterItem>();
  engine::RichTextLabel* label = nullptr;
  item->_button = UiParts::CaptionButton(root->transform(), "Toggle", {420, 50}, {0, 0},
                                         UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                         UITheme::kFontBody, &label);
  item->_textTitle = label;
  engine::Image* mark = UiParts::Panel(root->transform(), "Mark", {24, 24}, {-185, 0}, UITheme::BlueGreyPanel(0.8f));
  mark->SetColor(engine::Color(0.4f, 0.8f, 0.4f, 1.0f));
  item->_mark = mark->sceneObject();
  // Matches the initial _isOn of false, so mark and state agree before the first SetToggle.
  item->_mark->SetActive(false);
  // The click handler holds a Ref and looks the item up on each tap, so a tap after its
  // destruction does nothing.
  engine::Ref<UICollectionStatFilterItem> self(item);
  item->_button->onClick.Add([self] {
    if (UICollectionStatFilterItem* i = self.Get()) i->Press();
  });
  return root;
}

void UICollectionStatFilterItem::SetData(int index, const std::string& titleKey, Change onChange) {
  Index = index;
  _title = StringsFace::Text(titleKey);
  _onChange = std::move(onChange);
  UiParts::SetText(_textTitle.Get(), _title);
}

// Does not call _onChange, so the popup can set entries from inside its own change handler without
// recursion.
void UICollectionStatFilterItem::SetToggle(bool isOn) {
  _isOn = isOn;
  if (engine::SceneObject* mark = _mark.Get()) mark->SetActive(isOn);
}

void UICollectionStatFilterItem::Press() {
  SetToggle(!_isOn);
  if (_onChange) _onChange(Index, _isOn);
}
