#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "ui/framework/RecyclingRows.h"

namespace engine {
class RecyclingGridView;
class Transform;
}  // namespace engine
class UIActorCustomItem;

// The scroll view of one appearance list: a recycling grid on the same
// object takes a cell from the template "UIActorCustomItem" for each
// position that scrolls into view and has the cell binding fill it. It can
// set the item count, refresh the shown cells, move to a position and
// return the shown cell of a position (none when it is off screen).
class UIActorCustomItemList : public engine::Behaviour {
 public:
  using Binder = std::function<void(UIActorCustomItem& cell, int position)>;
  // Shape lists show thumbnails; colour lists show swatches and the
  // free-colour symbol.
  enum class CellKind { Shape, Color };

  // A list of `size` under `parent`: a scroll area with its content and a
  // grid of `cellSize` cells that scrolls down (or along one row when
  // `oneRow`).
  static UIActorCustomItemList* Create(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                       engine::Vector2 cellSize, CellKind kind, bool oneRow);

  bool IsSetUp() const;
  void SetUp(int count, Binder bind);
  // The new count from the list's start; the shown cells are asked for again.
  void SetItemCount(int count);
  void RefreshShown();
  void MoveTo(int position);
  UIActorCustomItem* ShownCell(int position) const;
  int ItemCount() const;

 private:
  engine::RecyclingGridView* Grid() const;

  Binder _bind;
};
