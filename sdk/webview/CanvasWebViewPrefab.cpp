/*
 * Start makes the browser, but GetWebView hands it out only after the first Update that follows.
 */
#include "sdk/webview/CanvasWebViewPrefab.h"

namespace sdk::webview {

void CanvasWebViewPrefab::Start() { webView_ = std::make_unique<WebView>(); }

void CanvasWebViewPrefab::Update() {
  if (webView_ && !initialized_) initialized_ = true;
}

void CanvasWebViewPrefab::OnDestroy() {
  if (webView_) webView_->Dispose();
}

}  // namespace sdk::webview
