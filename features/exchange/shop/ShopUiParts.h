#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "util/UISoundType.h"

namespace KVNFCopyClass {
class InvenItem;
}
namespace engine {
class Button;
class ScrollRect;
class SceneObject;
class Text;
class Transform;
}  // namespace engine

// The small acts of the shop screens on their widgets, which are built of
// the UI framework's parts (UiParts). Labels are plain text, so that what
// players typed (shop titles, names) shows as it stands and carries no
// markup.
class ShopUiParts {
 public:
  // The shop texts' two colours: 0 as it stands, 1 a warning (too little
  // gold, a price below the minimum, a failed sale).
  static constexpr engine::Color kTextColor{1, 1, 1, 1};
  static constexpr engine::Color kWarningColor{0.8f, 0.0745f, 0.0745f, 1};

  static void Interactable(engine::Button* button, bool value);
  static bool Shown(const engine::SceneObject* object);

  // Own copies of the items of an inventory (none without its list).
  static std::vector<std::shared_ptr<KVNFCopyClass::InvenItem>> CopiesOf(int invenType);
  static const std::string& TextOf(const engine::Text* label);

  // The column titles above a list: one label per key, in a row under
  // `parent`, each showing its key's text.
  using Titles = std::vector<engine::Ref<engine::Text>>;
  static Titles ColumnTitles(engine::Transform* parent, std::size_t count);
  static void SetTitles(const Titles& titles, std::initializer_list<const char*> keys);
};
