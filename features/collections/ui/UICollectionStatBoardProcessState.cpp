/*
 * Builds a progress block and turns a StatProgress into its percentage, counts and bar. SetData
 * computes one ratio and feeds both the percentage and the bar from it, so the two agree. The
 * title is independent of the data and is set through either of two setters.
 */
#include "features/collections/ui/UICollectionStatBoardProcessState.h"

#include <cmath>
#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

namespace {}  // namespace

UICollectionStatBoardProcessState* UICollectionStatBoardProcessState::Build(engine::Transform* parent,
                                                                            const char* name, float y) {
  engine::SceneObject* root = UiParts::Rect(parent, name, {300, 110}, {0, y});
  auto* view = root->AddComponent<UICollectionStatBoardProcessState>();
  engine::Transform* t = root->transform();
  view->_textTitle = UiParts::RichLabel(t, "TitleText", {300, 36}, {0, 36}, UITheme::kFontBody);
  view->_textPercent = UiParts::RichLabel(t, "PercentText", {140, 36}, {-80, 0}, 26);
  view->_textCount = UiParts::RichLabel(t, "CountText", {140, 36}, {80, 0}, UITheme::kFontBody);
  engine::SceneObject* bar =
      UiParts::Panel(t, "ProcessSlider", {280, 16}, {0, -36}, UITheme::BlueGreyPanel(0.4f))->sceneObject();
  view->_sliderSliderProcess = bar->AddComponent<engine::Slider>();
  return view;
}

std::string UICollectionStatBoardProcessState::PercentText(double ratio) {
  // Rounds to hundredths of a percent: a ratio of 1/3 gives 3333.33, rounded to 3333, so 33.33.
  const double value = std::round(ratio * 100.0 * 100.0) / 100.0;
  char buffer[32];
  std::snprintf(buffer, sizeof(buffer), "%.2f", value);
  std::string text = buffer;
  while (!text.empty() && text.back() == '0') text.pop_back();
  // The zeros are cut only back to the decimal point, so 100.00 becomes "100." and then "100",
  // keeping the zeros of the whole part; 37.50 becomes 37.5.
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text + "%";
}

void UICollectionStatBoardProcessState::Init() {
  // Only the first SetData gets past this guard; its empty state is then overwritten in the same
  // call.
  if (_isInit) return;
  _isInit = true;
  if (engine::Slider* bar = _sliderSliderProcess.Get()) bar->SetValue(0.0f);
  UiParts::SetText(_textCount.Get(), "0 / 0");
  UiParts::SetText(_textPercent.Get(), "0%");
}

void UICollectionStatBoardProcessState::SetData(const CollectionManager::StatProgress& progress) {
  Init();
  _statInfo = progress;
  // A sort with nothing to complete counts as 0%, which also avoids dividing by zero. The casts
  // prevent integer division: 3 of 8 gives 0.375, not 0.
  const double ratio =
      progress.MaxProgress == 0 ? 0.0 : static_cast<double>(progress.Progress) / static_cast<double>(progress.MaxProgress);
  UiParts::SetText(_textPercent.Get(), PercentText(ratio));
  UiParts::SetText(_textCount.Get(), std::to_string(progress.Progress) + " / " + std::to_string(progress.MaxProgress));
  if (engine::Slider* bar = _sliderSliderProcess.Get()) bar->SetValue(static_cast<float>(ratio));
}

void UICollectionStatBoardProcessState::SetTitleByCategory(const std::string& category) {
  // The category becomes part of the string key: "abc" looks up "collection_abc_rate".
  UiParts::Write(_textTitle.Get(), "collection_" + category + "_rate");
}

void UICollectionStatBoardProcessState::SetTitle(const std::string& text) { UiParts::SetText(_textTitle.Get(), text); }
