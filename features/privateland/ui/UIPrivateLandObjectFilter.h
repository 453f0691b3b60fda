#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class ScrollRect;
class Button;
class SceneObject;
}  // namespace engine

namespace UI::PrivateLand {

class UIViewObjectFilterItem;

// The furniture theme filter of the edit panel's owned-object list: every
// theme starts selected; after each change the listener gets the keys of
// the selected themes in the list's order. Main thread only.
class UIPrivateLandObjectFilter : public Core::UI::BaseUIView<UIPrivateLandObjectFilter> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/PrivateLand/UIPrivateLandObjectFilter";
  static constexpr const char* kBuilder = "UIPrivateLandObjectFilter";
  // The height each theme takes in the scrolled list.
  static constexpr float kItemHeight = 60.0f;
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIPrivateLandObjectFilter", .Path = kTemplatePath, .Layer = Core::UI::Layer::Contents};
  }
  static void BuildTemplate(engine::SceneObject& root);

  // Fires with the chosen theme keys whenever the player changes a toggle;
  // the list it filters observes it.
  engine::Event<const std::vector<int>&> Changed;
  const std::vector<engine::Ref<UIViewObjectFilterItem>>& Items() const { return _items; }
  std::vector<int> SelectedKeys() const;

  std::vector<engine::Ref<engine::Button>> _closeButtons;
  engine::Ref<engine::ScrollRect> _scrollRect;
  engine::Ref<engine::SceneObject> _toggleGroup;

 protected:
  void Awake() override;

 private:
  void OnToggleChange();

  std::vector<engine::Ref<UIViewObjectFilterItem>> _items;
};

}  // namespace UI::PrivateLand
