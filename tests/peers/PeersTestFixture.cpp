/*
 * Brings up the servers, the client and the scripted peers that a test plays against each other.
 * SetUp starts the servers first, because the scenario, the client's options and the peers' port
 * are all taken from them. Tests add peer characters before starting the client, then connect
 * peers through the same gateway.
 */
#include "tests/peers/PeersTestFixture.h"

#include <chrono>
#include <cstdlib>

#include "net/connector/DEZConnector.h"
#include "net/connector/records/items.pb.h"
#include "tests/support/LocalClientState.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldServer.h"
#include "tools/devgateway/DevGateway.h"

void PeersTestFixture::SetUp() {
  LocalClientState::Reset();
  std::string error;
  ASSERT_TRUE(servers_.Start(&error)) << error;
}

void PeersTestFixture::TearDown() {
  // The client shuts down while its servers still run; host_ is null if the test ended before
  // StartClientInPlay.
  if (host_) host_->Shutdown();
  DEZConnector::Destroy();
  servers_.Stop();
  LocalClientState::Reset();
}

void PeersTestFixture::AddPeerCharacters(int count) {
  std::string error;
  // Each call loads the file again, so the scenario handed over holds only this call's peers.
  std::optional<devfield::DevFieldScenario> scenario =
      devfield::DevFieldScenario::Load(DEVFIELD_SCENARIOS "/main_road.json", &error);
  // A fatal assertion leaves only this function, so callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE.
  ASSERT_TRUE(scenario) << error;
  for (int n = 0; n < count; ++n) {
    const std::string account = "peer-" + std::to_string(n);
    devfield::DevFieldScenario::Character pc;
    pc.id = kFirstPeerCharacter + n;
    pc.guid = "pc-" + std::to_string(pc.id);
    pc.name = "Peer" + std::to_string(n);
    // EnterPeer selects slot 0.
    pc.slot = 0;
    pc.account = account;
    scenario->characters.push_back(pc);
    scenario->developAccounts.push_back(account);
  }
  servers_.field().SetScenario(std::move(*scenario));
}

void PeersTestFixture::StartClientInPlay() {
  host_ = std::make_unique<ClientHost>(servers_.ClientOptions(
      R"("options": "on")", getenv("PEERS_LOG") ? engine::LogLevel::Info : engine::LogLevel::Warning));
  std::string error;
  ASSERT_TRUE(host_->Start(error)) << error;
  const char* missed = road_.EnterPlay(servers_);
  ASSERT_EQ(missed, nullptr) << "the client did not reach " << missed;
  log_.Register();
}

devpeer::DevPeer::Options PeersTestFixture::PeerOptions() {
  DevPeer::Options o;
  o.port = servers_.gateway().Port();
  // A bound on waiting for an answer, not a measure: sanitized suites run
  // many programs at once, and a peer's answer can wait several seconds for a
  // core on a loaded machine.
  o.timeout = std::chrono::seconds(15);
  return o;
}

// An empty inventory gives an empty vector; nullopt means the send failed, no answer with this
// context came, or it did not hold exactly one query.
std::optional<std::vector<KVNF::InvenItem>> PeersTestFixture::PeerItems(DevPeer& peer, int inven, std::int64_t context) {
  KVNF::cs_management_item_list_req list;
  list.set_context(context);
  list.add_query()->set_inven_type(inven);
  if (!peer.Send(list)) return std::nullopt;
  const auto answer = peer.Next<KVNF::sc_management_item_list_res>(
      [context](const KVNF::sc_management_item_list_res& r) { return r.context() == context; });
  if (!answer || answer->query_size() != 1) return std::nullopt;
  return std::vector<KVNF::InvenItem>(answer->query(0).item().begin(), answer->query(0).item().end());
}

// Returns nullopt on success, otherwise the first failed step with the peer's error; later steps
// are not tried.
std::optional<std::string> PeersTestFixture::EnterPeer(DevPeer& peer, const std::string& account) {
  if (!peer.Connect()) return "connect: " + peer.Error();
  if (!peer.Login(account)) return "login: " + peer.Error();
  if (!peer.SelectCharacter(0)) return "character select: " + peer.Error();
  if (!peer.EnterField()) return "field entry: " + peer.Error();
  return std::nullopt;
}
