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
  bool IsStartReady() const override { return startReady; }
  void Hide() override { calls.push_back("Hide"); }
  void ShowSocialLoginButtons(bool isSocialLogout, bool isHideConnecting) override {
    calls.push_back(std::string("ShowSocialLoginButtons:") + (isSocialLogout ? "1" : "0") +
                    (isHideConnecting ? "1" : "0"));
  }
  void HideConnecting() override { calls.push_back("HideConnecting"); }
  void StopLoginProcess() override { calls.push_back("StopLoginProcess"); }
  void OnShowStartMenu() override { calls.push_back("OnShowStartMenu"); }
  void ShowPopup(const std::string& text, const std::string& /*title*/, bool /*retry*/,
                 std::function<void()> onPositiveAction, std::function<void()> /*onRetryAction*/) override {
    calls.push_back("ShowPopup:" + text);
    popupConfirm = std::move(onPositiveAction);
  }

  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call ? 1 : 0;
    return n;
  }

  bool startReady = false;
  std::vector<std::string> calls;
  std::function<void()> popupConfirm;
};
