/*
 * Shows a web page in a view of its own and acts on the messages the page sends. StartUp waits for
 * the web view, makes the render resources and hooks its events; Update then copies the page image
 * into the texture the canvas shows. SetUrl may come before that, since OpenUrl waits for
 * start-up. Once a load has ended, a probe asks for the page's HTTP status, and a bad one replaces
 * the page with a built-in error page. CleanUp runs once and sets _isDisposing, which routines and
 * callbacks check before they go on.
 */
#include "platform/web/UIWebview.h"

#include <charconv>

#include "core/MirelHelper.h"
#include "data/strings/GameStringData.h"
#include "data/strings/MirelLanguageSetting.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/io/HttpClient.h"
#include "engine/assets/Texture2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "platform/web/EngineWebBrowserCaller.h"
#include "platform/web/WebviewCommunication.h"
#include "services/InputCameraFace.h"
#include "services/PlatformFace.h"
#include "ui/framework/UIRectFrameSafeArea.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace UI::Webview {
namespace {

constexpr const char* kTag = "UIWebview";

// Works character by character, so the & of an entity just written is not escaped again: a<b&c
// becomes a&lt;b&amp;c. Both kinds of quote are covered, so the result also fits inside an
// attribute.
std::string HtmlEscape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

// A single-quoted script string.
std::string ScriptString(std::string_view text) {
  // it's becomes 'it\'s'. A line break is written as backslash and n, because a raw one may not
  // stand inside a quoted script string.
  std::string out = "'";
  for (char c : text) {
    if (c == '\\' || c == '\'') out.push_back('\\');
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out.push_back(c);
  }
  return out + "'";
}

// A button whose click posts `message` on the page's script channel.
std::string PostingButton(const char* id, const char* colour, const std::string& label,
                          const WebviewCommunication& message) {
  // The message is wrapped in three layers: JSON, then a script string, then HTML escaping for the
  // attribute. The browser undoes them from the outside in. Without the last layer the JSON's
  // double quotes would end the onclick attribute early.
  const std::string onclick = "window.mirel.postMessage(" + ScriptString(message.ToJson()) + ")";
  return std::string("<button id=\"") + id + "\" style=\"background:" + colour +
         ";color:#fff;padding:10px;margin:5px;border:none;cursor:pointer;font-size:inherit\" onclick=\"" +
         HtmlEscape(onclick) + "\">" + HtmlEscape(label) + "</button>";
}

std::string StatusName(long code) {
  switch (code) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    // For a code not listed, such as 418, the empty name makes ErrorPage leave out its message
    // line.
    default: return {};
  }
}

std::string Text(const char* key) { return GameStringData::Find2(key); }

}  // namespace

// Over whatever it is built on: the backdrop that closes the page behind
// everything, and the page's frame over it (its padding leaves room at the
// edges, where a tap reaches the backdrop) with the close button at its
// top right corner in front of the page.
void UIWebview::BuildTemplate(engine::SceneObject& root) {
  engine::RectLayout::Fill().Place(&root);
  auto* view = root.AddComponent<UIWebview>();
  // The order counts: index 0 becomes the close button and index 1 the backdrop, and Awake relies
  // on index 1 too.
  for (const char* name : {"ButtonClose", "ButtonCloseBackground"}) {
    view->_buttonClose.emplace_back(UiParts::Rect(root.transform(), name)->AddComponent<engine::Button>());
  }
  engine::SceneObject* frame = engine::RectLayout::Fill().Place(UiParts::Rect(root.transform(), "RectFrameMain"));
  view->_rectFrameMain = dynamic_cast<engine::RectTransform*>(frame->transform());
  engine::SceneObject* canvas = engine::RectLayout::Fill().Place(UiParts::Rect(frame->transform(), "CanvasWebview"));
  view->_canvasWebview = canvas->AddComponent<sdk::webview::CanvasWebViewPrefab>();
  // The page takes the touches on it, so that a tap on the page never
  // reaches the backdrop behind it and closes the view.
  canvas->AddComponent<engine::Image>()->SetColor(engine::Color(1, 1, 1, 0));
  engine::Button* close = view->_buttonClose[0].Get();
  engine::Button* backdrop = view->_buttonClose[1].Get();
  // Inside the frame, the close button moves with the page when SetPadding changes the frame's
  // edges.
  close->transform()->SetParent(frame->transform(), false);
  engine::RectLayout::At({1, 1}, {-5, -5}, {50, 50}).Place(close)->transform()->SetAsLastSibling();
  engine::RectLayout::Fill().Place(backdrop)->transform()->SetAsFirstSibling();
}

// Null while there is no web view, and after CleanUp has dropped the prefab. Callers check on each
// use rather than keep the pointer across a wait.
sdk::webview::WebView* UIWebview::GetWebView() const {
  sdk::webview::CanvasWebViewPrefab* prefab = _canvasWebview.Get();
  return prefab ? prefab->GetWebView() : nullptr;
}

void UIWebview::Awake() {
  _isInitialized = false;
  for (std::size_t i = 0; i < _buttonClose.size(); ++i) {
    engine::Button* button = _buttonClose[i].Get();
    if (!button) continue;
    EngineEventExtensions::AddListener(button, [this] { CloseSelf(); }, UISoundType::ButtonClick);
    // A button without a graphic has nothing a touch could hit, so it gets a fully transparent
    // image that still takes touches.
    if (!button->targetGraphic()) {
      auto* touch = button->sceneObject()->AddComponent<engine::Image>();
      touch->SetColor(engine::Color(1, 1, 1, 0));
      button->SetTargetGraphic(touch);
    }
    button->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    // Only the backdrop is shifted in depth; the close button keeps its position.
    if (i == 1) {
      engine::Vector3 position = button->transform()->localPosition();
      position.z = 0.1f;
      button->transform()->SetLocalPosition(position);
    }
  }
}

// Paired with OnDisable, so the view is on the hide list only while it is enabled.
void UIWebview::OnEnable() { InputCameraFace::Get().AddHideObject(sceneObject()); }

void UIWebview::OnDisable() { InputCameraFace::Get().RemoveHideObject(sceneObject()); }

void UIWebview::Start() { StartRoutine(StartUp()); }

engine::Routine UIWebview::StartUp() {
  if (_isDisposing || !_canvasWebview) {
    engine::Log::Warning(kTag, "[UIWebview] The web view component is missing or inactive before initialisation");
    co_return;
  }
  sdk::webview::CanvasWebViewPrefab* prefab = _canvasWebview.Get();
  // These switches are set before the wait, while the prefab may still be initialising.
  prefab->Native2DModeEnabled = true;
  prefab->NativeOnScreenKeyboardEnabled = true;
  prefab->KeyboardEnabled = true;
  // Also ends on disposal or when the component is gone; otherwise the routine would wait for
  // good. The state is therefore checked again afterwards.
  const std::function<bool()> waitOver = [this] { return _isDisposing || !_canvasWebview || _canvasWebview->IsInitialized(); };
  co_await engine::Until(waitOver);
  sdk::webview::WebView* webView = GetWebView();
  if (_isDisposing || !webView) {
    engine::Log::Warning(kTag, "[UIWebview] The web view component is missing or inactive after the wait");
    co_return;
  }
  if (PlatformFace::Get().Platform() == RuntimePlatform::Android) {
    try {
      // 100 percent keeps the page's own text size, whatever font size is set in the system. A
      // failure here is only logged and start-up goes on.
      webView->SetTextZoom(100);
    } catch (const std::exception& e) {
      engine::Log::Warning(kTag, "[UIWebview] Failed to set Android WebView text zoom: {}", e.what());
    }
  }
  try {
    CreateRenderResources(*webView);
    // OpenUrl waits for this flag, so it is set only after the render resources exist.
    _isInitialized = true;
    SubscribeWebViewEvents(*webView);
    engine::Log::Info(kTag, "[UIWebview] WebView events registered successfully");
  } catch (const std::exception& e) {
    engine::Log::Error(kTag, "[UIWebview] Critical error during start-up: {}", e.what());
    // Sets _isDisposing as well, which also ends an OpenUrl still waiting for start-up.
    CleanUp();
  }
}

void UIWebview::SubscribeWebViewEvents(sdk::webview::WebView& webView) {
  // The member handlers, here and for PageLoadFailed, check _isDisposing themselves; the two
  // lambdas do so in place.
  webView.MessageEmitted.Add(this, &UIWebview::OnMessageEmitted);
  webView.UrlChanged.Add([this](const std::string& url) {
    if (!_isDisposing) _onChangedUrlEvent.Invoke(this, url);
  });
  webView.LoadProgressChanged.Add([this](sdk::webview::ProgressChangeType type, const std::string&) {
    if (!_isDisposing) _onLoadProgressChangedEvent.Invoke(this, type);
  });
  webView.PageLoadFailed.Add(this, &UIWebview::OnLoadFailed);
}

void UIWebview::CreateRenderResources(sdk::webview::WebView& webView) {
  int width = webView.size.width;
  int height = webView.size.height;
  // One bad side replaces both: 0x600 gives 1024x768, not 1024x600.
  if (width < 1 || height < 1) {
    engine::Log::Warning(kTag, "[UIWebview] Invalid WebView size: {}x{}, using default size 1024x768", width, height);
    width = 1024;
    height = 768;
  }
  // Two materials with different jobs: this one shows _renderTexture on the canvas, while
  // _webMaterial is used in Update to copy the page image into that texture.
  canvasMaterial_ = std::make_shared<engine::Material>(engine::Shader::Find("UI/Default"), "WebviewMaterial");
  _renderTexture = std::make_unique<engine::RenderTexture>(width, height, 0);
  _renderTexture->Create();
  canvasMaterial_->SetTexture("_MainTex", _renderTexture.get());
  _canvasWebview->Material = canvasMaterial_;
  _webMaterial = webView.CreateMaterial();
}

void UIWebview::Update() {
  // Nothing happens until start-up has made both resources. The web view may also have no texture
  // yet, which is checked next.
  if (_isDisposing || !_renderTexture || !_webMaterial) return;
  sdk::webview::WebView* webView = GetWebView();
  if (!webView || !webView->Texture()) return;
  try {
    engine::Graphics::Blit(webView->Texture(), _renderTexture.get(), _webMaterial);
  } catch (const std::exception& e) {
    engine::Log::Warning(kTag, "[UIWebview] Error copying the page image: {}", e.what());
  }
}

void UIWebview::SetUrl(const std::string& url) {
  if (_isDisposing) {
    engine::Log::Warning(kTag, "[UIWebview] Cannot set URL: WebView is being disposed");
    return;
  }
  // A refused address changes nothing: the current page, its load and its probe carry on.
  if (!WebAddress::IsHttpOrHttps(url)) {
    engine::Log::Warning(kTag, "[UIWebview] Not an http(s) address, not opened: {}", WebAddress::ForLog(url));
    return;
  }
  // Done before the load starts, so that messages the page posts early on are already accepted.
  Trust(url);
  // Only one OpenUrl may run. An older one still waiting for start-up would otherwise load its
  // page after this one.
  if (_openUrl) StopRoutine(_openUrl);
  // A status probe of an earlier page answers too late from now on.
  _openUrl = StartRoutine(OpenUrl(url, ++loadSequence_));
}

// The address is taken by value because the routine runs on after the caller's string may be gone.
engine::Routine UIWebview::OpenUrl(std::string url, std::uint64_t load) {
  const std::function<bool()> waitOver = [this] { return _isDisposing || (_isInitialized && GetWebView() != nullptr); };
  co_await engine::Until(waitOver);
  sdk::webview::WebView* webView = GetWebView();
  if (_isDisposing || !webView) co_return;
  webView->StopLoad();
  _headers["Accept-Language"] = MirelLanguageSetting::GetLanguageTag().str();
  // Read before LoadUrl, so that a load which ends at once still counts. If it is 3 here, the wait
  // below ends at 4.
  const std::uint64_t before = webView->EndedLoads();
  // From here on, messages without an address are no longer taken as coming from the error page.
  showingErrorPage_ = false;
  try {
    webView->LoadUrl(url, _headers);
  } catch (const std::exception& e) {
    engine::Log::Warning(kTag, "[UIWebview] Error loading URL {}: {}", WebAddress::ForLog(url), e.what());
    // Without a started load there is no end to wait for, so the probe is skipped.
    co_return;
  }
  const std::function<bool()> waitOver2 = [this, before] {
    sdk::webview::WebView* view = GetWebView();
    return _isDisposing || !view || view->EndedLoads() > before;
  };
  co_await engine::Until(waitOver2);
  // The load number goes along, so that the answer can be matched to the page shown when it
  // arrives.
  if (!_isDisposing) StartProbe(url, load);
}

// The status comes from a second request for the same address, sent by an HttpClient without
// _headers. The client is made at the first probe and kept for later ones.
void UIWebview::StartProbe(const std::string& url, std::uint64_t load) {
  if (_isDisposing) return;
  if (!probe_) probe_ = std::make_unique<engine::HttpClient>();
  probe_->Get(url, [this, url, load](const engine::HttpResponse& response) {
    // A probe of an earlier page never judges the page shown now.
    if (_isDisposing || load != loadSequence_ || response.result == engine::HttpResult::Cancelled) return;
    WebviewCommunication message{"HTTPResponseCode", {}};
    // A code above 0 means a server answered. Otherwise the first value is the word Failed, which
    // HandleMessage does not turn into an error page. The order is code, text, address, as
    // HandleMessage reads them.
    if (response.code > 0) {
      message.param = {std::to_string(response.code), StatusName(response.code), url};
    } else {
      engine::Log::Warning(kTag, "[Webview] HTTP 요청에 실패했습니다: {}", response.error);
      message.param = {"Failed", response.error, url};
    }
    // Handed over directly, so the origin check in OnMessageEmitted does not apply to the view's
    // own message.
    HandleMessage(message.ToJson());
  });
}

void UIWebview::OnMessageEmitted(const std::string& url, const std::string& text) {
  if (_isDisposing) return;
  if (!AcceptsMessagesFrom(url)) {
    engine::Log::Warning(kTag, "[UIWebview] Message from an untrusted page ignored: {}", WebAddress::ForLog(url));
    return;
  }
  HandleMessage(text);
}

bool UIWebview::AcceptsMessagesFrom(const std::string& url) const {
  // The error page is loaded from a string and has no address, so an empty one is accepted only
  // while that page is up.
  if (url.empty()) return showingErrorPage_;  // our own page
  const auto origin = WebAddress::OriginOf(url);
  if (!origin) return false;
  for (const std::string* server :
       {&MirelHelper::NetworkSetting.EventServerAddr, &MirelHelper::NetworkSetting.GuideServerAddr,
        &MirelHelper::NetworkSetting.MovieServerAddr}) {
    // A server address that is not set has no origin and so cannot equal the page's, which is
    // known to have one here.
    if (WebAddress::OriginOf(*server) == origin) return true;
  }
  for (const WebAddress::Origin& trusted : trusted_) {
    if (trusted == *origin) return true;
  }
  return false;
}

void UIWebview::Trust(const std::string& url) {
  const auto origin = WebAddress::OriginOf(url);
  if (!origin) return;
  // Keeps each origin once, so reloading pages of the same site does not make the list grow.
  for (const WebAddress::Origin& trusted : trusted_) {
    if (trusted == *origin) return;
  }
  trusted_.push_back(*origin);
}

// Takes messages from the page and from the status probe alike. An unknown method falls through
// and does nothing.
void UIWebview::HandleMessage(const std::string& text) {
  const std::optional<WebviewCommunication> record = WebviewCommunication::FromJson(text);
  if (!record) {
    engine::Log::Warning(kTag, "Json to WebviewCommunication 실패 => 잘못된 포맷 : {}", text);
    return;
  }
  try {
    const std::string& method = record->method;
    const std::vector<std::string>& param = record->param;
    if (method == "PlaySFX") {
      for (const std::string& path : param) PlatformFace::PlayIfPresent(path);
    } else if (method == "CloseWebView") {
      CloseSelf();
    } else if (method == "RefreshWebView") {
      // at() throws when the parameter is missing; the catch below logs it, so a short message
      // does no more harm than being dropped.
      SetUrl(param.at(0));
    } else if (method == "HTTPResponseCode") {
      const std::string& code = param.at(0);
      int value = 0;
      const auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), value);
      // The whole text must be a number above 299: "404" brings the error page, while "200",
      // "404x" and "Failed" leave the page as it is.
      if (code != "Failed" && ec == std::errc() && end == code.data() + code.size() && value > 299) {
        LoadErrorPage(code, param.at(1), param.at(2));
      }
    } else if (method == "GoToURL") {
      const std::string& url = param.at(0);
      // Opened through EngineWebBrowserCaller; this view keeps its page.
      if (!url.empty()) EngineWebBrowserCaller().OpenURL(url);
    }
  } catch (const std::exception& e) {
    engine::Log::Warning(kTag, "[UIWebview] Error in OnMessageEmitted: {}", e.what());
  }
}

// The way out for both close buttons and for the page's CloseWebView message. Listeners of
// _onClose are told after Close has been called.
void UIWebview::CloseSelf() {
  Close();
  _onClose.Invoke();
}

void UIWebview::LoadErrorPage(const std::string& code, const std::string& message, const std::string& address) {
  sdk::webview::WebView* webView = GetWebView();
  if (!webView) {
    engine::Log::Warning(kTag, "[UIWebview] Cannot load error page: WebView is not available");
    return;
  }
  try {
    webView->StopLoad();
    // Set before LoadHtml, so the buttons on the new page can post at once. The flag stays on
    // until OpenUrl loads the next address.
    showingErrorPage_ = true;
    webView->LoadHtml(ErrorPage(code, message, address));
  } catch (const std::exception& e) {
    engine::Log::Warning(kTag, "[UIWebview] Error loading error page: {}", e.what());
  }
}

// Texts, code, message and address are all escaped before they go into the markup, since the
// message and the address come from outside.
std::string UIWebview::ErrorPage(const std::string& code, const std::string& message, const std::string& address) {
  std::string page =
      "<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head>"
      "<body style=\"background:#f0f0f0;margin:0;height:100vh;display:flex;flex-direction:column;"
      "justify-content:center;align-items:center\">";
  page += "<h1>" + HtmlEscape(Text("web_error_page_load")) + "</h1>";
  page += "<p>" + HtmlEscape(Text("web_error_http")) + ": " + HtmlEscape(code) + "</p>";
  if (!message.empty()) page += "<p>" + HtmlEscape(Text("web_error_message")) + ": " + HtmlEscape(message) + "</p>";
  page += "<p>" + HtmlEscape(Text("web_error_url")) + ": " + HtmlEscape(WebAddress::ForLog(address)) + "</p>";
  page += "<div style=\"margin-top:20px\">";
  page += PostingButton("closeButton", "#d9534f", Text("web_error_exit"), {"CloseWebView", {}});
  // The page prints the address in its ForLog form, but the button carries it in full, because
  // RefreshWebView passes it to SetUrl to load again.
  page += PostingButton("refreshButton", "#5cb85c", Text("web_error_refresh"),
                        {"RefreshWebView", {address}});
  page += "</div></body></html>";
  return page;
}

void UIWebview::OnLoadFailed(const std::string& code, const std::string& url) {
  if (_isDisposing) return;
  try {
    // There is no separate text for a failed load, so the code serves as the message too and
    // appears on both lines.
    LoadErrorPage(code, code, url);
  } catch (const std::exception& e) {
    engine::Log::Warning(kTag, "[UIWebview] Error in OnLoadFailed: {}", e.what());
  }
}

void UIWebview::OnDestroy() {
  // Before the base class, while the members are still in use. If a failed start-up has cleaned up
  // already, this call does nothing.
  CleanUp();
  BaseUIView<UIWebview>::OnDestroy();
}

void UIWebview::CleanUp() {
  if (_isDisposing) return;
  // Set first, so that anything called during the steps below already sees the view as closing.
  _isDisposing = true;
  try {
    if (sdk::webview::WebView* webView = GetWebView()) {
      // The handlers are removed before Dispose, so nothing raised while the web view shuts down
      // reaches this object.
      webView->MessageEmitted.Clear();
      webView->UrlChanged.Clear();
      webView->LoadProgressChanged.Clear();
      webView->PageLoadFailed.Clear();
      webView->Dispose();
    }
    // The prefab shares ownership of the canvas material, so it lets go first, and only then is
    // the reference to the prefab dropped.
    if (sdk::webview::CanvasWebViewPrefab* prefab = _canvasWebview.Get()) prefab->Material.reset();
    _canvasWebview = nullptr;
    // A probe's callback holds this view, so the client goes with it.
    probe_.reset();
    _webMaterial.reset();
    canvasMaterial_.reset();
    if (_renderTexture) _renderTexture->Release();
    _renderTexture.reset();
    engine::Log::Info(kTag, "[UIWebview] Resources cleaned up successfully");
  } catch (const std::exception& e) {
    engine::Log::Warning(kTag, "[UIWebview] Error during cleanup: {}", e.what());
  }
}

// The frame fills its parent, so the offsets are distances from its edges, and right and top count
// negative. SetPadding(0, 0, 60, 0) gives a minimum of (0, 0) and a maximum of (0, -60), which
// leaves 60 units free at the top.
UIWebview* UIWebview::SetPadding(int left, int right, int top, int bottom) {
  if (engine::RectTransform* frame = _rectFrameMain.Get()) {
    frame->SetOffsetMin(engine::Vector2(static_cast<float>(left), static_cast<float>(bottom)));
    frame->SetOffsetMax(engine::Vector2(static_cast<float>(-right), static_cast<float>(-top)));
    // Without side padding the safe area component looks after left and right. It ignores the
    // vertical axis, so top and bottom stay as given here.
    if (left == 0 && right == 0) {
      auto* safeArea = frame->sceneObject()->GetComponent<UIRectFrameSafeArea>();
      if (!safeArea) safeArea = frame->sceneObject()->AddComponent<UIRectFrameSafeArea>();
      safeArea->_isIgnoreX = false;
      safeArea->_isIgnoreY = true;
      safeArea->SetEnabled(true);
    }
  }
  return this;
}

UIWebview* UIWebview::SetViewCloseButton(bool isView) {
  // Covers the backdrop as well as the corner button: with false, a tap beside the page no longer
  // closes the view either.
  for (const auto& button : _buttonClose) {
    if (button) button->sceneObject()->SetActive(isView);
  }
  return this;
}

}  // namespace UI::Webview
