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
// the wiring of their buttons, the item tooltip and the rows in view of a
// list. Every label is plain text: guild names, messages and
// member names are what players typed, and markup in them is shown as it
// stands.
class GuildUiParts {
 public:
  static void Interactable(engine::Button* button, bool value);
  // The item's summary tooltip placed at the anchor (nothing for key 0).
  static void ShowItemTooltip(int itemKey, engine::SceneObject* anchor);
  // The rows in view of a loop list of `count` elements, in element order
  // from the first in view.
  static std::vector<engine::RecyclingListItem*> ShownRows(const UICommonLoopListView* list, int count);
};
