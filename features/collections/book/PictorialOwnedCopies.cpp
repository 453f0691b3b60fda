/*
 * Keeps a page's list of owned copies and at most one picked index, with -1 for no pick. Init
 * builds the list, Set fills it, and Click moves the pick and opens or hides the twin tooltip.
 * Watch and Unwatch bracket the two change subscriptions, and the destructor ends them.
 */
#include "features/collections/book/PictorialOwnedCopies.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "features/collections/book/PictorialRegistActions.h"
#include "features/collections/book/TargetPictorialItem.h"
#include "services/ItemsFace.h"
#include "services/TooltipsFace.h"
#include "ui/framework/RecyclingRows.h"

namespace {
using Data::PictorialBook::TargetPictorialItem;
}  // namespace

PictorialOwnedCopies::PictorialOwnedCopies() : _alive(std::make_shared<PictorialOwnedCopies*>(this)) {}

PictorialOwnedCopies::~PictorialOwnedCopies() {
  *_alive = nullptr;
  Unwatch();
}

void PictorialOwnedCopies::Init(engine::ScrollRect* scroll, UICollectionRegistItem* cellTemplate,
                                std::function<void(int)> onCellClick) {
  _onCellClick = std::move(onCellClick);
  // Without a list the copies and the pick still work; Set and Redraw test _list before drawing.
  if (!scroll || !cellTemplate) return;
  cellTemplate->sceneObject()->SetActive(false);
  _list = RecyclingRows::Horizontal<UICollectionRegistItem>(
      scroll, cellTemplate, [this](int index, UICollectionRegistItem* cell) {
        if (!cell || index < 0 || index >= static_cast<int>(_items.size())) return;
        cell->SetItem(index, index == _selected, _items[static_cast<std::size_t>(index)], _onCellClick);
      });
}

void PictorialOwnedCopies::Watch(int invenType, std::function<void()> onChange) {
  // A second call is ignored until Unwatch, so the first bag type and callback stay in force.
  if (_watching) return;
  _watching = true;
  _entryToken = TargetPictorialItem::Subscribe([onChange](TargetPictorialItem&) { onChange(); }, false);
  _bagWatch = ItemsFace::Get().AddChangedItemEvent(invenType, onChange);
}

void PictorialOwnedCopies::Unwatch() {
  if (_watching) {
    _watching = false;
    TargetPictorialItem::Unsubscribe(_entryToken);
  }
  // 0 stands for no bag watch, so calling Unwatch again does nothing.
  if (_bagWatch != 0) ItemsFace::Get().RemoveChangedItemEvent(_bagWatch);
  _bagWatch = 0;
}

void PictorialOwnedCopies::Set(Items items) {
  _items = std::move(items);
  // The old index would point at a different copy in the new list.
  _selected = -1;
  if (_list) _list->MakeList(static_cast<int>(_items.size()));
}

void PictorialOwnedCopies::Click(int index, const PictorialRegistActions::TwinAnchor& anchor,
                                 std::function<void()> onPickChanged) {
  if (index < 0 || index >= static_cast<int>(_items.size())) return;
  if (index == _selected) {
    _selected = -1;
    TooltipsFace::Get().HideTwinTooltip();
  } else {
    // The pick moves before ShowTwin hides the earlier tooltip. Going from copy 2 to copy 5, a
    // close callback still held for 2 finds 5 here and returns, leaving the new pick alone.
    _selected = index;
    std::weak_ptr<PictorialOwnedCopies*> alive = _alive;
    PictorialRegistActions::ShowTwin(_items[static_cast<std::size_t>(index)], anchor, [alive, index, onPickChanged] {
      const auto owner = alive.lock();
      // The lock fails or the slot holds null once the owner is destroyed, so the callback never
      // reaches a dead object.
      PictorialOwnedCopies* copies = owner ? *owner : nullptr;
      if (!copies || copies->_selected != index) return;
      copies->_selected = -1;
      copies->Redraw();
      if (onPickChanged) onPickChanged();
    });
  }
  Redraw();
  if (onPickChanged) onPickChanged();
}

const KVNFCopyClass::InvenItem* PictorialOwnedCopies::SelectedItem() const {
  if (_selected < 0 || _selected >= static_cast<int>(_items.size())) return nullptr;
  return &_items[static_cast<std::size_t>(_selected)];
}

void PictorialOwnedCopies::Redraw() {
  if (_list) _list->Refresh();
}
