#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/MirelLoginSceneBase.h"

// A login scene for tests of the main scene: writes what reaches it to
// `calls` ("ShowSocialLoginButtons:10", "HideConnecting", ...), keeps the
// last failure popup's action and answers IsStartReady from `startReady`.
// Put it on an object and into MirelHelper::LoginScene.
class TestLoginScene : public MirelLoginSceneBase {
 public:
  bool IsStartReady() const override;
  void Hide() override;
  void ShowSocialLoginButtons(bool isSocialLogout, bool isHideConnecting) override;
  void HideConnecting() override;
  void StopLoginProcess() override;
  void OnShowStartMenu() override;
  void ShowPopup(const std::string& text, const std::string& title, bool retry,
                 std::function<void()> onPositiveAction, std::function<void()> onRetryAction) override;

  int Count(const std::string& call) const;

  bool startReady = false;
  std::vector<std::string> calls;
  std::function<void()> popupConfirm;
};
