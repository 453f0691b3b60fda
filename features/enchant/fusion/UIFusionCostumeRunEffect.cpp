/*
 * Turns a fusion's source and target grades into effect indexes and hands them to the shared
 * directing, keeping the new costume until the finish is called.
 */
#include "features/enchant/fusion/UIFusionCostumeRunEffect.h"

#include "engine/core/SceneObject.h"
#include "net/connector/records/shared_items.pb.h"

UIFusionCostumeRunEffect* UIFusionCostumeRunEffect::BuildTemplate(engine::SceneObject& root) {
  auto* effect = root.AddComponent<UIFusionCostumeRunEffect>();
  BuildParts(*effect, kRows, kGrades);
  return effect;
}

void UIFusionCostumeRunEffect::Play(int startRarity, int targetRarity, int effectShowCount, bool success,
                                    std::shared_ptr<KVNF::InvenItem> item, Finish finish) {
  int startIndex = startRarity - 1;
  // Source grade 3 gives index 2 and target grade 4 also gives 2, as the end effects begin at
  // grade 2. An index that is too large for one row, or negative, falls back to 0 for them all.
  for (const auto& row : _startEffectRows) {
    if (startIndex >= static_cast<int>(row.size())) startIndex = 0;
  }
  if (startIndex < 0) startIndex = 0;
  int endIndex = targetRarity - 2;
  if (endIndex < 0 || endIndex >= static_cast<int>(_fusionEndEffects.size())) endIndex = 0;
  PlayDirecting(startIndex, endIndex, effectShowCount, success, kStartSeconds,
                [success, item = std::move(item), finish = std::move(finish)] {
                  if (finish) finish(success, item);
                });
}
