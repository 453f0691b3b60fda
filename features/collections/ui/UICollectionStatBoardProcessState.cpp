#include "features/collections/ui/UICollectionStatBoardProcessState.h"

#include <cmath>
#include <cstdio>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "features/collections/ui/CollectionUiParts.h"
#include "services/StringsFace.h"

namespace {
using P = CollectionUiParts;
}  // namespace

UICollectionStatBoardProcessState* UICollectionStatBoardProcessState::Build(engine::Transform* parent,
                                                                            const char* name, float y) {
  engine::SceneObject* root = P::Rect(parent, name, {300, 110}, {0, y});
  auto* view = root->AddComponent<UICollectionStatBoardProcessState>();
  engine::Transform* t = root->transform();
  view->_textTitle = P::Label(t, "TitleText", {300, 36}, {0, 36});
  view->_textPercent = P::Label(t, "PercentText", {140, 36}, {-80, 0}, 26);
  view->_textCount = P::Label(t, "CountText", {140, 36}, {80, 0});
  engine::SceneObject* bar = P::Panel(t, "ProcessSlider", {280, 16}, {0, -36}, 0.4f)->sceneObject();
  view->_sliderSliderProcess = bar->AddComponent<engine::Slider>();
  return view;
}

std::string UICollectionStatBoardProcessState::PercentText(double ratio) {
  const double value = std::round(ratio * 100.0 * 100.0) / 100.0;
  char buffer[32];
  std::snprintf(buffer, sizeof(buffer), "%.2f", value);
  std::string text = buffer;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text + "%";
}

void UICollectionStatBoardProcessState::Init() {
  if (_isInit) return;
  _isInit = true;
  if (engine::Slider* bar = _sliderSliderProcess.Get()) bar->SetValue(0.0f);
  P::SetText(_textCount.Get(), "0 / 0");
  P::SetText(_textPercent.Get(), "0%");
}

void UICollectionStatBoardProcessState::SetData(const CollectionManager::StatProgress& progress) {
  Init();
  _statInfo = progress;
  const double ratio =
      progress.MaxProgress == 0 ? 0.0 : static_cast<double>(progress.Progress) / static_cast<double>(progress.MaxProgress);
  P::SetText(_textPercent.Get(), PercentText(ratio));
  P::SetText(_textCount.Get(), std::to_string(progress.Progress) + " / " + std::to_string(progress.MaxProgress));
  if (engine::Slider* bar = _sliderSliderProcess.Get()) bar->SetValue(static_cast<float>(ratio));
}

void UICollectionStatBoardProcessState::SetTitleByCategory(const std::string& category) {
  P::Write(_textTitle.Get(), "collection_" + category + "_rate");
}

void UICollectionStatBoardProcessState::SetTitle(const std::string& text) { P::SetText(_textTitle.Get(), text); }
