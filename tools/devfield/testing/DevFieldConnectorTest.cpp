/*
 * Brings up a loopback gateway, the scripted field server and the real connector for each test,
 * and gives tests the waits they need to follow the traffic. Both waits poll the connector's queue
 * for an agent and throw away what they were not asked for, so a test has to wait for things in
 * the order they arrive.
 */
#include "tools/devfield/testing/DevFieldConnectorTest.h"

#include <chrono>
#include <thread>

#include <google/protobuf/message.h>

#include "net/connector/DEZConnector.h"
#include "net/connector/records/login.pb.h"

namespace devfield::testing {

using Clock = std::chrono::steady_clock;

DevFieldScenario DevFieldConnectorTest::MainRoad() {
  std::string error;
  std::optional<DevFieldScenario> s = DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
  // EXPECT rather than ASSERT, since a fatal assertion cannot return from a function with a
  // result; the empty scenario lets the fixture still be built.
  EXPECT_TRUE(s) << error;
  return s.value_or(DevFieldScenario{});
}

// The gateway starts first because the field attaches to it and Connect needs its port. Only the
// field agent's tunnel is waited for, so a test using the community agent cannot assume that one
// is open.
void DevFieldConnectorTest::SetUp() {
  ASSERT_TRUE(gw.Start());
  field.Attach(gw);
  DEZConnector::Create();
  CreateOption fast;
  fast.heartbeat = 50;
  fast.heartbeatTimeout = 1000;
  fast.connectTimeout = 300;
  fast.trace = 0;
  DEZConnector::SetOption(fast);
  DEZConnector::CreateAgent(AGENTTYPE::FIELD, SERVERID(0x0001000100010005ULL), "KVNF");
  DEZConnector::CreateAgent(AGENTTYPE::C_CHANNEL, "KVNC");
  DEZConnector::Connect("127.0.0.1", gw.Port());
  ASSERT_TRUE(WaitEvent(AGENTTYPE::FIELD, AGENTEVENT::TUNNEL_OPENED, 2000));
}

// Takes things down in the reverse order, the connector before the servers it talks to. GoogleTest
// also runs this when SetUp failed.
void DevFieldConnectorTest::TearDown() {
  DEZConnector::Destroy();
  field.Detach();
  gw.Stop();
}

bool DevFieldConnectorTest::WaitEvent(AGENTTYPE agent, AGENTEVENT event, int ms) {
  const auto end = Clock::now() + std::chrono::milliseconds(ms);
  ResultData r;
  while (Clock::now() < end) {
    // Drains all that is queued before sleeping. Records received here are dropped, so one that
    // comes ahead of the event is lost to a later NextOf.
    while (DEZConnector::Recv(agent, r)) {
      if (r.agentEvent == event) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

std::shared_ptr<google::protobuf::Message> DevFieldConnectorTest::NextOf(const google::protobuf::Descriptor* type, int ms,
                                                                         AGENTTYPE agent) {
  const auto end = Clock::now() + std::chrono::milliseconds(ms);
  ResultData r;
  while (Clock::now() < end) {
    while (DEZConnector::Recv(agent, r)) {
      // Generated message types have one descriptor each, so comparing pointers identifies the
      // type; the cast in Next relies on this test.
      if (r.agentEvent == AGENTEVENT::RECVPACKET && r.msg && r.msg->GetDescriptor() == type) return r.msg;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return nullptr;
}

KVNF::cs_login_req DevFieldConnectorTest::DevLogin(const std::string& account, const std::string& key) {
  KVNF::cs_login_req req;
  req.mutable_login()->set_login_id(account);
  req.mutable_login()->set_session_key(key);
  return req;
}

// The assertions end only this helper, and a calling test runs on after a failure unless it checks
// for one.
void DevFieldConnectorTest::LoginAndSelect() {
  DEZConnector::Send(AGENTTYPE::FIELD, DevLogin("dev"));
  ASSERT_EQ(Next<KVNF::sc_login_res>()->result(), 0);
  KVNF::cs_login_select_pc_req select;
  // A wrong account on purpose: the answer must still name the one that logged in.
  select.mutable_login()->set_login_id("someone-else");
  select.set_slot_index(1);
  DEZConnector::Send(AGENTTYPE::FIELD, select);
  const auto selected = Next<KVNF::sc_login_select_pc_res>();
  ASSERT_TRUE(selected);
  ASSERT_EQ(selected->result(), 0);
  EXPECT_EQ(selected->login_id(), "dev");  // the session's account, not the request's
  EXPECT_EQ(selected->login_result().pcinfo().id(), 1001);
}

}  // namespace devfield::testing
