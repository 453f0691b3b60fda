#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "net/connector/AgentTypes.h"
#include "net/connector/DEZCounters.h"
#include "net/connector/MWSRQueue.h"
#include "net/connector/Tunnel.h"

class DEZAgent;

// The connector's two threads and what they share: the worker, which runs
// the agent (the link, the tunnels, every timer and the socket) and executes
// posted items in order, and the logger, which uploads web log items. Other
// threads only post; the receive queues of the tunnel slots are the one
// thing the caller reads.
class DEZWorker {
 public:
  using Clock = std::chrono::steady_clock;
  using Postee = std::function<void(DEZWorker&)>;

  struct WebLogItem {
    std::string url;
    std::string name;
    std::string data;
  };

  static constexpr int _min_timeout = 100;  // the longest the worker waits, ms

  DEZWorker();
  ~DEZWorker();
  DEZWorker(const DEZWorker&) = delete;
  DEZWorker& operator=(const DEZWorker&) = delete;

  void StartWorker();
  // Lets the worker run what was posted, then ends and joins both threads.
  void StopWorker();

  // Any thread. From the worker itself the item waits in a local queue.
  bool PushEventQ(Postee postee);
  // Queues a web log upload when fewer than max_size are waiting.
  bool PushLogQ(WebLogItem item, int max_size);
  std::size_t WebLogSize() const { return logs_.Count(); }

  std::array<Tunnel, kAgentTunnelCount>& Tunnels() { return tunnels_; }
  DEZCounters& Counters() { return counters_; }

  // Worker thread only.
  DEZAgent* Agent() { return agent_.get(); }
  std::unique_ptr<DEZAgent> SetAgent(std::unique_ptr<DEZAgent> agent);
  bool IsWorkerThread() const { return std::this_thread::get_id() == workerId_.load(); }
  void Wake();

 private:
  void Work();
  void Log();
  void Pass();
  // Waits up to waitMs for a wake-up or the socket, and hands the socket
  // what it is ready for.
  void Poll(int waitMs);
  void DrainQueues();
  void Handle(Postee& postee);
  void UploadWebLog(const WebLogItem& item);

  std::array<Tunnel, kAgentTunnelCount> tunnels_;
  DEZCounters counters_;
  MWSRQueue<Postee> queue_;        // from other threads
  std::deque<Postee> local_;       // from the worker itself
  MWSRQueue<WebLogItem> logs_;
  std::unique_ptr<DEZAgent> agent_;
  int wakeFd_ = -1;
  std::atomic<bool> stop_{false};
  std::atomic<bool> logStop_{false};
  std::mutex logMutex_;
  std::condition_variable logCv_;
  std::thread thread_;
  std::thread threadLog_;
  std::atomic<std::thread::id> workerId_{};
};
