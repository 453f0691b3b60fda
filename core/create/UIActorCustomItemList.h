#pragma once

#include <functional>
#include <map>

#include "engine/core/Behaviour.h"

class UIActorCustomItem;

// The scroll view of one appearance list: it asks a cell provider for the
// cell of each position that is on screen, and can set the item count,
// clear and refresh the shown cells, move to a position and return the
// shown cell of a position (none when it is off screen). Positions
// [firstShown, firstShown + visibleCount) are on screen; moving to a
// position brings it to the front.
class UIActorCustomItemList : public engine::Behaviour {
 public:
  using Provider = std::function<UIActorCustomItem*(UIActorCustomItemList& list, int position)>;

  int visibleCount = 1 << 20;

  bool IsSetUp() const { return _setUp; }
  void SetUp(int count, Provider provider);
  void SetItemCount(int count);
  void ClearShown();
  void RefreshShown();
  void MoveTo(int position);
  UIActorCustomItem* ShownCell(int position) const;
  // A cell made from the cell template (a fresh object under the list).
  UIActorCustomItem* NewCell();

  int ItemCount() const { return _count; }
  int FirstShown() const { return _firstShown; }

 private:
  bool _setUp = false;
  int _count = 0;
  int _firstShown = 0;
  Provider _provider;
  std::map<int, UIActorCustomItem*> _shown;
};
