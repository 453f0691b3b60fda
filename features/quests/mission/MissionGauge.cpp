/*
 * Writes a gauge's text and fill from the same two counts; the text is not clamped, so 12 of 10
 * reads "12 / 10" over a full bar.
 */
#include "features/quests/mission/MissionGauge.h"

#include <algorithm>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

float MissionGauge::Fill(int cur, int max) {
  return max == 0 ? 0.0f : std::clamp(static_cast<float>(cur) / static_cast<float>(max), 0.0f, 1.0f);
}

void MissionGauge::Set(engine::Text* count, engine::Slider* slider, int cur, int max) {
  UiParts::SetText(count, CompositeFormat::Format("{0} / {1}", {cur, max}));
  if (slider) slider->SetValueWithoutNotify(Fill(cur, max));
}
