/*
 * Keeps the single set of hooks and wraps some of them with defaults. An empty std::function
 * throws when called, so each wrapper tests its hook first.
 */
#include "ui/framework/UIFrameworkServices.h"

#include "engine/core/Engine.h"
#include "services/PlatformFace.h"

UIFrameworkServices& UIFrameworkServices::Get() {
  static UIFrameworkServices services;
  // The static initialiser registers the handler once; resetting assigns into the same object, so
  // references from Get stay valid.
  static const int reset = engine::Engine::AddResetHandler([] { services = UIFrameworkServices(); });
  (void)reset;
  return services;
}

void UIFrameworkServices::Reset() { Get() = UIFrameworkServices(); }

std::string UIFrameworkServices::DeviceModel() { return Get().deviceModel ? Get().deviceModel() : std::string(); }
bool UIFrameworkServices::IsCutScenePlaying() { return Get().isCutScenePlaying && Get().isCutScenePlaying(); }
bool UIFrameworkServices::IsNormalTutorialPlaying() {
  return Get().isNormalTutorialPlaying && Get().isNormalTutorialPlaying();
}
bool UIFrameworkServices::IsInPrivateLand() { return Get().isInPrivateLand && Get().isInPrivateLand(); }
void UIFrameworkServices::Play2dShot(const std::string& eventPath) {
  if (!eventPath.empty()) PlatformFace::PlayIfPresent(eventPath);
}
