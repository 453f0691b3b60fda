#include "tools/devpeer/DevPeerLoop.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace devpeer {

namespace {

constexpr int kEventsPerWait = 64;

}  // namespace

DevPeerLoop::DevPeerLoop(int threads) {
  for (int i = 0; i < std::max(1, threads); ++i) {
    auto t = std::make_unique<Thread>();
    t->epollFd = epoll_create1(EPOLL_CLOEXEC);
    t->stopFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    epoll_event stop{};
    stop.events = EPOLLIN;
    stop.data.ptr = nullptr;  // no link: the stop
    epoll_ctl(t->epollFd, EPOLL_CTL_ADD, t->stopFd, &stop);
    Thread& self = *t;
    t->thread = std::thread([&self] { Run(self); });
    threads_.push_back(std::move(t));
  }
}

DevPeerLoop::~DevPeerLoop() {
  for (auto& t : threads_) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(t->stopFd, &one, sizeof one);
    t->thread.join();
    ::close(t->stopFd);
    ::close(t->epollFd);
  }
}

bool DevPeerLoop::Watch(int fd, Reader reader, Ended ended) {
  Thread& t = *threads_[next_.fetch_add(1) % threads_.size()];
  auto watched = std::make_unique<Watched>(Watched{fd, std::move(reader), std::move(ended)});
  epoll_event ev{};
  ev.events = EPOLLIN | EPOLLRDHUP;
  ev.data.ptr = watched.get();
  std::lock_guard lock(t.mutex);
  if (epoll_ctl(t.epollFd, EPOLL_CTL_ADD, fd, &ev) != 0) return false;
  t.watched.push_back(std::move(watched));
  return true;
}

void DevPeerLoop::Forget(Thread& t, Watched* w) {
  epoll_ctl(t.epollFd, EPOLL_CTL_DEL, w->fd, nullptr);
  std::unique_ptr<Watched> gone;
  {
    std::lock_guard lock(t.mutex);
    const auto it = std::find_if(t.watched.begin(), t.watched.end(), [w](const auto& p) { return p.get() == w; });
    if (it == t.watched.end()) return;
    gone = std::move(*it);
    *it = std::move(t.watched.back());
    t.watched.pop_back();
  }
  // Told out of the lock, once the socket's number is no longer watched
  // (its owner may then close it and the number be taken again).
  if (gone->ended) gone->ended();
}

void DevPeerLoop::Run(Thread& t) {
  epoll_event events[kEventsPerWait];
  for (;;) {
    const int n = epoll_wait(t.epollFd, events, kEventsPerWait, -1);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return;
    // A link ended in this batch is forgotten only after the batch, so
    // that no later event of the batch names a reader already destroyed.
    std::vector<Watched*> ended;
    for (int i = 0; i < n; ++i) {
      auto* w = static_cast<Watched*>(events[i].data.ptr);
      if (w == nullptr) return;
      if (std::find(ended.begin(), ended.end(), w) != ended.end()) continue;
      if (!w->reader()) ended.push_back(w);
    }
    for (Watched* w : ended) Forget(t, w);
  }
}

}  // namespace devpeer
