#include "ui/framework/ElementSaveSprite.h"

#include "engine/core/SceneObject.h"

namespace Core::UI::View::Element {

void ElementSaveSprite::Set(int index, bool is_native_size) {
  if (index < 0 || index >= static_cast<int>(sprites.size())) return;
  if (!_lookedUp) {
    _lookedUp = true;
    _image = sceneObject()->GetComponent<engine::Image>();
  }
  engine::Image* image = _image.Get();
  if (!image) return;
  image->SetSprite(sprites[static_cast<std::size_t>(index)].Get());
  if (is_native_size) image->SetNativeSize();
}

}  // namespace Core::UI::View::Element
