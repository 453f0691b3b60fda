#include "features/collections/stamp/UIStampFoodItem.h"

#include <string>

#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/ResourcePathExtensions.h"

namespace {}  // namespace

UIStampFoodItem* UIStampFoodItem::Build(engine::Transform* parent, float x) {
  engine::RichTextLabel* label = nullptr;
  engine::Button* button =
      UiParts::CaptionButton(parent, "PanelItem", {90, 90}, {x, 0}, UITheme::BlueGreyPanel(UITheme::kButtonShade),
                             "Text", UITheme::kFontBody, &label);
  auto* cell = button->sceneObject()->AddComponent<UIStampFoodItem>();
  engine::Transform* t = button->sceneObject()->transform();
  cell->Button = button;
  cell->uiInvenItem._image = UiParts::Panel(t, "Icon", {70, 70}, {0, 5}, UITheme::BlueGreyPanel(0.5f));
  cell->countText = UiParts::RichLabel(t, "Count", {86, 24}, {0, -32}, 16);
  engine::Image* check = UiParts::Panel(t, "Check", {24, 24}, {30, 30}, UITheme::BlueGreyPanel(0.8f));
  check->SetColor(engine::Color(0.4f, 0.9f, 0.4f, 1));
  check->sceneObject()->SetActive(false);
  cell->checkIcon = check->sceneObject();
  const engine::Ref<UIStampFoodItem> self(cell);
  button->onClick.Add([self] {
    UIStampFoodItem* c = self.Get();
    if (c && c->_onClick) c->_onClick();
  });
  return cell;
}

void UIStampFoodItem::Set(int itemKey, std::int64_t count) {
  _key = itemKey;
  if (const auto item = GameItemData::Find(itemKey)) {
    uiInvenItem.LoadSpriteAsync(ResourcePathExtensions::GetItemIconPath(*item), nullptr);
  }
  UiParts::SetText(countText.Get(), std::to_string(count));
}

void UIStampFoodItem::SetSelected(bool on) {
  if (engine::SceneObject* check = checkIcon.Get()) check->SetActive(on);
}

bool UIStampFoodItem::IsSelected() const { return checkIcon && checkIcon->activeSelf(); }

void UIStampFoodItem::OnDestroy() {
  uiInvenItem.Release();
  engine::Behaviour::OnDestroy();
}
