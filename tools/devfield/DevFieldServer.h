#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tools/devfield/DevCommunityServer.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevSkillBook.h"

namespace google::protobuf { class Message; }
namespace KVNF {
class Command;
class cs_channel_enter_req;
class sc_channel_enter_res;
}  // namespace KVNF

namespace devgateway {
class DevGateway;
class TunnelCall;
}  // namespace devgateway

namespace devfield {

// What a test tells the servers to do with a request instead of answering.
struct DevFieldFault {
  enum class Kind { kFail, kDelay, kDrop };
  Kind kind = Kind::kDrop;
  int result = 1;    // kFail: the result the answer carries
  int delayMs = 0;   // kDelay: how long the answer waits
  int times = -1;    // requests it applies to; -1 every one
};

// One request a server received.
struct DevFieldRequest {
  std::uint8_t layer = 0;
  std::string name;  // record type, "cs_login_req"
  std::string text;  // the record in protobuf text form
  int session = 0;   // the gateway session it came on
};

// The scripted field server of the local server, behind a loopback
// DevGateway on layer 0 (field records), with the community server on
// layers 1 to 5. It answers the main road from a scenario: login,
// character select, channel enter, map data, relay start and play start,
// then the scenario's pushes. The web event list is the scenario's, its
// links that start with "/" on the web base, its missing times an hour
// back and a week ahead. A map-data request gets the scenario's
// stages and the capsules it asks for; a channel entry through a portal of
// the scenario's map data enters the capsule the portal leads to.
//
// Who the player is comes from the gateway session alone: the login of the
// session names the account, the character select its character, and the
// servers put those ids into what they answer, whatever ids a request
// carries. The developer login (sign-in type 0, the account id with the
// placeholder key) is accepted only here, for the scenario's accounts.
//
// Handlers run on the gateway's thread; every method may be called from
// any thread.
class DevFieldServer {
 public:
  explicit DevFieldServer(DevFieldScenario scenario = {});
  ~DevFieldServer();
  DevFieldServer(const DevFieldServer&) = delete;
  DevFieldServer& operator=(const DevFieldServer&) = delete;

  // Loads a scenario file in place of the current scenario.
  bool LoadScenario(const std::filesystem::path& file, std::string* error = nullptr);
  void SetScenario(DevFieldScenario scenario);

  // Takes over layers 0 to 5 of the gateway; Detach gives them back.
  void Attach(devgateway::DevGateway& gateway);
  void Detach();

  // The HTTP site the web event links of the scenario name ("http://host:port").
  void SetWebBase(std::string baseUrl);

  // Faults per request record name ("cs_channel_enter_req").
  void SetFault(const std::string& requestName, DevFieldFault fault);
  void ClearFaults();

  // Sends a record to the client on a layer; the body is protobuf JSON.
  bool SendPush(std::uint8_t layer, std::string_view recordName, std::string_view jsonBody);

  std::vector<DevFieldRequest> Requests() const;
  std::size_t Count(std::string_view requestName) const;
  // The names of the requests received on a layer, in order.
  std::vector<std::string> RequestNames(std::uint8_t layer = 0) const;
  bool WaitForRequest(std::string_view requestName, std::size_t count, std::chrono::milliseconds timeout) const;

  // The character the current session selected; none before.
  std::optional<DevFieldScenario::Character> SessionCharacter() const;

 private:
  friend class DevCommunityServer;

  struct Session {
    int id = -1;
    std::string account;
    int loginType = -1;
    bool loggedIn = false;
    bool selected = false;
    std::int64_t seq = 0;        // of the last channel-enter answer
    bool relayStarted = false;
    std::string capsule;         // the capsule the last channel-enter answer named
    float arrival[3] = {0, 0, 0};  // and its arrival point, in that capsule's frame
  };
  struct Delayed {
    std::chrono::steady_clock::time_point due;
    std::uint8_t layer;
    std::uint16_t msgid;
    std::string bytes;
  };

  void HandleField(const devgateway::TunnelCall& call);
  // Decodes a request of the namespace; null when the id names none.
  std::unique_ptr<google::protobuf::Message> Decode(std::string_view ns, const devgateway::TunnelCall& call);
  void Log(const devgateway::TunnelCall& call, const google::protobuf::Message& record);
  Session& CurrentSession();  // under mutex_
  // The scenario's body for a record; false when the body does not parse.
  bool FillFromScenario(google::protobuf::Message& record);
  // Answers with the record unless a fault of the request says otherwise.
  void Answer(const devgateway::TunnelCall& call, const std::string& requestName, google::protobuf::Message& answer);
  void SendNow(const devgateway::TunnelCall& call, const google::protobuf::Message& answer);
  void Schedule(Delayed delayed);
  void RunDelayed();
  std::optional<DevFieldFault> TakeFault(const std::string& requestName);

  void OnLogin(const devgateway::TunnelCall& call, const google::protobuf::Message& request);
  void OnSelect(const devgateway::TunnelCall& call, const google::protobuf::Message& request);
  void OnReturnToSelect(const devgateway::TunnelCall& call);
  void OnChannelEnter(const devgateway::TunnelCall& call, const google::protobuf::Message& request);
  void OnMapData(const devgateway::TunnelCall& call, const google::protobuf::Message& request);
  // A channel entry through a portal of the scenario's map data enters the
  // capsule the portal leads to.
  void EnterThroughPortal(const KVNF::cs_channel_enter_req& req, KVNF::sc_channel_enter_res& res);
  void OnDimensionInfo(const devgateway::TunnelCall& call, const google::protobuf::Message& request);
  void OnRelayStart(const devgateway::TunnelCall& call, const google::protobuf::Message& request);
  void OnPlayStart(const devgateway::TunnelCall& call, const google::protobuf::Message& request);
  void OnWebEventInfo(const devgateway::TunnelCall& call, const google::protobuf::Message& request);
  // The player's stored options: updates and deletions by id, the type's
  // list in the answer.
  void OnOptionChange(const devgateway::TunnelCall& call, const google::protobuf::Message& request);
  // The scenario's records of an option type the player never changed.
  void SeedOptions(int type, std::map<int, std::string>& stored) const;
  // A request answered with the scenario's answer of the same name only.
  void OnScripted(const devgateway::TunnelCall& call, const google::protobuf::Message& request);
  // A channel action; a skill of the scenario is cast by the player at
  // once, hits its target after the skill's hit time (damage, the buff,
  // and the death at 0 hit points), its cool-down starts with the use and
  // its end is pushed once it has run; the buff ends after its length.
  void OnChannelAction(const devgateway::TunnelCall& call, const google::protobuf::Message& request);
  void UseSkill(const devgateway::TunnelCall& call, const KVNF::Command& command,
                const DevFieldScenario::Skill& skill);
  void PushLater(const google::protobuf::Message& record, int delayMs);
  // The character's skill list, and a skill change through the skill book.
  void OnSkillList(const devgateway::TunnelCall& call, const google::protobuf::Message& request);
  void OnSkillChange(const devgateway::TunnelCall& call, const google::protobuf::Message& request);

  mutable std::mutex mutex_;
  std::string webBase_;  // under mutex_
  std::map<int, std::map<int, std::string>> storedOptions_;  // type, id, record bytes; under mutex_
  std::map<std::int64_t, std::int64_t> targetHp_;  // hit points left of the targets hit; under mutex_
  std::int64_t nextSeq_ = 1000;   // command sequence numbers; under mutex_
  std::int64_t nextBuffId_ = 1;   // buff ids; under mutex_
  mutable std::condition_variable changed_;
  DevFieldScenario scenario_;
  DevSkillBook skillBook_{&scenario_};  // under mutex_
  devgateway::DevGateway* gateway_ = nullptr;
  Session session_;
  std::map<std::string, DevFieldFault> faults_;
  std::vector<DevFieldRequest> requests_;
  DevCommunityServer community_;

  std::deque<Delayed> delayed_;
  bool stop_ = false;
  std::thread delayThread_;
};

}  // namespace devfield
