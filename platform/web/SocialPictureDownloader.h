#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class HttpClient;
class Sprite;
class Texture2D;
}  // namespace engine

// Downloads an account picture for the sign-in services and the popup
// notices: a GET of the address with a 10-second limit, read as a PNG
// image. A failed download gives none and one error line; the address
// (which can hold the account id) never reaches the log.
class SocialPictureDownloader {
 public:
  using Result = std::function<void(std::shared_ptr<engine::Texture2D> texture)>;
  // The picture, or none and what went wrong.
  using ImageResult = std::function<void(std::shared_ptr<engine::Texture2D> texture, const std::string& error)>;

  SocialPictureDownloader();
  ~SocialPictureDownloader();
  SocialPictureDownloader(const SocialPictureDownloader&) = delete;
  SocialPictureDownloader& operator=(const SocialPictureDownloader&) = delete;

  // `done` runs on the main thread, at most once; not after the downloader
  // went.
  void GetRemoteAvatarIcon(const std::string& url, Result done);
  // Any picture: a GET of the address with the time limit (zero for none;
  // the connect and stall limits stay), read as a PNG image. Nothing is
  // logged; `done` runs as above.
  void GetRemoteImage(const std::string& url, std::chrono::milliseconds timeout, ImageResult done);

  // A sprite over the whole texture, pivot at its centre.
  static std::shared_ptr<engine::Sprite> MakeSprite(const engine::Texture2D& texture);

 private:
  std::unique_ptr<engine::HttpClient> http_;
};
