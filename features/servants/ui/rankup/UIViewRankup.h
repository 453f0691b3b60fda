#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "features/servants/ui/rankup/ContextPopupRankup.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace UI::Common::PopupWindow {

// The rank section's view: the current rank and the next one (always one
// more, also at the highest rank).
class UIViewRankup : public Core::UI::BaseUIView<UIViewRankup>, public Core::UI::IUIContext<ContextPopupRankup> {
 public:
  static constexpr const char* kBuilder = "UIViewRankup";
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Common/Popup/Contents/UIViewRankup",
            .Layer = Core::UI::Layer::None,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);

  engine::Ref<engine::Text> _currentRankText, _nextRankText;

  void OnSetContext(const std::shared_ptr<ContextPopupRankup>& context) override;
};

}  // namespace UI::Common::PopupWindow
