/*
 * Fills an image the caller already has or builds a new slider under a given parent; the two
 * functions share no state.
 */
#include "features/servants/ui/detail/ServantSprites.h"

#include "assets/MirelAddressables.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

void ServantSprites::Show(engine::Image* image, const std::string& address) {
  if (!image) return;
  engine::Sprite* sprite = address.empty() ? nullptr : MirelAddressables::LoadAsset<engine::Sprite>(address);
  // Set even when null, so that an image used again does not keep its former picture.
  image->SetSprite(sprite);
  image->sceneObject()->SetActive(sprite != nullptr);
}

engine::Slider* ServantSprites::Gauge(engine::SceneObject& parent, const std::string& name) {
  auto* slider = UiParts::Panel(parent.transform(), name, UITheme::kField)->sceneObject()->AddComponent<engine::Slider>();
  slider->SetWholeNumbers(true);
  slider->SetInteractable(false);
  slider->SetMinValue(0);
  return slider;
}
