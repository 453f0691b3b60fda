#include "combat/ui/hud/UIWeaponSkillSlotIcon.h"

#include "core/playfx/MirelIconCache.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace {

void SetShown(engine::Component* c, bool shown) {
  if (c) c->sceneObject()->SetActive(shown);
}

}  // namespace

engine::Sprite* UIWeaponSkillSlotIcon::AttributeSprite(int opposition) {
  // The cache reads any other value as "none"; an unset element (Max) or no
  // element at all shows no sprite here.
  if (opposition < 0 || opposition >= kOppositionMax) return nullptr;
  return MirelIconCache::GetAttributePartySlotSprite(opposition);
}

void UIWeaponSkillSlotIcon::SetData(int key) {
  UISkillSlotIcon::SetData(key);
  SetSkillAttribute(context().SKillOpposition);
}

void UIWeaponSkillSlotIcon::SetSkillAttribute(int opposition) {
  if (opposition == _curSkillOpposition) return;
  _curSkillOpposition = opposition;
  engine::Image* image = skillAttributeColor.Get();
  if (!image) return;
  engine::Sprite* sprite = AttributeSprite(opposition);
  if (sprite) image->SetSprite(sprite);
  SetShown(image, sprite != nullptr);
}

void UIWeaponSkillSlotIcon::SetAttackAttribute(int opposition) {
  if (opposition == _curAttackOpposition) return;
  engine::Image* image = weaponAttributeColor.Get();
  SetShown(image, false);
  _curAttackOpposition = opposition;
  engine::Sprite* sprite = AttributeSprite(opposition);
  if (image && sprite) image->SetSprite(sprite);
  SetShown(image, sprite != nullptr);
}

void UIWeaponSkillSlotIcon::SetWeaponType(int type, const std::string& itemTypeIcon) {
  if (type == _curWeaponType) return;
  _curWeaponType = type;
  if (engine::SceneObject* on = onSlot.Get()) on->SetActive(!itemTypeIcon.empty());
  SetShown(weaponIconImg.Get(), false);
  const int request = ++_weaponRequest;
  if (itemTypeIcon.empty()) return;
  engine::Ref<UIWeaponSkillSlotIcon> self(this);
  // The item-type icons are the shared cache's: kept for every icon that
  // shows them, dropped when this icon's object is gone.
  MirelIconCache::GetWeaponTypeSprite(sceneObject(), itemTypeIcon, [self, request](engine::Sprite* sprite) {
    UIWeaponSkillSlotIcon* icon = self.Get();
    engine::Image* image = icon ? icon->weaponIconImg.Get() : nullptr;
    if (!sprite || !image || request != icon->_weaponRequest) return;
    image->SetSprite(sprite);
    SetShown(image, true);
  });
}
