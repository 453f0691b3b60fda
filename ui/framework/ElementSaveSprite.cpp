/*
 * Swaps the sprite of the object's image by index, taking the list from hidden child slots, if
 * there are any, on the first Set.
 */
#include "ui/framework/ElementSaveSprite.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "ui/framework/UiParts.h"

namespace Core::UI::View::Element {

void ElementSaveSprite::Set(int index, bool is_native_size) {
  // Must come before the range check, since it may fill the list being checked.
  TakeSlotSprites();
  if (index < 0 || index >= static_cast<int>(sprites.size())) return;
  if (!_lookedUp) {
    // Marked even if no image is found, so the search is not repeated.
    _lookedUp = true;
    _image = sceneObject()->GetComponent<engine::Image>();
  }
  engine::Image* image = _image.Get();
  if (!image) return;
  image->SetSprite(sprites[static_cast<std::size_t>(index)].Get());
  if (is_native_size) image->SetNativeSize();
}

std::string ElementSaveSprite::SlotName(int index) { return "sprite" + std::to_string(index); }

void ElementSaveSprite::AddSpriteSlots(int count) {
  // Continues from the existing slots: with 2 present, a count of 5 makes 2, 3 and 4, and a count
  // of 1 makes none.
  for (int i = _slotCount; i < count; ++i) {
    engine::Image* slot = UiParts::Image(sceneObject()->transform(), SlotName(i));
    slot->sceneObject()->SetActive(false);
  }
  if (count > _slotCount) _slotCount = count;
}

void ElementSaveSprite::TakeSlotSprites() {
  if (_slotCount == 0 || _slotsTaken) return;
  _slotsTaken = true;
  sprites.clear();
  for (int i = 0; i < _slotCount; ++i) {
    engine::Transform* slot = sceneObject()->transform()->Find(SlotName(i));
    engine::Image* image = slot ? slot->sceneObject()->GetComponent<engine::Image>() : nullptr;
    // A missing slot still adds a null entry, so later sprites keep their index.
    sprites.emplace_back(image ? image->sprite() : nullptr);
  }
}

}  // namespace Core::UI::View::Element
