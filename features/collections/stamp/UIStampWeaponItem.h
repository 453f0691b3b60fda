#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/framework/MirelImage.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

// One weapon icon among the stamp window's views: the icon of the local
// player's class for a weapon type, over its background, sized to the
// picture once it loads.
class UIStampWeaponItem : public engine::Behaviour {
 public:
  static UIStampWeaponItem* Build(engine::Transform* parent);

  engine::Ref<engine::Image> ImageBg;
  MirelImage ImageIcon;

  // With a weapon type name (the weapon type row's item type); nothing
  // without the local player's actor or a row of its class for that type.
  void Set(const std::string& weaponType);

 protected:
  // Gives the pictures it shows back.
  void OnDestroy() override;
};
