#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "sdk/webview/WebView.h"

namespace sdk::webview {

// The web view placed on a UI canvas: its switches, and the browser it
// makes once started, initialised one frame later as the native view is.
// Destroying the component disposes the browser.
class CanvasWebViewPrefab : public engine::Behaviour {
 public:
  bool Native2DModeEnabled = false;
  bool NativeOnScreenKeyboardEnabled = false;
  bool KeyboardEnabled = false;
  // The material the canvas draws the page with.
  std::shared_ptr<engine::Material> Material;

  bool IsInitialized() const { return initialized_; }
  // The browser, none before initialisation or once disposed.
  WebView* GetWebView() const { return initialized_ && webView_ && !webView_->IsDisposed() ? webView_.get() : nullptr; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<WebView> webView_;
  bool initialized_ = false;
};

}  // namespace sdk::webview
