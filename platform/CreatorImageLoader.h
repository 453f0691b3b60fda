#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Behaviour;
class Image;
class SceneObject;
class Sprite;
class Texture2D;
}  // namespace engine
class SocialPictureDownloader;

// The downloaded picture of a creator support view (the detail popup's
// channel image, a creator list item's icon). While a picture loads, and
// when none comes, the placeholder shows and the image hides; a picture
// that arrives replaces the one before (destroyed with it), shows and hides
// the placeholder, provided its owner is still there and active. The
// address shown, or loading, is not loaded again; a failed one is
// forgotten, so it is tried again the next time it is asked for. Only
// http(s) addresses load. The download stops with Stop and with the loader.
class CreatorImageLoader {
 public:
  struct Settings {
    // Zero: no total limit (the connect and stall limits still hold).
    std::chrono::milliseconds timeout{0};
    // The log tag and the start of the warnings' text.
    std::string logTag;
    std::string logPrefix;
  };

  explicit CreatorImageLoader(Settings settings);
  ~CreatorImageLoader();
  CreatorImageLoader(const CreatorImageLoader&) = delete;
  CreatorImageLoader& operator=(const CreatorImageLoader&) = delete;

  // Starts loading the picture at the address into the image for the
  // owner; false when it is the one shown or loading, or not an http(s)
  // address (placeholder shown).
  bool Load(const std::string& address, engine::Behaviour* owner, const engine::Ref<engine::Image>& image,
            const engine::Ref<engine::SceneObject>& placeholder);
  void Stop();
  // The image shows nothing and the downloaded sprite and texture go.
  void Release(const engine::Ref<engine::Image>& image);

  // The placeholder shown, the image cleared and hidden.
  static void ShowPlaceholder(const engine::Ref<engine::Image>& image, const engine::Ref<engine::SceneObject>& placeholder);

  // The address of the picture shown ("" for none).
  const std::string& CurrentUrl() const { return shownUrl_; }
  // The downloads started.
  int Downloads() const { return downloads_; }

 private:
  Settings settings_;
  std::string shownUrl_;
  std::string loadingUrl_;
  std::shared_ptr<engine::Sprite> sprite_;
  std::shared_ptr<engine::Texture2D> texture_;
  std::unique_ptr<SocialPictureDownloader> download_;
  int downloads_ = 0;
};
