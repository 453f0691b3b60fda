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
class ElementSaveColor;
class ElementToggle;
}  // namespace Core::UI::View::Element

namespace UI::PrivateLand {

// The private land screens' compound pieces over the UI framework's parts
// (UiParts), in UITheme's land colours: bars, switches and the rows a
// recycling list shows.
class PrivateLandPieces {
 public:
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
  // The colour element of a placement-cost fill: the cost type's `sort`
  // picks the colour, the same on the land HUD and the information tab.
  static Core::UI::View::Element::ElementSaveColor* CostFill(engine::SceneObject& fill);

};

}  // namespace UI::PrivateLand
