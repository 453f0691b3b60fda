#include "features/servants/ui/rankup/UIViewRankup.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "util/CompositeFormat.h"

namespace UI::Common::PopupWindow {

namespace {
constexpr float kFontSize = 30.0f;

engine::Text* Label(engine::SceneObject& root, const std::string& name, float left, float right) {
  engine::SceneObject* object = engine::SceneObject::CreateWith<engine::RectTransform>(name, root.transform());
  engine::RectLayout{{left, 0}, {right, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, std::nullopt}.Place(object);
  auto* label = object->AddComponent<engine::Text>();
  label->SetFontSize(kFontSize);
  return label;
}
}  // namespace

void UIViewRankup::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UIViewRankup>();
  view->_currentRankText = Label(root, "CurrentRankText", 0.0f, 0.4f);
  Label(root, "Arrow", 0.4f, 0.6f)->SetText(">");
  view->_nextRankText = Label(root, "NextRankText", 0.6f, 1.0f);
}

void UIViewRankup::OnSetContext(const std::shared_ptr<ContextPopupRankup>& context) {
  if (!context) return;
  if (engine::Text* label = _currentRankText.Get()) label->SetText(CompositeFormat::Format("{0}", {context->CurrentRank}));
  if (engine::Text* label = _nextRankText.Get()) label->SetText(CompositeFormat::Format("{0}", {context->CurrentRank + 1}));
}

}  // namespace UI::Common::PopupWindow
