#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "features/collections/book/PictorialRegistActions.h"
#include "features/collections/ui/UICollectionRegistItem.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class ScrollRect;
class Transform;
}  // namespace engine

// The owned copies an entry page of the book lists: a horizontal list over
// the page's scroll area, the copy picked (its twin tooltip open), and the
// watch that tells the page of every change of the book's item entries and
// of the bag the copies come from. Owned by its page; main thread only.
class PictorialOwnedCopies {
 public:
  using Items = std::vector<KVNFCopyClass::InvenItem>;

  PictorialOwnedCopies();
  ~PictorialOwnedCopies();
  PictorialOwnedCopies(const PictorialOwnedCopies&) = delete;
  PictorialOwnedCopies& operator=(const PictorialOwnedCopies&) = delete;

  // The list over the scroll area, its cells copies of the template; a
  // cell's tap gives its index to `onCellClick`.
  void Init(engine::ScrollRect* scroll, UICollectionRegistItem* cellTemplate, std::function<void(int)> onCellClick);
  void Watch(int invenType, std::function<void()> onChange);
  void Unwatch();
  // New copies: the pick is cleared and the list made again.
  void Set(Items items);
  // A tap on copy `index`: picks it (its twin tooltip at `anchor`) or,
  // when it is the pick, takes it back. `onPickChanged` runs after either,
  // and when the tooltip closes itself and takes the pick with it.
  void Click(int index, const PictorialRegistActions::TwinAnchor& anchor, std::function<void()> onPickChanged);

  const Items& Get() const { return _items; }
  int Selected() const { return _selected; }
  const KVNFCopyClass::InvenItem* SelectedItem() const;

 private:
  void Redraw();

  Items _items;
  int _selected = -1;
  std::unique_ptr<UICommonScrollView<UICollectionRegistItem>> _list;
  std::function<void(int)> _onCellClick;
  engine::EventToken _entryToken;
  bool _watching = false;
  int _bagWatch = 0;
  // Tooltip callbacks outliving the page find it gone.
  std::shared_ptr<PictorialOwnedCopies*> _alive;
};
