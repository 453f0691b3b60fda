/*
 * Runs one reward slot of the clear panel: an icon object filled through the items face and an
 * effect object switched on and off. Init clears the key and the play count, SetItem fills the
 * icon, and PlayRewardEffect starts the effect and counts the play.
 */
#include "features/dungeons/ui/tower/UITowerRewardGoods.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"

UITowerRewardGoods* UITowerRewardGoods::Build(engine::Transform* parent, const char* name) {
  engine::SceneObject* object = UiParts::Rect(parent, name, {96, 96}, {0, 0});
  auto* slot = object->AddComponent<UITowerRewardGoods>();
  slot->_effect =
      UiParts::Panel(object->transform(), "_effect", {110, 110}, {0, 0}, UITheme::kNavyPanel)->sceneObject();
  slot->_icon = UiParts::Rect(object->transform(), "_icon", {88, 88}, {0, 0});
  return slot;
}

void UITowerRewardGoods::Init() {
  _key = 0;
  _effectPlays = 0;
  if (_effect) _effect->SetActive(false);
}

void UITowerRewardGoods::Show(bool hideEffect) {
  sceneObject()->SetActive(true);
  if (_effect) _effect->SetActive(!hideEffect);
}

void UITowerRewardGoods::Hide() { sceneObject()->SetActive(false); }

void UITowerRewardGoods::SetItem(const KVNFCopyClass::InvenItem& item, InvenItemIconPreset preset) {
  // Without an icon object the key also stays as it was, so Key reports only items handed to the
  // icon.
  if (!_icon) return;
  _icon->SetActive(true);
  ItemsFace& items = ItemsFace::Get();
  items.SetInvenItemData(*_icon, item, preset, false, false);
  items.SetInvenItemUseTooltip(*_icon, true);
  items.SetInvenItemToggle(*_icon, false);
  _key = item.record().item().key();
}

void UITowerRewardGoods::ShowComponent() {
  if (_icon) _icon->SetActive(true);
  if (_effect) _effect->SetActive(true);
}

void UITowerRewardGoods::PlayRewardEffect() {
  if (!_effect) return;
  // Switching off first makes an effect that is already active start again.
  _effect->SetActive(false);
  _effect->SetActive(true);
  ++_effectPlays;
}

// The play count separates a played effect from one merely switched on by Show or ShowComponent.
// The effect's own flag is read, so hiding the whole slot does not change the answer.
bool UITowerRewardGoods::IsEffectPlaying() const { return _effectPlays > 0 && _effect && _effect->activeSelf(); }
