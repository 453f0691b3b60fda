#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace devpeer {

// Reads many peers' links on a few threads: each thread waits on an epoll
// set of its own over non-blocking sockets and hands a readable link to its
// reader. A crowd of hundreds then takes its pushes on a handful of threads
// instead of a thread per peer, each woken once per burst for all of its
// links, so that a load run measures the server rather than the scheduler.
class DevPeerLoop {
 public:
  // Runs on the loop's thread whenever the link has input (or ended); false
  // once the link is done, after which the loop stops watching the socket,
  // tells `Ended` and destroys both on that thread.
  using Reader = std::function<bool()>;
  using Ended = std::function<void()>;

  explicit DevPeerLoop(int threads);
  // Every watched link must have ended (its reader said false) before.
  ~DevPeerLoop();
  DevPeerLoop(const DevPeerLoop&) = delete;
  DevPeerLoop& operator=(const DevPeerLoop&) = delete;

  // Watches a socket on one of the threads, in turn (its reads must not
  // wait). False when the socket cannot be watched. The socket stays open
  // until `ended` ran: the loop lets go of it by its number.
  bool Watch(int fd, Reader reader, Ended ended);

 private:
  struct Watched {
    int fd;
    Reader reader;
    Ended ended;
  };
  struct Thread {
    int epollFd = -1;
    int stopFd = -1;
    std::mutex mutex;
    std::vector<std::unique_ptr<Watched>> watched;  // under mutex
    std::thread thread;
  };

  static void Run(Thread& t);
  static void Forget(Thread& t, Watched* w);

  std::vector<std::unique_ptr<Thread>> threads_;
  std::atomic<std::size_t> next_{0};  // the thread the next link goes to
};

}  // namespace devpeer
