#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RecyclingAxis.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/RecyclingItemPool.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class RecyclingListItem;
class RecyclingListView;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

// The set-up of every recycling list, strip and grid: rows made from one
// named row template, each bound to its element index by the row binding
// when it comes into view; only the rows in view are made.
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
  // The engine list on the object of a scroll rectangle made elsewhere (the
  // one it has, or a new one), laid out by `arrangement`; its row template
  // comes with its start.
  static engine::RecyclingListView* ListOn(engine::ScrollRect& scroll, engine::RecyclingAxis::Arrangement arrangement);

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
                   BindRow bind, int firstRows = 10);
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
  // Fixes the grid's cells per row at what its viewport's width holds now:
  // max(1, floor(width / (cell width + spacing across))). Answers the count.
  static int FixColumns(engine::RecyclingGridView& grid);

  // How a common scroll view is laid out: the space between lines; the
  // cell clone (T::Build when none is given); with `measureCorners` a cell
  // is measured by its own corners only; the detail panel; the elements
  // counted from the far end (`reverseIndex`); the cells bound by their
  // element index (`useIndex`).
  struct ScrollOptions {
    float spacing = 0.0f;
    UICommonScrollViewCore::CloneItem clone{};
    bool measureCorners = false;
    engine::RectTransform* detailPanel = nullptr;
    bool reverseIndex = false;
    bool useIndex = false;
  };

  // A vertical common scroll view over the row template, `spacing` between
  // rows; rows are made with T::Build and bound by `bind`. None without a
  // scroll rectangle or a template.
  template <class T>
  static std::unique_ptr<UICommonScrollView<T>> Vertical(engine::ScrollRect* scrollRect, T* rowTemplate,
                                                         std::function<void(int, T*)> bind, float spacing = 0.0f) {
    if (!rowTemplate) return nullptr;
    return Vertical<T>(scrollRect, rowTemplate->sceneObject(), std::move(bind), ScrollOptions{.spacing = spacing});
  }
  // The same over a template object, laid out by `options`.
  template <class T>
  static std::unique_ptr<UICommonScrollView<T>> Vertical(engine::ScrollRect* scrollRect,
                                                         engine::SceneObject* rowTemplate,
                                                         std::function<void(int, T*)> bind, ScrollOptions options) {
    return Common<T>(UICommonScrollView<T>::Direction::VERTICAL, scrollRect, rowTemplate, std::move(bind),
                     std::move(options));
  }
  // The same laid out left to right: a horizontal strip of cells made with
  // T::Build.
  template <class T>
  static std::unique_ptr<UICommonScrollView<T>> Horizontal(engine::ScrollRect* scrollRect, T* cellTemplate,
                                                           std::function<void(int, T*)> bind, float spacing = 0.0f) {
    if (!cellTemplate) return nullptr;
    return Horizontal<T>(scrollRect, cellTemplate->sceneObject(), std::move(bind), ScrollOptions{.spacing = spacing});
  }
  // The horizontal strip over a template object, laid out by `options`.
  template <class T>
  static std::unique_ptr<UICommonScrollView<T>> Horizontal(engine::ScrollRect* scrollRect,
                                                           engine::SceneObject* cellTemplate,
                                                           std::function<void(int, T*)> bind, ScrollOptions options) {
    return Common<T>(UICommonScrollView<T>::Direction::HORIZONTAL, scrollRect, cellTemplate, std::move(bind),
                     std::move(options));
  }

 private:
  template <class T>
  static UICommonScrollViewCore::CloneItem BuildClone() {
    if constexpr (requires(engine::Transform* parent) { T::Build(parent); }) {
      return [](engine::Transform* parent) -> engine::SceneObject* {
        auto* made = T::Build(parent);
        if constexpr (std::is_convertible_v<decltype(made), engine::SceneObject*>) {
          return made;
        } else {
          return made ? made->sceneObject() : nullptr;
        }
      };
    } else {
      return nullptr;
    }
  }

  template <class T>
  static std::unique_ptr<UICommonScrollView<T>> Common(typename UICommonScrollView<T>::Direction direction,
                                                       engine::ScrollRect* scrollRect, engine::SceneObject* origin,
                                                       std::function<void(int, T*)> bind, ScrollOptions options) {
    if (!scrollRect || !origin) return nullptr;
    UICommonScrollViewCore::CloneItem clone = options.clone ? std::move(options.clone) : BuildClone<T>();
    return std::make_unique<UICommonScrollView<T>>(direction, scrollRect, origin, std::move(bind), std::move(clone),
                                                   options.measureCorners, options.detailPanel, options.reverseIndex,
                                                   options.spacing, options.useIndex);
  }
};
