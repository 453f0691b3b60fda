/*
 * Builds and drives one cell made of two buttons laid over each other, a non-selected and a
 * selected look, and switches between them. Build creates both looks under one root, and SetSymbol
 * later writes the same icon and name into both, so changing the look is only a matter of which
 * button is active. No separate flag holds the state: IsSelected reads it from the selected button
 * itself. A tap on the non-selected look hands the position stored by SetSymbol to
 * _onClickItemEvent and then switches the look.
 */
#include "features/collections/constellation/UIConstellationSlotItem.h"

#include "data/rows/GameConstellationData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/EngineEventExtensions.h"

UIConstellationSlotItem* UIConstellationSlotItem::Build(engine::Transform* parent, float y) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIConstellationSlotItem", {300, 90}, {0, y});
  auto* cell = root->AddComponent<UIConstellationSlotItem>();
  engine::RichTextLabel* label = nullptr;
  cell->_nonSelectedButton = UiParts::CaptionButton(root->transform(), "NonSelected", {300, 90}, {0, 0},
                                                    UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                                    UITheme::kFontBody, &label);
  // CaptionButton hands its caption back through label, which the second call below reuses, so
  // each value is stored before the next button is made.
  cell->_TextConstellationArray.emplace_back(label);
  cell->_selectedButton = UiParts::CaptionButton(root->transform(), "Selected", {300, 90}, {0, 0},
                                                 UITheme::BlueGreyPanel(UITheme::kButtonShade), "Text",
                                                 UITheme::kFontBody, &label);
  cell->_TextConstellationArray.emplace_back(label);
  for (engine::Button* look : {cell->_nonSelectedButton.Get(), cell->_selectedButton.Get()}) {
    MirelImage icon;
    icon._image = UiParts::Panel(look->transform(), "Icon", {70, 70}, {-110, 0}, UITheme::BlueGreyPanel(0.5f));
    cell->_IconConstellationArray.push_back(icon);
  }
  engine::Image* mark = UiParts::Panel(root->transform(), "Equiped", {24, 24}, {130, 30}, UITheme::BlueGreyPanel(0.8f));
  mark->SetColor(engine::Color(0.95f, 0.8f, 0.3f, 1.0f));
  cell->_EquipedIconImageArray.emplace_back(mark->sceneObject());
  // The cell starts in its non-selected look, the same state NonSelected gives.
  cell->_selectedButton->sceneObject()->SetActive(false);
  const engine::Ref<UIConstellationSlotItem> self(cell);
  EngineEventExtensions::AddListener(cell->_nonSelectedButton.Get(), [self] {
    if (UIConstellationSlotItem* c = self.Get()) c->OnClickNonSelected();
  }, UISoundType::SelectTab);
  return cell;
}

void UIConstellationSlotItem::SetSymbol(const GameConstellationData& row, bool selected, int position,
                                        bool chosen) {
  // Set before the registration below, because the cell passes itself as the source of the
  // tutorial value and answers it from _index.
  _index = position;
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    // The step's tap goes to the row's own control.
    engine::SceneObject* tap = _nonSelectedButton ? _nonSelectedButton->sceneObject() : sceneObject();
    TutorialsFace::Get().RegisterDynamicTarget(*tap, *this, *this, kTutorialTag);
  }
  _constellationSkillKey = row.key;
  if (selected) {
    SetSelected();
  } else {
    NonSelected();
  }
  // Both looks are filled whichever one is showing, so SetSelected and NonSelected never have to
  // load or write anything.
  for (MirelImage& icon : _IconConstellationArray) icon.LoadSpriteAsync(row.GetBigIconPath(), nullptr);
  for (auto& text : _TextConstellationArray) UiParts::Write(text.Get(), row.name.str());
  for (auto& mark : _EquipedIconImageArray) {
    if (engine::SceneObject* m = mark.Get()) m->SetActive(chosen);
  }
}

void UIConstellationSlotItem::SetSelected() {
  if (engine::Button* b = _nonSelectedButton.Get()) b->sceneObject()->SetActive(false);
  if (engine::Button* b = _selectedButton.Get()) b->sceneObject()->SetActive(true);
}

void UIConstellationSlotItem::NonSelected() {
  if (engine::Button* b = _selectedButton.Get()) b->sceneObject()->SetActive(false);
  if (engine::Button* b = _nonSelectedButton.Get()) b->sceneObject()->SetActive(true);
}

bool UIConstellationSlotItem::IsSelected() const {
  const engine::Button* b = _selectedButton.Get();
  return b && b->sceneObject()->activeSelf();
}

// The listener runs before the look changes, so it still finds this cell unselected. SetSelected
// comes last and decides the final look, even if the listener called NonSelected on this cell.
void UIConstellationSlotItem::OnClickNonSelected() {
  if (_onClickItemEvent) _onClickItemEvent(_index);
  SetSelected();
}

void UIConstellationSlotItem::OnDestroy() {
  for (MirelImage& image : _IconConstellationArray) image.Release();
  engine::Behaviour::OnDestroy();
}
