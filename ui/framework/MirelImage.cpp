/*
 * Puts a sprite on a UI image by path, either at once or when an asynchronous request completes,
 * and keeps the path, the source and a pending flag so that the sprite goes back to whichever
 * store supplied it. Both load methods first compare paths, then call Release, then try the sprite
 * cache and fall back to the asset facade. Release reads those three fields before it clears them,
 * so a new load must not overwrite them first.
 */
#include "ui/framework/MirelImage.h"

#include <any>

#include "assets/MirelAddressables.h"
#include "assets/MirelSpriteCache.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiMaterial.h"

// The id is that of the image's scene object, not of this slot. Asynchronous requests are filed
// under it and Release passes the same id to call them off; it is 0 once the image is gone.
int MirelImage::RequesterId() const {
  engine::Image* image = _image.Get();
  return image ? image->sceneObject()->GetInstanceID() : 0;
}

bool MirelImage::enabled() const { return _image && _image->enabled(); }
void MirelImage::SetEnabled(bool value) {
  if (engine::Image* image = _image.Get()) image->SetEnabled(value);
}
bool MirelImage::active() const { return _image && _image->sceneObject()->activeSelf(); }

void MirelImage::SetActive(bool value) {
  engine::Image* image = _image.Get();
  if (!image) return;
  image->sceneObject()->SetActive(value);
  // A sprite from the facade stays on the hidden image, so its path still matches when the slot is
  // shown again.
  if (!value && _isReleaseStatus == kCache) Release();
}

void MirelImage::OnDeActive() {
  if (_isReleaseStatus == kCache) Release();
}

engine::UiMaterial* MirelImage::material() const { return _image ? _image->material() : nullptr; }
void MirelImage::SetMaterial(engine::UiMaterial* material) {
  if (engine::Image* image = _image.Get()) image->SetMaterial(material);
}
bool MirelImage::IsEmptySprite() const { return !_image || !_image->sprite(); }
void MirelImage::SetNativeSize() {
  if (engine::Image* image = _image.Get()) image->SetNativeSize();
}

bool MirelImage::IsSameSpritePath(const std::string& path) const { return !_imagePath.empty() && _imagePath == path; }

bool MirelImage::LoadSprite(const std::string& path) {
  engine::Image* image = _image.Get();
  if (image) image->sceneObject()->SetActive(true);
  if (IsSameSpritePath(path)) {
    if (image) image->SetEnabled(true);
    return true;
  }
  if (!image) return false;
  // Release needs the old path and source, so it has to run before either is replaced.
  Release();
  _imagePath = path;
  engine::Sprite* sprite = nullptr;
  // A hit that yields a null sprite counts as a miss and goes on to the facade.
  if (MirelSpriteCache::TryGet(path, sprite) && sprite) {
    image->SetSprite(sprite);
    _isReleaseStatus = kCache;
  } else {
    _isReleaseStatus = kFacade;
    sprite = MirelAddressables::LoadAsset<engine::Sprite>(path);
    if (!sprite) {
      image->SetEnabled(false);
      return false;
    }
    image->SetSprite(sprite);
  }
  image->SetEnabled(true);
  return true;
}

void MirelImage::LoadSpriteAsync(const std::string& path, std::function<void(bool)> onResult) {
  engine::Image* image = _image.Get();
  if (IsSameSpritePath(path)) {
    if (_isAsyncLoading) return;
    if (image) {
      image->sceneObject()->SetActive(true);
      image->SetEnabled(true);
    }
    if (onResult) onResult(true);
    return;
  }
  if (!image) {
    if (onResult) onResult(false);
    return;
  }
  Release();
  image->sceneObject()->SetActive(true);
  _imagePath = path;
  engine::Sprite* cached = nullptr;
  if (MirelSpriteCache::TryGet(path, cached) && cached) {
    image->SetSprite(cached);
    _isReleaseStatus = kCache;
    image->SetEnabled(true);
    if (onResult) onResult(true);
    return;
  }
  _isReleaseStatus = kFacade;
  // Set before the request, so that a result delivered inside the call itself would still leave
  // the flag false.
  _isAsyncLoading = true;
  image->SetEnabled(false);
  std::weak_ptr<int> life = _life;
  MirelAddressables::LoadAssetAsync<engine::Sprite>(
      RequesterId(), path, [this, life, param = spriteLoadParam{path, 0}, onResult](engine::Sprite* sprite) {
        // This test precedes every use of a member, because the captured this may already be
        // destroyed; the weak pointer is the callback's own copy.
        if (life.expired()) {
          // The holder is gone with its callback's owner: only the sprite goes back.
          if (sprite) MirelAddressables::ReleaseAsset(sprite);
          return;
        }
        _isAsyncLoading = false;
        if (!sprite) {
          if (onResult) onResult(false);
          return;
        }
        engine::Image* img = _image.Get();
        if (!img) {
          MirelAddressables::ReleaseAsset(sprite);
          if (onResult) onResult(false);
          return;
        }
        // The slot can move on while a request runs. If "a" was requested and _imagePath is now
        // "b", the sprite of "a" goes back and the image keeps what "b" gave it.
        if (_imagePath.empty() || _imagePath != param.path) {
          MirelAddressables::ReleaseAsset(sprite);
          return;
        }
        img->SetSprite(sprite);
        img->SetEnabled(true);
        if (onResult) onResult(true);
      });
}

void MirelImage::Release() {
  engine::Image* image = _image.Get();
  if (!image) return;
  image->SetEnabled(false);
  if (_isAsyncLoading) MirelAddressables::OnDestroySceneObject(RequesterId());
  // The cache takes a sprite back by path and the facade by pointer, so the path and the image's
  // sprite must both still be in place here.
  if (engine::Sprite* sprite = image->sprite()) {
    if (_isReleaseStatus == kCache) {
      MirelSpriteCache::ReleaseCache(_imagePath);
    } else if (_isReleaseStatus == kFacade) {
      MirelAddressables::ReleaseAsset(sprite);
    }
  }
  image->SetSprite(nullptr);
  _imagePath.clear();
  _isReleaseStatus = kNothing;
  _isAsyncLoading = false;
}
