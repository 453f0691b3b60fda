#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "tools/devfield/DevCommunityServer.h"
#include "tools/devfield/DevFieldCharacter.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldWorld.h"

namespace google::protobuf { class Message; }

namespace devgateway {
class DevGateway;
class TunnelCall;
}  // namespace devgateway

namespace devfield {

class DevFieldCall;

// What a test tells the servers to do with a request instead of answering.
// kFail answers with the result, kDelay answers late, kDrop leaves the
// request unanswered, kDropLink ends the session's link in place of the
// answer, kBadRecord answers with a record that does not decode.
struct DevFieldFault {
  enum class Kind { kFail, kDelay, kDrop, kDropLink, kBadRecord };
  Kind kind = Kind::kDrop;
  int result = 1;    // kFail: the result the answer carries
  int delayMs = 0;   // kDelay: how long the answer waits
  int times = -1;    // requests it applies to; -1 every one
  int session = 0;   // the gateway session whose requests it meets; 0 any
};

// One request a server received.
struct DevFieldRequest {
  std::uint8_t layer = 0;
  std::string name;  // record type, "cs_login_req"
  std::string text;  // the record in protobuf text form
  int session = 0;   // the gateway session it came on
};

// The field server of the local server, behind a loopback DevGateway on
// layer 0 (field records), with the community server on layers 1 to 5: a
// small shared world (DevFieldWorld) with a session per gateway connection
// and the state of every character. Each feature answers its requests from
// a file of its own, registered in the constructor (see DevFieldRegistry);
// a channel action is answered here and its command handed to the
// feature of its id.
//
// The state of the characters lives for the server's run; with a state file
// it is read at the start (strictly: a bad file is refused whole) and
// written back whole within a second of a change, and when the server lets
// go of the gateway.
//
// Handlers run on the gateway's thread under one lock; every method may be
// called from any thread.
class DevFieldServer {
 public:
  using Feature = std::function<void(DevFieldRegistry& registry)>;

  explicit DevFieldServer(DevFieldScenario scenario = {});
  // Registers the built-in features (what a server starts with).
  static void AddFeatures(DevFieldRegistry& registry);
  ~DevFieldServer();
  DevFieldServer(const DevFieldServer&) = delete;
  DevFieldServer& operator=(const DevFieldServer&) = delete;

  // Loads a scenario file in place of the current scenario.
  bool LoadScenario(const std::filesystem::path& file, std::string* error = nullptr);
  void SetScenario(DevFieldScenario scenario);
  // The clock the world's rules run on, in milliseconds (tests set their
  // own, to step time without waiting).
  void SetClock(std::function<std::int64_t()> clock);
  // The clock the features' timers run on, in milliseconds (a test that
  // sets its own runs the due timers with RunDueTimers as its clock moves).
  void SetTimerClock(std::function<std::int64_t()> clock);
  void RunDueTimers();
  // Adds a feature's handlers beside the built-in ones.
  void AddFeature(const Feature& feature);

  // Keeps the characters' state in a file: reads it when it exists (false,
  // with the reason, and nothing changed when it is bad, or when its folder
  // does not exist) and writes it from then on.
  bool UseStateFile(const std::filesystem::path& file, std::string* error = nullptr);
  // Writes the state file now; true when there is none.
  bool SaveState(std::string* error = nullptr);
  // Called with the reason, on the thread that saved, when a save of the
  // state file fails: the file is behind the world from then on.
  void OnSaveFailed(std::function<void(const std::string& why)> handler);
  // The first failed save's reason; empty while every save worked.
  std::string SaveFailure() const;
  // A character's state; none before the character was first selected.
  std::optional<DevFieldCharacter> CharacterState(std::int64_t id) const;

  // Takes over layers 0 to 5 of the gateway and hears of ended links;
  // Detach gives them back.
  void Attach(devgateway::DevGateway& gateway);
  void Detach();

  // The HTTP site the web event links of the scenario name ("http://host:port").
  void SetWebBase(std::string baseUrl);

  // Faults per request record name ("cs_channel_enter_req"), for the
  // requests of any session or, with the fault's session, of one.
  void SetFault(const std::string& requestName, DevFieldFault fault);
  void ClearFaults();

  // Sends a record to the newest session on a layer; the body is protobuf JSON.
  bool SendPush(std::uint8_t layer, std::string_view recordName, std::string_view jsonBody);

  // The requests received, the last 50000 of them (so that a long run of
  // many clients stays within bounds).
  std::vector<DevFieldRequest> Requests() const;
  std::size_t Count(std::string_view requestName) const;
  // The names of the requests received on a layer, in order.
  std::vector<std::string> RequestNames(std::uint8_t layer = 0) const;
  bool WaitForRequest(std::string_view requestName, std::size_t count, std::chrono::milliseconds timeout) const;

  // The character the newest session (or the one named) selected; none before.
  std::optional<DevFieldScenario::Character> SessionCharacter() const;
  std::optional<DevFieldScenario::Character> SessionCharacter(int session) const;

 private:
  friend class DevCommunityServer;

  struct Delayed {
    std::chrono::steady_clock::time_point due;
    int session;
    std::uint8_t layer;
    std::uint16_t msgid;
    std::string bytes;
  };

  void HandleField(const devgateway::TunnelCall& call);
  void OnSessionEnd(int session);
  // The channel action: answered, then its command to the feature of its id.
  void OnAction(DevFieldCall& call);
  // Decodes a request of the namespace; null when the id names none.
  std::unique_ptr<google::protobuf::Message> Decode(std::string_view ns, const devgateway::TunnelCall& call);
  void Log(const devgateway::TunnelCall& call, const google::protobuf::Message& record);  // under mutex_
  // Answers with the record unless a fault of the request says otherwise.
  void Answer(const devgateway::TunnelCall& call, const std::string& requestName, google::protobuf::Message& answer);
  void SendRecord(const std::vector<int>& sessions, std::uint8_t layer, const google::protobuf::Message& record,
                  int delayMs);
  void Schedule(Delayed delayed);
  void RunDelayed();
  // Writes the state when it changed; called with the lock held, lets go of
  // it while writing.
  void SaveChanged(std::unique_lock<std::mutex>& lock);
  // Writes a snapshot under saveMutex_, reporting a failure.
  bool Save(const DevFieldState& snapshot, const std::filesystem::path& file, std::string* error);
  // The features' checks of a state file's parts: what a start reads the
  // file with, and what a save reads its text back with.
  DevFieldState::FeatureCheck StateCheck() const;
  std::optional<DevFieldFault> TakeFault(const std::string& requestName, int session);

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  DevFieldWorld world_;  // under mutex_
  DevFieldRegistry registry_;
  devgateway::DevGateway* gateway_ = nullptr;
  std::map<std::pair<std::string, int>, DevFieldFault> faults_;
  std::deque<DevFieldRequest> requests_;  // the last kRequestLog
  DevCommunityServer community_;
  std::filesystem::path stateFile_;
  mutable std::mutex saveMutex_;  // one writer of the state file at a time
  std::function<void(const std::string&)> onSaveFailed_;  // under saveMutex_
  std::string saveFailure_;                               // under saveMutex_

  std::deque<Delayed> delayed_;
  bool stop_ = false;
  std::thread delayThread_;
};

}  // namespace devfield
