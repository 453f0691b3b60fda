/*
 * Shows the colours that can be picked and what the pending dyes cost, and reports taps through
 * the events of DyeingState instead of dyeing anything itself. MakeColorList and MakeCostList
 * replace the stored entries and have the recycling views lay out their rows, which are filled
 * from those entries by index. A tap on a colour moves _selectedIndex, where -1 means none, and
 * fires ColorPicked either at once or later from the palette window. Awake has to create the views
 * before the first lists are made.
 */
#include "features/enchant/dyeing/UIDyeingColorPickPanel.h"

#include <string>

#include "core/create/UIColorPickWindow.h"
#include "data/rows/GameItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "features/enchant/dyeing/DyeingState.h"
#include "features/enchant/dyeing/UIDyeingColorPickItem.h"
#include "services/StringsFace.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/ResourcePathExtensions.h"

namespace {

constexpr engine::Vector2 kPanelSize{520, 640};
constexpr engine::Vector2 kButtonSize{200, 60};
const engine::Color kCancelLook(0.55f, 0.2f, 0.2f, 1.0f);
const engine::Color kDyeLook(0.2f, 0.35f, 0.6f, 1.0f);
constexpr float kCaptionSize = 26;

// A button drawn in its colour, its caption over it.
engine::Button* Captioned(engine::Transform* parent, const char* name, engine::Vector2 position, engine::Color look,
                          engine::Ref<engine::TextBase>& label) {
  // CaptionButton hands the caption back through this pointer; it is centred here and passed on to
  // the caller as a TextBase, so that Awake can set its text.
  engine::RichTextLabel* caption = nullptr;
  engine::Button* button =
      UiParts::CaptionButton(parent, name, kButtonSize, position, look, "label", kCaptionSize, &caption);
  caption->SetAlignment(engine::TextAnchor::MiddleCenter);
  label = caption;
  return button;
}

}  // namespace

void UIDyeingColorPickPanel::BuildTemplate(engine::SceneObject& root) {
  if (engine::RectTransform* frame = engine::RectTransform::Of(&root)) frame->SetSizeDelta(kPanelSize);
  auto* panel = root.AddComponent<UIDyeingColorPickPanel>();
  engine::Transform* t = root.transform();
  panel->colorPickWindowRoot = UiParts::Rect(t, "colorPickWindowRoot")->transform();
  // The colours in a column on the left, their costs beside them, the guide
  // below, Cancel and Dye side by side at the bottom.
  panel->colorTitle = UiParts::MarkupLabel(t, "colorTitle", {120, 32}, {-190, 290});
  panel->costTitle = UiParts::MarkupLabel(t, "costTitle", {360, 32}, {70, 290});
  panel->guideText = UiParts::MarkupLabel(t, "guideText", {480, 60}, {0, -160});
  engine::Transform* colors = nullptr;
  // With positions read as centres, this list spans -250 to -130 across and the cost list -110 to
  // 250. That leaves 20 between them and 10 at either edge of the 520 wide panel.
  panel->colorList = UiParts::ClampedScrollArea(t, "colorList", {120, 420}, {-190, 50}, &colors)->sceneObject();
  // The template is built inside the scroll area's content, and MakeListViews later hands it to
  // the recycling view as the pattern for its rows.
  panel->colorTemplate = UIDyeingColorPickItem::Build(colors);
  engine::Transform* costs = nullptr;
  panel->costList = UiParts::ClampedScrollArea(t, "costList", {360, 300}, {70, 110}, &costs)->sceneObject();
  panel->costTemplate = UIDyeingCostItem::Build(costs);
  panel->cancelButton = Captioned(t, "cancelButton", {-120, -270}, kCancelLook, panel->cancelLabel);
  panel->dyeButton = Captioned(t, "dyeButton", {120, -270}, kDyeLook, panel->dyeLabel);
}

void UIDyeingColorPickPanel::Awake() {
  if (engine::Text* text = guideText.Get()) text->SetText(StringsFace::Text("dye_dont_select_part"));
  if (engine::TextBase* text = cancelLabel.Get()) text->SetText(StringsFace::Text("dye_cancel_btn_text"));
  if (engine::TextBase* text = dyeLabel.Get()) text->SetText(StringsFace::Text("dye_confirm_btn_text"));
  if (engine::Button* button = cancelButton.Get()) {
    EngineEventExtensions::AddListener(button->onClick, [this] { OnClickCancel(); }, UISoundType::ButtonClick);
  }
  if (engine::Button* button = dyeButton.Get()) {
    EngineEventExtensions::AddListener(button->onClick, [this] { OnClickDye(); }, UISoundType::ButtonClick);
  }
  if (engine::Text* text = costTitle.Get()) text->SetText(StringsFace::Text("dye_cost"));
  if (engine::Text* text = colorTitle.Get()) text->SetText(StringsFace::Text("dye_color"));
  // The views come before Reset, since the list methods it calls skip a view that does not exist
  // yet.
  MakeListViews();
  Reset();
}

void UIDyeingColorPickPanel::MakeListViews() {
  engine::ScrollRect* colors = colorList ? colorList->GetComponent<engine::ScrollRect>() : nullptr;
  _colorView = RecyclingRows::Vertical<UIDyeingColorPickItem>(
      colors, colorTemplate.Get(), [this](int index, UIDyeingColorPickItem* cell) { BindColorCell(index, cell); });
  engine::ScrollRect* costs = costList ? costList->GetComponent<engine::ScrollRect>() : nullptr;
  _costView = RecyclingRows::Vertical<UIDyeingCostItem>(costs, costTemplate.Get(), [this](int index, UIDyeingCostItem* cell) {
    // The view asks by row number, so the index is checked against the current entries before one
    // is read.
    if (cell && index >= 0 && index < static_cast<int>(_costItems.size())) cell->SetData(_costItems[index]);
  });
}

void UIDyeingColorPickPanel::BindColorCell(int index, UIDyeingColorPickItem* cell) {
  if (!cell || index < 0 || index >= static_cast<int>(_colorItems.size())) return;
  // Cells are reused for other rows, so the callback is replaced at each bind. It captures the row
  // and ignores the index the cell passes, so OnClickColorItem receives a position in _colorItems.
  cell->onClick = [this, index](int) { OnClickColorItem(index); };
  // Passing _selectedIndex restores or clears the mark on a reused cell. SetData compares it with
  // the entry's own index, so entries need an index equal to their position in the list.
  cell->SetData(_colorItems[index], _selectedIndex);
}

void UIDyeingColorPickPanel::OnDestroy() {
  // The palette is a separate object held by this panel, so it is destroyed here before the base
  // class cleans up.
  ReleasePalette();
  UITemplateBehaviour<UIDyeingColorPickPanel>::OnDestroy();
}

void UIDyeingColorPickPanel::Reset() {
  MakeColorList({});
  MakeCostList({});
  ShowSelectMessage();
  // The buttons are switched off after MakeCostList, because an empty cost list has nothing short
  // and would leave Dye enabled.
  if (engine::Button* button = cancelButton.Get()) button->SetInteractable(false);
  if (engine::Button* button = dyeButton.Get()) button->SetInteractable(false);
}

void UIDyeingColorPickPanel::ShowSelectMessage() {
  if (engine::Text* text = guideText.Get()) text->sceneObject()->SetActive(true);
}

void UIDyeingColorPickPanel::MakeColorList(const std::vector<ColorPickItemParam>& list) {
  // The entries are copied because rows are bound from them later, when the caller's list may be
  // gone. The list and the guide text take turns: with no entries the list is hidden and the guide
  // shown.
  _colorItems = list;
  const bool any = !_colorItems.empty();
  if (engine::SceneObject* object = colorList.Get()) object->SetActive(any);
  if (engine::Text* text = guideText.Get()) text->sceneObject()->SetActive(!any);
  if (_colorView) _colorView->MakeList(static_cast<int>(_colorItems.size()), 0);
}

void UIDyeingColorPickPanel::OnClickColorItem(int position) {
  if (position < 0 || position >= static_cast<int>(_colorItems.size())) return;
  // A second tap on the selected colour takes the choice back: the mark goes, and ColorPicked is
  // sent with EMPTY and true as its last argument, which the other calls send as false.
  if (position == _selectedIndex) {
    UnCheck();
    DyeingState::getDefault()->ColorPicked.Invoke(position, engine::Color::Black(), ColorStatus::EMPTY, true);
    return;
  }
  // The old mark is cleared while _selectedIndex still points to the old cell; setting the new
  // position first would leave the old cell marked.
  UnCheck();
  _selectedIndex = position;
  UIDyeingColorPickItem* cell = ColorCell(position);
  if (cell) cell->ShowSelectImage(true);
  const ColorPickItemParam& entry = _colorItems[position];
  // Picking the default colour is reported as EMPTY rather than COLOR_PICK, though it still
  // carries the entry's own colour. For a palette entry this status is not used.
  const ColorStatus status = entry.isDefaultColor ? ColorStatus::EMPTY : ColorStatus::COLOR_PICK;
  if (!entry.isPaletteIcon) {
    DyeingState::getDefault()->ColorPicked.Invoke(position, UIDyeingColorPickItem::IconColor(entry.hexColorCode), status,
                                                  false);
    return;
  }
  // A palette entry fires nothing yet; ColorPicked follows once a colour is picked in the window.
  OpenPalette(position);
}

void UIDyeingColorPickPanel::OpenPalette(int position) {
  // One palette at a time: while a window is held, further calls do nothing.
  if (_colorPickWindow) return;
  engine::Transform* root = colorPickWindowRoot.Get();
  if (!root) return;
  UIColorPickWindow* window = UIColorPickWindow::Create(root);
  // The position is captured by value, so the colour is reported for the entry that opened the
  // window even if the selection has moved since.
  window->_onPickedColor = [position](const engine::Color& color) {
    DyeingState::getDefault()->ColorPicked.Invoke(position, color, ColorStatus::PALLETE, false);
  };
  _colorPickWindow = window;
  // The callback empties the handle as well as destroying the window, and without that OpenPalette
  // would refuse to open another.
  window->Show([this] { ReleasePalette(); });
}

void UIDyeingColorPickPanel::ReleasePalette() {
  UIColorPickWindow* window = _colorPickWindow.Get();
  // The handle is cleared before Destroy, so a repeated call finds null and does nothing.
  _colorPickWindow = nullptr;
  if (window) engine::Object::Destroy(window->sceneObject());
}

void UIDyeingColorPickPanel::UnCheck() {
  // With nothing selected, the -1 makes ColorCell return null, so calling this twice is harmless.
  if (UIDyeingColorPickItem* cell = ColorCell(_selectedIndex)) cell->ShowSelectImage(false);
  _selectedIndex = -1;
}

// Marks an entry from code without firing ColorPicked. If the entry has no cell at the moment, the
// stored index still lets BindColorCell mark it when its row is bound.
void UIDyeingColorPickPanel::SetForceColorPickItem(int index) {
  _selectedIndex = index;
  if (UIDyeingColorPickItem* cell = ColorCell(index)) cell->ShowSelectImage(true);
}

// Adds up the pending changes of all the given items into one row per dye item, in the order the
// dyes are first met, then sets both buttons from the result.
void UIDyeingColorPickPanel::MakeCostList(const std::vector<ItemDyeAttribute>& states) {
  _costItems.clear();
  for (const ItemDyeAttribute& state : states) {
    for (const ChangePartsDye& change : state.changePartsDyeArray) {
      if (!change.IsPending()) continue;
      CostItemData* found = nullptr;
      for (CostItemData& item : _costItems) {
        // Keys are unique in _costItems because a repeat is merged below, so at most one entry can
        // match.
        if (item.itemKey == change.dyeItemKey) found = &item;
      }
      if (found) {
        found->count += change.dyeItemCount;
        continue;
      }
      CostItemData item;
      item.itemKey = change.dyeItemKey;
      // A key without a data row still gets its cost entry, with the name and icon path left as
      // they were, so its amount keeps counting.
      if (const auto row = GameItemData::Find(change.dyeItemKey)) {
        item.titleName = row->GetItemName();
        item.iconPath = ResourcePathExtensions::GetItemIconPath(*row);
      }
      item.count = change.dyeItemCount;
      // The amount held is taken once, not summed like the cost. Two pending parts needing 3 each
      // of a dye with 5 held give count 6 and hasCount 5, which is short.
      item.hasCount = change.hasDyeItemCount;
      _costItems.push_back(std::move(item));
    }
  }
  if (_costView) _costView->MakeList(static_cast<int>(_costItems.size()), 0);
  bool short_ = false;
  for (const CostItemData& item : _costItems) short_ = short_ || item.hasCount < item.count;
  // Cancel needs at least one pending cost, while Dye only needs no dye to be short. One short dye
  // is enough to disable it.
  if (engine::Button* button = cancelButton.Get()) button->SetInteractable(!_costItems.empty());
  if (engine::Button* button = dyeButton.Get()) button->SetInteractable(!short_);
}

void UIDyeingColorPickPanel::OnClickCancel() {
  // The selection is dropped before the event, so listeners that rebuild the colour list start
  // with nothing selected.
  UnCheck();
  DyeingState::getDefault()->CancelPressed.Invoke();
}

void UIDyeingColorPickPanel::OnClickDye() {
  DyeingState::getDefault()->DyePressed.Invoke();
}

// Gives the cell showing an entry, or null when there is no view or the position is out of range,
// so callers must test the result.
UIDyeingColorPickItem* UIDyeingColorPickPanel::ColorCell(int position) const {
  if (!_colorView || position < 0 || position >= static_cast<int>(_colorItems.size())) return nullptr;
  return _colorView->Get(position);
}

UIDyeingCostItem* UIDyeingColorPickPanel::CostCell(int position) const {
  if (!_costView || position < 0 || position >= static_cast<int>(_costItems.size())) return nullptr;
  return _costView->Get(position);
}

int UIDyeingColorPickPanel::ColorCellCount() const { return static_cast<int>(_colorItems.size()); }

int UIDyeingColorPickPanel::CostCellCount() const { return static_cast<int>(_costItems.size()); }
