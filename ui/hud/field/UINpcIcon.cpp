/*
 * Loads a sprite by path and shows it at its native size over a background. Set starts the load,
 * Apply finishes it, and both requests and cleanup go under this component's instance id.
 */
#include "ui/hud/field/UINpcIcon.h"

#include "assets/MirelAddressables.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "services/AssetsFace.h"
#include "ui/framework/UiParts.h"

UINpcIcon* UINpcIcon::Build(const std::string& name, engine::Transform* parent) {
  engine::SceneObject* back = UiParts::Rect(parent, name, {40, 40});
  UINpcIcon* icon = back->AddComponent<UINpcIcon>();
  icon->_image = UiParts::Image(back->transform(), "icon", {40, 40});
  return icon;
}

void UINpcIcon::OnDestroy() { MirelAddressables::OnDestroySceneObject(GetInstanceID()); }

bool UINpcIcon::IsShown() const { return sceneObject()->activeSelf(); }

void UINpcIcon::Set(const std::string& spritePath) {
  if (spritePath.empty()) {
    sceneObject()->SetActive(false);
    return;
  }
  const engine::Ref<UINpcIcon> self(this);
  AssetsFace::Get().LoadSpriteAsync(GetInstanceID(), spritePath, [self](engine::Sprite* sprite) {
    if (UINpcIcon* icon = self.Get()) icon->Apply(sprite);
  });
}

// A failed load hides the background but leaves _sprite alone, so the next good load still
// releases the old sprite.
void UINpcIcon::Apply(engine::Sprite* sprite) {
  engine::Image* image = _image.Get();
  if (!sprite || !image) {
    sceneObject()->SetActive(false);
    return;
  }
  // Releasing only a different sprite matters: when the same one loads again, it is about to be
  // shown.
  if (engine::Sprite* previous = _sprite.Get(); previous && previous != sprite) AssetsFace::Get().ReleaseAsset(previous);
  _sprite = sprite;
  sceneObject()->SetActive(true);
  image->SetSprite(sprite);
  image->SetNativeSize();
}
