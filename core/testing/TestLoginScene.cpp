/*
 * Writes most calls in order to one list of strings, which tests search by exact text. The start
 * readiness is answered from a field, and the call that asks for it leaves no entry.
 */
#include "core/testing/TestLoginScene.h"

#include <utility>

bool TestLoginScene::IsStartReady() const { return startReady; }

void TestLoginScene::Hide() { calls.push_back("Hide"); }

// The logout flag is the first digit and the hide flag the second, so (false, true) is written as
// "ShowSocialLoginButtons:01".
void TestLoginScene::ShowSocialLoginButtons(bool isSocialLogout, bool isHideConnecting) {
  calls.push_back(std::string("ShowSocialLoginButtons:") + (isSocialLogout ? "1" : "0") +
                  (isHideConnecting ? "1" : "0"));
}

void TestLoginScene::HideConnecting() { calls.push_back("HideConnecting"); }

void TestLoginScene::StopLoginProcess() { calls.push_back("StopLoginProcess"); }

void TestLoginScene::OnShowStartMenu() { calls.push_back("OnShowStartMenu"); }

void TestLoginScene::ShowPopup(const std::string& text, const std::string& /*title*/, bool /*retry*/,
                               std::function<void()> onPositiveAction, std::function<void()> /*onRetryAction*/) {
  calls.push_back("ShowPopup:" + text);
  // Each popup replaces the kept action, and it runs only when a test calls it.
  popupConfirm = std::move(onPositiveAction);
}

// Compares whole entries: "ShowSocialLoginButtons" without its digits finds nothing, and a popup
// needs its text.
int TestLoginScene::Count(const std::string& call) const {
  int n = 0;
  for (const std::string& c : calls) n += c == call ? 1 : 0;
  return n;
}
