#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "tools/devserver/http/DevHttpFaults.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace devserver {

class DevHttpServer;

// The devserver's HTTP side: static files from a root folder plus routes
// added in code, on 127.0.0.1 only, served from a thread of its own. Code
// that writes handlers includes <httplib.h> for the request and response.
//
// Connections wait between requests off the workers (DevHttpServer), so
// that any number of idle ones leave a new request served at once.
//
// Static files: GET (and HEAD) of "/a/b.json" serves <root>/a/b.json with a
// content type by extension. A path with a ".." part, a backslash or a NUL,
// or one that resolves outside the root through a link, gets 403; anything
// missing (or a folder) gets 404. Routes are matched first, by exact method
// and path (without the query).
class DevHttpSite {
 public:
  using Handler = std::function<void(const httplib::Request& request, httplib::Response& response)>;

  // An empty root serves no files, only routes.
  explicit DevHttpSite(std::filesystem::path root = {});
  ~DevHttpSite();
  DevHttpSite(const DevHttpSite&) = delete;
  DevHttpSite& operator=(const DevHttpSite&) = delete;

  // A header sent with every answer (a content server's geo headers, for
  // instance); set before Start.
  void SetHeader(std::string name, std::string value);

  // Adds or replaces a route; allowed while running. Methods: "GET", "POST".
  void Route(std::string method, std::string path, Handler handler);

  // Binds 127.0.0.1:`port` (0 picks a free port) and starts serving. False
  // with a message when the port cannot be bound or the site already runs.
  bool Start(int port = 0, std::string* error = nullptr);
  // Stops accepting, waits for handlers in progress, joins the thread.
  // Long-running handlers should watch Stopping() and return.
  void Stop();

  bool Running() const { return running_.load(); }
  bool Stopping() const { return stopping_.load(); }
  int Port() const { return port_; }
  std::string BaseUrl() const;  // "http://127.0.0.1:<port>"
  const std::filesystem::path& Root() const { return root_; }

  // The fault switches of static files (see DevHttpFaults).
  DevHttpFaults& Faults() { return faults_; }

  static std::string_view ContentType(const std::filesystem::path& file);

 private:
  void Dispatch(const std::string& method, const httplib::Request& request,
                httplib::Response& response);
  void ServeFile(const httplib::Request& request, httplib::Response& response);
  void Answer(const std::string& fileName, std::string body, std::string_view type, httplib::Response& response);

  std::filesystem::path root_;
  DevHttpFaults faults_;
  std::unique_ptr<DevHttpServer> server_;
  std::thread thread_;
  int port_ = 0;
  std::atomic<bool> running_{false};
  std::atomic<bool> stopping_{false};

  std::map<std::string, std::string> headers_;
  std::mutex routesMutex_;
  std::map<std::pair<std::string, std::string>, std::shared_ptr<Handler>> routes_;
};

}  // namespace devserver
