/*
 * Shows secondary messages as lines kept by _lines under the Lines object. Set forwards text,
 * duration and layer together with that root; the callback given in the constructor closes the
 * view, and OnClose then closes its lines.
 */
#include "ui/hud/menu/UIMessageTopSub.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/framework/UiParts.h"
#include "ui/hud/menu/UIMessageItem.h"

namespace UI::Message {

UIMessageTopSub::UIMessageTopSub()
    : _lines(kLineIdPrefix, [self = this] {
        // Closing runs through the view manager, which checks the view is open.
        self->Close();
      }) {}

void UIMessageTopSub::BuildTemplate(engine::SceneObject& root) {
  // The earlier active state is kept and put back, so a root handed over inactive stays so.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  auto* view = root.AddComponent<UIMessageTopSub>();
  engine::SceneObject* lines = UiParts::Rect(root.transform(), "Lines");
  lines->AddComponent<engine::VerticalLayoutGroup>();
  view->_sceneObjectRoot = lines;
  root.SetActive(wasActive);
}

UIMessageTopSub* UIMessageTopSub::Set(const std::string& message, float duration, int layer) {
  _lines.Set(_sceneObjectRoot.Get(), message, duration, layer);
  return this;
}

void UIMessageTopSub::OnClose() { _lines.CloseLines(); }

}  // namespace UI::Message
