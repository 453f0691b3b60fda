#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace KVNFCopyClass {
class InvenItem;
}
namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

// The small acts of the shop screens on their widgets, which are built of
// the UI framework's parts (UiParts); their look is UITheme's. Labels are
// plain text, so that what players typed (shop titles, names) shows as it
// stands and carries no markup.
class ShopUiParts {
 public:

  // Own copies of the items of an inventory (none without its list).
  static std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> CopiesOf(int invenType);
  static const std::string& TextOf(const engine::Text* label);
  // Places the items' inventory list control (built for a full screen) at
  // `centre` of its parent, scaled down to fit a side column, its sub-tabs
  // above its grid.
  static void PlaceInventoryControl(engine::SceneObject* control, engine::Vector2 centre);
};
