#pragma once

#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Core::UI::View::Element {

// Shows one of its saved sprites on the image of its object.
class ElementSaveSprite : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Sprite>> sprites;
  void Set(int index, bool is_native_size);

  // The name of the hidden child image that holds saved sprite `index`
  // for a template to dress ("sprite0", "sprite1", ...).
  static std::string SlotName(int index);
  // Gives the element `count` sprite slots: hidden child images a
  // template dresses like any other image (its "sprites" lines name them
  // "<element path>/sprite0" ...). On the first Set the sprites the slots
  // wear become its saved sprites, slot i at index i (none where the
  // template gave none); the template has dressed them by then, since it
  // dresses a tree before the tree wakes.
  void AddSpriteSlots(int count);

 private:
  void TakeSlotSprites();

  engine::Ref<engine::Image> _image;
  bool _lookedUp = false;
  int _slotCount = 0;
  bool _slotsTaken = false;
};

}  // namespace Core::UI::View::Element
