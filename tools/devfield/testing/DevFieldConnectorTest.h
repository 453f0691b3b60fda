#pragma once

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "net/connector/AgentTypes.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devgateway/DevGateway.h"

namespace google::protobuf {
class Descriptor;
class Message;
}  // namespace google::protobuf

// The login records are declared only: a test that sends them includes
// their header.
namespace KVNF {
class cs_login_req;
}  // namespace KVNF

namespace devfield::testing {

// Tests of the scripted field and community servers driven through the real
// connector over the loopback gateway: the gateway and the main road's field
// started, the connector made with a fast heartbeat and its field and
// community agents connected; all of it gone again after the test.
class DevFieldConnectorTest : public ::testing::Test {
 public:
  // The main road's scenario (an empty one, with a failure, when it does not load).
  static DevFieldScenario MainRoad();

 protected:
  void SetUp() override;
  void TearDown() override;

  bool WaitEvent(AGENTTYPE agent, AGENTEVENT event, int ms);

  // The next record of type T on the agent, or none within the time.
  template <class T>
  std::optional<T> Next(int ms = 1000, AGENTTYPE agent = AGENTTYPE::FIELD) {
    const std::shared_ptr<google::protobuf::Message> record = NextOf(T::descriptor(), ms, agent);
    if (!record) return std::nullopt;
    return static_cast<const T&>(*record);
  }
  // The next record of the type on the agent, or none within the time: the
  // wait is compiled once for all the record types the tests read.
  std::shared_ptr<google::protobuf::Message> NextOf(const google::protobuf::Descriptor* type, int ms, AGENTTYPE agent);

  static KVNF::cs_login_req DevLogin(const std::string& account, const std::string& key = "1");

  // Logs in as the developer and selects its character.
  void LoginAndSelect();

  devgateway::DevGateway gw;
  DevFieldServer field{MainRoad()};
};

}  // namespace devfield::testing
