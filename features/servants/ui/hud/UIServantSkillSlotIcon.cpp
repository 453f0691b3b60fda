/*
 * Builds a servant's skill button and keeps its two subjects apart: the skill lives in _context
 * and is set by SetData, the servant lives in _actor_key and is drawn by SetSummonThumbnail.
 * Thumbnail, usable state and tap go out through CombatFace, while the portrait group, frames and
 * overlay are switched here. The portrait arrives later by callback, so its group stays hidden
 * between request and answer. A tap sends the skill key _context holds at that moment.
 */
#include "features/servants/ui/hud/UIServantSkillSlotIcon.h"

#include "assets/MirelAddressables.h"
#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameSkillData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "ui/framework/UiParts.h"
#include "engine/ui/RectTransform.h"
#include "services/CombatFace.h"
#include "util/ResourcePathExtensions.h"

namespace {
// An image filling its parent but for `inset` on every side.
engine::Image* InsetImage(engine::SceneObject& parent, const char* name, float inset) {
  return engine::RectLayout::Fill(inset).Place(UiParts::Image(parent.transform(), name));
}
}  // namespace

UIServantSkillSlotIcon* UIServantSkillSlotIcon::BuildTemplate(engine::SceneObject& root) {
  auto* icon = root.AddComponent<UIServantSkillSlotIcon>();
  icon->_skillColor = InsetImage(root, "SkillColor", 0);
  // Inset by 6 on each side, so 6 units of the SkillColor frame show around the picture; the
  // servant's portrait does the same with 3.
  icon->skilThumnailImg = InsetImage(root, "Thumbnail", 6);
  // The whole slot is the button: the thumbnail, the portrait group, the
  // notice, the overlays and the HUD's cool-time layer all sit inside it, so
  // a tap anywhere on the slot reaches the button through what is drawn over
  // it (a button beside them took no touch of its own and lay under them).
  root.AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0));
  icon->skillButton = root.AddComponent<engine::Button>();
  icon->noticeImage = engine::RectLayout::At({1, 1}, {0, 0}, {14, 14}).Place(UiParts::Rect(root.transform(), "Notice"))->AddComponent<engine::Image>();
  engine::SceneObject* information = engine::RectLayout::At({0, 0}, {-6, -6}, {44, 44}).Place(UiParts::Rect(root.transform(), "ServantInformation"));
  icon->_servantInformation = information;
  icon->_servantColor = InsetImage(*information, "ServantColor", 0);
  icon->_servantPortrait = InsetImage(*information, "Portrait", 3);
  icon->_disableOverlay = engine::RectLayout::Fill().Place(UiParts::Rect(root.transform(), "DisableOverlay"));
  icon->_disableOverlay->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0.6f));
  icon->_disableOverlay->SetActive(false);
  icon->_otherSlot = UiParts::Rect(root.transform(), "Slot");
  CombatFace::Get().AddSkillIcon(root, icon->skilThumnailImg.Get(), icon->skillButton.Get(), icon->noticeImage.Get());
  return icon;
}

void UIServantSkillSlotIcon::Awake() {
  // The listener keeps a Ref rather than the bare pointer and checks it on each click, so a click
  // after the icon is gone does nothing.
  engine::Ref<UIServantSkillSlotIcon> self(this);
  if (engine::Button* button = skillButton.Get()) {
    button->onClick.Add([self] {
      if (UIServantSkillSlotIcon* icon = self.Get()) icon->OnClickEvent();
    });
  }
  // Hides the group while no servant is set; if SetSummonThumbnail stored a key before this ran,
  // its result is left alone.
  if (_actor_key == 0) {
    if (engine::SceneObject* information = _servantInformation.Get()) information->SetActive(false);
  }
}

void UIServantSkillSlotIcon::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(sceneObject());
}

void UIServantSkillSlotIcon::SetData(int key) {
  // A repeated key stops here, so setting 901 twice asks for one thumbnail. Reset puts the key
  // back to -1, after which 901 loads again.
  if (key == _context.SkillKey) return;
  _context.SkillKey = key;
  const auto row = GameSkillData::Find_Single(key);
  CombatFace::Get().SetSkillIconThumbnail(
      *sceneObject(), row ? ResourcePathExtensions::GetMonsterSkillThumbnailPath(*row) : std::string());
  _context.IsIgnoreDisable = row && row->skBlock_ignoreCheck == 1;
}

void UIServantSkillSlotIcon::SetSummonThumbnail(std::int32_t actorKey) {
  _actor_key = actorKey;
  engine::SceneObject* information = _servantInformation.Get();
  engine::Image* portrait = _servantPortrait.Get();
  // Hidden first, so the previous servant's portrait does not stay up while the new one loads or
  // when it cannot load.
  if (information) information->SetActive(false);
  if (portrait) portrait->sceneObject()->SetActive(false);
  const auto row = GameActorData::Find(actorKey);
  if (!row) {
    if (information) information->SetActive(true);
    return;
  }
  engine::Ref<UIServantSkillSlotIcon> self(this);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(
      sceneObject()->GetInstanceID(), ResourcePathExtensions::GetPortraitIconPath(*row), [self](engine::Sprite* sprite) {
        UIServantSkillSlotIcon* icon = self.Get();
        engine::Image* image = icon ? icon->_servantPortrait.Get() : nullptr;
        // A gone icon or a failed load ends here, leaving the group hidden.
        if (!icon || !sprite || !image) return;
        if (engine::SceneObject* group = icon->_servantInformation.Get()) group->SetActive(true);
        image->sceneObject()->SetActive(true);
        // The old sprite is released only when a different one replaces it; otherwise the sprite
        // about to be set would be given back.
        if (engine::Sprite* old = image->sprite(); old && old != sprite) MirelAddressables::ReleaseAsset(old);
        image->SetSprite(sprite);
      });
  engine::Sprite* frame = MirelIconCache::GetAttributePartySlotSprite(&row->Attribute.str());
  if (engine::Image* color = _skillColor.Get()) color->SetSprite(frame);
  if (engine::Image* color = _servantColor.Get()) color->SetSprite(frame);
}

void UIServantSkillSlotIcon::OnClickEvent() {
  CombatFace::Get().OnSkillSelected(true, _context.SkillKey, engine::Vector3());
}

void UIServantSkillSlotIcon::OnEnableSlot() {
  CombatFace::Get().SetSkillIconSlotEnabled(*sceneObject(), true);
  if (engine::SceneObject* overlay = _disableOverlay.Get()) overlay->SetActive(false);
}

void UIServantSkillSlotIcon::OnDisableSlot() {
  // Leaves before both the HUD call and the overlay, so a skill whose row has skBlock_ignoreCheck
  // 1 keeps its button usable.
  if (_context.IsIgnoreDisable) return;
  CombatFace::Get().SetSkillIconSlotEnabled(*sceneObject(), false);
  if (engine::SceneObject* overlay = _disableOverlay.Get()) overlay->SetActive(true);
}

void UIServantSkillSlotIcon::Reset() {
  // The key returns to -1, the block counts again and the slot number is 0; _actor_key lies
  // outside the context and stays.
  _context = ServantSkillSlotIconContext{};
  CombatFace::Get().ResetSkillIcon(*sceneObject());
}
