/*
 * Builds the medal panel's parts in code and keeps its texts and gauge up to date. Build assigns
 * the parts before it activates the object; Awake then sets the caption and loads the icon, which
 * OnDestroy releases. Refresh reads the medal count and its maximum from MirelPlayer and sizes the
 * gauge mask to match. The remaining time is separate: the caller passes it to SetMedalWaitTime.
 */
#include "features/quests/journal/UIQuestInfoPanelTabFulfillMedalPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/quests/journal/QuestItemIcon.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CountdownText.h"

UIQuestInfoPanelTabFulfillMedalPanel* UIQuestInfoPanelTabFulfillMedalPanel::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "UIQuestInfoPanelTabFulfillMedalPanel", {320, 100});
  // Inactive until the parts are assigned, because Awake uses _TextMedalState and _ImageMedalIcon.
  root->SetActive(false);
  auto* panel = root->AddComponent<UIQuestInfoPanelTabFulfillMedalPanel>();
  engine::Transform* t = root->transform();
  panel->_TextMedalState = UiParts::Label(t, "MedalState", {200, 30}, {-40, 30});
  panel->_ImageMedalIcon = UiParts::Image(t, "MedalIcon", {32, 32}, {-140, 0});
  panel->_ImageGauge = UiParts::Image(t, "Gauge", {240, 16}, {20, 0});
  engine::SceneObject* mask = UiParts::Rect(panel->_ImageGauge->transform(), "GaugeMask", {240, 16});
  // The pivot sits on the mask's left edge, placed at -120, half of the 240 wide gauge. A change
  // of width therefore moves only the right edge.
  engine::RectTransform::Of(mask)->SetPivot({0, 0.5f});
  engine::RectTransform::Of(mask)->SetAnchoredPosition({-120, 0});
  panel->_ImageGaugeMask = mask->AddComponent<engine::Image>();
  panel->_TextGaugeAmount = UiParts::Label(t, "GaugeAmount", {120, 24}, {20, 0});
  panel->_PanelWait = UiParts::Rect(t, "Wait", {240, 28}, {20, -32});
  panel->_TextWaitTime = UiParts::Label(panel->_PanelWait->transform(), "WaitTime", {240, 28}, {});
  root->SetActive(true);
  return panel;
}

void UIQuestInfoPanelTabFulfillMedalPanel::Awake() {
  UiParts::SetText(_TextMedalState.Get(), StringsFace::Text("QuestUI_repeat_medalOwn"));
  QuestItemIcon::Load(*this, _ImageMedalIcon, kQuestMedalItemKey);
}

void UIQuestInfoPanelTabFulfillMedalPanel::OnDestroy() { QuestItemIcon::Release(*this, _ImageMedalIcon.Get()); }

void UIQuestInfoPanelTabFulfillMedalPanel::Refresh() {
  UiParts::Show(_PanelWait.Get(), true);
  const std::int64_t medals = MirelPlayer::QuestMedal;
  const int maxMedals = MirelPlayer::MaxQuestMedal;
  // The text shows the count as it is, even above the maximum; only the gauge is capped.
  UiParts::SetText(_TextGaugeAmount.Get(), fmt::format("{}/{}", medals, maxMedals));
  engine::Image* mask = _ImageGaugeMask.Get();
  engine::Image* gauge = _ImageGauge.Get();
  if (!mask || !gauge) return;
  // A maximum of none leaves the gauge empty.
  const double ratio = maxMedals > 0 ? std::min(static_cast<double>(medals) / maxMedals, 1.0) : 0.0;
  engine::RectTransform* maskRect = engine::RectTransform::Of(mask->sceneObject());
  const engine::Vector2 full = engine::RectTransform::Of(gauge->sceneObject())->sizeDelta();
  // Only the width changes. On a 240 wide gauge 3 of 12 medals give 0.25 and a width of 60, while
  // 15 of 12 are capped at 1.0 and fill it.
  maskRect->SetSizeDelta({static_cast<float>(ratio * full.x), maskRect->sizeDelta().y});
}

// `time` counts up towards `maxTime`: 600 of 3600 leaves 3000 seconds, shown as 00:50:00.
void UIQuestInfoPanelTabFulfillMedalPanel::SetMedalWaitTime(float time, float maxTime) {
  UiParts::SetText(_TextWaitTime.Get(), FormatWaitTime(static_cast<double>(maxTime) - time));
}

std::string UIQuestInfoPanelTabFulfillMedalPanel::FormatWaitTime(double seconds) {
  return CountdownText::Format(seconds, CountdownText::kTimeOfDay);
}
