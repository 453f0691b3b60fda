/*
 * Fills one member slot of the clear record from a copied member record. SetMemberSlot stores the
 * data first, and SetFigure and SetWeaponIcon then read it back from the slot. The figure, the
 * weapon icon and the fist icon used when there is no weapon icon finish in callbacks, which hold
 * a Ref and check it because the slot or image may be gone by then. Weapon sprites come from two
 * owners, the asset loader and the shared icon cache, and ReleaseWeaponSprite has to tell them
 * apart.
 */
#include "features/dungeons/boss/UIBossClearMemberSlot.h"

#include <fmt/format.h>

#include "assets/MirelAddressables.h"
#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameActorData.h"
#include "data/rows/GameItemData.h"
#include "data/rows/GameSkillWeaponType.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "services/AssetsFace.h"
#include "ui/widgets/modelview/UIActorModelViewPanel.h"
#include "ui/framework/UIRichText.h"

void UIBossClearMemberSlot::SetMemberSlot(const ClearPartyMemberInfo& info, const engine::Vector3& cameraPosition,
                                          const engine::Vector3& cameraRotation) {
  // Stored before the two setters below run, as they take no arguments. The camera pose is kept
  // because it is applied when the model has loaded, after this call may have returned.
  _clearMemberInfo = info;
  _modelViewCameraPosition = cameraPosition;
  _modelViewCameraRotation = cameraRotation;
  // A player's name shows as written: its tags do not restyle the label.
  if (_nameText) _nameText->SetText(UIRichText::Escape(info._name));
  if (_levelText) _levelText->SetText(fmt::format("Lv {}", info._level));
  SetFigure();
  SetWeaponIcon();
}

void UIBossClearMemberSlot::SetFigure() {
  UIActorModelViewPanel* view = _uiActorModelViewPanel.Get();
  if (!view || !_clearMemberInfo) return;
  const ClearPartyMemberInfo& info = *_clearMemberInfo;
  UIActorModelViewPanel::Context context;
  context.SetItemKeys(info._equipedItemList);
  context.ActorData = GameActorData::Find(info._actor_key);
  // With no actor row for the key the model template stays unset, and the context is still passed
  // on with the items and colours.
  if (context.ActorData) context.ModelTemplate = context.ActorData->model;
  context.HairColor = info._hairColor;
  context.SkinColor = info._skinColor;
  context.EyeColor = info._eyeColor;
  engine::Ref<UIBossClearMemberSlot> self(this);
  // The camera is placed once the load has finished. Slot, panel and camera are looked up again at
  // that point, and a missing one ends the callback quietly.
  context.OnFinishLoad = [self] {
    UIBossClearMemberSlot* slot = self.Get();
    UIActorModelViewPanel* panel = slot ? slot->_uiActorModelViewPanel.Get() : nullptr;
    engine::Camera* camera = panel ? panel->UILayerCamera.Get() : nullptr;
    if (!camera) return;
    camera->transform()->SetLocalPosition(slot->_modelViewCameraPosition);
    camera->transform()->SetLocalEulerAngles(slot->_modelViewCameraRotation);
  };
  view->ApplyModel(context);
}

void UIBossClearMemberSlot::SetWeaponIcon() {
  engine::Image* image = _weaponImage.Get();
  if (!image || !_clearMemberInfo) return;
  // Gives back the previous weapon's sprite before a new one is requested, so a slot that is
  // filled again does not hold on to the old one.
  ReleaseWeaponSprite();
  image->sceneObject()->SetActive(true);
  if (engine::RectTransform* rect = engine::RectTransform::Of(image->sceneObject())) rect->SetSizeDelta({45, 45});
  const std::shared_ptr<const GameItemData>& weapon = _clearMemberInfo->_weaponData;
  // No weapon at all is a normal case and goes straight to the fist; a weapon whose type has no
  // row is logged as a data error and then shows the fist too.
  GameSkillWeaponType::Ptr type = weapon ? GameSkillWeaponType::Find_Single(NullableString(weapon->itemtype)) : nullptr;
  if (weapon && !type) engine::Log::Error("Dungeons", "NOT FOUND GameSkillWeaponType : {}", weapon->itemtype);
  // The table can hold the literal word "null" for a missing icon, so it is treated like an empty
  // one.
  if (!type || type->iconRes == "null" || type->iconRes.empty()) {
    SetFistIcon();
    return;
  }
  engine::Ref<engine::Image> target = _weaponImage;
  // The load is requested under this slot's instance id, the same id OnDestroy hands to
  // MirelAddressables. A failed load leaves the image without a sprite.
  AssetsFace::Get().LoadSpriteAsync(GetInstanceID(), type->GetIconPath(), [target](engine::Sprite* sprite) {
    if (engine::Image* img = target.Get(); img && sprite) img->SetSprite(sprite);
  });
}

// Uses the fist sprite already held if there is one. Otherwise it asks the cache once, and
// _fistRequested stops further requests until the answer arrives.
void UIBossClearMemberSlot::SetFistIcon() {
  if (engine::Sprite* fist = _emptyWeaponSprite.Get()) {
    if (engine::Image* image = _weaponImage.Get()) image->SetSprite(fist);
    return;
  }
  if (_fistRequested) return;
  _fistRequested = true;
  engine::Ref<UIBossClearMemberSlot> self(this);
  MirelIconCache::GetWeaponTypeSprite(sceneObject(), kFistIcon, [self](engine::Sprite* sprite) {
    UIBossClearMemberSlot* slot = self.Get();
    if (!slot) return;
    // Cleared before the null check, so a failed request can be tried again by a later call.
    slot->_fistRequested = false;
    if (!sprite) return;
    slot->_emptyWeaponSprite = sprite;
    if (engine::Image* image = slot->_weaponImage.Get()) image->SetSprite(sprite);
  });
}

// The weapon's own icon goes back to the loader; the fist icon (the shared
// icon cache's) is only taken off.
void UIBossClearMemberSlot::ReleaseWeaponSprite() {
  engine::Image* image = _weaponImage.Get();
  if (!image) return;
  // Read before the image is emptied, and released after it, so the image never points at a sprite
  // that has been given back.
  engine::Sprite* current = image->sprite();
  image->SetSprite(nullptr);
  if (current && current != _emptyWeaponSprite.Get()) AssetsFace::Get().ReleaseAsset(current);
}

void UIBossClearMemberSlot::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  // Must run while _emptyWeaponSprite is still set: the comparison with it is what keeps a shared
  // fist icon from being released as if it were the slot's own.
  ReleaseWeaponSprite();
  // The fist icon belongs to the shared icon cache, which other slots read.
  _emptyWeaponSprite = nullptr;
  if (UIActorModelViewPanel* view = _uiActorModelViewPanel.Get()) view->UnloadActorModel();
}
