#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "platform/web/WebAddress.h"
#include "sdk/webview/CanvasWebViewPrefab.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class HttpClient;
class Material;
class RenderTexture;
}  // namespace engine

namespace UI::Webview {

// The in-game web view: the platform's embedded browser on the UI canvas
// with paddings and close buttons, the player's language as
// "Accept-Language", a status probe that replaces failed pages with a local
// error page, and the page-to-client messages (play sounds, close, reload,
// open a link in the external browser).
//
// Messages are taken only from pages of the origins the client trusts: the
// hosts of the configured servers, those of the addresses it opened itself,
// and its own error page. Only http and https addresses are opened, and
// addresses go to the log without their query.
class UIWebview : public Core::UI::BaseUIView<UIWebview> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/UIWebview/UIWebview";

  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = kTemplatePath, .Layer = Core::UI::Layer::Webview, .isPool = true};
  }
  // The view's object tree: two close buttons and the main frame holding
  // the web view, with this component on the root.
  static void BuildTemplate(engine::SceneObject& root);

  std::vector<engine::Ref<engine::Button>> _buttonClose;
  engine::Ref<engine::RectTransform> _rectFrameMain;
  engine::Ref<sdk::webview::CanvasWebViewPrefab> _canvasWebview;

  void SetUrl(const std::string& url);
  UIWebview* SetPadding(int left, int right, int top, int bottom);
  UIWebview* SetViewCloseButton(bool isView);

  using UrlChanged = engine::Event<UIWebview*, const std::string&>;
  using ProgressChanged = engine::Event<UIWebview*, sdk::webview::ProgressChangeType>;
  engine::EventToken AddOnClose(std::function<void()> callback) { return _onClose.Add(std::move(callback)); }
  void RemoveOnClose(engine::EventToken token) { _onClose.Remove(token); }
  void ClearOnClose() { _onClose.Clear(); }
  engine::EventToken AddOnChangedUrl(std::function<void(UIWebview*, const std::string&)> callback) {
    return _onChangedUrlEvent.Add(std::move(callback));
  }
  void RemoveOnChangedUrl(engine::EventToken token) { _onChangedUrlEvent.Remove(token); }
  void ClearOnChangedUrl() { _onChangedUrlEvent.Clear(); }
  engine::EventToken AddOnLoadProgressChanged(std::function<void(UIWebview*, sdk::webview::ProgressChangeType)> callback) {
    return _onLoadProgressChangedEvent.Add(std::move(callback));
  }
  void RemoveOnLoadProgressChanged(engine::EventToken token) { _onLoadProgressChangedEvent.Remove(token); }
  void ClearOnLoadProgressChanged() { _onLoadProgressChangedEvent.Clear(); }

  sdk::webview::WebView* GetWebView() const;
  bool IsInitialized() const { return _isInitialized; }
  bool IsDisposing() const { return _isDisposing; }
  const engine::RenderTexture* RenderTarget() const { return _renderTexture.get(); }
  const engine::Material* WebMaterial() const { return _webMaterial.get(); }

  // The page's message (JSON `{"method", "param"}`) from the page at `url`.
  void OnMessageEmitted(const std::string& url, const std::string& text);
  // The local error page in place of a failed page.
  void LoadErrorPage(const std::string& code, const std::string& message, const std::string& address);

 protected:
  void Awake() override;
  // While enabled the view is on the touch d-pad's hide list.
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  // Copies the page's image into the render texture.
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine StartUp();
  engine::Routine OpenUrl(std::string url, std::uint64_t load);
  void StartProbe(const std::string& url, std::uint64_t load);
  void HandleMessage(const std::string& text);
  void CloseSelf();
  void OnLoadFailed(const std::string& code, const std::string& url);
  bool AcceptsMessagesFrom(const std::string& url) const;
  void Trust(const std::string& url);
  void CreateRenderResources(sdk::webview::WebView& webView);
  void SubscribeWebViewEvents(sdk::webview::WebView& webView);
  static std::string ErrorPage(const std::string& code, const std::string& message, const std::string& address);
  void CleanUp();

  std::map<std::string, std::string> _headers;
  UrlChanged _onChangedUrlEvent;
  ProgressChanged _onLoadProgressChangedEvent;
  engine::Event<> _onClose;
  bool _isInitialized = false;
  bool _isDisposing = false;
  engine::RoutineHandle _openUrl;
  std::unique_ptr<engine::RenderTexture> _renderTexture;
  std::shared_ptr<engine::Material> _webMaterial;
  std::shared_ptr<engine::Material> canvasMaterial_;
  std::unique_ptr<engine::HttpClient> probe_;
  std::vector<WebAddress::Origin> trusted_;
  std::uint64_t loadSequence_ = 0;
  bool showingErrorPage_ = false;
};

}  // namespace UI::Webview
