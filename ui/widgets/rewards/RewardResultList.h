#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/RecyclingRows.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/widgets/rewards/RewardGridFields.h"
#include "ui/widgets/rewards/RewardGridLayout.h"

// The result list of a reward window over its grid's parts: a vertical
// recycling list of Cell components, made on first use, whose frame is
// sized for the cells it holds (RewardGridLayout) and which scrolls only
// when they do not fit.
template <class Cell>
class RewardResultList {
 public:
  using ScrollView = UICommonScrollView<Cell>;
  using Bind = typename ScrollView::UpdateItem;
  using Clone = typename ScrollView::CloneItem;
  // Sets the layout element's minimum size for the measured grid.
  using Fit = std::function<void(engine::LayoutElement& layout, const RewardGridLayout& grid)>;

  // Each shown cell goes to the panel's `update` while the panel lives.
  template <class Panel>
  static Bind BoundTo(Panel* panel, void (Panel::*update)(int index, Cell* cell)) {
    const engine::Ref<Panel> self(panel);
    return [self, update](int index, Cell* cell) {
      if (Panel* live = self.Get()) (live->*update)(index, cell);
    };
  }
  // A cell: a rect object named `name`, built by `build`.
  static Clone BuiltBy(std::string name, std::function<void(engine::SceneObject& cell)> build) {
    return [name = std::move(name), build = std::move(build)](engine::Transform* parent) {
      engine::SceneObject* made = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent);
      if (build) build(*made);
      return made;
    };
  }

  // Fills the list over the panel's grid with `count` cells from the
  // first; with none, an existing list empties. `bind` and `clone` make the
  // list on first use.
  void Show(int count, const RewardGridFields& grid, int maxColumn, int maxRow, const Fit& fit, Bind bind,
            Clone clone) {
    if (count == 0) {
      if (_view) _view->MakeList(0, 0);
      return;
    }
    engine::SceneObject* cellTemplate = grid._rewardCellTemplate.Get();
    const engine::Vector2 cell =
        cellTemplate ? engine::RectTransform::Of(cellTemplate)->sizeDelta() : engine::Vector2{0, 0};
    const RewardGridLayout layout = RewardGridLayout::Measure(count, cell, maxColumn, maxRow);
    if (engine::LayoutElement* element = grid._layoutElement.Get(); element && fit) fit(*element, layout);
    if (engine::RectTransform* frame = grid._scrollViewFrame.Get()) frame->SetSizeDelta({layout.width, layout.height});
    if (!_view && grid._scrollRect && cellTemplate) {
      _view = RecyclingRows::Vertical<Cell>(grid._scrollRect.Get(), cellTemplate, std::move(bind),
                                            {.clone = std::move(clone)});
    }
    if (!_view) return;
    _view->ResizeViewPort();
    _view->MakeList(count, 0);
    _view->SetScrollEnable(layout.scrolls, ScrollView::Direction::VERTICAL);
  }

  // Binds every shown cell again.
  void Refresh() {
    if (_view) _view->Refresh();
  }

  ScrollView* View() const { return _view.get(); }

 private:
  std::unique_ptr<ScrollView> _view;
};
