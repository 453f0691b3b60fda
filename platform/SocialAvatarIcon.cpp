/*
 * Holds one account picture: a request goes to the downloader, and its answer swaps in a new
 * sprite together with its account id.
 */
#include "platform/SocialAvatarIcon.h"

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "platform/web/SocialPictureDownloader.h"

void SocialAvatarIcon::Load(const std::string& url, const std::string& userId) {
  if (!pictures_ || url.empty()) return;
  if (sprite_ && userId_ == userId) return;
  pictures_->GetRemoteAvatarIcon(url, [this, userId, alive = std::weak_ptr<int>(alive_)](
                                          std::shared_ptr<engine::Texture2D> texture) {
    // The answer may come after this icon is gone; alive_ dies with it, so this check must precede
    // any use of members.
    if (alive.expired()) return;
    if (!texture) {
      engine::Log::Error("Login", "Texture is NULL");
      return;
    }
    sprite_ = SocialPictureDownloader::MakeSprite(*texture);
    userId_ = userId;
  });
}
