#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RecyclingListItem.h"
#include "util/CompositeFormat.h"

class UICommonLoopListView;

namespace engine {
class Button;
class Image;
class RectTransform;
class RichTextLabel;
class SceneObject;
class Slider;
class Transform;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementToggle;
}

namespace UI::PrivateLand {

// The private land screens' look and compound pieces over the UI
// framework's parts (UiParts): the colours of their fills and buttons, the
// type size of a label by its height (a button's caption "<name>Label"
// takes its button's), bars, switches and the rows a recycling list shows.
class PrivateLandPieces {
 public:
  static constexpr engine::Color kFill{0.16f, 0.22f, 0.14f, 0.85f};
  static constexpr engine::Color kPress{0.32f, 0.45f, 0.22f, 1.0f};
  static constexpr float kLargeType = 22.0f;
  static constexpr float kSmallType = 18.0f;
  // A label taller than 30 takes the large type.
  static constexpr float TypeFor(engine::Vector2 size) { return size.y > 30 ? kLargeType : kSmallType; }

  static engine::Slider* Bar(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                             engine::Vector2 centre);
  // A two-state toggle with its on and off marks.
  static Core::UI::View::Element::ElementToggle* Switch(engine::Transform* parent, const std::string& name,
                                                        engine::Vector2 size, engine::Vector2 centre);
  // The component `T` of each shown row, in list order.
  template <class T>
  static std::vector<engine::Ref<T>> ShownRows(const UICommonLoopListView* list) {
    std::vector<engine::Ref<T>> rows;
    for (engine::RecyclingListItem* item : ShownItems(list)) {
      if (T* row = item->sceneObject()->GetComponent<T>()) rows.emplace_back(row);
    }
    return rows;
  }
  static std::vector<engine::RecyclingListItem*> ShownItems(const UICommonLoopListView* list);

  // A filled bar piece anchored and pivoted at its parent's left middle,
  // placed along x by PlaceX (a negative width keeps the width).
  static engine::RectTransform* LeftPiece(engine::Transform* parent, const std::string& name, engine::Vector2 size);
  static void PlaceX(engine::RectTransform* rect, float x, float width);

  static bool IsVisible(const engine::SceneObject* object);
};

}  // namespace UI::PrivateLand
