#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "features/privateland/ui/ContextPopupPrivateLandNeighbor.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class RichTextLabel;
class SceneObject;
}  // namespace engine

namespace Core::UI::View::Element {
class ElementToggle;
}

namespace UI::Common::PopupWindow {


// The neighbour-list section: one switched-on toggle per neighbour;
// switching one off removes that neighbour on the server, takes the toggle
// away at once and, on the answer, runs the context's refresh. Main
// thread only.
class UIViewPrivateLandNeighbor : public Core::UI::BaseUIView<UIViewPrivateLandNeighbor>,
                                  public Core::UI::IUIContext<ContextPopupPrivateLandNeighbor> {
 public:
  static constexpr const char* kBuilder = "UIViewPrivateLandNeighbor";
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Common/Popup/Contents/UIViewPrivateLandNeighbor",
            .Layer = Core::UI::Layer::None,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);

  void OnSetContext(const std::shared_ptr<ContextPopupPrivateLandNeighbor>& context) override;
  // The toggles in use, in the list's order.
  std::vector<Core::UI::View::Element::ElementToggle*> ToggleInUse() const;

  engine::Ref<engine::SceneObject> _emptyMarker;
  engine::Ref<engine::RichTextLabel> _emptyLabel;

 protected:
  void Awake() override;

 private:
  struct Slot {
    engine::Ref<Core::UI::View::Element::ElementToggle> toggle;
    engine::Ref<engine::RichTextLabel> name;
    engine::EventToken token;
    bool inUse = false;
  };
  Slot& Take(std::size_t index);
  void Release(Slot& slot);
  void OnRemove(std::size_t index, const std::string& friendGuid);
  void RefreshEmpty();

  std::vector<Slot> _slots;
  std::weak_ptr<ContextPopupPrivateLandNeighbor> _context;
};

}  // namespace UI::Common::PopupWindow
