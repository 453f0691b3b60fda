/*
 * Hands an address to the external browser after a scheme check; a refused one is logged in its
 * ForLog form and dropped.
 */
#include "platform/web/EngineWebBrowserCaller.h"

#include "engine/core/Log.h"
#include "platform/web/WebAddress.h"
#include "sdk/webview/ExternalBrowser.h"

void EngineWebBrowserCaller::OpenURL(const std::string& url) {
  if (!WebAddress::IsHttpOrHttps(url)) {
    engine::Log::Warning("WebBrowser", "not an http(s) address, not opened: {}", WebAddress::ForLog(url));
    return;
  }
  sdk::webview::ExternalBrowser::OpenURL(url);
}
