#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "sdk/browser/CustomTab.h"
#include "sdk/browser/IWebBrowserCaller.h"
#include "util/Singleton.h"

// The in-app browser tab that the Google sign-in opens its consent page
// in: a black toolbar, no title and no address bar. The tab is the
// component of the same object, found (or added) when first needed.
class ChromeCustomTabControl final : public Singleton<ChromeCustomTabControl>, public IWebBrowserCaller {
 public:
  void OpenURL(const std::string& url) override;
  sdk::browser::CustomTab* ChromeCustomTab();

 protected:
  void Start() override { (void)ChromeCustomTab(); }

 private:
  engine::Ref<sdk::browser::CustomTab> tab_;
};
