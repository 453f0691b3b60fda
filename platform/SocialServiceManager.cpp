/*
 * Keeps the sign-in services in one list that the lookups walk from the front, so the earliest
 * match wins. Init fills it through the factory, Register adds ready-made ones, and Update and
 * Reinitialize pass calls on to what is there. Nothing here takes a service out.
 */
#include "platform/SocialServiceManager.h"

#include "engine/io/Prefs.h"
#include "platform/AppleSocialService.h"

// On an empty list the order of these checks becomes the list order, however the flags were
// combined: GOOGLE | DEVELOP gives NONE, then GOOGLE.
void SocialServiceManager::Init(SOCIAL_SERVICE_FLAG flags) {
  using F = SOCIAL_SERVICE_FLAG;
  using T = SOCIAL_LOGIN_TYPE;
  if (HasFlag(flags, F::DEVELOP)) AddOnce(T::NONE);
  // Facebook is guarded like the others: a second one on each return to
  // the login screen would activate its library again every time.
  if (HasFlag(flags, F::FACEBOOK)) AddOnce(T::FACEBOOK);
  if (HasFlag(flags, F::PLAYGAMES)) AddOnce(T::PLAYGAMES);
  if (HasFlag(flags, F::GOOGLE)) AddOnce(T::GOOGLE);
  if (HasFlag(flags, F::APPLE)) AddOnce(T::APPLE);
  if (HasFlag(flags, F::STEAM)) AddOnce(T::STEAM);
}

void SocialServiceManager::AddOnce(SOCIAL_LOGIN_TYPE type) {
  if (HasSocialService(type) || !factory_) return;
  std::shared_ptr<ISocialService> service = factory_(type);
  if (!service) return;
  // Initialised once, before the list can hand it out.
  service->Init();
  services_.push_back(std::move(service));
}

// No duplicate check and no Init call: a second service of a type is stored, but GetSoicalService
// keeps returning the first.
void SocialServiceManager::Register(std::shared_ptr<ISocialService> service) {
  if (service) services_.push_back(std::move(service));
}

std::shared_ptr<ISocialService> SocialServiceManager::GetSoicalService(SOCIAL_LOGIN_TYPE loginType) const {
  for (const auto& service : services_) {
    if (service->SocialLoginType() == loginType) return service;
  }
  return nullptr;
}

std::shared_ptr<ISocialService> SocialServiceManager::GetLoginedSocialService() const {
  for (const auto& service : services_) {
    // A sign-in under way counts here, unlike in IsLogined.
    if (service->IsLogined() || service->IsLogging()) return service;
  }
  return nullptr;
}

bool SocialServiceManager::IsLogined() const {
  for (const auto& service : services_) {
    if (service->IsLogined()) return true;
  }
  return false;
}

bool SocialServiceManager::HasSavedGuestAccount() const {
  if (!HasSocialService(SOCIAL_LOGIN_TYPE::GUEST)) return false;
  engine::Prefs& prefs = engine::Prefs::Instance();
  return prefs.HasKey("GuestSessionKey") && prefs.HasKey("GuestUserId");
}

void SocialServiceManager::Reinitialize() {
  for (const auto& service : services_) service->ReInit();
}

void SocialServiceManager::Update() {
  for (const auto& service : services_) {
    if (auto* apple = dynamic_cast<AppleSocialService*>(service.get())) apple->Update();
  }
}
