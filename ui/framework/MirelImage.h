#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace engine {
class UiMaterial;
}

// The image slot of an item icon: loads its sprite from the sprite cache or
// the asset facade and remembers where it came from, so that it gives the
// sprite back the right way. A newer load takes over from a pending one
// (the older result is dropped at the facade); the same path never reloads.
class MirelImage {
 public:
  // Where the shown sprite came from.
  enum Status : std::int32_t { kNothing = 0, kFacade = 1, kCache = 2 };

  // Handed to the asset facade with a request and back with its result.
  struct spriteLoadParam {
    std::string path;
    std::int64_t enableContext = 0;
  };

  engine::Ref<engine::Image> _image;

  bool enabled() const;
  void SetEnabled(bool value);
  bool active() const;
  // Deactivating a cached sprite also releases it.
  void SetActive(bool value);
  void OnDeActive();
  engine::UiMaterial* material() const;
  void SetMaterial(engine::UiMaterial* material);
  bool IsEmptySprite() const;
  void SetNativeSize();
  bool IsSameSpritePath(const std::string& path) const;
  bool LoadSprite(const std::string& path);
  void LoadSpriteAsync(const std::string& path, std::function<void(bool)> onResult);
  void Release();

  const std::string& ImagePath() const { return _imagePath; }
  std::int32_t ReleaseStatus() const { return _isReleaseStatus; }
  bool IsAsyncLoading() const { return _isAsyncLoading; }

 private:
  int RequesterId() const;

  std::string _imagePath;
  std::int32_t _isReleaseStatus = kNothing;
  bool _isAsyncLoading = false;
  // The slot's life, for results that arrive after it is gone.
  std::shared_ptr<int> _life = std::make_shared<int>(0);
};
