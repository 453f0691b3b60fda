#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Image;
class SceneObject;
class Sprite;
class Transform;
}  // namespace engine

class GameItemData;

// One capability symbol of an item tooltip (tradeable, enchantable, class,
// weapon type...), with the overlay that marks it unavailable.
class UIItemTooltipSymbolItem : public engine::Behaviour {
 public:
  static engine::SceneObject* Build(engine::Transform* parent, const std::string& name, engine::Vector2 at);

  void InitControl();
  void Able(bool value);
  void SetClass(const GameItemData& itemData, const std::array<engine::Sprite*, 3>& classes);
  void SetItemTypeIcon(const GameItemData& itemData);
  void SetNationFlag() {}

  // The local player may wear items of the row's class.
  static bool IsEquipableKlass(const GameItemData& itemData);
  // Weapons of the known weapon types, and anything that is no weapon.
  static bool IsEquipableType(const GameItemData& itemData);

  engine::Ref<engine::Image> acIconImg;
  engine::Ref<engine::SceneObject> acBanImg;
  engine::Ref<engine::Image> acBanIconImg;
  engine::Color disableColor{1.0f, 1.0f, 1.0f, 50.0f / 255.0f};
  bool isInit = false;

 protected:
  void Awake() override { InitControl(); }
  void OnDestroy() override;

 private:
  void ShowSprite(engine::Sprite* sprite);

  // The weapon-type sprite this symbol loaded (class icons belong to the panel).
  engine::Ref<engine::Sprite> _typeSprite;
};
