#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

class SocialPictureDownloader;

// A sign-in service's account picture: loaded once per account id, kept
// until another account's picture replaces it. A failed download keeps the
// previous picture and logs "Texture is NULL".
class SocialAvatarIcon {
 public:
  explicit SocialAvatarIcon(SocialPictureDownloader* pictures) : pictures_(pictures) {}

  // Downloads `url` unless the picture of `userId` is loaded already.
  void Load(const std::string& url, const std::string& userId);

  std::shared_ptr<engine::Sprite> Sprite() const { return sprite_; }
  // The account the picture belongs to.
  const std::string& UserID() const { return userId_; }

 private:
  SocialPictureDownloader* pictures_;
  std::shared_ptr<engine::Sprite> sprite_;
  std::string userId_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
