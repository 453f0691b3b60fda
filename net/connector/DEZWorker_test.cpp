#include "net/connector/DEZWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/connector/DEZAgent.h"
#include "tools/devgateway/DevGateway.h"

namespace {

// What the posted items saw; written on the worker, read after StopWorker
// has joined it.
struct Trace {
  std::vector<std::string> ran;
  bool allOnWorker = true;
};

DEZWorker::Postee Note(Trace& trace, std::string name) {
  return [&trace, name = std::move(name)](DEZWorker& w) {
    trace.ran.push_back(name);
    trace.allOnWorker = trace.allOnWorker && w.IsWorkerThread();
  };
}

TEST(DEZWorkerTest, PostedItemsRunOnTheWorkerInPostingOrderBeyondTheRing) {
  DEZWorker worker;
  Trace trace;
  worker.StartWorker();
  // More than the ring's 1023 slots: the rest wait behind it, in order.
  constexpr int kItems = 3000;
  for (int i = 0; i < kItems; ++i) ASSERT_TRUE(worker.PushEventQ(Note(trace, std::to_string(i))));
  worker.StopWorker();  // what was posted before the stop still runs
  ASSERT_EQ(trace.ran.size(), static_cast<std::size_t>(kItems));
  for (int i = 0; i < kItems; ++i) ASSERT_EQ(trace.ran[static_cast<std::size_t>(i)], std::to_string(i));
  EXPECT_TRUE(trace.allOnWorker);
}

TEST(DEZWorkerTest, ItemsPostedFromTheWorkerRunAfterTheItemThatPostedThem) {
  DEZWorker worker;
  Trace trace;
  worker.StartWorker();
  worker.PushEventQ([&trace](DEZWorker& w) {
    trace.ran.push_back("first");
    w.PushEventQ([&trace](DEZWorker& inner) {
      trace.ran.push_back("second");
      inner.PushEventQ(Note(trace, "fourth"));
    });
    w.PushEventQ(Note(trace, "third"));
    trace.ran.push_back("first done");
  });
  worker.StopWorker();
  EXPECT_EQ(trace.ran, (std::vector<std::string>{"first", "first done", "second", "third", "fourth"}));
}

TEST(DEZWorkerTest, AnEmptyItemIsRefused) {
  DEZWorker worker;
  worker.StartWorker();
  EXPECT_FALSE(worker.PushEventQ(DEZWorker::Postee{}));
  worker.StopWorker();
}

TEST(DEZWorkerTest, AStoppedWorkerStartsAgain) {
  DEZWorker worker;
  Trace trace;
  for (const char* round : {"one", "two"}) {
    worker.StartWorker();
    worker.PushEventQ(Note(trace, round));
    worker.StopWorker();
    EXPECT_FALSE(worker.IsWorkerThread());
  }
  EXPECT_EQ(trace.ran, (std::vector<std::string>{"one", "two"}));
  EXPECT_TRUE(trace.allOnWorker);
}

// Runs `query` on the worker until it holds or a second has passed.
bool WaitOnWorker(DEZWorker& worker, std::function<bool(DEZWorker&)> query) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (std::chrono::steady_clock::now() < end) {
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> result = answer->get_future();
    worker.PushEventQ([answer, query](DEZWorker& w) { answer->set_value(query(w)); });
    if (result.get()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

// A frame that came in while the worker was held up is taken in before the
// heartbeat check that fell due meanwhile, so it counts as traffic and the
// link is not taken for lost.
TEST(DEZWorkerTest, AFrameWaitingWhenTheHeartbeatFallsDueKeepsTheLink) {
  devgateway::DevGateway gw;
  ASSERT_TRUE(gw.Start());
  DEZWorker worker;
  worker.StartWorker();
  CreateOption option;
  // Times wide enough that only the hold below outlasts the time-out: a
  // busy machine's scheduling alone never does.
  option.heartbeat = 100;
  option.heartbeatTimeout = 500;
  option.connectTimeout = 100;  // a loss would reconnect at once, and show
  option.trace = 0;
  option.defaultServerAddress = "127.0.0.1";
  option.defaultServerPort = gw.Port();
  worker.PushEventQ([option](DEZWorker& w) {
    w.SetAgent(std::make_unique<DEZAgent>(option, w));
    w.Agent()->Tunnels().Create(AGENTTYPE::FIELD, 0, nullptr, false);  // takes the link events
    w.Agent()->Command(Flag::SENDTYPE::CONNECT, &option);
  });
  ASSERT_TRUE(WaitOnWorker(worker, [](DEZWorker& w) { return w.Agent()->LinkStatus() == Flag::LINKSTATES::PLAIN; }));

  std::promise<void> held;
  std::promise<void> sent;
  std::shared_future<void> release = sent.get_future().share();
  worker.PushEventQ([&held, release](DEZWorker&) {
    held.set_value();
    release.wait();
    // Longer than the heartbeat time-out: the check is due when this ends.
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
  });
  held.get_future().wait();
  gw.SendRaw(devgateway::GatewayCodec::Bytes{0, 0, 0, 8, 'M', 'Q', 0, 0});  // heartbeat traffic, no ping answer
  sent.set_value();
  // The worker is back; give it a few heartbeats.
  ASSERT_TRUE(WaitOnWorker(worker, [](DEZWorker&) { return true; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  worker.StopWorker();

  std::vector<AGENTEVENT> seen;
  while (std::optional<recvQItem> item = worker.Tunnels()[0]._user._recvQ.Pop()) seen.push_back(item->_event);
  EXPECT_EQ(seen, (std::vector<AGENTEVENT>{AGENTEVENT::CREATED, AGENTEVENT::START_CONNECT, AGENTEVENT::CONNECTED}));
  gw.Stop();
}

}  // namespace
