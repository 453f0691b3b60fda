// The managers' base: which manager Get() hands out, and the reply handlers Init and Shutdown register and remove.
#include "net/session/SessionManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/connector/records/RecordRegistry.h"
#include "net/connector/records/login.pb.h"
#include "net/session/MirelNetwork.h"
#include "net/session/testing/SessionTestFixture.h"

namespace {

// A manager with one handler that logs its name and result, so the log shows both who received a
// message and in which order.
class LoginManager : public SessionManager<LoginManager> {
 public:
  explicit LoginManager(std::vector<std::string>* log, std::string name = "m") : log_(log), name_(std::move(name)) {}
  // Shutdown has to run here: by the time the base destructor runs, a virtual call no longer
  // reaches this class's OnShutdown. It does nothing if the manager is not initialised.
  ~LoginManager() override { Shutdown(); }

  void On_sc_login_res(AGENTTYPE, std::int64_t, const KVNF::sc_login_res& res) {
    log_->push_back(name_ + ":" + std::to_string(res.result()));
  }
  static const MirelNetworkMethodTable<LoginManager>& NetworkMethods();

  using SessionManager::Reassign;
  int shutdowns = 0;

 protected:
  void OnShutdown() override { ++shutdowns; }

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

const MirelNetworkMethodTable<LoginManager>& LoginManager::NetworkMethods() {
  static const MirelNetworkMethodTable<LoginManager> table = {
      MIREL_NETWORK_METHOD(LoginManager, On_sc_login_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

class SessionManagerTest : public SessionTestFixture {
 protected:
  // Delivers one login reply through MirelNetwork's receive path, so only handlers registered at
  // that moment add to the log.
  void Login(int result) {
    KVNF::sc_login_res res;
    res.set_result(result);
    ResultData r;
    r.agentEvent = AGENTEVENT::RECVPACKET;
    r.msg = std::make_shared<KVNF::sc_login_res>(res);
    r.msgid = RecordRegistry::MessageIdOf(res).value();
    MirelNetwork::RecvPacket(AGENTTYPE::FIELD, r);
  }
  std::vector<std::string> log;
};

TEST_F(SessionManagerTest, GetHandsOutTheNewestLivingManager) {
  EXPECT_EQ(LoginManager::Get(), nullptr);
  {
    LoginManager first(&log);
    EXPECT_EQ(LoginManager::Get(), &first) << "from its construction, before Init";
    {
      LoginManager second(&log);
      EXPECT_EQ(LoginManager::Get(), &second);
    }
    // The base keeps one pointer, not a stack: second overwrote it and cleared it on destruction,
    // so first is not handed out again although it still lives.
    EXPECT_EQ(LoginManager::Get(), nullptr) << "the newest is gone";
  }
  auto later = std::make_unique<LoginManager>(&log);
  EXPECT_EQ(LoginManager::Get(), later.get());
  later.reset();
  EXPECT_EQ(LoginManager::Get(), nullptr);
}

TEST_F(SessionManagerTest, InitRegistersTheHandlersOnceAndShutdownRemovesThem) {
  LoginManager manager(&log);
  Login(1);
  manager.Init();
  // The repeated Init returns early; a single "m:2" in the log shows that the handler was not
  // registered twice.
  manager.Init();
  EXPECT_TRUE(manager.IsInit());
  Login(2);
  manager.Shutdown();
  EXPECT_FALSE(manager.IsInit());
  Login(3);
  manager.Init();
  Login(4);
  // Results 1 and 3 arrive while nothing is registered, before Init and after Shutdown, and so
  // leave no entry.
  EXPECT_EQ(log, (std::vector<std::string>{"m:2", "m:4"}));
  EXPECT_EQ(manager.shutdowns, 1);
}

TEST_F(SessionManagerTest, ReassignMovesTheHandlersBehindTheOthersAndDestructionRemovesThem) {
  auto a = std::make_unique<LoginManager>(&log, "a");
  LoginManager b(&log, "b");
  a->Init();
  b.Init();
  // The order was a, b; removing and adding a again makes it b, a.
  a->Reassign();
  Login(1);
  a.reset();
  Login(2);
  EXPECT_EQ(log, (std::vector<std::string>{"b:1", "a:1", "b:2"}));
}

}  // namespace
