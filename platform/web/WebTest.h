#pragma once

// Shared helpers of the web tests: frames on the manual clock while the
// loopback server answers, and a record handed to the network hub as the
// field agent received it.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include <google/protobuf/message.h>

#include "engine/testing/FrameDriver.h"
#include "net/session/MirelNetwork.h"
#include "services/testing/RecordingConnector.h"

namespace webtest {

inline bool Await(engine::testing::FrameDriver& frames, const std::function<bool()>& done, int maxFrames = 3000) {
  for (int i = 0; i < maxFrames && !done(); ++i) {
    frames.Step();
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  return done();
}

inline void Deliver(RecordingConnector& port, const google::protobuf::Message& record) {
  port.PushRecord(AGENTTYPE::FIELD, record);
  ResultData event;
  ASSERT_TRUE(port.Recv(AGENTTYPE::FIELD, event));
  MirelNetwork::RecvPacket(AGENTTYPE::FIELD, event);
}

}  // namespace webtest
