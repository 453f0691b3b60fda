/*
 * Sets address and popup padding on the web view node, then executes it.
 */
#include "platform/web/InGameWebViewCaller.h"

#include "platform/web/WebviewOpen.h"

void InGameWebViewCaller::OpenURL(const std::string& url) {
  auto node = Shortcut::Webview::WebviewOpen::Get();
  if (!node) return;
  node->SetUrl(url).SetPaddingDefaultPopup().Execute();
}
