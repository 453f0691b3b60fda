#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RecyclingItemPool.h"
#include "ui/framework/UICommonScrollView.h"

namespace engine {
class RecyclingGridView;
class RecyclingListItem;
class RecyclingListView;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

class UICommonLoopListView;

// The set-up of the screens' recycling lists: rows made from one named row
// template, each bound to its element index by the row binding when it
// comes into view, only as many rows made as the view shows.
class RecyclingList {
 public:
  using MakeRow = engine::RecyclingItemPool::Builder;
  using BindRow = std::function<void(engine::RecyclingListItem* row, int index)>;

  // The vertical loop list on `area`: a "Content" child of the area's size,
  // the scroll rectangle and the list, whose rows are made from the template
  // `rowName` by `makeRow`. The list starts after its first frame.
  static UICommonLoopListView* Make(engine::SceneObject& area, std::string rowName, MakeRow makeRow);
  // Shows `count` rows (none included) on a loop list, each bound by
  // `bind`; once the list has started the scroll place is kept.
  static void Show(UICommonLoopListView* list, int count, BindRow bind);

  // Starts an engine list with the row template (its only one, with
  // `preCreated` rows made ahead) and `rows` rows, each made from the
  // template and bound by `bind`.
  static void Start(engine::RecyclingListView& view, const std::string& rowName, MakeRow makeRow, int rows,
                    BindRow bind, int preCreated = 0);
  // Shows `count` rows on an engine list from its top; the first show
  // starts the list with ten rows.
  static void Show(engine::RecyclingListView* view, const std::string& rowName, MakeRow makeRow, int count,
                   BindRow bind);

  // The recycling grid on `area`: a "Content" child, the scroll rectangle
  // and the grid, whose cells of `cellSize`, `spacing` apart, are made from
  // the template `cellName` by `makeCell`. It fills rows left to right and
  // scrolls down; only the rows in view have cells.
  static engine::RecyclingGridView* Grid(engine::SceneObject& area, std::string cellName, MakeRow makeCell,
                                         engine::Vector2 cellSize, engine::Vector2 spacing);
  // The vertical engine list on `area`: a "Content" child, the scroll
  // rectangle scrolling down and an engine list laid out top to bottom,
  // started with its row template by Start or Show.
  static engine::RecyclingListView* List(engine::SceneObject& area);
  // The horizontal strip on `area`: a "Content" child, the scroll
  // rectangle scrolling across and an engine list laid out left to right,
  // whose cells are made from the template `cellName` by `makeCell`
  // (`preCreated` made ahead). It starts at its first show.
  static engine::RecyclingListView* Strip(engine::SceneObject& area, std::string cellName, MakeRow makeCell,
                                          int preCreated = 0);
  // Shows `count` cells on a strip, each bound by `bind`; the first show
  // starts it with this binding, which serves every later show. With
  // `fromTop` the strip goes back to its start, otherwise it keeps its place.
  static void Show(engine::RecyclingListView* strip, const std::string& cellName, int count, BindRow bind,
                   bool fromTop = true);
  // Fixes the grid's cells per row at what its viewport's width holds now:
  // max(1, floor(width / (cell width + spacing across))). Answers the count.
  static int FixColumns(engine::RecyclingGridView& grid);
  // Shows `count` cells on a grid, each bound by `bind`; the first show
  // starts the grid on its template `cellName` with this binding, which
  // serves every later show; those keep the scroll place and redraw every
  // cell in view.
  static void Show(engine::RecyclingGridView* grid, const std::string& cellName, int count, BindRow bind);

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
