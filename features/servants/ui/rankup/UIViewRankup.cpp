/*
 * Lays out a row of three labels, rank, arrow and next rank, and fills the two numbers from the
 * context. BuildTemplate must run first, since OnSetContext skips a label that is not there.
 */
#include "features/servants/ui/rankup/UIViewRankup.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

namespace UI::Common::PopupWindow {

namespace {
constexpr float kFontSize = 30.0f;


// The band of the row from `left` to `right` (fractions of its width).
engine::RectLayout Band(float left, float right) {
  // Anchors span the full height, so Band(0.4f, 0.6f) is the middle fifth of the row; the three
  // bands used below meet without overlapping.
  return engine::RectLayout{{left, 0}, {right, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, std::nullopt};
}
}  // namespace

void UIViewRankup::BuildTemplate(engine::SceneObject& root) {
  auto* view = root.AddComponent<UIViewRankup>();
  engine::Transform* row = root.transform();
  view->_currentRankText = Band(0.0f, 0.4f).Place(UiParts::MarkupLabel(row, "CurrentRankText"));
  engine::Text* arrow = Band(0.4f, 0.6f).Place(UiParts::MarkupLabel(row, "Arrow"));
  arrow->SetText(">");
  view->_nextRankText = Band(0.6f, 1.0f).Place(UiParts::MarkupLabel(row, "NextRankText"));
  for (engine::Text* label : {view->_currentRankText.Get(), arrow, view->_nextRankText.Get()}) label->SetFontSize(kFontSize);
}

void UIViewRankup::OnSetContext(const std::shared_ptr<ContextPopupRankup>& context) {
  // Without a context the labels keep their last text.
  if (!context) return;
  if (engine::Text* label = _currentRankText.Get()) label->SetText(CompositeFormat::Format("{0}", {context->CurrentRank}));
  // Derived here, not stored: 9 shows 10, with no upper limit applied.
  if (engine::Text* label = _nextRankText.Get()) label->SetText(CompositeFormat::Format("{0}", {context->CurrentRank + 1}));
}

}  // namespace UI::Common::PopupWindow
