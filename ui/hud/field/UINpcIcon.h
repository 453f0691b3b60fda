#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class Transform;
}  // namespace engine

// The NPC's ability icon of a list row: its background shows only while a
// loaded icon is there; a late load for a gone row is dropped.
class UINpcIcon : public engine::Behaviour {
 public:
  // The background with its image under `parent`.
  static UINpcIcon* Build(const std::string& name, engine::Transform* parent);

  // An empty path hides the background.
  void Set(const std::string& spritePath);
  bool IsShown() const;
  engine::Image* Image() const { return _image.Get(); }

 protected:
  void OnDestroy() override;

 private:
  void Apply(engine::Sprite* sprite);

  engine::Ref<engine::Image> _image;
  engine::Ref<engine::Sprite> _sprite;
};
