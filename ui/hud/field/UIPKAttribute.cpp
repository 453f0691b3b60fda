/*
 * Shows one PK message: a line of text and, when an item icon is named, that icon inside a frame.
 * Awake and Reset put it in the blank state, with empty text and a hidden frame. SetPkMessage then
 * writes the text and hands the icon name to SetIcon, whose sprite arrives later through a
 * callback. The hidden frame is the flag that an icon may still be taken, so a reused component
 * needs Reset before its next message.
 */
#include "ui/hud/field/UIPKAttribute.h"

#include <algorithm>

#include "assets/MirelAddressables.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AssetsFace.h"
#include "ui/framework/UiParts.h"

void UIPKAttribute::BuildTemplate(engine::SceneObject& root) {
  engine::RectTransform* rect = root.ReplaceTransform<engine::RectTransform>();
  UIPKAttribute* attribute = root.AddComponent<UIPKAttribute>();
  attribute->_rectTrasform = rect;
  engine::SceneObject* text = UiParts::Rect(root.transform(), "pkText");
  engine::Text* label = text->AddComponent<engine::Text>();
  label->SetSupportRichText(false);
  label->SetFontSize(28.0f);
  attribute->_pkText = label;
  engine::SceneObject* back = UiParts::Rect(root.transform(), "iconBack");
  back->AddComponent<engine::Image>();
  attribute->_iconBackImage = back;
  engine::SceneObject* icon = UiParts::Rect(back->transform(), "icon");
  attribute->_iconImage = icon->AddComponent<engine::Image>();
}

void UIPKAttribute::Awake() { Reset(); }

void UIPKAttribute::Reset() {
  if (engine::Text* text = _pkText.Get()) text->SetText("");
  if (engine::SceneObject* back = _iconBackImage.Get()) back->SetActive(false);
}

void UIPKAttribute::SetPkMessage(const std::string& text, const std::string& itemIcon) {
  if (engine::Text* label = _pkText.Get()) label->SetText(text);
  if (itemIcon.empty()) {
    // Only the image is switched off here; the frame keeps its state. SetIcon's callback turns the
    // image on again.
    if (engine::Image* icon = _iconImage.Get()) icon->sceneObject()->SetActive(false);
    return;
  }
  SetIcon(itemIcon);
}

void UIPKAttribute::SetIcon(const std::string& iconName) {
  if (iconName.empty() || iconName == "null" || iconName == "null_s" || iconName == "null_l") return;
  // The load can finish after this component is gone, so the callback resolves the Ref again and
  // takes null as gone.
  const engine::Ref<UIPKAttribute> self(this);
  AssetsFace::Get().LoadSpriteAsync(GetInstanceID(), iconName + ".png", [self](engine::Sprite* sprite) {
    if (!sprite) return;
    UIPKAttribute* attribute = self.Get();
    engine::Image* image = attribute ? attribute->_iconImage.Get() : nullptr;
    engine::SceneObject* back = attribute ? attribute->_iconBackImage.Get() : nullptr;
    // A sprite the message does not take (it is gone, or already shows an
    // icon) goes back at once rather than staying loaded for nobody.
    if (!image || !back || back->activeSelf()) {
      AssetsFace::Get().ReleaseAsset(sprite);
      return;
    }
    // Gives back the sprite left from an earlier message, since Reset hides the frame but keeps
    // the sprite.
    attribute->ReleaseSprite();
    image->SetSprite(sprite);
    image->sceneObject()->SetActive(true);
    back->SetActive(true);
  });
}

void UIPKAttribute::SetAlpha(float alpha) {
  engine::Text* text = _pkText.Get();
  if (!text) return;
  engine::Color color = text->color();
  // An alpha of 1.4 becomes 1.0 and -0.2 becomes 0.0.
  color.a = std::clamp(alpha, 0.0f, 1.0f);
  text->SetColor(color);
}

void UIPKAttribute::SetAsLastSibling() { transform()->SetAsLastSibling(); }

void UIPKAttribute::ReleaseSprite() {
  engine::Image* image = _iconImage.Get();
  if (!image || !image->sprite()) return;
  AssetsFace::Get().ReleaseAsset(image->sprite());
  image->SetSprite(nullptr);
}

void UIPKAttribute::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  ReleaseSprite();
}
