/*
 * Loads a skill's sprite by name and puts it on the icon's image, handing the previous sprite back
 * first. Loading is asynchronous, so the latest requested name is remembered and a result that
 * comes too late is released instead of shown.
 */
#include "ui/hud/notice/KVUISkillIconControl.h"

#include "assets/MirelAddressables.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void KVUISkillIconControl::SetSkillIcon(const std::string& iconName) {
  ReleaseSprite();
  _requested = iconName;
  // The callback may run after this control is destroyed, so it holds a checked reference and not
  // a bare pointer.
  engine::Ref<KVUISkillIconControl> self(this);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(GetInstanceID(), iconName + ".png",
                                                    [self, iconName](engine::Sprite* sprite) {
                                                      if (!sprite) return;
                                                      engine::Image* image = self ? self->_imageSkillIcon.Get() : nullptr;
                                                      // If "a" is asked for and then "b", the result for
                                                      // "a" finds "b" in _requested and is given back, so
                                                      // it can't replace the newer icon.
                                                      if (!image || self->_requested != iconName) {
                                                        MirelAddressables::ReleaseAsset(sprite);
                                                        return;
                                                      }
                                                      image->SetSprite(sprite);
                                                    });
}

engine::Sprite* KVUISkillIconControl::GetSkillIconTexture() const {
  const engine::Image* image = _imageSkillIcon.Get();
  return image ? image->sprite() : nullptr;
}

void KVUISkillIconControl::SetButton(engine::Button* btn) { _btnSkill = btn; }

void KVUISkillIconControl::DoButtonClick() {
  if (engine::Button* button = _btnSkill.Get()) button->onClick.Invoke();
}

void KVUISkillIconControl::ReleaseSprite() {
  engine::Image* image = _imageSkillIcon.Get();
  if (!image || !image->sprite()) return;
  MirelAddressables::ReleaseAsset(image->sprite());
  // Clearing the image keeps a second call from releasing the same sprite again.
  image->SetSprite(nullptr);
}

void KVUISkillIconControl::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  ReleaseSprite();
}
