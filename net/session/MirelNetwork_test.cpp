// Route A: registration, dispatch order, idempotence, mutation during a
// dispatch, dead owners, record type checks, hibernation; and the creation
// of the connector's agents.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/community.pb.h"
#include "net/connector/records/RecordRegistry.h"
#include "net/connector/records/login.pb.h"
#include "net/session/MirelNetwork.h"
#include "net/session/NetworkChannelReturnChannelEnter.h"
#include "net/session/testing/SessionTestFixture.h"
#include "services/testing/RecordingClientCore.h"

namespace {

using Log = std::vector<std::string>;

// A plain handler owner with two field handlers and a community handler.
class Feature : public MirelNetworkLifetime {
 public:
  // The log is borrowed, not owned, so it has to be declared before the owners that write to it,
  // as the fixture's member is.
  Feature(std::string name, Log* log) : name_(std::move(name)), log_(log) {}

  void On_sc_login_res(AGENTTYPE, std::int64_t, const KVNF::sc_login_res& res) {
    log_->push_back(name_ + ".login:" + std::to_string(res.result()));
    // The hook runs after the entry is logged, so a test can change the registrations from inside
    // a running dispatch and still see which handler did it.
    if (onLogin) onLogin();
  }
  void On_sc_channel_enter_res(AGENTTYPE, std::int64_t, const KVNF::sc_channel_enter_res&) {
    log_->push_back(name_ + ".enter");
  }
  // The name refers to a community record while the parameter is the field login record. If this
  // were ever called, the ".wrong" entry would break the log comparisons.
  void On_sc_community_login_res(AGENTTYPE agent, std::int64_t, const KVNF::sc_login_res&) {
    log_->push_back(name_ + ".wrong:" + AgentTypeName(agent));
  }
  // Registered under a name that matches no record. An entry "never" in a log would mean that it
  // was called after all.
  void On_sc_no_such_record(AGENTTYPE, std::int64_t, const KVNF::sc_login_res&) { log_->push_back("never"); }
  static const MirelNetworkMethodTable<Feature>& NetworkMethods();

  // Empty unless a test sets it; the login handler checks for that before calling it.
  std::function<void()> onLogin;

 private:
  std::string name_;
  Log* log_;
};

const MirelNetworkMethodTable<Feature>& Feature::NetworkMethods() {
  // A function-local static is built on the first call and then shared by all instances. The rows
  // therefore name methods of the class, and the owner comes in with AssignMethod.
  static const MirelNetworkMethodTable<Feature> table = {
      MIREL_NETWORK_METHOD(Feature, On_sc_login_res, AGENTTYPE::FIELD, false),
      MIREL_NETWORK_METHOD(Feature, On_sc_channel_enter_res, AGENTTYPE::FIELD, false),
      // Named for a community record but taking a field record: refused.
      MIREL_NETWORK_METHOD(Feature, On_sc_community_login_res, AGENTTYPE::C_CHANNEL, false),
      // Names no record: skipped, like a marked request method.
      MIREL_NETWORK_METHOD(Feature, On_sc_no_such_record, AGENTTYPE::FIELD, false),
  };
  return table;
}

// A community handler; and a second class with the same login handler.
class Chat : public MirelNetworkLifetime {
 public:
  explicit Chat(Log* log) : log_(log) {}
  void On_sc_community_login_res(AGENTTYPE agent, std::int64_t, const KVNC::sc_community_login_res&) {
    log_->push_back(std::string("chat:") + AgentTypeName(agent));
  }
  static const MirelNetworkMethodTable<Chat>& NetworkMethods();

 private:
  Log* log_;
};

const MirelNetworkMethodTable<Chat>& Chat::NetworkMethods() {
  static const MirelNetworkMethodTable<Chat> table = {
      MIREL_NETWORK_METHOD(Chat, On_sc_community_login_res, AGENTTYPE::C_CHANNEL, false),
  };
  return table;
}

// A handler on an engine object, and one held back while hibernating.
class Panel : public engine::Behaviour {
 public:
  // Logs the context instead of the result, so a test that gives each event its own context can
  // tell the replayed calls apart. The log may be null, in which case the call leaves no trace.
  void On_sc_login_res(AGENTTYPE, std::int64_t context, const KVNF::sc_login_res&) {
    if (log) log->push_back("panel:" + std::to_string(context));
  }
  static const MirelNetworkMethodTable<Panel>& NetworkMethods();
  Log* log = nullptr;
};

const MirelNetworkMethodTable<Panel>& Panel::NetworkMethods() {
  // The last argument is true here and false in the other tables. It marks the handler as one that
  // is held back during hibernation.
  static const MirelNetworkMethodTable<Panel> table = {
      MIREL_NETWORK_METHOD(Panel, On_sc_login_res, AGENTTYPE::FIELD, true),
  };
  return table;
}

// Builds a receive event around a copy of the record. The id is a separate argument and is not
// derived from the record, so a test can pair a record with the id of another type.
ResultData Event(const google::protobuf::Message& record, std::uint16_t msgid) {
  ResultData r;
  r.agentEvent = AGENTEVENT::RECVPACKET;
  // New() makes an empty message of the record's runtime type, so the copy keeps its concrete type
  // although only the base class is known here.
  std::shared_ptr<google::protobuf::Message> copy(record.New());
  copy->CopyFrom(record);
  r.msg = std::move(copy);
  r.msgid = msgid;
  return r;
}

KVNF::sc_login_res Login(int result) {
  KVNF::sc_login_res res;
  res.set_result(result);
  return res;
}

// Dispatch looks up the id that belongs to the record, so record and id match. Tests that need a
// mismatch or a context call RecvPacket with their own Event. The log starts empty in each test,
// because gtest creates a new fixture object for each.
class MirelNetworkTest : public SessionTestFixture {
 protected:
  void Dispatch(const google::protobuf::Message& record, AGENTTYPE agent = AGENTTYPE::FIELD) {
    MirelNetwork::RecvPacket(agent, Event(record, RecordRegistry::MessageIdOf(record).value()));
  }
  Log log;
};

TEST_F(MirelNetworkTest, HandlersOfOneIdRunInRegistrationOrderThenRouteB) {
  Feature a("a", &log), b("b", &log);
  MirelNetwork::AssignMethod(&a);
  MirelNetwork::AssignMethod(&b);
  int moduleCalls = 0;
  // Route B subscribes to the channel-enter record only, so "module" follows the two enter
  // handlers and does not appear after the login.
  const auto sub = Network::Channel::ReturnChannelEnter::SubscribeReceive([&](const KVNF::sc_channel_enter_res&) {
    log.push_back("module");
    ++moduleCalls;
  });
  Dispatch(KVNF::sc_channel_enter_res());
  Dispatch(Login(7));
  EXPECT_EQ(log, (Log{"a.enter", "b.enter", "module", "a.login:7", "b.login:7"}));
  // The callback captures locals of this test by reference, so it must be unsubscribed before they
  // go out of scope.
  Network::Channel::ReturnChannelEnter::UnsubscribeReceive(sub);
}

TEST_F(MirelNetworkTest, RegistrationIsIdempotentAndSkipsUnresolvedOrMistypedMethods) {
  Feature a("a", &log);
  MirelNetwork::AssignMethod(&a);
  MirelNetwork::AssignMethod(&a);
  const auto* login = MirelNetwork::GetNetworkReceiver(0, AGENTTYPE::FIELD);
  // An assertion that ends the test, because the next lines dereference the list.
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->size(), 1u);
  EXPECT_EQ(login->front()->name, "On_sc_login_res");
  EXPECT_EQ(login->front()->protoMethodType, KVNF::sc_login_res::descriptor());
  // The mistyped community handler was refused.
  EXPECT_EQ(MirelNetwork::GetNetworkReceiver(1, AGENTTYPE::C_CHANNEL), nullptr);
  // The owner has no handler named "any" and is still found under id 0, so the name does not
  // decide the answer.
  EXPECT_TRUE(MirelNetwork::IsContain(MirelNetworkTarget::Identity(&a), 0, AGENTTYPE::FIELD, "any"));
  Dispatch(Login(0));
  EXPECT_EQ(log, Log{"a.login:0"});
}

TEST_F(MirelNetworkTest, RemoveMethodKeepsTheOthersInOrder) {
  Feature a("a", &log), b("b", &log), c("c", &log);
  for (Feature* f : {&a, &b, &c}) MirelNetwork::AssignMethod(f);
  MirelNetwork::RemoveMethod(&b);
  Dispatch(Login(1));
  EXPECT_EQ(log, (Log{"a.login:1", "c.login:1"}));
  // Registered again, it goes to the end.
  MirelNetwork::AssignMethod(&b);
  // Emptied so that the next comparison covers the second dispatch alone.
  log.clear();
  Dispatch(Login(2));
  EXPECT_EQ(log, (Log{"a.login:2", "c.login:2", "b.login:2"}));
}

TEST_F(MirelNetworkTest, HandlersThatRegisterOrRemoveDuringADispatch) {
  Feature a("a", &log), b("b", &log), c("c", &log), late("late", &log);
  for (Feature* f : {&a, &b, &c}) MirelNetwork::AssignMethod(f);
  // a removes itself and c, and registers another: b still runs (nothing
  // is skipped), c does not, the newcomer runs in this same dispatch.
  a.onLogin = [&] {
    MirelNetwork::RemoveMethod(&a);
    MirelNetwork::RemoveMethod(&c);
    // The newcomer gets a place behind b, which the walk has not reached yet, so it is called
    // after b.
    MirelNetwork::AssignMethod(&late);
  };
  Dispatch(Login(3));
  EXPECT_EQ(log, (Log{"a.login:3", "b.login:3", "late.login:3"}));
}

// Covers both kinds of owner: the plain one dies with its unique_ptr, the engine object through
// Destroy and a frame.
TEST_F(MirelNetworkTest, DeadOwnersAreNotCalledAndArePruned) {
  auto gone = std::make_unique<Feature>("gone", &log);
  Feature kept("kept", &log);
  MirelNetwork::AssignMethod(gone.get());
  MirelNetwork::AssignMethod(&kept);
  Panel* panel = engine::SceneObject::Create("panel")->AddComponent<Panel>();
  panel->log = &log;
  MirelNetwork::AssignMethod(panel);
  gone.reset();
  engine::Object::Destroy(panel->sceneObject());
  Frame();
  Dispatch(Login(4));
  EXPECT_EQ(log, Log{"kept.login:4"});
  // Dispatch only passes over the dead owners. All three receivers stay listed until
  // ClearEmptyReceiver drops two of them.
  EXPECT_EQ(MirelNetwork::GetNetworkReceiver(0, AGENTTYPE::FIELD)->size(), 3u);
  MirelNetwork::ClearEmptyReceiver();
  EXPECT_EQ(MirelNetwork::GetNetworkReceiver(0, AGENTTYPE::FIELD)->size(), 1u);
}

TEST_F(MirelNetworkTest, ARecordOfAnotherTypeNeverReachesAHandler) {
  Feature a("a", &log);
  MirelNetwork::AssignMethod(&a);
  // A channel-enter record under the login's id.
  MirelNetwork::RecvPacket(AGENTTYPE::FIELD, Event(KVNF::sc_channel_enter_res(), 0));
  // Id 0 selects the login list, but the record's type differs from the handler's protoMethodType,
  // so nothing is called.
  EXPECT_TRUE(log.empty());
  // A record without a route-A list still reaches route B.
  int reached = 0;
  const auto sub = Network::Channel::ReturnChannelEnter::SubscribeReceive([&](const auto&) { ++reached; });
  MirelNetwork::ClearMethod();
  Dispatch(KVNF::sc_channel_enter_res());
  EXPECT_EQ(reached, 1);
  Network::Channel::ReturnChannelEnter::UnsubscribeReceive(sub);
}

TEST_F(MirelNetworkTest, CommunityRecordsShareOneRegistryAndTellTheAgent) {
  // Chat registers for C_CHANNEL alone, yet it is called for the guild and the alliance agent, and
  // it is told the agent of the dispatch, not the one it registered with.
  Chat chat(&log);
  MirelNetwork::AssignMethod(&chat);
  Dispatch(KVNC::sc_community_login_res(), AGENTTYPE::C_GUILD);
  Dispatch(KVNC::sc_community_login_res(), AGENTTYPE::C_ALLIANCE);
  // The field registry is another: a community record on FIELD finds nothing.
  MirelNetwork::RecvPacket(AGENTTYPE::FIELD, Event(KVNC::sc_community_login_res(), 1));
  EXPECT_EQ(log, (Log{"chat:C_GUILD", "chat:C_ALLIANCE"}));
}

TEST_F(MirelNetworkTest, HibernationHoldsBackMarkedHandlersAndReplaysInOrder) {
  Feature plain("plain", &log);
  Panel* panel = engine::SceneObject::Create("panel")->AddComponent<Panel>();
  panel->log = &log;
  MirelNetwork::AssignMethod(&plain);
  MirelNetwork::AssignMethod(panel);
  MirelNetwork::SetIsHibernating(true);
  ResultData first = Event(Login(1), 0);
  first.context = 11;
  MirelNetwork::RecvPacket(AGENTTYPE::FIELD, first);
  ResultData second = Event(Login(2), 0);
  second.context = 12;
  MirelNetwork::RecvPacket(AGENTTYPE::FIELD, second);
  // The plain owner is registered with false, so it runs at once for both events while the panel's
  // calls wait.
  EXPECT_EQ(log, (Log{"plain.login:1", "plain.login:2"}));
  MirelNetwork::SetIsHibernating(false);
  // The held calls have run by the time SetIsHibernating(false) returns, in order of arrival:
  // context 11 before 12.
  EXPECT_EQ(log, (Log{"plain.login:1", "plain.login:2", "panel:11", "panel:12"}));
  MirelNetwork::SetIsHibernating(false);  // an empty queue: nothing
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(MirelNetworkTest, CreateServerMakesTheAgentsOnce) {
  MirelNetworkSetting& setting = services.core.networkSetting;
  setting.SID = "1.1.1.5";
  setting.IsLocalGateway = true;
  setting.GatewayServerIP = "10.0.0.1";
  EXPECT_EQ(MirelNetwork::IsAgentStatus(AGENTTYPE::C_PARTY), NetworkAgentStatus::Disconnect);
  MirelNetwork::SetAgentStatus(AGENTTYPE::C_PARTY, NetworkAgentStatus::Logined);  // ignored before creation
  auto* hub = engine::SceneObject::Create("hub")->AddComponent<MirelNetwork>();
  hub->CreateServer();
  // The second call must leave no further entries in port.calls, which is compared as a whole
  // below.
  hub->CreateServer();
  // With IsLocalGateway set, the configured gateway address is replaced by the loopback address.
  EXPECT_EQ(setting.GatewayServerIP, "127.0.0.1");
  EXPECT_EQ(port.calls, (std::vector<std::string>{
                            "GetLocalSID(1.1.1.5)", "Create(3600000)", "CreateAgent(FIELD,1.1.1.153,KVNF)",
                            "CreateAgent(C_CHANNEL,-,KVNC)", "CreateAgent(C_PARTY,-,KVNC)",
                            "CreateAgent(C_GUILD,-,KVNC)", "CreateAgent(C_DIMENSION,-,KVNC)",
                            "CreateAgent(C_ALLIANCE,-,KVNC)"}));
  // The Logined status set before the agents existed has left nothing behind.
  EXPECT_EQ(MirelNetwork::IsAgentStatus(AGENTTYPE::C_PARTY), NetworkAgentStatus::Disconnect);
  // The community session registered its login answer handler.
  EXPECT_NE(MirelNetwork::GetNetworkReceiver(1, AGENTTYPE::C_PARTY), nullptr);
}

}  // namespace
