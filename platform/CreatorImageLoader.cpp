/*
 * Fills one UI image from a web address and swaps it with a placeholder. Load puts the placeholder
 * up, drops a running download and starts a new one; the answer then either puts the new sprite
 * into the image or leaves the placeholder standing. shownUrl_ and loadingUrl_ hold the address on
 * screen and the one under way, and Load's early return rests on them.
 */
#include "platform/CreatorImageLoader.h"

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "platform/web/SocialPictureDownloader.h"
#include "platform/web/WebAddress.h"

CreatorImageLoader::CreatorImageLoader(Settings settings) : settings_(std::move(settings)) {}

CreatorImageLoader::~CreatorImageLoader() = default;

void CreatorImageLoader::ShowPlaceholder(const engine::Ref<engine::Image>& image,
                                         const engine::Ref<engine::SceneObject>& placeholder) {
  if (placeholder) placeholder->SetActive(true);
  if (engine::Image* shown = image.Get()) {
    shown->SetSprite(nullptr);
    shown->sceneObject()->SetActive(false);
  }
}

bool CreatorImageLoader::Load(const std::string& address, engine::Behaviour* owner,
                              const engine::Ref<engine::Image>& image,
                              const engine::Ref<engine::SceneObject>& placeholder) {
  // With nothing shown or loading both fields are empty, so an empty address would match them; it
  // is let through to bring up the placeholder.
  if (!address.empty() && (address == shownUrl_ || address == loadingUrl_)) return false;
  ShowPlaceholder(image, placeholder);
  shownUrl_.clear();
  Stop();
  if (!WebAddress::IsHttpOrHttps(address)) {
    engine::Log::Warning(settings_.logTag, "{}Icon not loaded, not an http(s) address: {}", settings_.logPrefix,
                         WebAddress::ForLog(address));
    return false;
  }
  loadingUrl_ = address;
  download_ = std::make_unique<SocialPictureDownloader>();
  ++downloads_;
  engine::Ref<engine::Behaviour> self(owner);
  download_->GetRemoteImage(
      address, settings_.timeout,
      [this, self, image, placeholder, address](std::shared_ptr<engine::Texture2D> texture, const std::string& error) {
        loadingUrl_.clear();
        engine::Behaviour* alive = self.Get();
        // A picture dropped here leaves shownUrl_ empty, so the next Load of the same address
        // starts a new download.
        if (!alive || !alive->sceneObject()->activeInHierarchy() || !image) return;
        if (!texture) {
          engine::Log::Warning(settings_.logTag, "{}Icon load failed: {}, Error: {}", settings_.logPrefix,
                               WebAddress::ForLog(address), error);
          return;
        }
        // The image lets go of the old sprite before the assignments below replace that sprite and
        // its texture.
        image->SetSprite(nullptr);
        texture_ = std::move(texture);
        sprite_ = SocialPictureDownloader::MakeSprite(*texture_);
        image->SetSprite(sprite_.get());
        image->sceneObject()->SetActive(true);
        if (placeholder) placeholder->SetActive(false);
        shownUrl_ = address;
      });
  return true;
}

void CreatorImageLoader::Stop() {
  download_.reset();
  // If this stayed set, Load would refuse the same address although nothing is running.
  loadingUrl_.clear();
}

void CreatorImageLoader::Release(const engine::Ref<engine::Image>& image) {
  Stop();
  if (engine::Image* shown = image.Get()) shown->SetSprite(nullptr);
  sprite_.reset();
  texture_.reset();
  shownUrl_.clear();
}
