/*
 * Serves keep-alive connections without holding a worker thread while they are idle. A worker
 * answers the requests at hand and parks the connection; one watcher thread polls the parked
 * sockets and queues a connection for a worker once it is readable, or closes it after the idle
 * limit. The parked list, the queue pointer and the stop flag are shared under the mutex. An
 * eventfd interrupts the watcher's poll when a connection is parked or parking stops.
 */
#include "tools/devserver/http/DevHttpServer.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

namespace devserver {

namespace {

constexpr int kWatchPollMs = 100;

// A zero timeout makes this a check without waiting. A hang-up also counts as ready, so Serve gets
// to notice it.
bool ReadableNow(int sock) {
  pollfd p{sock, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0;
}

}  // namespace

// The task pool given to httplib. Its shutdown clears the server's queue pointer first, so that
// the watcher can't enqueue into a pool that is ending.
class DevHttpServer::Workers final : public httplib::ThreadPool {
 public:
  Workers(DevHttpServer& server, std::size_t count) : httplib::ThreadPool(count), server_(server) {}
  void shutdown() override {
    server_.Unhook();
    httplib::ThreadPool::shutdown();
  }

 private:
  DevHttpServer& server_;
};

DevHttpServer::DevHttpServer(std::size_t workers) {
  wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  // Called by httplib as it starts to serve, after the settings: the
  // watcher, which reads them, starts there too.
  new_task_queue = [this, workers] {
    // httplib owns and deletes the pool; `queue_` only borrows it until Unhook or StopParking
    // clears it.
    auto* queue = new Workers(*this, workers);
    std::lock_guard lock(mutex_);
    queue_ = queue;
    if (!watcher_.joinable() && !stopping_) watcher_ = std::thread([this] { Watch(); });
    return queue;
  };
}

// The watcher polls the eventfd, so it is stopped and joined before the descriptor is closed.
DevHttpServer::~DevHttpServer() {
  StopParking();
  if (watcher_.joinable()) watcher_.join();  // httplib's thread that started it has ended
  if (wakeFd_ >= 0) ::close(wakeFd_);
}

void DevHttpServer::StopParking() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_ = nullptr;
  }
  Wake();
}

void DevHttpServer::Unhook() {
  std::lock_guard lock(mutex_);
  queue_ = nullptr;
}

void DevHttpServer::Wake() {
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = ::write(wakeFd_, &one, sizeof one);
}

void DevHttpServer::Close(Connection& connection) {
  ::shutdown(connection.sock, SHUT_RDWR);
  ::close(connection.sock);
  connection.sock = -1;
}

// Takes over the socket: from here on the Connection is responsible for closing it. One with data
// waiting is served at once on this worker, without the detour through the watcher.
bool DevHttpServer::process_and_close_socket(socket_t sock) {
  auto connection = std::make_unique<Connection>();
  connection->sock = sock;
  connection->stream = std::make_unique<DevHttpStream>(sock, read_timeout_sec_, write_timeout_sec_);
  if (ReadableNow(sock)) {
    Serve(std::move(connection));
  } else {
    Park(std::move(connection));
  }
  return true;
}

void DevHttpServer::Serve(std::unique_ptr<Connection> connection) {
  do {
    const bool last = ++connection->served >= keep_alive_max_count_;
    bool closed = false;
    const bool ok = process_request(*connection->stream, last, closed, nullptr);
    if (!ok || closed || last) {
      Close(*connection);
      return;
    }
  } while (connection->stream->Buffered() > 0);
  Park(std::move(connection));
}

void DevHttpServer::Park(std::unique_ptr<Connection> connection) {
  {
    std::lock_guard lock(mutex_);
    if (!stopping_) {
      connection->idleSince = std::chrono::steady_clock::now();
      parked_.push_back(std::move(connection));
    }
  }
  // Still set only if parking was refused because of the stop; otherwise the move above left it
  // null.
  if (connection) {
    Close(*connection);
    return;
  }
  // The watcher's running poll doesn't include the new socket; waking it builds a new set now
  // rather than after up to 100 ms.
  Wake();
}

void DevHttpServer::Watch() {
  std::vector<pollfd> fds;
  for (;;) {
    fds.assign({{wakeFd_, POLLIN, 0}});
    {
      std::lock_guard lock(mutex_);
      if (stopping_) {
        for (auto& c : parked_) Close(*c);
        parked_.clear();
        return;
      }
      // Entry i of `fds` belongs to `parked_[i - 1]`. That holds although the lock is released
      // during the poll, since Park only appends and only this thread removes.
      for (const auto& c : parked_) fds.push_back({c->sock, POLLIN, 0});
    }
    if (::poll(fds.data(), fds.size(), kWatchPollMs) < 0) continue;
    if (fds[0].revents & POLLIN) {
      std::uint64_t v;
      [[maybe_unused]] const ssize_t n = ::read(wakeFd_, &v, sizeof v);
    }
    const auto idleLimit = std::chrono::seconds(keep_alive_timeout_sec_);
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(mutex_);
    // The next round closes the parked connections and ends the thread.
    if (stopping_) continue;
    // Only the first fds.size() - 1 parked ones were watched; later ones
    // wait for the next round.
    for (std::size_t i = 1; i < fds.size(); ++i) {
      std::unique_ptr<Connection>& c = parked_[i - 1];
      if (fds[i].revents != 0 && queue_ != nullptr) {
        // The pool's tasks are copyable std::functions, which can't hold a unique_ptr, so
        // ownership travels as a raw pointer until the task wraps it again.
        Connection* ready = c.release();
        queue_->enqueue([this, ready] { Serve(std::unique_ptr<Connection>(ready)); });
      } else if (now - c->idleSince >= idleLimit) {
        Close(*c);
        c.reset();
      }
    }
    // Emptied slots are removed only after the loop, as removing them earlier would shift the
    // indices it relies on.
    std::erase_if(parked_, [](const std::unique_ptr<Connection>& c) { return c == nullptr; });
  }
}

}  // namespace devserver
