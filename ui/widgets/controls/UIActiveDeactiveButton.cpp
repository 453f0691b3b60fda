/*
 * Keeps two buttons in step as alternative looks of one control: names, counts and icons go to
 * both, while Show decides which is visible. Icons load asynchronously, and a request counter lets
 * a late result be recognised and returned. Both images share the one sprite of a load, so
 * replacement and destruction each release it once.
 */
#include "ui/widgets/controls/UIActiveDeactiveButton.h"

#include "assets/MirelAddressables.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextBase.h"
#include "services/AssetsFace.h"
#include "util/EngineEventExtensions.h"

namespace {

void SetText(engine::TextBase* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void UIActiveDeactiveButton::Show(Type type) {
  engine::Button* active = _activeBtn.Get();
  engine::Button* deactive = _deActiveBtn.Get();
  if (!active || !deactive) return;
  // A value outside the enum would otherwise switch both buttons off.
  if (type != Type::Active && type != Type::DeActive) return;
  active->sceneObject()->SetActive(type == Type::Active);
  deactive->sceneObject()->SetActive(type == Type::DeActive);
}

void UIActiveDeactiveButton::SetNameText(const std::string& name) {
  SetText(_activeNameText.Get(), name);
  SetText(_deActiveNameText.Get(), name);
}

void UIActiveDeactiveButton::SetItemCountText(const std::string& countText) {
  SetText(_activeItemIconCountText.Get(), countText);
  SetText(_deActiveItemIconCountText.Get(), countText);
}

void UIActiveDeactiveButton::SetItemIcon(const std::string& iconName) {
  if (!_activeItemIconImg || !_deActiveItemIconImg || iconName == _itemName) return;
  // Recorded before the load finishes, so asking for the same name again while it is pending
  // starts nothing.
  _itemName = iconName;
  const int request = ++_iconRequest;
  engine::Ref<UIActiveDeactiveButton> self(this);
  AssetsFace::Get().LoadSpriteAsync(sceneObject()->GetInstanceID(), iconName, [self, request](engine::Sprite* sprite) {
    if (!sprite) return;
    // A superseded icon, or one for a button that is gone, goes straight back.
    if (!self || request != self->_iconRequest) {
      AssetsFace::Get().ReleaseAsset(sprite);
      return;
    }
    // Both looks show the one sprite of a load: it goes back once.
    engine::Sprite* released = nullptr;
    for (engine::Image* image : {self->_activeItemIconImg.Get(), self->_deActiveItemIconImg.Get()}) {
      if (!image) continue;
      // After the first image gives back the old sprite, the second finds the same one in released
      // and skips it. A sprite equal to the new one is kept, as it is about to be shown.
      if (engine::Sprite* old = image->sprite(); old && old != sprite && old != released) {
        AssetsFace::Get().ReleaseAsset(old);
        released = old;
      }
      image->SetSprite(sprite);
    }
  });
}

void UIActiveDeactiveButton::SetButtonEvent(std::function<void()> btnEvent, Type type, UISoundType buttonSound) {
  engine::Button* button = type == Type::Active ? _activeBtn.Get() : _deActiveBtn.Get();
  if (!button) return;
  // An empty function becomes a no-op, so the listener can still be called on a press.
  if (!btnEvent) btnEvent = [] {};
  EngineEventExtensions::AddListener(button->onClick, std::move(btnEvent), buttonSound);
}

void UIActiveDeactiveButton::SetButtonInteractable(Type type, bool value) {
  engine::Button* button = type == Type::Active ? _activeBtn.Get() : _deActiveBtn.Get();
  if (button) button->SetInteractable(value);
}

void UIActiveDeactiveButton::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(sceneObject()->GetInstanceID());
  if (engine::Image* image = _activeItemIconImg.Get()) {
    // Releasing through the active image alone is enough, since a load sets both images to the
    // same sprite.
    if (engine::Sprite* s = image->sprite()) AssetsFace::Get().ReleaseAsset(s);
  }
}
