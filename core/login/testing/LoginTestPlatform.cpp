/*
 * Puts the real PlatformServices behind a recording platform, so that login tests run the real
 * sign-in code with services they can replace. Add registers a service with both the real registry
 * and fakes_, and GetSoicalService asks fakes_ first. Reset starts over with an empty folder.
 */
#include "core/login/testing/LoginTestPlatform.h"

#include <filesystem>
#include <utility>

#include "engine/io/Paths.h"
#include "platform/LoginManager.h"
#include "platform/PlatformServices.h"

namespace logintest {

LoginTestPlatform::LoginTestPlatform() { Reset(); }

LoginTestPlatform::~LoginTestPlatform() = default;

PlatformServices& LoginTestPlatform::Real() { return *real_; }

LoginManager& LoginTestPlatform::Login() { return real_->Login(); }

void LoginTestPlatform::Reset() {
  real_.reset();
  const std::filesystem::path dir = engine::Paths::TempDir() / "login-test-platform";
  std::filesystem::remove_all(dir);
  real_ = std::make_unique<PlatformServices>(dir);
  // signIn has to follow real_, whose former object was destroyed above.
  signIn = real_.get();
  fakes_.clear();
}

void LoginTestPlatform::Add(std::shared_ptr<ISocialService> service) {
  // The type is read before the move on the next line empties service.
  fakes_[service->SocialLoginType()] = service;
  real_->Social().Register(std::move(service));
}

std::shared_ptr<ISocialService> LoginTestPlatform::GetSoicalService(SOCIAL_LOGIN_TYPE type) {
  if (auto it = fakes_.find(type); it != fakes_.end()) return it->second;
  return RecordingPlatform::GetSoicalService(type);
}

void LoginTestPlatform::ShowTermPopup(std::function<void()> onClose, std::function<void()> onStart) {
  Note("ShowTermPopup");
  termClose = std::move(onClose);
  termStart = std::move(onStart);
}

std::shared_ptr<ISocialService> LoginTestPlatform::AttachedSocialService() {
  return attached ? attached : real_->AttachedSocialService();
}

}  // namespace logintest
