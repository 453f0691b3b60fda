#pragma once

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

 private:
  engine::Ref<engine::Image> _image;
  bool _lookedUp = false;
};

}  // namespace Core::UI::View::Element
