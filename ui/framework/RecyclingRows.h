#pragma once

#include <functional>
#include <string>

#include "engine/ui/RecyclingItemPool.h"

namespace engine {
class RecyclingGridView;
class RecyclingListItem;
class RecyclingListView;
}  // namespace engine

// The engine's recycling lists and grids set up over one named row
// template: each row that comes into view is taken from the template and
// bound to its element index by the row binding; only the rows in view
// are made.
class RecyclingRows {
 public:
  using MakeRow = engine::RecyclingItemPool::Builder;
  using BindRow = std::function<void(engine::RecyclingListItem* row, int index)>;

  // Starts a list with the row template (its only one, with `preCreated`
  // rows made ahead) and `rows` rows, each made from the template and
  // bound by `bind`.
  static void Start(engine::RecyclingListView& view, const std::string& rowName, MakeRow makeRow, int rows,
                    BindRow bind, int preCreated = 0);
  // Shows `count` rows on a list from its top; the first show starts the
  // list with `firstRows` rows.
  static void Show(engine::RecyclingListView* view, const std::string& rowName, MakeRow makeRow, int count,
                   BindRow bind, int firstRows);
  // A started list's new count; the rows in view are bound again. With
  // `fromTop` the list goes back to its top, otherwise it keeps its place.
  static void Refill(engine::RecyclingListView* view, int count, bool fromTop);

  // Starts a grid with `cells` cells on the template `cellName` it already
  // has, each taken from it and bound by `bind`.
  static void Start(engine::RecyclingGridView& grid, const std::string& cellName, int cells, BindRow bind);
  // The same with the cell template (the grid's only one).
  static void Start(engine::RecyclingGridView& grid, const std::string& cellName, MakeRow makeCell, int cells,
                    BindRow bind);
  // Shows `count` cells on a grid; the first show starts it on its
  // template `cellName` with this binding, which serves every later show;
  // those keep the scroll place (as far as the content still reaches) and
  // bind every cell in view again.
  static void Show(engine::RecyclingGridView* grid, const std::string& cellName, int count, BindRow bind);
};
