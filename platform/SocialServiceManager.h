#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "services/ISocialService.h"
#include "services/SocialLoginTypes.h"

// The registry of the sign-in services a build enables, in registration
// order; services are never removed, so their state survives each return
// to the login screen. The services of each kind are made by the factory
// the platform gives (a kind it cannot make registers nothing).
class SocialServiceManager {
 public:
  using Factory = std::function<std::shared_ptr<ISocialService>(SOCIAL_LOGIN_TYPE type)>;

  explicit SocialServiceManager(Factory factory) : factory_(std::move(factory)) {}

  // Makes, initialises and registers each selected service that is not
  // registered yet, in the order development, Facebook, Play Games,
  // Google, Apple, Steam. Game Center and guest register nothing.
  void Init(SOCIAL_SERVICE_FLAG SocialServiceFlags);
  // A test or a platform adds a service it made itself.
  void Register(std::shared_ptr<ISocialService> service);

  bool HasSocialService(SOCIAL_LOGIN_TYPE loginType) const { return GetSoicalService(loginType) != nullptr; }
  std::shared_ptr<ISocialService> GetSoicalService(SOCIAL_LOGIN_TYPE loginType) const;
  // The first service that is signed in or signing in.
  std::shared_ptr<ISocialService> GetLoginedSocialService() const;
  bool IsLogined() const;
  // Only with a guest service registered and both guest keys stored.
  bool HasSavedGuestAccount() const;
  // After a return from the background.
  void Reinitialize();
  // Each frame: lets the Apple sign-in library deliver its answers.
  void Update();

  const std::vector<std::shared_ptr<ISocialService>>& SocialLoginService() const { return services_; }

 private:
  void AddOnce(SOCIAL_LOGIN_TYPE type);

  Factory factory_;
  std::vector<std::shared_ptr<ISocialService>> services_;
};
