/*
 * Runs a season countdown for a single tower key. Show sets the visibility from the ranking
 * status, then stores the remaining seconds before calling PlayRemainTime, which reads them as the
 * timer's target. The timer reports back through OnUpdateRemainTime, which rewrites the label, and
 * OnFinishRemainTime, which blanks it.
 */
#include "features/worldmap/panel/UIWorldmapSeasonAlaram.h"

#include <cstdint>

#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "services/PvpFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/MirelTimerEvent.h"
#include "util/MirelUtil.h"

UIWorldmapSeasonAlaram* UIWorldmapSeasonAlaram::Build(engine::SceneObject& object) {
  auto* alarm = object.AddComponent<UIWorldmapSeasonAlaram>();
  // The timer is started under this GUID hash, so each alarm's countdown has a name of its own.
  alarm->_timerHash = MirelUtil::GetGuidHashString();
  alarm->seasonStatusText = UiParts::MarkupLabel(object.transform(), "seasonStatusText", {200, 24}, {0, 12});
  alarm->seasonRemainTimeText = UiParts::MarkupLabel(object.transform(), "seasonRemainTimeText", {200, 24}, {0, -12});
  object.SetActive(false);
  return alarm;
}

void UIWorldmapSeasonAlaram::Show(int towerKey) {
  if (towerKey != kSeasonTowerKey) {
    Hide();
    return;
  }
  sceneObject()->SetActive(true);
  _seasonRemainTime = 0.0f;
  PvpFace::RankingStatus status;
  PvpFace::Get().TryGetRankingStatus(kSeasonRankingType, status);
  // The status text decides visibility alone: empty hides the alarm, and the label itself is
  // blanked either way.
  sceneObject()->SetActive(!status.statusText.empty());
  UiParts::SetText(seasonStatusText, std::string());
  _seasonRemainTime = static_cast<float>(status.remainSeconds);
  PlayRemainTime();
}

void UIWorldmapSeasonAlaram::Hide() { sceneObject()->SetActive(false); }

void UIWorldmapSeasonAlaram::PlayRemainTime() {
  // The timer's callbacks hold this Ref and test it, so a tick after the alarm is gone does
  // nothing.
  engine::Ref<UIWorldmapSeasonAlaram> self(this);
  MirelTimerEvent::Play(
      sceneObject(), _timerHash, 0.0f, _seasonRemainTime, MirelTimerEvent::UpdateEvent([self](float cur, float target) {
        if (self) self->OnUpdateRemainTime(cur, target);
      }),
      MirelTimerEvent::FinishEvent([self] {
        if (self) self->OnFinishRemainTime();
      }));
}

void UIWorldmapSeasonAlaram::OnUpdateRemainTime(float cur, float target) {
  // The timer counts up from 0 to target, and each value is cut to whole seconds first: target 10
  // and cur 0.5 give 10 - 0 = 10, where subtracting first would give 9.
  const std::int64_t left = static_cast<std::int64_t>(target) - static_cast<std::int64_t>(cur);
  UiParts::SetText(seasonRemainTimeText,
                   CompositeFormat::Format(StringsFace::Text("ordeal_opentime"), {MirelUtil::GetTimeString(left)}));
}

void UIWorldmapSeasonAlaram::OnFinishRemainTime() { UiParts::SetText(seasonRemainTimeText, std::string()); }
