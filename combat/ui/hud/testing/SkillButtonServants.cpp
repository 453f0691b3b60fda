/*
 * Builds the servant slot button for the HUD tests: the base builder runs first, then a
 * UISkillIcon is added to the same root and given its thumbnail, button and notice images.
 */
#include "combat/ui/hud/testing/SkillButtonServants.h"

#include "combat/ui/hud/UISkillIcon.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/framework/UiParts.h"

void SkillButtonServants::BuildServantSkillSlotIcon(engine::SceneObject& root) {
  RecordingServants::BuildServantSkillSlotIcon(root);
  auto* icon = root.AddComponent<UISkillIcon>();
  icon->skilThumnailImg = UiParts::Image(root.transform(), "Thumbnail", {100, 100}, {0, 0});
  icon->skillButton = UiParts::Button(root.transform(), "Button", {100, 100}, {0, 0});
  icon->noticeImage = UiParts::Image(root.transform(), "Notice", {20, 20}, {40, 40});
}
