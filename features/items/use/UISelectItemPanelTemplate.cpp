/*
 * Builds the object trees of both selection panels in code and fills in the references their
 * classes expect. Backdrop, Row and Cell are shared, so the two panels have the same look and
 * measures. The use-item panel gets eight cells and a pager and finds its cells itself later,
 * while the equip panel gets four cells, stored in its array here, and two buttons. Handlers are
 * not attached here but in the Start and Awake of the built components.
 */
#include "features/items/use/UISelectItemPanelTemplate.h"

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "features/items/use/UISelectEquipItem.h"
#include "features/items/use/UISelectEquipItemPanel.h"
#include "features/items/use/UISelectUseItemPanel.h"
#include "ui/framework/ElementLongPressButton.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/ViewTemplates.h"
#include "ui/widgets/controls/UIScrollSnapPager.h"

namespace {

using engine::Vector2;
using Core::UI::View::Element::ElementLongPressButton;
constexpr float kSize = UISelectItemPanelTemplate::kCellSize;
// The distance between the centres of neighbouring cells: 80 + 5 = 85, which makes a page of four
// cells 340 wide.
constexpr float kStep = UISelectItemPanelTemplate::kCellSize + UISelectItemPanelTemplate::kCellGap;
constexpr float kPageWidth = kStep * UISelectItemPanelTemplate::kSlotsPerPage;

// The full-screen root with its backdrop.
engine::Button* Backdrop(engine::SceneObject& root) {
  engine::RectTransform* rt = engine::RectTransform::Of(&root);
  rt->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rt->SetSizeDelta({0.0f, 0.0f});
  engine::RectTransform* back = engine::RectTransform::Of(UiParts::Rect(root.transform(), "BackImage", {}, {}));
  back->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  engine::Image* image = back->sceneObject()->AddComponent<engine::Image>();
  image->SetColor({0.0f, 0.0f, 0.0f, 0.5f});
  // What a click does is left to the caller: the use-item panel closes on it, while the equip
  // panel's builder drops the returned button.
  return back->sceneObject()->AddComponent<engine::Button>();
}

// The hold sensor sits on the button's own object, so one control gives both the single step of a
// click and the repeated steps of a hold.
ElementLongPressButton* Holdable(engine::Button* button) {
  return button->sceneObject()->AddComponent<ElementLongPressButton>();
}

UISelectEquipItem* Cell(engine::Transform* row, int index) {
  std::string name = "SelectEquipItem";
  name += std::to_string(index + 1);
  engine::RectTransform* frame = engine::RectTransform::Of(UiParts::Rect(row, name, {kSize, kSize + 40}, {}));
  frame->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  // Measured from the row's left edge to the cell's centre: cell 0 lies at 42.5, cell 1 at 127.5,
  // and cell 4 at 382.5, which is 42.5 into the second page.
  frame->SetAnchoredPosition({kStep * (static_cast<float>(index) + 0.5f), 0.0f});
  auto* cell = frame->sceneObject()->AddComponent<UISelectEquipItem>();
  cell->button = UiParts::Button(frame, "Button", {kSize, kSize}, {0, 20});
  // Icon and count lie over the button's area, so they are made not to take touches and a press
  // there still reaches the button.
  cell->iconImage = UiParts::WithoutTouches(UiParts::Image(frame, "Icon", {kSize - 8, kSize - 8}, {0, 20}));
  cell->countText = UiParts::WithoutTouches(UiParts::RichLabel(frame, "Count", {kSize, 24}, {0, -8}));
  cell->minusButton = UiParts::Button(frame, "Minus", {28, 28}, {-24, -36});
  cell->plusButton = UiParts::Button(frame, "Plus", {28, 28}, {24, -36});
  cell->minusHold = Holdable(cell->minusButton.Get());
  cell->plusHold = Holdable(cell->plusButton.Get());
  engine::SceneObject* effect =
      engine::RectTransform::Of(UiParts::Rect(frame, "eff_ui_usepotion_equip", {kSize, kSize}, {0, 20}))->sceneObject();
  engine::SceneObject::CreateWith<engine::RectTransform>("fx", effect->transform())
      ->AddComponent<engine::ParticleSystem>();
  // The cell keeps the parent of the particle system, whose transform OnEnable passes on to play
  // the effect.
  cell->_eff_ui_usepotion_equip = effect;
  return cell;
}

// The moving root with its page-wide scroll area over the row of cells,
// the first page in view.
engine::RectTransform* Row(engine::SceneObject& root, engine::RectTransform*& moving, engine::RectTransform*& scroll) {
  // This is the part the use-item panel moves onto the HUD bar. The backdrop is its sibling and
  // stays in place.
  moving = engine::RectTransform::Of(UiParts::Rect(root.transform(), "Root", {kPageWidth, kSize + 40}, {0, -300}));
  scroll = engine::RectTransform::Of(UiParts::Rect(moving, "ItemSlotScroll", {kPageWidth, kSize + 40}, {0, 0}));
  // Clips the row to one page: the row is 680 wide and the scroll area 340.
  scroll->sceneObject()->AddComponent<engine::RectMask2D>();
  engine::RectTransform* row = engine::RectTransform::Of(UiParts::Rect(
      scroll, "ItemSlot", {kPageWidth * UISelectItemPanelTemplate::kPages, kSize + 40}, {-kPageWidth / 2, 0}));
  // With the pivot on the left, x is the position of the row's left edge. At -170 it meets the
  // left edge of the scroll area, and moving to the second page takes it to -510.
  row->SetPivot({0.0f, 0.5f});
  return row;
}


}  // namespace

void UISelectItemPanelTemplate::BuildUseItemPanel(engine::SceneObject& root) {
  engine::Button* back = Backdrop(root);
  engine::RectTransform* moving = nullptr;
  engine::RectTransform* scroll = nullptr;
  engine::RectTransform* row = Row(root, moving, scroll);
  // The order of creation is the slot order, since the panel's Start numbers the cells as it finds
  // them under the row.
  for (int i = 0; i < kPages * kSlotsPerPage; ++i) Cell(row, i);
  auto* pager = scroll->sceneObject()->AddComponent<UIScrollSnapPager>();
  pager->_content = row;
  // The pager's page width must equal four cell steps, or a snap would stop with a cell cut off at
  // the edge.
  pager->_pageWidth = kPageWidth;
  pager->_pageCount = kPages;
  auto* panel = root.AddComponent<UISelectUseItemPanel>();
  panel->_backImageBtn = back;
  panel->_root = moving;
  panel->_itemSlot = row;
  panel->_itemSlotscrollSnap = pager;
  panel->_itemSlotScroll = scroll;
}

void UISelectItemPanelTemplate::BuildEquipItemPanel(engine::SceneObject& root) {
  Backdrop(root);
  engine::RectTransform* moving = nullptr;
  engine::RectTransform* scroll = nullptr;
  engine::RectTransform* row = Row(root, moving, scroll);
  auto* panel = root.AddComponent<UISelectEquipItemPanel>();
  for (int i = 0; i < kSlotsPerPage; ++i) panel->uiSelectEquipItemArray.emplace_back(Cell(row, i));
  // 170 - 60 puts the centre at 110, so the 110 wide button ends at 165, just inside the page's
  // edge at 170. Cancel mirrors it on the left.
  panel->okBtn = UiParts::Button(moving, "OkBtn", {110, 44}, {kPageWidth / 2 - 60, -90});
  panel->cancelBtn = UiParts::Button(moving, "CancelBtn", {110, 44}, {-kPageWidth / 2 + 60, -90});
}

void UISelectItemPanelTemplate::Register() {
  // The names are the last part of the panels' kTemplatePath.
  Core::UI::ViewTemplates::Register("UISelectUseItemPanel", [](engine::SceneObject& root) { BuildUseItemPanel(root); });
  Core::UI::ViewTemplates::Register("UISelectEquipItemPanel", [](engine::SceneObject& root) { BuildEquipItemPanel(root); });
}
