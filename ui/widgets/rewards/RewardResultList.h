#pragma once

#include <functional>
#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/widgets/rewards/RewardGridLayout.h"

// The result list of a reward window over its template's grid: a vertical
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

  // The grid's parts in the window's template.
  struct Parts {
    engine::SceneObject* cellTemplate = nullptr;
    engine::LayoutElement* layoutElement = nullptr;
    engine::RectTransform* frame = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
  };

  // Fills the list with `count` cells from the first; with none, an
  // existing list empties. `bind` and `clone` make the list on first use.
  void Show(int count, const Parts& parts, int maxColumn, int maxRow, const Fit& fit, Bind bind, Clone clone) {
    if (count == 0) {
      if (_view) _view->MakeList(0, 0);
      return;
    }
    const engine::Vector2 cell =
        parts.cellTemplate ? engine::RectTransform::Of(parts.cellTemplate)->sizeDelta() : engine::Vector2{0, 0};
    const RewardGridLayout grid = RewardGridLayout::Measure(count, cell, maxColumn, maxRow);
    if (parts.layoutElement && fit) fit(*parts.layoutElement, grid);
    if (parts.frame) parts.frame->SetSizeDelta({grid.width, grid.height});
    if (!_view && parts.scrollRect && parts.cellTemplate) {
      _view = std::make_unique<ScrollView>(ScrollView::Direction::VERTICAL, parts.scrollRect, parts.cellTemplate,
                                           std::move(bind), std::move(clone));
    }
    if (!_view) return;
    _view->ResizeViewPort();
    _view->MakeList(count, 0);
    _view->SetScrollEnable(grid.scrolls, ScrollView::Direction::VERTICAL);
  }

  // Binds every shown cell again.
  void Refresh() {
    if (_view) _view->Refresh();
  }

  ScrollView* View() const { return _view.get(); }

 private:
  std::unique_ptr<ScrollView> _view;
};
