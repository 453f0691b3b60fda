#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "tools/devserver/http/DevHttpStream.h"

namespace devserver {

// cpp-httplib's server with connections that wait between requests off the
// workers: httplib keeps each connection on a worker for its whole life, so
// that idle keep-alive connections would hold every worker and keep others
// waiting. Here a worker serves a connection only while it has a request
// to read; between requests the connection is parked with a thread of its
// own that watches all parked connections, hands one that has more to read
// back to a worker, and closes one idle past the keep-alive time-out.
class DevHttpServer : public httplib::Server {
 public:
  explicit DevHttpServer(std::size_t workers);
  ~DevHttpServer() override;

  // Closes the parked connections and parks none from now on; call before
  // stop().
  void StopParking();

 private:
  // httplib's pool of workers, which lets go of the server as it shuts
  // down, so that the watcher hands it no more connections.
  class Workers;

  struct Connection {
    int sock = -1;
    std::unique_ptr<DevHttpStream> stream;
    std::size_t served = 0;
    std::chrono::steady_clock::time_point idleSince;
  };

  // Called by httplib on a worker for each accepted connection.
  bool process_and_close_socket(socket_t sock) override;
  // Serves what the connection has to read, then parks or closes it.
  void Serve(std::unique_ptr<Connection> connection);
  void Park(std::unique_ptr<Connection> connection);
  void Watch();
  void Wake();
  void Unhook();  // the workers shut down
  static void Close(Connection& connection);

  std::mutex mutex_;
  httplib::TaskQueue* queue_ = nullptr;  // httplib's, while it serves; under mutex_
  std::vector<std::unique_ptr<Connection>> parked_;  // under mutex_
  bool stopping_ = false;  // under mutex_
  int wakeFd_ = -1;
  std::thread watcher_;  // started with the serving
};

}  // namespace devserver
