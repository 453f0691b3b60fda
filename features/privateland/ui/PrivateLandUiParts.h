#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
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

// The private land's own pieces over the UI framework's parts (UiParts),
// placed under a parent at a centre with a size: its coloured fills, labels
// sized by their height, captioned buttons, bars, switches and recycling
// lists.
class PrivateLandUiParts {
 public:
  static engine::Image* Fill(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                             engine::Vector2 centre);
  static engine::RichTextLabel* Text(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                                     engine::Vector2 centre);
  // A button with its caption (child "<name>Label", returned through `caption`).
  static engine::Button* Press(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                               engine::Vector2 centre, engine::RichTextLabel** caption = nullptr);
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
  // Adds a click handler that first plays the sound (none for an empty path).
  static void OnClick(engine::Button* button, std::string sound, std::function<void()> action);
};

}  // namespace UI::PrivateLand
