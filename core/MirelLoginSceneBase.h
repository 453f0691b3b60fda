#pragma once

#include <functional>
#include <string>

#include "core/MirelSceneBehaviour.h"

// The login scene as the main scene reaches it, through
// MirelHelper::LoginScene while it is loaded. The scene itself
// (MirelLoginScene) lives in a library above the main scene, which knows
// it by this base.
class MirelLoginSceneBase : public MirelSceneBehaviour {
 public:
  // The loaded login scene; none without one (or when LoginScene holds
  // another behaviour).
  static MirelLoginSceneBase* Loaded();

  // The start-ready panel is active in the hierarchy.
  virtual bool IsStartReady() const = 0;
  // The scene's own objects hidden.
  virtual void Hide() = 0;
  virtual void ShowSocialLoginButtons(bool isSocialLogout, bool isHideConnecting) = 0;
  virtual void HideConnecting() = 0;
  virtual void StopLoginProcess() = 0;
  // After a successful game login in login mode: the start-ready panel.
  virtual void OnShowStartMenu() = 0;
  virtual void ShowPopup(const std::string& text, const std::string& title, bool retry,
                         std::function<void()> onPositiveAction, std::function<void()> onRetryAction) = 0;
};
