/*
 * Builds one rarity mark out of two panels of the same size and place, a coloured one and a grey
 * one, and shows exactly one of them at a time.
 */
#include "features/enchant/crafting/UIMakingGainableRarity.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/framework/UiParts.h"

namespace {
const engine::Vector2 kMarkSize(36, 36);
const engine::Color kInactiveLook(0.25f, 0.25f, 0.25f, 1.0f);
// The rarity colours of the item frames, common to legendary.
const engine::Color kRarityLooks[] = {{0.75f, 0.75f, 0.75f, 1}, {0.35f, 0.75f, 0.3f, 1}, {0.3f, 0.55f, 0.9f, 1},
                                      {0.65f, 0.35f, 0.85f, 1}, {0.95f, 0.65f, 0.2f, 1}};
}  // namespace

UIMakingGainableRarity* UIMakingGainableRarity::Build(engine::Transform* parent, int rarity) {
  engine::SceneObject* object = UiParts::Rect(parent, "rarity" + std::to_string(rarity), kMarkSize);
  auto* mark = object->AddComponent<UIMakingGainableRarity>();
  // Rarities 1 to 5 take entries 0 to 4 of the table; anything outside that, such as 0 or 6, takes
  // the first colour instead of reading past the array.
  const int index = rarity >= 1 && rarity <= 5 ? rarity - 1 : 0;
  mark->active_ = UiParts::Panel(object->transform(), "active", kMarkSize, {0, 0}, kRarityLooks[index])->sceneObject();
  mark->inactive_ = UiParts::Panel(object->transform(), "inactive", kMarkSize, {0, 0}, kInactiveLook)->sceneObject();
  // Brings both panels in line with the flag, as otherwise neither would have been hidden yet.
  mark->SetGainable(false);
  return mark;
}

void UIMakingGainableRarity::SetGainable(bool gainable) {
  gainable_ = gainable;
  UiParts::Show(active_.Get(), gainable);
  UiParts::Show(inactive_.Get(), !gainable);
}
