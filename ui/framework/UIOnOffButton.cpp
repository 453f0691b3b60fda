/*
 * Keeps the two halves of a toggle button in step. Text and icon changes go to both halves, so
 * switching the state only has to swap which button object is active. Click handlers belong to one
 * half, and the icon arrives asynchronously through the asset loader under this component's
 * instance id.
 */
#include "ui/framework/UIOnOffButton.h"

#include "assets/MirelAddressables.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "util/EngineEventExtensions.h"

void UIOnOffButton::SetBtnStatus(Type type) {
  // A value outside the enum, possible through a cast, leaves the current state as it is.
  if (type != Type::On && type != Type::Off) return;
  if (engine::Button* on = _onBtn.Get()) on->sceneObject()->SetActive(type == Type::On);
  if (engine::Button* off = _offBtn.Get()) off->sceneObject()->SetActive(type == Type::Off);
}

void UIOnOffButton::SetNameText(const std::string& name) {
  if (!_onNameText || !_offNameText) return;
  _onNameText->SetText(name);
  _offNameText->SetText(name);
}

void UIOnOffButton::SetItemIcon(const std::string& iconName) {
  // Asking again for the address requested last does nothing, so callers may repeat the call on
  // each refresh.
  if (!_onItemIconImg || !_offItemIconImg || iconName == _itemName) return;
  _itemName = iconName;
  engine::Ref<UIOnOffButton> self(this);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(GetInstanceID(), iconName, [self](engine::Sprite* sprite) {
    UIOnOffButton* button = self.Get();
    // The button or its images may be gone by the time the load finishes.
    if (!button || !sprite || !button->_onItemIconImg || !button->_offItemIconImg) return;
    for (engine::Image* image : {button->_onItemIconImg.Get(), button->_offItemIconImg.Get()}) {
      if (engine::Sprite* old = image->sprite()) MirelAddressables::ReleaseAsset(old);
      image->SetSprite(sprite);
      image->SetNativeSize();
    }
  });
}

void UIOnOffButton::SetItemCountText(const std::string& countText) {
  if (engine::Text* on = _onItemIconCountText.Get()) on->SetText(countText);
  if (engine::Text* off = _offItemIconCountText.Get()) off->SetText(countText);
}

void UIOnOffButton::SetButtonEvent(std::function<void()> btnEvent, Type type, UISoundType buttonSound,
                                   bool isAutoChange) {
  if (!_onBtn || !_offBtn) return;
  if (!btnEvent) btnEvent = [] {};
  engine::Ref<UIOnOffButton> self(this);
  std::function<void()> handler = btnEvent;
  if (isAutoChange) {
    handler = [self, btnEvent, type] {
      btnEvent();
      // Pressing the On half shows Off, and the reverse. The reference is checked after btnEvent
      // because that handler may destroy the button.
      if (UIOnOffButton* b = self.Get()) b->SetBtnStatus(type == Type::On ? Type::Off : Type::On);
    };
  }
  engine::Button* target = type == Type::On ? _onBtn.Get() : _offBtn.Get();
  EngineEventExtensions::AddListener(target->onClick, std::move(handler), buttonSound);
}

void UIOnOffButton::SetButtonInteractable(Type type, bool value) {
  if (engine::Button* b = type == Type::On ? _onBtn.Get() : _offBtn.Get()) b->SetInteractable(value);
}

void UIOnOffButton::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  if (engine::Image* on = _onItemIconImg.Get())
    if (engine::Sprite* sprite = on->sprite()) MirelAddressables::ReleaseAsset(sprite);
}
