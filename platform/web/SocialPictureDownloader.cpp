/*
 * Fetches a picture over HTTP and reports it as a texture that takes its size from the PNG header.
 * GetRemoteAvatarIcon builds on GetRemoteImage, adding a fixed time limit and the error line, and
 * MakeSprite turns the result into something to draw.
 */
#include "platform/web/SocialPictureDownloader.h"

#include <chrono>

#include "engine/assets/ImageHeader.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/io/HttpClient.h"

#include <fmt/format.h>

namespace {

constexpr const char* kSocialPictureDownloaderTag = "SocialPicture";

}  // namespace

SocialPictureDownloader::SocialPictureDownloader() : http_(std::make_unique<engine::HttpClient>()) {}

// Defined here because unique_ptr needs the complete HttpClient to delete it, and the header just
// declares that class.
SocialPictureDownloader::~SocialPictureDownloader() = default;

void SocialPictureDownloader::GetRemoteAvatarIcon(const std::string& url, Result done) {
  GetRemoteImage(url, std::chrono::seconds(10),
                 [done = std::move(done)](std::shared_ptr<engine::Texture2D> texture, const std::string& error) {
                   if (!texture) engine::Log::Error(kSocialPictureDownloaderTag, "FAILED DOWNLOAD SOCIAL PICTURE TEXTURE ({})", error);
                   if (done) done(std::move(texture));
                 });
}

void SocialPictureDownloader::GetRemoteImage(const std::string& url, std::chrono::milliseconds timeout,
                                             ImageResult done) {
  engine::HttpRequest request;
  request.url = url;
  request.timeout = timeout;
  request.privateUrl = true;
  http_->Send(std::move(request), [done = std::move(done)](const engine::HttpResponse& response) {
    std::shared_ptr<engine::Texture2D> texture;
    std::string error;
    // Exactly one of the two results is filled: a texture with an empty error, or no texture and a
    // reason. A failed request gives the result name and the code, and a good response with
    // another format gives the PNG message.
    if (!response.Ok()) {
      error = fmt::format("{}, {}", engine::HttpResponse::ResultName(response.result), response.code);
    } else if (const auto header = engine::ImageHeader::ReadPng(response.body)) {
      texture = std::make_shared<engine::Texture2D>("avatar", header->width, header->height);
    } else {
      error = "not a PNG image";
    }
    if (done) done(std::move(texture), error);
  });
}

std::shared_ptr<engine::Sprite> SocialPictureDownloader::MakeSprite(const engine::Texture2D& texture) {
  return std::make_shared<engine::Sprite>("avatar", texture.width(), texture.height());
}
