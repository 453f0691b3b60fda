/*
 * Shows a list of items as a row of recycled cells that scrolls sideways. Build creates the scroll
 * area and the template cell; the recycling list itself is made once, by Awake or by the first
 * Draw that finds both present. SetItems and Clear replace the copied items and redraw, and the
 * list calls back into OnUpdateItem to fill each cell by index. A cell switched on opens the
 * tooltip, and closing the tooltip switches the cells off again.
 */
#include "features/dungeons/maze/MazeItemStrip.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UICommonScrollViewCore.h"
#include "ui/framework/UiParts.h"
#include "ui/framework/RecyclingRows.h"

MazeItemStrip* MazeItemStrip::Build(engine::Transform* parent, const char* name, engine::Vector2 size,
                                    engine::Vector2 position) {
  engine::SceneObject* object = UiParts::Rect(parent, name, size, position);
  auto* strip = object->AddComponent<MazeItemStrip>();
  engine::Transform* content = nullptr;
  engine::ScrollRect* area =
      UiParts::ListArea(object->transform(), "scrollArea", size, {0, 0}, UiParts::Flow::Down, &content);
  // The list area is built with a downward flow, so its scroll axis is turned sideways here.
  area->SetHorizontal(true);
  area->SetVertical(false);
  strip->_scrollRect = area;
  strip->_cellTemplate = UICommonScrollViewCore::PlaceCellAtCorner(DungeonItemCell::Build(content));
  return strip;
}

MazeItemStrip::MazeItemStrip() = default;
MazeItemStrip::~MazeItemStrip() = default;

void MazeItemStrip::Awake() { MakeList(); }

void MazeItemStrip::MakeList() {
  // If Awake runs before Build has set the two references, this returns and a later Draw makes the
  // list.
  if (_list || !_scrollRect || !_cellTemplate) return;
  _cellTemplate->SetActive(false);
  // The callbacks hold a Ref and not the raw pointer, because they may be called after the strip
  // is gone.
  engine::Ref<MazeItemStrip> self(this);
  _list = RecyclingRows::Horizontal<DungeonItemCell>(
      _scrollRect.Get(), _cellTemplate.Get(),
      [self](int index, DungeonItemCell* cell) {
        if (MazeItemStrip* strip = self.Get()) strip->OnUpdateItem(index, cell);
      },
      {.clone = [](engine::Transform* parent) { return DungeonItemCell::Build(parent); }});
}

void MazeItemStrip::SetItems(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& items) {
  _items.clear();
  for (const KVNF::InvenItem& item : items) {
    // The strip keeps copies, so the caller's message need not outlive the call.
    auto copy = std::make_shared<KVNFCopyClass::InvenItem>();
    copy->CopyEx(item);
    _items.push_back(std::move(copy));
  }
  Draw();
}

void MazeItemStrip::Clear() {
  _items.clear();
  Draw();
}

void MazeItemStrip::Draw() {
  MakeList();
  if (!_list) return;
  if (_items.empty()) return _list->Clear();
  _list->MakeList(static_cast<int>(_items.size()));
}

void MazeItemStrip::OnUpdateItem(int index, DungeonItemCell* cell) {
  // A cell may ask for an index the items no longer reach; it is then left as it was.
  if (!cell || index < 0 || index >= static_cast<int>(_items.size())) return;
  engine::Ref<MazeItemStrip> self(this);
  cell->Show(*_items[static_cast<std::size_t>(index)], InvenItemIconPreset::InventoryNormal, index,
             [self](DungeonItemCell* shown, bool isOn) {
               if (MazeItemStrip* strip = self.Get()) strip->OnToggle(shown, isOn);
             });
}

// The tooltip opens at the tooltip position of the screen the strip is on.
void MazeItemStrip::OnToggle(DungeonItemCell* cell, bool isOn) {
  // Only switching on opens a tooltip. The index is checked again because the items may have been
  // replaced since the cell was filled.
  if (!isOn || !cell || cell->Index < 0 || cell->Index >= static_cast<int>(_items.size())) return;
  engine::Ref<MazeItemStrip> self(this);
  ItemIconTooltipRequest request;
  request.item = _items[static_cast<std::size_t>(cell->Index)];
  request.onClose = [self] {
    if (MazeItemStrip* strip = self.Get()) {
      DungeonItemCell::SwitchOffAll(strip->_list.get(), static_cast<int>(strip->_items.size()));
    }
  };
  TooltipsFace::Get().ShowItemIconSingleTooltip(request);
}

DungeonItemCell* MazeItemStrip::Cell(int index) { return _list ? _list->Get(index) : nullptr; }
