/*
 * Fills one cell of a recycled list and reports its clicks. SetData or SetDataByColor stores a
 * callback and a position, and the button handler added in Start sends that position back through
 * Click. Thumbnails arrive asynchronously, so _path also marks the latest request, and an answer
 * for another address is dropped.
 */
#include "core/create/UIActorCustomItem.h"

#include "assets/MirelAddressables.h"
#include "engine/assets/Sprite.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void UIActorCustomItem::Start() {
  if (_button) _button->onClick.Add([this] { Click(); });
}

void UIActorCustomItem::Click() {
  if (_onSelectedEvent) _onSelectedEvent(_index);
  SetSelectedImage(true);
}

void UIActorCustomItem::SetSelectedImage(bool value) {
  if (_selectImage) _selectImage->SetActive(value);
}

void UIActorCustomItem::SetData(const std::string& path, int index, Callback callback) {
  _onSelectedEvent = std::move(callback);
  _index = index;
  SetIconImage(path);
}

void UIActorCustomItem::SetIconImage(const std::string& path) {
  // Binding the cell again to the address it already has keeps its sprite and sends no second
  // request.
  if (path == _path) return;
  _path = path;
  if (_sprite) MirelAddressables::ReleaseAsset<engine::Sprite>(_sprite);
  _sprite = nullptr;
  // The Ref tests false once the cell is destroyed, which a captured this could not show.
  engine::Ref<UIActorCustomItem> self(this);
  const std::string requested = path;
  MirelAddressables::LoadAssetAsync<engine::Sprite>(GetInstanceID(), path, [self, requested](engine::Sprite* sprite) {
    // A later request replaced this one, or the cell is gone.
    if (!self || self->_path != requested) return;
    self->_sprite = sprite;
    if (self->_iconImage) self->_iconImage->SetSprite(sprite);
  });
}

void UIActorCustomItem::SetDataByColor(const std::string& colorStr, int index, Callback callback) {
  _onSelectedEvent = std::move(callback);
  _index = index;
  const bool custom = colorStr == "select";
  if (_colorCutumImage) _colorCutumImage->SetActive(custom);
  if (_colorImage) {
    _colorImage->sceneObject()->SetActive(!custom);
    engine::Color color(1, 1, 1, 1);
    // Text that does not parse as a colour leaves the swatch in the colour it had.
    if (!custom && engine::Color::TryParseHtml(colorStr, color)) _colorImage->SetColor(color);
  }
}

void UIActorCustomItem::OnDestroy() { MirelAddressables::OnDestroySceneObject(GetInstanceID()); }
