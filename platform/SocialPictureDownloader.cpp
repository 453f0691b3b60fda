/*
 * Fetches an account picture over HTTP and answers with a texture built from the PNG header alone,
 * or with null when the request or the header fails. MakeSprite then turns such a texture into a
 * sprite of the same size.
 */
#include "platform/SocialPictureDownloader.h"

#include <chrono>

#include "engine/assets/ImageHeader.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Log.h"
#include "engine/io/HttpClient.h"

namespace {

constexpr const char* kTag = "SocialPicture";

}  // namespace

SocialPictureDownloader::SocialPictureDownloader() : http_(std::make_unique<engine::HttpClient>()) {}

SocialPictureDownloader::~SocialPictureDownloader() = default;

void SocialPictureDownloader::GetRemoteAvatarIcon(const std::string& url, Result done) {
  engine::HttpRequest request;
  request.url = url;
  request.timeout = std::chrono::seconds(10);
  request.privateUrl = true;
  http_->Send(std::move(request), [done = std::move(done)](const engine::HttpResponse& response) {
    std::shared_ptr<engine::Texture2D> texture;
    if (response.Ok()) {
      // Width and height come from the header; a body without a readable PNG header leaves the
      // texture null, just as a failed request does.
      if (const auto header = engine::ImageHeader::ReadPng(response.body)) {
        texture = std::make_shared<engine::Texture2D>("avatar", header->width, header->height);
      }
    }
    if (!texture) {
      engine::Log::Error(kTag, "FAILED DOWNLOAD SOCIAL PICTURE TEXTURE ({}, {})",
                         engine::HttpResponse::ResultName(response.result), response.code);
    }
    // Runs on failure too, so the caller must expect null.
    if (done) done(std::move(texture));
  });
}

std::shared_ptr<engine::Sprite> SocialPictureDownloader::MakeSprite(const engine::Texture2D& texture) {
  return std::make_shared<engine::Sprite>("avatar", texture.width(), texture.height());
}
