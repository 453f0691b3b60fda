#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace engine {
class HttpClient;
class Material;
class Texture2D;
}

namespace sdk::webview {

enum class ProgressChangeType { Started, Updated, Finished };

// The embedded browser of the web view stand-in. A page loads over HTTP
// (GET with the given headers, redirects followed): whatever the server
// answers, 404 pages included, is shown, as a real browser shows it; a page
// that cannot be fetched (no connection, a scheme other than http or https)
// raises PageLoadFailed. HTML set with LoadHtml shows at once. A page's
// script talks to the client through its script channel,
// `window.mirel.postMessage(text)`: ClickElement runs the onclick handler
// of an element when it is such a call, and a test may post for the page
// with PostMessageFromPage. Events arrive on the main thread.
class WebView {
 public:
  struct Size {
    int width = 0;
    int height = 0;
  };

  WebView();
  ~WebView();
  WebView(const WebView&) = delete;
  WebView& operator=(const WebView&) = delete;

  void LoadUrl(const std::string& url, const std::map<std::string, std::string>& headers = {});
  void LoadHtml(const std::string& html);
  // Stops a load under way: it neither finishes nor fails.
  void StopLoad();
  void SetTextZoom(int percent) { textZoom_ = percent; }
  int TextZoom() const { return textZoom_; }

  // The address of the page shown ("" for HTML set with LoadHtml).
  const std::string& Url() const { return url_; }
  const std::string& PageText() const { return page_; }
  bool IsLoading() const { return loading_; }
  // Loads that ended (finished or failed), for waiting on the next one.
  std::uint64_t EndedLoads() const { return endedLoads_; }
  // The request headers of the last load.
  const std::map<std::string, std::string>& LastHeaders() const { return lastHeaders_; }

  Size size{1024, 768};
  // Whether the page has drawn into its texture.
  bool HasTexture() const { return !page_.empty(); }
  // The page's image, of the view's size; none until a page has drawn.
  engine::Texture2D* Texture() const { return HasTexture() ? texture_.get() : nullptr; }
  // A material for copying the page's image (on the UI shader).
  std::shared_ptr<engine::Material> CreateMaterial() const;

  void Dispose();
  bool IsDisposed() const { return disposed_; }

  // The page's script posts a message to the client.
  void PostMessageFromPage(const std::string& message);
  // Runs the element's onclick when it posts on the script channel; false
  // when the page has no such element.
  bool ClickElement(const std::string& id);

  engine::Event<const std::string& /*url*/, const std::string& /*message*/> MessageEmitted;
  engine::Event<const std::string& /*url*/> UrlChanged;
  engine::Event<ProgressChangeType, const std::string& /*url*/> LoadProgressChanged;
  engine::Event<const std::string& /*nativeErrorCode*/, const std::string& /*url*/> PageLoadFailed;

 private:
  void Show(std::string url, std::string page);
  void Fail(const std::string& code, const std::string& url);

  std::unique_ptr<engine::HttpClient> http_;
  std::unique_ptr<engine::Texture2D> texture_;
  std::shared_ptr<std::uint64_t> loadToken_;
  std::string url_;
  std::string page_;
  std::map<std::string, std::string> lastHeaders_;
  bool loading_ = false;
  bool disposed_ = false;
  int textZoom_ = 100;
  std::uint64_t endedLoads_ = 0;
};

}  // namespace sdk::webview
