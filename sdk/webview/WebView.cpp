/*
 * Fetches pages over HTTP or takes HTML directly, and reports the outcome through events. LoadUrl
 * and LoadHtml both cancel the load under way first; a load then ends in Show, which replaces the
 * page, or in Fail, which leaves the old page and address in place. A shared token ties each HTTP
 * answer to the load that asked for it. ClickElement finds its element by plain text search in the
 * page, without parsing HTML or running script.
 */
#include "sdk/webview/WebView.h"

#include <optional>
#include <string_view>

#include "engine/assets/Texture2D.h"
#include "engine/io/HttpClient.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace sdk::webview {
namespace {

constexpr std::string_view kChannelCall = "window.mirel.postMessage(";

// Works in a single pass and never rereads its own output, so "&amp;quot;" becomes "&quot;" and
// not a quote.
std::string HtmlUnescape(std::string_view text) {
  static const std::pair<std::string_view, char> kEntities[] = {
      {"&quot;", '"'}, {"&#39;", '\''}, {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const auto& [entity, c] : kEntities) {
      if (text.substr(i, entity.size()) == entity) {
        out.push_back(c);
        i += entity.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) out.push_back(text[i++]);
  }
  return out;
}

// The text of a single-quoted script string literal, or none.
std::optional<std::string> ScriptString(std::string_view literal) {
  if (literal.size() < 2 || literal.front() != '\'' || literal.back() != '\'') return std::nullopt;
  literal = literal.substr(1, literal.size() - 2);
  std::string out;
  for (std::size_t i = 0; i < literal.size(); ++i) {
    // A backslash is dropped and the character after it kept, so \' gives a plain quote.
    if (literal[i] == '\\' && i + 1 < literal.size()) {
      out.push_back(literal[++i]);
    } else if (literal[i] == '\'') {
      // An unescaped quote would end the literal early, so the argument is more than one string
      // and is refused.
      return std::nullopt;
    } else {
      out.push_back(literal[i]);
    }
  }
  return out;
}

// The double-quoted attribute `name` of the tag that starts at `tag`.
std::optional<std::string> Attribute(std::string_view page, std::size_t tag, std::string_view name) {
  const std::size_t end = page.find('>', tag);
  const std::string_view inside = page.substr(tag, end == std::string_view::npos ? page.size() - tag : end - tag);
  // The leading space makes the name match whole: "onclick" is not found inside "data-onclick".
  std::string key = " ";
  key += name;
  key += "=\"";
  const std::size_t at = inside.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t start = at + key.size();
  const std::size_t close = inside.find('"', start);
  if (close == std::string_view::npos) return std::nullopt;
  return HtmlUnescape(inside.substr(start, close - start));
}

}  // namespace

WebView::WebView() = default;
WebView::~WebView() = default;

std::shared_ptr<engine::Material> WebView::CreateMaterial() const {
  return std::make_shared<engine::Material>(engine::Shader::Find("UI/Default"), "WebViewPageMaterial");
}

void WebView::LoadUrl(const std::string& url, const std::map<std::string, std::string>& headers) {
  if (disposed_) return;
  // Cancelling comes before the scheme check, so even an address that is refused ends the previous
  // load.
  StopLoad();
  lastHeaders_ = headers;
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    Fail("ERR_UNKNOWN_URL_SCHEME", url);
    return;
  }
  if (!http_) http_ = std::make_unique<engine::HttpClient>();
  engine::HttpRequest request;
  request.url = url;
  for (const auto& [name, value] : headers) request.headers.emplace_back(name, value);
  loading_ = true;
  // Only the token's lifetime matters, not its value. loadToken_ holds it while the load is
  // current, and the callback keeps a weak reference that expires once StopLoad, Dispose or
  // another load lets go of it.
  auto token = std::make_shared<std::uint64_t>(0);
  loadToken_ = token;
  std::weak_ptr<std::uint64_t> weak = token;
  LoadProgressChanged.Invoke(ProgressChangeType::Started, url);
  http_->Send(std::move(request), [this, weak, url](const engine::HttpResponse& response) {
    if (weak.expired() || disposed_) return;  // stopped or replaced
    loadToken_.reset();
    // HttpError means the server did answer, so its body is shown like any other page.
    if (response.result == engine::HttpResult::Ok || response.result == engine::HttpResult::HttpError) {
      // HasTexture takes an empty page for one not drawn, so an empty body is replaced by a
      // minimal document.
      Show(url, response.body.empty() ? std::string("<html></html>") : response.body);
    } else {
      Fail(response.result == engine::HttpResult::TimedOut ? "ERR_TIMED_OUT" : "ERR_CONNECTION_REFUSED", url);
    }
  });
}

void WebView::LoadHtml(const std::string& html) {
  if (disposed_) return;
  StopLoad();
  Show("", html);
}

void WebView::StopLoad() {
  loadToken_.reset();
  loading_ = false;
}

void WebView::Show(std::string url, std::string page) {
  loading_ = false;
  url_ = std::move(url);
  page_ = std::move(page);
  // The texture is reused until size changes, and replacing it invalidates pointers handed out by
  // Texture().
  if (!texture_ || texture_->width() != size.width || texture_->height() != size.height) {
    texture_ = std::make_unique<engine::Texture2D>("WebViewPage", size.width, size.height);
  }
  // Page, address and counter are all updated before the events, so a handler already sees the new
  // state.
  ++endedLoads_;
  UrlChanged.Invoke(url_);
  LoadProgressChanged.Invoke(ProgressChangeType::Finished, url_);
}

void WebView::Fail(const std::string& code, const std::string& url) {
  loading_ = false;
  ++endedLoads_;
  PageLoadFailed.Invoke(code, url);
}

void WebView::Dispose() {
  // Later loads and page messages do nothing once this is set, and clearing the events drops their
  // handlers.
  disposed_ = true;
  loadToken_.reset();
  http_.reset();
  MessageEmitted.Clear();
  UrlChanged.Clear();
  LoadProgressChanged.Clear();
  PageLoadFailed.Clear();
}

void WebView::PostMessageFromPage(const std::string& message) {
  if (!disposed_) MessageEmitted.Invoke(url_, message);
}

bool WebView::ClickElement(const std::string& id) {
  const std::string marker = "id=\"" + id + "\"";
  const std::size_t at = page_.find(marker);
  if (at == std::string::npos) return false;
  // Steps back from the id to the start of its tag, so onclick is found whether it stands before
  // or after the id.
  const std::size_t tag = page_.rfind('<', at);
  if (tag == std::string::npos) return false;
  const std::optional<std::string> onclick = Attribute(page_, tag, "onclick");
  if (!onclick || !onclick->starts_with(kChannelCall) || !onclick->ends_with(")")) return false;
  // Cuts away the call and its closing bracket: window.mirel.postMessage('ok') has 30 characters,
  // the prefix takes 25 and the bracket 1, which leaves the 4 of 'ok' with its quotes.
  const std::string_view argument =
      std::string_view(*onclick).substr(kChannelCall.size(), onclick->size() - kChannelCall.size() - 1);
  const std::optional<std::string> message = ScriptString(argument);
  if (!message) return false;
  PostMessageFromPage(*message);
  return true;
}

}  // namespace sdk::webview
