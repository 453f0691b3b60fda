/*
 * Runs two thumbnail lists and three colour lists through shared code, with one record per list
 * for its data, selection, event and view. Awake must connect these records before the Make
 * methods use them. A Make call sets the item count, and the grid then has ShapeCell or ColorCell
 * fill the cells that come into view. A click returns through the cell's callback to OnShapeChosen
 * or OnColorChosen, which clears the old mark, reports the choice and stores it; the last colour
 * entry reports only when the picker delivers a colour.
 */
#include "core/create/UICharacterShapePanel.h"

#include "services/PlatformFace.h"
#include "core/create/UIActorCustomItem.h"
#include "core/create/UIActorCustomItemList.h"
#include "core/create/UIColorPickWindow.h"
#include "data/tables/GameActorData.h"
#include "data/tables/GameFaceType.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/TextBase.h"
#include "services/StringsFace.h"
#include "util/MirelUtil.h"
#include "util/EngineEventExtensions.h"

namespace {


void UICharacterShapePanelSetLabel(engine::TextBase* label, const char* key) {
  if (label) label->SetText(StringsFace::Text(key));
}

void SetShown(UIActorCustomItemList* view, bool shown) {
  if (view) view->sceneObject()->SetActive(shown);
}

}  // namespace

// "select" has to stay the last entry of each colour table: the cell recognises it by its text,
// but OnColorChosen and ColorByIndex recognise it by its position.
const std::vector<std::string>& UICharacterShapePanel::SkinColorTable() {
  static const std::vector<std::string> t = {"#F3D8A4", "#826459", "#ECCCC5", "#E2BE90",
                                             "#E09673", "#C06573", "select"};
  return t;
}
const std::vector<std::string>& UICharacterShapePanel::HairColorTable() {
  static const std::vector<std::string> t = {"#3F3D3C", "#F5B747", "#635295", "#CDD2D6", "#AD3D35", "select"};
  return t;
}
const std::vector<std::string>& UICharacterShapePanel::EyeColorTable() {
  static const std::vector<std::string> t = {"#3F3D3C", "#F5B747", "#635295", "#CDD2D6", "#AD3D35", "select"};
  return t;
}

void UICharacterShapePanel::Awake() {
  _face.type = "face";
  // The record keeps the address of the reference, not the view itself, so a view assigned after
  // Awake is still found.
  _face.view = &faceShapeScrollView;
  _hair.type = "hair";
  _hair.view = &hairShapeScrollView;
  _skin.table = &SkinColorTable();
  _skin.view = &skinColorScrollView;
  _hairColor.table = &HairColorTable();
  _hairColor.view = &hairColorScrollView;
  _eye.table = &EyeColorTable();
  _eye.view = &eyeColorScrollView;
  SetShowType(ShowType::Face);
}

void UICharacterShapePanel::OnDisable() { _actorKey = -1; }

void UICharacterShapePanel::SetShowType(ShowType type) {
  const bool face = type == ShowType::Face;
  // Another value leaves the lists and titles as they are. The eye colour list belongs to neither
  // group and is not switched here.
  if (type != ShowType::Face && type != ShowType::Hair) return;
  SetShown(faceShapeScrollView, face);
  SetShown(skinColorScrollView, face);
  SetShown(hairShapeScrollView, !face);
  SetShown(hairColorScrollView, !face);
  UICharacterShapePanelSetLabel(shapeTitleText, face ? "charCreate_UI_faceType" : "charCreate_UI_hairType");
  UICharacterShapePanelSetLabel(colorTitleText, face ? "charCreate_UI_skinColor" : "charCreate_UI_hairColor");
  UICharacterShapePanelSetLabel(eyeColorTitleText, "charCreate_UI_eyeColor");
  UIActorCustomItemList* grid = face ? faceShapeScrollView.Get() : hairShapeScrollView.Get();
  // A list whose Make method has not run yet has no started grid to refresh.
  if (grid && grid->IsSetUp()) grid->RefreshShown();
}

void UICharacterShapePanel::SetSkinColorPickWindow(UIColorPickWindow* w) { _skin.pickWindow = w; }
void UICharacterShapePanel::SetHairColorPickWindow(UIColorPickWindow* w) { _hairColor.pickWindow = w; }
void UICharacterShapePanel::SetEyeColorPickWindow(UIColorPickWindow* w) { _eye.pickWindow = w; }

// ---- shape lists ----

void UICharacterShapePanel::MakeFaceList(int selectIndex, bool isRefresh) {
  (void)isRefresh;
  MakeShapeList(_face, selectIndex);
}

void UICharacterShapePanel::MakeHairList(int selectIndex, bool isRefresh) {
  (void)isRefresh;
  MakeShapeList(_hair, selectIndex);
}

void UICharacterShapePanel::MakeShapeList(ShapeList& list, int selectIndex) {
  list.selected = selectIndex;
  // Emptied before the lookup, so when no actor is found for the key the list shows no rows
  // instead of those of the previous actor.
  list.rows.clear();
  if (GameActorData::Ptr actor = GameActorData::Find(_actorKey)) {
    list.rows = GameFaceType::FindAll(actor->klass, list.type);
  }
  UIActorCustomItemList* view = *list.view;
  if (!view) return;
  const int count = static_cast<int>(list.rows.size());
  if (view->IsSetUp()) {
    view->SetItemCount(count);
  } else {
    // Bound once per view. The lambda refers to the panel's own record and reads its rows at call
    // time, so later calls only need the new count; the rows must be filled before the grid asks
    // for cells.
    view->SetUp(count, [this, &list](UIActorCustomItem& cell, int position) { ShapeCell(list, cell, position); });
  }
  if (selectIndex >= 0) view->MoveTo(selectIndex);
}

void UICharacterShapePanel::ShapeCell(ShapeList& list, UIActorCustomItem& cell, int position) {
  if (position < 0 || position >= static_cast<int>(list.rows.size())) return;
  cell.SetData(list.rows[position]->GetThumbnailPath(), position,
               [this, &list](int chosen) { OnShapeChosen(list, chosen); });
  // Set in both directions, because a recycled cell may still carry the mark of the position it
  // showed before.
  cell.SetSelectedImage(position == list.selected);
}

void UICharacterShapePanel::OnShapeChosen(ShapeList& list, int position) {
  if (position < 0 || position >= static_cast<int>(list.rows.size())) return;
  // The clicked cell marks itself after this callback, so only the old mark has to be cleared.
  // Choosing the selected entry again skips this but still raises the event and plays the sound.
  if (position != list.selected) Unmark(*list.view, list.selected);
  // list.selected still holds the old position while the observers run, and whatever they store
  // there is replaced on the next line.
  list.changed.Invoke(position, list.rows[position]->key);
  list.selected = position;
  EngineEventExtensions::Play(UISoundType::RotateMenu);
}

// ---- colour lists ----

void UICharacterShapePanel::SetUpColorList(ColorList& list) {
  UIActorCustomItemList* view = *list.view;
  if (!view) return;
  const int count = static_cast<int>(list.table->size());
  if (view->IsSetUp()) {
    view->SetItemCount(count);
  } else {
    view->SetUp(count, [this, &list](UIActorCustomItem& cell, int position) { ColorCell(list, cell, position); });
  }
}

void UICharacterShapePanel::MakeSkinColorList(int selectIndex, bool isRefresh) {
  (void)isRefresh;
  // Set before the list is filled, so ColorCell already marks the right cell. With a negative
  // index no cell is marked and the list does not scroll.
  _skin.selected = selectIndex;
  SetUpColorList(_skin);
  if (selectIndex >= 0 && _skin.view->Get()) _skin.view->Get()->MoveTo(selectIndex);
}

void UICharacterShapePanel::MakeHairColorList(int selectIndex, bool isRefresh) {
  (void)isRefresh;
  MakeMarkedColorList(_hairColor, selectIndex);
}

void UICharacterShapePanel::MakeEyeColorList(int selectIndex, bool isRefresh) {
  (void)isRefresh;
  MakeMarkedColorList(_eye, selectIndex);
}

void UICharacterShapePanel::MakeMarkedColorList(ColorList& list, int selectIndex) {
  // The cells are bound here while list.selected is still the old choice, which is why the marks
  // are then corrected by hand: the old one cleared and the new one set if its cell is on screen.
  SetUpColorList(list);
  if (selectIndex < 0) {
    list.selected = 0;
    return;
  }
  UIActorCustomItemList* view = *list.view;
  if (view) view->MoveTo(selectIndex);
  if (list.selected >= 0 && list.selected != selectIndex) Unmark(view, list.selected);
  if (view) {
    if (UIActorCustomItem* cell = view->ShownCell(selectIndex)) cell->SetSelectedImage(true);
  }
  list.selected = selectIndex;
}

void UICharacterShapePanel::ColorCell(ColorList& list, UIActorCustomItem& cell, int position) {
  if (position < 0 || position >= static_cast<int>(list.table->size())) return;
  cell.SetDataByColor((*list.table)[position], position, [this, &list](int chosen) { OnColorChosen(list, chosen); });
  cell.SetSelectedImage(position == list.selected);
}

void UICharacterShapePanel::OnColorChosen(ColorList& list, int position) {
  const int last = static_cast<int>(list.table->size()) - 1;
  if (position < 0 || position > last) return;
  if (position != list.selected) Unmark(*list.view, list.selected);
  // In a table of 7 entries, positions 0 to 5 report their colour at once. Position 6 opens the
  // picker if there is one and it is not open yet, and nothing is reported until a colour is
  // picked.
  if (position != last) {
    list.picked = MirelUtil::ToColor((*list.table)[position], engine::Color::White());
    list.changed.Invoke(position, list.picked);
  } else if (list.pickWindow && !list.pickWindow->sceneObject()->activeSelf()) {
    UIColorPickWindow* window = list.pickWindow;
    window->Show([] {});
    // Each picked colour is reported with the position of the free entry, so observers can tell it
    // from a table colour.
    window->_onPickedColor = [this, &list, position](const engine::Color& color) {
      list.picked = color;
      list.changed.Invoke(position, list.picked);
    };
  }
  list.selected = position;
  EngineEventExtensions::Play(UISoundType::RotateMenu);
}

engine::Color UICharacterShapePanel::ColorByIndex(const ColorList& list, int index) const {
  const int size = static_cast<int>(list.table->size());
  if (index < 0 || index >= size) return engine::Color(1, 1, 1, 1);
  // The free entry has no colour of its own in the table, so the picker's current colour stands
  // for it, or white without a picker. An index outside the table gives white as well.
  if (index == size - 1) return list.pickWindow ? list.pickWindow->CurrentColor() : engine::Color(1, 1, 1, 1);
  return MirelUtil::ToColor((*list.table)[index], engine::Color::White());
}

void UICharacterShapePanel::Unmark(UIActorCustomItemList* view, int position) {
  if (!view || position < 0) return;
  // An off-screen position has no cell to clear; when it scrolls back, the binding sets its mark
  // from list.selected.
  if (UIActorCustomItem* cell = view->ShownCell(position)) cell->SetSelectedImage(false);
}
