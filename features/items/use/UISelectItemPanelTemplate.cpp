#include "features/items/use/UISelectItemPanelTemplate.h"

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/items/use/ItemsTemplateParts.h"
#include "features/items/use/UISelectEquipItem.h"
#include "features/items/use/UISelectEquipItemPanel.h"
#include "features/items/use/UISelectUseItemPanel.h"
#include "ui/framework/ElementLongPressButton.h"
#include "ui/framework/ViewTemplates.h"

namespace {

using engine::Vector2;
using Core::UI::View::Element::ElementLongPressButton;
constexpr float kSize = UISelectItemPanelTemplate::kCellSize;
constexpr float kStep = UISelectItemPanelTemplate::kCellSize + UISelectItemPanelTemplate::kCellGap;
constexpr float kPageWidth = kStep * UISelectItemPanelTemplate::kSlotsPerPage;

// The full-screen root with its backdrop.
engine::Button* Backdrop(engine::SceneObject& root) {
  engine::RectTransform* rt = engine::RectTransform::Of(&root);
  rt->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rt->SetSizeDelta({0.0f, 0.0f});
  engine::RectTransform* back = ItemsTemplateParts::Frame("BackImage", root.transform(), {}, {});
  back->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  engine::Image* image = back->sceneObject()->AddComponent<engine::Image>();
  image->SetColor({0.0f, 0.0f, 0.0f, 0.5f});
  return back->sceneObject()->AddComponent<engine::Button>();
}

ElementLongPressButton* Holdable(engine::Button* button) {
  return button->sceneObject()->AddComponent<ElementLongPressButton>();
}

UISelectEquipItem* Cell(engine::Transform* row, int index) {
  engine::RectTransform* frame = ItemsTemplateParts::Frame("SelectEquipItem" + std::to_string(index + 1), row, {}, {kSize, kSize + 40});
  frame->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  frame->SetAnchoredPosition({kStep * (static_cast<float>(index) + 0.5f), 0.0f});
  auto* cell = frame->sceneObject()->AddComponent<UISelectEquipItem>();
  cell->button = ItemsTemplateParts::ButtonAt("Button", frame, {0, 20}, {kSize, kSize});
  cell->iconImage = ItemsTemplateParts::Picture("Icon", frame, {0, 20}, {kSize - 8, kSize - 8});
  cell->countText = ItemsTemplateParts::Label("Count", frame, {0, -8}, {kSize, 24});
  cell->minusButton = ItemsTemplateParts::ButtonAt("Minus", frame, {-24, -36}, {28, 28});
  cell->plusButton = ItemsTemplateParts::ButtonAt("Plus", frame, {24, -36}, {28, 28});
  cell->minusHold = Holdable(cell->minusButton.Get());
  cell->plusHold = Holdable(cell->plusButton.Get());
  engine::SceneObject* effect = ItemsTemplateParts::Frame("eff_ui_usepotion_equip", frame, {0, 20}, {kSize, kSize})->sceneObject();
  engine::SceneObject::CreateWith<engine::RectTransform>("fx", effect->transform())
      ->AddComponent<engine::ParticleSystem>();
  cell->_eff_ui_usepotion_equip = effect;
  return cell;
}

// The moving root with the row of cells, the first page in view.
engine::RectTransform* Row(engine::SceneObject& root, engine::RectTransform*& moving) {
  moving = ItemsTemplateParts::Frame("Root", root.transform(), {0, -300}, {kPageWidth, kSize + 40});
  engine::RectTransform* row = ItemsTemplateParts::Frame("ItemSlot", moving, {-kPageWidth / 2, 0},
                                     {kPageWidth * UISelectItemPanelTemplate::kPages, kSize + 40});
  row->SetPivot({0.0f, 0.5f});
  return row;
}


}  // namespace

void UISelectItemPanelTemplate::BuildUseItemPanel(engine::SceneObject& root) {
  engine::Button* back = Backdrop(root);
  engine::RectTransform* moving = nullptr;
  engine::RectTransform* row = Row(root, moving);
  for (int i = 0; i < kPages * kSlotsPerPage; ++i) Cell(row, i);
  auto* panel = root.AddComponent<UISelectUseItemPanel>();
  panel->_backImageBtn = back;
  panel->_root = moving;
  panel->_itemSlot = row;
  panel->_pageWidth = kPageWidth;
}

void UISelectItemPanelTemplate::BuildEquipItemPanel(engine::SceneObject& root) {
  Backdrop(root);
  engine::RectTransform* moving = nullptr;
  engine::RectTransform* row = Row(root, moving);
  auto* panel = root.AddComponent<UISelectEquipItemPanel>();
  for (int i = 0; i < kSlotsPerPage; ++i) panel->uiSelectEquipItemArray.emplace_back(Cell(row, i));
  panel->okBtn = ItemsTemplateParts::ButtonAt("OkBtn", moving, {kPageWidth / 2 - 60, -90}, {110, 44});
  panel->cancelBtn = ItemsTemplateParts::ButtonAt("CancelBtn", moving, {-kPageWidth / 2 + 60, -90}, {110, 44});
}

void UISelectItemPanelTemplate::Register() {
  Core::UI::ViewTemplates::Register("UISelectUseItemPanel", [](engine::SceneObject& root) { BuildUseItemPanel(root); });
  Core::UI::ViewTemplates::Register("UISelectEquipItemPanel", [](engine::SceneObject& root) { BuildEquipItemPanel(root); });
}
