/*
 * Lays a line of quick menu buttons across a given width and recycles them between fills. Set
 * works out the cell size, moves the shown buttons to the idle pool, then takes a button for each
 * data row through Pop, fills it and places it by hand. Pop reuses idle buttons before it builds
 * new ones.
 */
#include "ui/hud/menu/UIViewQuickMenuLine.h"

#include "data/rows/GameQuickMenuData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/UIViewQuickMenuButton.h"

namespace UI::HUD::Menu {

engine::SceneObject* UIViewQuickMenuLine::Build(engine::Transform* parent) {
  engine::SceneObject* row = UiParts::Rect(parent, kTemplateName);
  engine::RectTransform::Of(row)->SetSizeDelta({300, 100});
  row->AddComponent<engine::RecyclingListItem>();
  auto* line = row->AddComponent<UIViewQuickMenuLine>();
  line->_layout = row->AddComponent<engine::HorizontalLayoutGroup>();
  line->_layout->SetPadding({10, 10, 10, 10});
  line->_layout->SetSpacing(10.0f);
  // The layout group leaves the buttons' sizes alone, because each button sets its own from its
  // row.
  line->_layout->SetChildControlWidth(false);
  line->_layout->SetChildControlHeight(false);
  line->_layout->SetChildForceExpandWidth(false);
  line->_layout->SetChildForceExpandHeight(false);
  return row;
}

UIViewQuickMenuLine* UIViewQuickMenuLine::Set(const std::vector<std::shared_ptr<const GameQuickMenuData>>& data,
                                              float width) {
  _data = data;
  // The empty case must leave before the cell size is computed, since data.size() - 1 is unsigned
  // and would wrap.
  if (data.empty()) return this;
  const engine::HorizontalLayoutGroup* layout = _layout.Get();
  const float spacing = layout ? layout->spacing() : 0.0f;
  const engine::RectOffset padding = layout ? layout->padding() : engine::RectOffset{};
  // The gaps follow the number of buttons, but the rest is split into three cells, so sizes that
  // add up to 3 fill the width. With width 320, spacing 10 and sizes 1 and 2, a cell is (320 - 10)
  // / 3 = 103.3, and 103.3 + 10 + 206.7 = 320.
  _cellSize = (width - spacing * static_cast<float>(data.size() - 1)) / static_cast<float>(_horizontalCount);
  if (engine::RectTransform* rect = engine::RectTransform::Of(sceneObject()))
    rect->SetSizeDelta({static_cast<float>(padding.left) + width + static_cast<float>(padding.right),
                        _cellSize + static_cast<float>(padding.top) + static_cast<float>(padding.bottom)});
  for (const auto& button : _shown) {
    if (!button) continue;
    button->sceneObject()->SetActive(false);
    _idle.push_back(button);
  }
  _shown.clear();
  // x is the left edge of the next button, measured from the line's centre: paddings of 10 and
  // width 320 start it at -170 + 10 = -160.
  float x = -(static_cast<float>(padding.left) + width + static_cast<float>(padding.right)) / 2.0f +
            static_cast<float>(padding.left);
  for (const auto& row : data) {
    UIViewQuickMenuButton* button = Pop();
    button->Set(row, _cellSize);
    const float w = _cellSize * (row ? row->size : 0.0f);
    if (engine::RectTransform* rect = engine::RectTransform::Of(button->sceneObject()))
      rect->SetAnchoredPosition({x + w / 2.0f, 0.0f});
    x += w + spacing;
    _shown.emplace_back(button);
  }
  return this;
}

UIViewQuickMenuButton* UIViewQuickMenuLine::Pop() {
  while (!_idle.empty()) {
    engine::Ref<UIViewQuickMenuButton> button = _idle.back();
    _idle.pop_back();
    // A pooled button may be gone by now; its Ref is dropped and the search goes on.
    if (!button) continue;
    button->sceneObject()->SetActive(true);
    // The pool hands buttons back from its end, so each one is moved last to keep the siblings in
    // row order.
    button->transform()->SetAsLastSibling();
    return button.Get();
  }
  return UIViewQuickMenuButton::Build("UIViewQuickMenuButton", transform());
}

}  // namespace UI::HUD::Menu
