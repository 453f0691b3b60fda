#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine

namespace KVNF {
class Housing_info_items_stat;
}

namespace UI::PrivateLand {

// One placed-object row of the ability tab: the item's name and icon, how
// many are placed and the first stat it gives.
class UIViewAbilityItem : public engine::Behaviour {
 public:
  static engine::SceneObject* Build(engine::Transform* parent);
  void SetData(const KVNF::Housing_info_items_stat& stat);
  // "{name} {sign}{value}" of the first property, "-" without one.
  static std::string AbilityText(const KVNF::Housing_info_items_stat& stat);

  engine::Ref<engine::RichTextLabel> _name, _count, _ability;
  engine::Ref<engine::Image> _icon;

 protected:
  void OnDestroy() override;

 private:
  void ShowIcon(const std::string& path, engine::Sprite* sprite);

  // The icon this row loaded; it is given back when the row goes. Each load
  // holds the asset once, so every arrival is given back once.
  engine::Ref<engine::Sprite> _iconSprite;
  // The address of the icon the row shows now: a load for an item the row
  // no longer shows is given back as it arrives.
  std::string _iconPath;
};

}  // namespace UI::PrivateLand
