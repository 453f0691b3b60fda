#pragma once

#include <functional>
#include <vector>

namespace engine {
class Button;
class RecyclingListItem;
class SceneObject;
class Transform;
}  // namespace engine
class UICommonLoopListView;

// The guild screens' own pieces over the UI framework's parts (UiParts):
// the item tooltip, the rows in view of a list and the popups' place.
// Every label is plain text: guild names, messages and member names are
// what players typed, and markup in them is shown as it stands.
class GuildUiParts {
 public:
  // The item's summary tooltip placed at the anchor (nothing for key 0).
  static void ShowItemTooltip(int itemKey, engine::SceneObject* anchor);
  // The rows in view of a loop list of `count` elements, in element order
  // from the first in view.
  static std::vector<engine::RecyclingListItem*> ShownRows(const UICommonLoopListView* list, int count);
  // A guild popup of no canvas group of its own placed under the parent
  // (none: the contents canvas, where the guild screens are) as its last
  // child; without it the popup would stand outside every canvas, drawn and
  // clicked nowhere.
  static void PlaceLast(engine::SceneObject* popup, engine::Transform* parent = nullptr);
};
