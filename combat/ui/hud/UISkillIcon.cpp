/*
 * Draws a skill button: it loads and releases the thumbnail sprite and turns a skill slot's state
 * into a dimmed icon with a running cool time. A sprite is requested by path, arrives in a
 * callback and is kept until it is released on disable, on destroy or before another load.
 * SetSkillState hands the timing to the slot effect, whose finish callback writes the ready state
 * back into the slot.
 */
#include "combat/ui/hud/UISkillIcon.h"

#include "assets/MirelAddressables.h"
#include "services/AssetsFace.h"
#include "combat/skill/GameSkillSlot.h"
#include "combat/skill/MirelControlActorSkillSlot.h"
#include "combat/ui/hud/UISkillSlotEffect.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void UISkillIcon::Awake() {
  // A path may have been set before Awake ran; the image is then left to the load.
  if (engine::Image* thumb = skilThumnailImg.Get(); thumb && _thumbnailPath.empty()) thumb->SetEnabled(false);
  if (engine::Image* notice = noticeImage.Get()) notice->sceneObject()->SetActive(false);
  if (engine::Button* button = skillButton.Get()) button->onClick.Add([this] { OnClickEvent(); });
}

void UISkillIcon::OnDisable() {
  ReleaseThumbnail();
  // A slot switched off while cooling must not come back dimmed.
  SetThumbnailAlpha(1.0f);
  if (UISkillSlotEffect* effect = _uiSlotEffect.Get()) effect->HideUnLockSkillSlotEffect();
}

void UISkillIcon::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  ReleaseThumbnail();
  if (UISkillSlotEffect* effect = _uiSlotEffect.Get()) engine::SceneObject::Destroy(effect->sceneObject());
}

void UISkillIcon::ReleaseThumbnail() {
  if (engine::Sprite* sprite = _thumbnailSprite.Get()) AssetsFace::Get().ReleaseAsset(sprite);
  // Cleared so that OnDestroy after OnDisable does not release the same sprite twice.
  _thumbnailSprite = nullptr;
}

void UISkillIcon::OnEnableSlot() {
  if (engine::Button* button = skillButton.Get()) button->SetInteractable(true);
}

void UISkillIcon::OnDisableSlot() {
  if (engine::Button* button = skillButton.Get()) button->SetInteractable(false);
}

void UISkillIcon::Reset() {
  if (engine::Image* thumb = skilThumnailImg.Get()) thumb->SetEnabled(false);
  if (UISkillSlotEffect* effect = _uiSlotEffect.Get()) effect->StopCoolTime();
}

void UISkillIcon::SetThumbnailSprite(const std::string& path) {
  engine::Image* thumb = skilThumnailImg.Get();
  if (!thumb) return;
  if (path == _thumbnailPath && !path.empty()) {
    thumb->SetEnabled(true);
    return;
  }
  ReleaseThumbnail();
  thumb->SetEnabled(false);
  // Stored before the load starts, because the callback accepts a sprite only if its path still
  // matches.
  _thumbnailPath = path;
  engine::Ref<UISkillIcon> self(this);
  AssetsFace::Get().LoadSpriteAsync(GetInstanceID(), path, [self, path](engine::Sprite* sprite) {
    UISkillIcon* icon = self.Get();
    engine::Image* image = icon ? icon->skilThumnailImg.Get() : nullptr;
    if (!sprite) return;
    // A thumbnail overtaken by another path, or arriving after the icon
    // went, is handed back at once.
    if (!image || icon->_thumbnailPath != path) return AssetsFace::Get().ReleaseAsset(sprite);
    icon->_thumbnailSprite = sprite;
    image->SetSprite(sprite);
    image->SetEnabled(true);
  });
}

void UISkillIcon::SetThumbnailAlpha(float alpha) {
  engine::Image* thumb = skilThumnailImg.Get();
  if (!thumb) return;
  engine::Color c = thumb->color();
  c.a = alpha;
  thumb->SetColor(c);
}

void UISkillIcon::SetSkillState(const GameSkillSlot& skillSlot) {
  UISkillSlotEffect* effect = _uiSlotEffect.Get();
  switch (skillSlot.state) {
    case 0:
      SetThumbnailAlpha(1.0f);
      if (effect) effect->StopCoolTime();
      break;
    case 2:
    case 5: {
      const int weaponType = skillSlot.weaponType;
      const int slotIndex = skillSlot.slotIndex;
      if (effect) {
        // duration is the time left: with coolTime 10000 and duration 6000 the overlay starts at
        // 4000 of 10000, six tenths full.
        effect->PlayCoolTime(skillSlot.coolTime - skillSlot.duration, skillSlot.coolTime, [weaponType, slotIndex] {
          // Looked up again at the end rather than kept by reference, since the slot may be gone
          // by then.
          const auto slot =
              MirelControlActorSkillSlot::GetSlotByWeaponTypeSlotIndex(weaponType, slotIndex, SkillSlotType::Active);
          if (!slot) return;
          slot->state = 0;
          slot->duration = 0.0f;
        }, true, true);
      }
      SetThumbnailAlpha(kCoolingAlpha);
      break;
    }
    // Other states leave the alpha and a running cool time as they are.
    default:
      break;
  }
}
