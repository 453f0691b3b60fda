#include "tools/devserver/server/DevServer.h"

#include <system_error>

namespace devserver {

DevServer::DevServer(DevServerOptions options)
    : options_(std::move(options)), http_(options_.root) {}

DevServer::~DevServer() { Stop(); }

bool DevServer::Start(std::string* error) {
  std::error_code ec;
  if (!std::filesystem::is_directory(options_.root, ec)) {
    if (error) *error = "root folder not found: " + options_.root.string();
    return false;
  }
  std::string why;
  if (!http_.Start(options_.httpPort, &why)) {
    if (error) *error = "HTTP: " + why;
    return false;
  }
  // Start further services here; on failure call Stop() and return false.
  return true;
}

void DevServer::Stop() {
  // Stop further services here, before the HTTP site.
  http_.Stop();
}

}  // namespace devserver
