/*
 * Starts the servers before the client that connects to them and stops them after it, with the
 * client state cleared at both ends.
 */
#include "tests/support/LocalRoadTest.h"

#include <cstdlib>
#include <string>

#include "net/connector/DEZConnector.h"
#include "tests/support/LocalClientState.h"

void LocalRoadTest::SetUp() {
  LocalClientState::Reset();
  std::string error;
  ASSERT_TRUE(servers_.Start(&error)) << error;
  host_ = std::make_unique<ClientHost>(servers_.ClientOptions(
      R"("options": "on")", std::getenv("MAINROAD_LOG") ? engine::LogLevel::Info : engine::LogLevel::Warning));
  ASSERT_TRUE(host_->Start(error)) << error;
}

void LocalRoadTest::TearDown() {
  // TearDown also runs after a failed assertion in SetUp, when the host may not have been made.
  if (host_) host_->Shutdown();
  DEZConnector::Destroy();
  servers_.Stop();
  LocalClientState::Reset();
}
