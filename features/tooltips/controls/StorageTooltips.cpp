/*
 * Fills and shows the single tooltip for a stackable item in one chain: the context is cleared
 * first, then the new item, area and callbacks are set, and Show comes last so the tooltip opens
 * complete.
 */
#include "features/tooltips/controls/StorageTooltips.h"

#include <utility>

#include "features/tooltips/single/ItemSingleTooltip.h"
#include "services/StringsFace.h"

void StorageTooltips::OpenMoveSingle(ItemSingleTooltip& single, const ToolTipControl::Item& item,
                                     const engine::Vector3& position, std::shared_ptr<ToolTipControl::Objects> inside,
                                     std::function<void()> close, std::function<void()> move) {
  single.ClearContext(true)
      .SetPosition(position, false)
      .SetInvenItem(item)
      .SetExtraInsideArea(std::move(inside))
      .SetMoveButton(StringsFace::Text("itemTooltip_btn_move"), std::move(move))
      .SetCloseCallback(std::move(close))
      .Show();
}
