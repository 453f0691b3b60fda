#include "features/collections/ui/UICollectionStatFilterItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "features/collections/ui/CollectionUiParts.h"
#include "services/StringsFace.h"

namespace {
using P = CollectionUiParts;
}  // namespace

engine::SceneObject* UICollectionStatFilterItem::Build(engine::Transform* parent, float y) {
  engine::SceneObject* root = P::Rect(parent, "StatFilterItem", {420, 50}, {0, y});
  auto* item = root->AddComponent<UICollectionStatFilterItem>();
  engine::RichTextLabel* label = nullptr;
  item->_button = P::Button(root->transform(), "Toggle", {420, 50}, {0, 0}, &label);
  item->_textTitle = label;
  engine::Image* mark = P::Panel(root->transform(), "Mark", {24, 24}, {-185, 0}, 0.8f);
  mark->SetColor(engine::Color(0.4f, 0.8f, 0.4f, 1.0f));
  item->_mark = mark->sceneObject();
  item->_mark->SetActive(false);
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
  P::SetText(_textTitle.Get(), _title);
}

void UICollectionStatFilterItem::SetToggle(bool isOn) {
  _isOn = isOn;
  if (engine::SceneObject* mark = _mark.Get()) mark->SetActive(isOn);
}

void UICollectionStatFilterItem::Press() {
  SetToggle(!_isOn);
  if (_onChange) _onChange(Index, _isOn);
}
