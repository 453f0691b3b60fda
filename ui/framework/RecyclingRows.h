#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RecyclingItemPool.h"

namespace engine {
class RecyclingListItem;
class RecyclingListView;
class SceneObject;
class ScrollRect;
}  // namespace engine

// The engine's recycling lists and grids set up over one named row
// template: each row that comes into view is taken from the template and
// bound to its element index by the row binding; only the rows in view
// are made.
class RecyclingRows {
 public:
  using MakeRow = engine::RecyclingItemPool::Builder;
  using BindRow = std::function<void(engine::RecyclingListItem* row, int index)>;
  // Down or across only, or both ways.
  enum class Axis { Down, Across, Both };
  // The area is its own viewport, or it has a "Viewport" child of its size
  // that holds the content.
  enum class Viewport { Area, Child };

  // The scroll rectangle on `area` over a "Content" of the area's size
  // (under the viewport), scrolling along `axis`. Every scroll area is set
  // up here.
  static engine::ScrollRect* ScrollOver(engine::SceneObject& area, Axis axis, Viewport viewport = Viewport::Area);

  // The vertical engine list on `area`: its scroll rectangle, scrolling
  // down, and a list laid out top to bottom; its row template comes with
  // its start.
  static engine::RecyclingListView* List(engine::SceneObject& area);

  // The horizontal strip on `area`: its scroll rectangle and an engine list
  // laid out left to right, whose cells are made from the template
  // `cellName` by `makeCell` (`preCreated` made ahead). It starts at its
  // first show.
  static engine::RecyclingListView* Strip(engine::SceneObject& area, std::string cellName, MakeRow makeCell,
                                          int preCreated = 0);
  // Shows `count` cells on a strip (or any list that has the template
  // `cellName`), each bound by `bind`; the first show starts it with this
  // binding, which serves every later show. With `fromTop` the list goes
  // back to its start, otherwise it keeps its place.
  static void Show(engine::RecyclingListView* view, const std::string& cellName, int count, BindRow bind,
                   bool fromTop = true);

  // The recycling grid on `area`: its scroll rectangle and the grid, whose
  // cells of `cellSize`, `spacing` apart, are made from the template
  // `cellName` by `makeCell`. A vertical grid fills rows left to right and
  // scrolls down, a horizontal one fills columns and scrolls across.
  static engine::RecyclingGridView* Grid(engine::SceneObject& area, std::string cellName, MakeRow makeCell,
                                         engine::Vector2 cellSize, engine::Vector2 spacing,
                                         engine::RecyclingGridView::Direction direction =
                                             engine::RecyclingGridView::Direction::Vertical);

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
