#include "ui/framework/ExtendValue.h"

#include "assets/MirelAddressables.h"
#include "engine/core/SceneObject.h"

namespace ReactiveUI {

// Takes over the image's sprite: the one it replaces is handed back to the asset loader, then the
// new one is set.
void ExtendValue::SetValue(engine::Image* image, engine::Sprite* sprite) {
  if (!image) return;
  if (engine::Sprite* old = image->sprite()) {
    MirelAddressables::ReleaseAsset(old);
    image->SetSprite(nullptr);
  }
  image->SetSprite(sprite);
  image->sceneObject()->SetActive(sprite != nullptr);
}

void ExtendValue::SetValue(engine::RichTextLabel* label, const std::optional<std::string>& text) {
  if (!label) return;
  // No value clears the text as well as hiding the label.
  label->SetText(text.value_or(std::string()));
  label->sceneObject()->SetActive(text.has_value());
}

}  // namespace ReactiveUI
