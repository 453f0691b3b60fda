/*
 * Builds a tooltip button with an icon and a caption and manages the life of the icon's sprite.
 * The setters that take or clear an icon go through SetButton and SetSprite, while SetButtonText
 * changes the caption alone.
 */
#include "features/tooltips/detail/UIIconTextButton.h"

#include "assets/MirelAddressables.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/UiParts.h"

UIIconTextButton* UIIconTextButton::Build(const char* name, engine::Transform* parent, engine::Vector2 at) {
  engine::Button* button = UiParts::ShadedButton(parent, name, {150, 56}, at);
  auto* item = button->sceneObject()->AddComponent<UIIconTextButton>();
  item->_button = button;
  item->_image1 = UiParts::Image(button->transform(), "_image1", {32, 32}, {-50, 0});
  item->_text1 = UiParts::MarkupLabel(button->transform(), "_text1", {100, 40}, {15, 0});
  // Hidden until SetSprite gets a sprite, so a button without an icon shows no empty image.
  item->_image1->sceneObject()->SetActive(false);
  return item;
}

void UIIconTextButton::SetSprite(engine::Sprite* sprite) {
  engine::Image* image = _image1.Get();
  if (!image) return;
  engine::Sprite* old = image->sprite();
  // The button releases the sprite it was showing. Setting the same sprite again must not release
  // it, since it stays in use.
  if (old && old != sprite) MirelAddressables::ReleaseAsset(old);
  image->SetSprite(sprite);
  image->sceneObject()->SetActive(sprite != nullptr);
}

void UIIconTextButton::SetButton(engine::Sprite* sprite, const std::string& text) {
  isInit = true;
  SetSprite(sprite);
  UiParts::SetText(_text1, text);
}

void UIIconTextButton::SetButtonOnlyIcon(engine::Sprite* sprite) { SetButton(sprite, std::string()); }
void UIIconTextButton::SetButtonOnlyText(const std::string& text) { SetButton(nullptr, text); }

void UIIconTextButton::SetButtonText(const std::string& text) {
  isInit = true;
  UiParts::SetText(_text1, text);
}

void UIIconTextButton::Clear() { SetButton(nullptr, std::string()); }

void UIIconTextButton::OnDestroy() {
  engine::Image* image = _image1.Get();
  if (!image) return;
  if (engine::Sprite* sprite = image->sprite()) MirelAddressables::ReleaseAsset(sprite);
  // Cleared after the release so the image keeps no pointer to a released sprite.
  image->SetSprite(nullptr);
}
