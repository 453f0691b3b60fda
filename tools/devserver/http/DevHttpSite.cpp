#include "tools/devserver/http/DevHttpSite.h"

#include <httplib.h>
#include <sys/socket.h>

#include <cctype>
#include <chrono>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"
#include "tools/devserver/http/DevHttpServer.h"

namespace devserver {
namespace {

constexpr std::string_view kDevHttpSiteTag = "devserver-http";

// Workers serve requests only (idle connections wait off them), so a few
// are enough.
constexpr std::size_t kWorkers = 16;
// A connection that sends no request for this long is closed.
constexpr time_t kKeepAliveSeconds = 5;
// A request that stalls half-sent holds its worker at most this long.
constexpr time_t kReadSeconds = 1;

// Splits the decoded request path into parts under the root; false when it
// tries to leave the root or carries characters a file name must not have.
bool SafeRelative(std::string_view path, std::filesystem::path& out) {
  if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) {
    return false;
  }
  std::filesystem::path relative;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(start, end - start);
    if (part == "..") return false;
    if (!part.empty() && part != ".") relative /= std::string(part);
    start = end + 1;
  }
  out = relative;
  return true;
}

bool IsUnder(const std::filesystem::path& path, const std::filesystem::path& root) {
  auto r = root.begin();
  auto p = path.begin();
  for (; r != root.end(); ++r, ++p) {
    if (p == path.end() || *p != *r) return false;
  }
  return true;
}

}  // namespace

DevHttpSite::DevHttpSite(std::filesystem::path root) : root_(std::move(root)) {}

DevHttpSite::~DevHttpSite() { Stop(); }

void DevHttpSite::Route(std::string method, std::string path, Handler handler) {
  std::lock_guard lock(routesMutex_);
  routes_[{std::move(method), std::move(path)}] = std::make_shared<Handler>(std::move(handler));
}

bool DevHttpSite::Start(int port, std::string* error) {
  if (server_) {
    if (error) *error = "already running";
    return false;
  }
  auto server = std::make_unique<DevHttpServer>(kWorkers);
  server->Get(".*", [this](const httplib::Request& q, httplib::Response& r) { Dispatch("GET", q, r); });
  server->Post(".*", [this](const httplib::Request& q, httplib::Response& r) { Dispatch("POST", q, r); });
  server->set_logger([](const httplib::Request& q, const httplib::Response& r) {
    engine::Log::Debug(kDevHttpSiteTag, "{} {} -> {}", q.method, q.path, r.status);
  });
  // httplib's default sets SO_REUSEPORT, which lets a second server bind a
  // port that is already taken and share its connections. Only reuse an
  // address in TIME_WAIT, so that a taken port fails to bind.
  int listening = -1;
  server->set_socket_options([&listening](int sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    listening = sock;
  });
  server->set_keep_alive_timeout(kKeepAliveSeconds);
  server->set_read_timeout(kReadSeconds, 0);
  // Headers and body go out in separate writes; without this, Nagle and
  // delayed acknowledgement add 40 ms to many responses.
  server->set_tcp_nodelay(true);

  int bound = port;
  if (port == 0) {
    bound = server->bind_to_any_port("127.0.0.1");
  } else if (!server->bind_to_port("127.0.0.1", port)) {
    bound = -1;
  }
  if (bound <= 0) {
    if (error) *error = "cannot bind 127.0.0.1:" + std::to_string(port);
    return false;
  }
  // httplib listens with a backlog of 5: connections beyond it wait for the
  // client's SYN retry, a second or more each. Listening again on the bound
  // socket widens it.
  if (listening >= 0) ::listen(listening, SOMAXCONN);
  port_ = bound;
  stopping_ = false;
  server_ = std::move(server);
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Stop must not run before the loop is up, or it would not reach it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!server_->is_running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  running_ = true;
  engine::Log::Info(kDevHttpSiteTag, "serving {} on {}", root_.empty() ? "(no files)" : root_.string(),
                    BaseUrl());
  return true;
}

void DevHttpSite::Stop() {
  if (!server_) return;
  stopping_ = true;
  server_->StopParking();
  server_->stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
  running_ = false;
}

std::string DevHttpSite::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void DevHttpSite::SetHeader(std::string name, std::string value) { headers_[std::move(name)] = std::move(value); }

void DevHttpSite::Dispatch(const std::string& method, const httplib::Request& request,
                           httplib::Response& response) {
  for (const auto& [name, value] : headers_) response.set_header(name, value);
  std::shared_ptr<Handler> handler;
  {
    std::lock_guard lock(routesMutex_);
    auto it = routes_.find({method, request.path});
    if (it != routes_.end()) handler = it->second;
  }
  if (handler) {
    (*handler)(request, response);
  } else if (method == "GET") {
    ServeFile(request, response);
  } else {
    response.status = 404;
  }
}

void DevHttpSite::ServeFile(const httplib::Request& request, httplib::Response& response) {
  if (root_.empty()) {
    response.status = 404;
    return;
  }
  std::filesystem::path relative;
  if (!SafeRelative(request.path, relative)) {
    engine::Log::Warning(kDevHttpSiteTag, "refused path outside the root: {}", request.path);
    response.status = 403;
    return;
  }
  std::error_code ec;
  const std::filesystem::path file = root_ / relative;
  if (!std::filesystem::is_regular_file(file, ec)) {
    response.status = 404;
    return;
  }
  // A link inside the root may point anywhere; serve only what really lies
  // under it.
  const auto realRoot = std::filesystem::canonical(root_, ec);
  const auto realFile = std::filesystem::canonical(file, ec);
  if (ec || !IsUnder(realFile, realRoot)) {
    engine::Log::Warning(kDevHttpSiteTag, "refused link out of the root: {}", request.path);
    response.status = 403;
    return;
  }
  std::ifstream in(realFile, std::ios::binary);
  std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    response.status = 500;
    return;
  }
  Answer(realFile.filename().string(), std::move(body), ContentType(realFile), response);
  // A range request gets the asked part of the file, so it says so.
  if (response.status == 200 && !request.ranges.empty()) response.status = 206;
}

void DevHttpSite::Answer(const std::string& fileName, std::string body, std::string_view type,
                         httplib::Response& response) {
  body = faults_.RewriteChecksums(fileName, std::move(body));
  const auto fault = faults_.Take(fileName);
  if (fault == DevHttpFaults::Kind::Error) {
    response.status = 500;
    response.set_content("<html><body>internal server error</body></html>", "text/html");
    return;
  }
  response.status = 200;
  if (fault == DevHttpFaults::Kind::Truncate) body.resize(body.size() / 2);
  if (fault != DevHttpFaults::Kind::Drop) {
    response.set_content(body, std::string(type));
    return;
  }
  // The full length is announced, half is sent, then the connection closes.
  auto shared = std::make_shared<std::string>(std::move(body));
  response.set_content_provider(shared->size(), std::string(type),
                                [shared](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                  const std::size_t half = shared->size() / 2;
                                  if (offset >= half) return false;
                                  sink.write(shared->data() + offset, half - offset);
                                  return true;
                                });
}

std::string_view DevHttpSite::ContentType(const std::filesystem::path& file) {
  static const std::map<std::string, std::string_view, std::less<>> kTypes = {
      {".html", "text/html; charset=utf-8"},
      {".htm", "text/html; charset=utf-8"},
      {".json", "application/json"},
      {".txt", "text/plain; charset=utf-8"},
      {".css", "text/css"},
      {".js", "text/javascript"},
      {".xml", "application/xml"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".gif", "image/gif"},
      {".zip", "application/zip"},
  };
  std::string ext = file.extension().string();
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto it = kTypes.find(ext);
  return it == kTypes.end() ? std::string_view("application/octet-stream") : it->second;
}

}  // namespace devserver
