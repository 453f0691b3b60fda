/*
 * Gives the guild screens three separate helpers, for tooltips, list rows and popup placement,
 * which share no state.
 */
#include "features/guilds/ui/GuildUiParts.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingListView.h"
#include "services/TooltipsFace.h"
#include "ui/framework/UIManager.h"
#include "ui/widgets/controls/UICommonLoopListView.h"

void GuildUiParts::ShowItemTooltip(int itemKey, engine::SceneObject* anchor) {
  if (itemKey == 0) return;
  TooltipsFace& tooltips = TooltipsFace::Get();
  // Cleared even without an anchor, so that the place of an earlier tooltip is not carried over.
  tooltips.ClearTooltipPosition();
  if (anchor) tooltips.SetTooltipPosition(anchor->transform()->position());
  tooltips.ShowItemSummary(itemKey);
}

std::vector<engine::RecyclingListItem*> GuildUiParts::ShownRows(const UICommonLoopListView* list, int count) {
  std::vector<engine::RecyclingListItem*> rows;
  engine::RecyclingListView* view = list ? list->ListView() : nullptr;
  if (!view) return rows;
  for (int i = 0; i < count; ++i) {
    if (engine::RecyclingListItem* row = view->GetShownItemByItemIndex(i)) {
      rows.push_back(row);
    } else if (!rows.empty()) {
      // Rows in view are consecutive, so the first gap after one ends the search: with rows 3 to 6
      // of 25 in view, only indices 0 to 7 are asked for.
      break;
    }
  }
  return rows;
}

void GuildUiParts::PlaceLast(engine::SceneObject* popup, engine::Transform* parent) {
  if (!popup) return;
  if (!parent && UIManager::_ContentsCanvasObject) parent = UIManager::_ContentsCanvasObject->transform();
  if (parent) popup->transform()->SetParent(parent, false);
  popup->transform()->SetAsLastSibling();
}
