#include "net/connector/DEZWorker.h"

#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "net/connector/DEZAgent.h"
#include "net/connector/WebLogUploader.h"

namespace {

// While a host name is being resolved the worker looks again this soon.
constexpr int kResolvePollMs = 5;

}  // namespace

DEZWorker::DEZWorker() {
  wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (wakeFd_ < 0) engine::Log::Error("DEZ", "no wake-up event for the worker (errno {})", errno);
}

DEZWorker::~DEZWorker() {
  StopWorker();
  agent_.reset();
  if (wakeFd_ >= 0) ::close(wakeFd_);
}

void DEZWorker::StartWorker() {
  if (thread_.joinable()) return;
  stop_ = false;
  logStop_ = false;
  thread_ = std::thread([this] { Work(); });
  workerId_ = thread_.get_id();
  threadLog_ = std::thread([this] { Log(); });
}

void DEZWorker::StopWorker() {
  stop_ = true;
  {
    std::lock_guard lock(logMutex_);
    logStop_ = true;
  }
  Wake();
  logCv_.notify_all();
  if (thread_.joinable()) thread_.join();
  if (threadLog_.joinable()) threadLog_.join();
  workerId_ = std::thread::id();
}

void DEZWorker::Wake() {
  if (wakeFd_ < 0) return;
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = ::write(wakeFd_, &one, sizeof one);
}

bool DEZWorker::PushEventQ(Postee postee) {
  if (!postee) return false;
  if (IsWorkerThread()) {
    local_.push_back(std::move(postee));
    return true;
  }
  queue_.Push(std::move(postee));
  Wake();
  return true;
}

bool DEZWorker::PushLogQ(WebLogItem item, int max_size) {
  {
    std::lock_guard lock(logMutex_);
    if (max_size <= 0 || logs_.Count() >= static_cast<std::size_t>(max_size)) return false;
    logs_.Push(std::move(item));
  }
  logCv_.notify_one();
  return true;
}

std::unique_ptr<DEZAgent> DEZWorker::SetAgent(std::unique_ptr<DEZAgent> agent) {
  std::swap(agent, agent_);
  return agent;
}

void DEZWorker::Handle(Postee& postee) {
  try {
    postee(*this);
  } catch (const std::exception& e) {
    engine::Log::Error("DEZ", "worker item failed: {}", e.what());
  }
  if (agent_) agent_->ServiceDropRequest();
}

void DEZWorker::DrainQueues() {
  while (true) {
    bool any = false;
    while (std::optional<Postee> p = queue_.Pop()) {
      any = true;
      Handle(*p);
    }
    while (!local_.empty()) {
      any = true;
      Postee p = std::move(local_.front());
      local_.pop_front();
      Handle(p);
    }
    if (!any) return;
  }
}

void DEZWorker::Work() {
  while (!stop_.load()) Pass();
  // What was posted before the stop (the removal of the agent) still runs.
  DrainQueues();
  stop_ = false;
}

void DEZWorker::Pass() {
  // What came in while the last items ran (frames the socket holds, items
  // posted) is taken in before the timers that fell due meanwhile: a
  // heartbeat check must see the traffic that came before it.
  DrainQueues();
  if (agent_) {
    Poll(0);
    DrainQueues();
  }
  Clock::time_point now = Clock::now();
  if (agent_) {
    agent_->RunDueTimers(now);
    agent_->ServiceDropRequest();
  }
  DrainQueues();

  now = Clock::now();
  int waitMs = _min_timeout;
  if (agent_) {
    const auto until = agent_->TimeUntilNextTimer(now, std::chrono::milliseconds(_min_timeout));
    // Rounded up: waking early would only spin until the timer is due.
    waitMs = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(until).count());
  }
  if (agent_ && agent_->Socket().Service()) waitMs = std::min(waitMs, kResolvePollMs);
  if (!local_.empty()) waitMs = 0;
  if (stop_.load()) return;
  Poll(waitMs);
}

void DEZWorker::Poll(int waitMs) {
  pollfd fds[2] = {{wakeFd_, POLLIN, 0}, {-1, 0, 0}};
  nfds_t count = 1;
  if (agent_) {
    DEZSocket& socket = agent_->Socket();
    if (socket.PollFd() >= 0 && socket.PollEvents() != 0) {
      fds[1] = {socket.PollFd(), socket.PollEvents(), 0};
      count = 2;
    }
  }
  const int rc = ::poll(fds, count, waitMs);
  if (rc <= 0) return;
  if (fds[0].revents & POLLIN) {
    std::uint64_t value = 0;
    [[maybe_unused]] const ssize_t n = ::read(wakeFd_, &value, sizeof value);
  }
  if (count == 2 && fds[1].revents != 0 && agent_ && agent_->Socket().PollFd() == fds[1].fd) {
    agent_->Socket().OnPoll(fds[1].revents);
  }
}

void DEZWorker::Log() {
  while (true) {
    std::unique_lock lock(logMutex_);
    logCv_.wait_for(lock, std::chrono::milliseconds(_min_timeout),
                    [this] { return logStop_.load() || logs_.Count() > 0; });
    const bool stopping = logStop_.load();
    lock.unlock();
    while (std::optional<WebLogItem> item = logs_.Pop()) UploadWebLog(*item);
    if (stopping) break;
  }
  logStop_ = false;
}

void DEZWorker::UploadWebLog(const WebLogItem& item) {
  // A failed upload is tried again every 100 ms until it goes through, so no
  // log is lost; once the connector is stopping, one failure ends it.
  while (true) {
    const bool stopping = logStop_.load();
    if (WebLogUploader::Upload(item.url, item.name, item.data, logs_.Count(), logStop_)) return;
    std::unique_lock lock(logMutex_);
    logCv_.wait_for(lock, std::chrono::milliseconds(100), [this] { return logStop_.load(); });
    if (stopping || logStop_.load()) {
      engine::Log::Warning("DEZ", "web log upload given up while stopping");
      return;
    }
  }
}
