/*
 * Turns a servant fusion's grades into indexes of a start and an end effect and passes them to the
 * inherited PlayDirecting, with a callback that reports the result.
 */
#include "features/enchant/fusion/UIFusionServantRunEffect.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

UIFusionServantRunEffect* UIFusionServantRunEffect::BuildTemplate(engine::SceneObject& root) {
  auto* effect = root.AddComponent<UIFusionServantRunEffect>();
  BuildParts(*effect, kRows, kGrades);
  return effect;
}

void UIFusionServantRunEffect::Play(int startRarity, int targetRarity, bool success, std::function<void(bool)> finish) {
  int longest = 0;
  for (const auto& row : _startEffectRows) longest = std::max(longest, static_cast<int>(row.size()));
  const int startIndex = std::clamp(startRarity - 1, 0, std::max(longest - 1, 0));
  // The end effects begin at grade 2, so target grade 5 gives index 3; a target outside the list
  // falls back to index 0.
  int endIndex = targetRarity - 2;
  if (endIndex < 0 || endIndex >= static_cast<int>(_fusionEndEffects.size())) endIndex = 0;
  PlayDirecting(startIndex, endIndex, kRows, success, kStartSeconds, [success, finish = std::move(finish)] {
    if (finish) finish(success);
  });
}
