#include "features/quests/journal/UIQuestInfoPanelTabFulfillMedalPanel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/MirelPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/quests/hud/QuestHudParts.h"
#include "features/quests/journal/QuestItemIcon.h"
#include "services/StringsFace.h"
#include "util/CountdownText.h"

UIQuestInfoPanelTabFulfillMedalPanel* UIQuestInfoPanelTabFulfillMedalPanel::Build(engine::Transform* parent) {
  engine::SceneObject* root = QuestHudParts::Box("UIQuestInfoPanelTabFulfillMedalPanel", parent, {320, 100});
  root->SetActive(false);
  auto* panel = root->AddComponent<UIQuestInfoPanelTabFulfillMedalPanel>();
  engine::Transform* t = root->transform();
  panel->_TextMedalState = QuestHudParts::Caption("MedalState", t, {200, 30}, {-40, 30}, false);
  panel->_ImageMedalIcon = QuestHudParts::Box("MedalIcon", t, {32, 32}, {-140, 0})->AddComponent<engine::Image>();
  panel->_ImageGauge = QuestHudParts::Box("Gauge", t, {240, 16}, {20, 0})->AddComponent<engine::Image>();
  engine::SceneObject* mask = QuestHudParts::Box("GaugeMask", panel->_ImageGauge->transform(), {240, 16});
  engine::RectTransform::Of(mask)->SetPivot({0, 0.5f});
  engine::RectTransform::Of(mask)->SetAnchoredPosition({-120, 0});
  panel->_ImageGaugeMask = mask->AddComponent<engine::Image>();
  panel->_TextGaugeAmount = QuestHudParts::Caption("GaugeAmount", t, {120, 24}, {20, 0}, false);
  panel->_PanelWait = QuestHudParts::Box("Wait", t, {240, 28}, {20, -32});
  panel->_TextWaitTime = QuestHudParts::Caption("WaitTime", panel->_PanelWait->transform(), {240, 28}, {}, false);
  root->SetActive(true);
  return panel;
}

void UIQuestInfoPanelTabFulfillMedalPanel::Awake() {
  QuestHudParts::Write(_TextMedalState.Get(), StringsFace::Text("QuestUI_repeat_medalOwn"));
  QuestItemIcon::Load(*this, _ImageMedalIcon, kQuestMedalItemKey);
}

void UIQuestInfoPanelTabFulfillMedalPanel::OnDestroy() { QuestItemIcon::Release(*this, _ImageMedalIcon.Get()); }

void UIQuestInfoPanelTabFulfillMedalPanel::Refresh() {
  QuestHudParts::Show(_PanelWait.Get(), true);
  const std::int64_t medals = MirelPlayer::QuestMedal;
  const int maxMedals = MirelPlayer::MaxQuestMedal;
  QuestHudParts::Write(_TextGaugeAmount.Get(), fmt::format("{}/{}", medals, maxMedals));
  engine::Image* mask = _ImageGaugeMask.Get();
  engine::Image* gauge = _ImageGauge.Get();
  if (!mask || !gauge) return;
  // A maximum of none leaves the gauge empty.
  const double ratio = maxMedals > 0 ? std::min(static_cast<double>(medals) / maxMedals, 1.0) : 0.0;
  engine::RectTransform* maskRect = engine::RectTransform::Of(mask->sceneObject());
  const engine::Vector2 full = engine::RectTransform::Of(gauge->sceneObject())->sizeDelta();
  maskRect->SetSizeDelta({static_cast<float>(ratio * full.x), maskRect->sizeDelta().y});
}

void UIQuestInfoPanelTabFulfillMedalPanel::SetMedalWaitTime(float time, float maxTime) {
  QuestHudParts::Write(_TextWaitTime.Get(), FormatWaitTime(static_cast<double>(maxTime) - time));
}

std::string UIQuestInfoPanelTabFulfillMedalPanel::FormatWaitTime(double seconds) {
  return CountdownText::Format(seconds, CountdownText::kTimeOfDay);
}
