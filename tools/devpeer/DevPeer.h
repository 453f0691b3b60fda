#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "net/connector/Dispatcher.h"
#include "net/connector/PipeStream.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/shared_commands.pb.h"

namespace google::protobuf { class Message; }

namespace devpeer {

class DevPeerLoop;

// A scripted player for tests and load runs: one gateway link of its own,
// spoken with the connector's frame and record codecs, without the client's
// scenes or its connector facade (so that any number live beside the
// assembled client in one process). It does the plain handshake, opens
// tunnels, walks the road into the field (login, character select, channel
// enter, relay start, play start), moves, uses skills, sends any record a
// test gives, and keeps what the servers send in a bounded queue in the
// order it came, handing each record to an observer first when one is set.
//
// A reader thread of its own takes the link's frames, or a loop shared with
// other peers when the options name one; every method may be called from
// any thread. Waits end after the options' time-out.
class DevPeer {
 public:
  using Clock = std::chrono::steady_clock;

  struct Options {
    std::string host = "127.0.0.1";
    std::uint16_t port = 0;
    std::uint64_t fieldSid = 0x0001000100010005ULL;  // "1.1.1.5"
    // The most records kept; a full queue lets the oldest go (Lost counts them).
    std::size_t queueLimit = 4096;
    std::chrono::milliseconds timeout{3000};
    // Field records (by message id) only counted, never decoded nor queued:
    // a crowd's peers read the others' pushes cheaply.
    std::vector<std::uint16_t> countedOnly;
    // Field records (by message id) handed to the observer only, never
    // queued, each decoded into the one record the peer keeps for its id
    // (valid during the observer's call): a crowd's peers look at every
    // push of the others without a record made and dropped for each.
    std::vector<std::uint16_t> observedOnly;
    // Reads the link on this loop's threads (it must outlive the peer's
    // link); none: on a reader thread of the peer's own.
    DevPeerLoop* loop = nullptr;
  };

  // One record the servers sent, with the tunnel it came on and when the
  // reader took it off the link.
  struct Received {
    std::uint8_t layer = 0;
    std::uint16_t msgid = 0;
    std::shared_ptr<const google::protobuf::Message> record;
    Clock::time_point time;
    const std::string& Name() const;
  };
  // Runs on the reader thread for every record, before it is queued.
  using Observer = std::function<void(const Received&)>;
  using Match = std::function<bool(const Received&)>;

  explicit DevPeer(Options options);
  ~DevPeer();
  DevPeer(const DevPeer&) = delete;
  DevPeer& operator=(const DevPeer&) = delete;

  // Set before Connect.
  void SetObserver(Observer observer);

  // Connects, answers the handshake and opens the field tunnel.
  bool Connect();
  // Closes the link at once, as a lost connection does; nothing is said to
  // the gateway.
  void Drop();
  bool Connected() const;
  // Opens a tunnel on a layer (1 to 5: the community's) and waits for it.
  bool OpenTunnel(std::uint8_t layer, std::uint64_t sid);

  // Sends a record on a layer's tunnel; false when the link or the tunnel
  // is not up or the record has no message id.
  bool Send(const google::protobuf::Message& record, std::uint8_t layer = 0);

  // The road, each step waiting for its answer with result 0; the login is
  // the developer login with its placeholder key by default.
  bool Login(const std::string& account, const std::string& sessionKey = "1");
  bool SelectCharacter(int slot);
  // Channel enter, relay start and play start.
  bool EnterField();

  // A move of the own character from where it stands, as the client's move
  // pad reports it; the character then stands at the target.
  bool Move(const KVNF::Position& target, std::int64_t durationMs = 300, int eventType = 0);
  // A skill use on a target (0: none), from where the character stands.
  bool UseSkill(int key, std::int64_t targetId, std::int64_t context = 0);

  // The first queued record `match` takes, out of the queue (those before
  // it stay); none within the time-out.
  std::optional<Received> Take(const Match& match);
  std::optional<Received> Take(const Match& match, std::chrono::milliseconds timeout);
  // The same for the first record of a type.
  template <class T>
  std::optional<T> Next(const std::function<bool(const T&)>& match = {}) {
    return Next<T>(match, options_.timeout);
  }
  template <class T>
  std::optional<T> Next(const std::function<bool(const T&)>& match, std::chrono::milliseconds timeout) {
    std::optional<Received> r = Take(
        [&match](const Received& got) {
          const auto* record = dynamic_cast<const T*>(got.record.get());
          return record && (!match || match(*record));
        },
        timeout);
    if (!r) return std::nullopt;
    return static_cast<const T&>(*r->record);
  }
  // Every queued record, in order, emptying the queue.
  std::vector<Received> TakeAll();
  // Records let go from a full queue.
  std::size_t Lost() const;
  // Records of the counted-only ids received.
  std::size_t Counted() const;

  // What the road gave: the character's id (0 before the select), the
  // capsule entered and where the character stands.
  std::int64_t CharacterId() const;
  std::string Capsule() const;
  KVNF::Position Position() const;
  // The relay-start answer of the last entry (the actors already there).
  KVNF::sc_channel_relaystart_res RelayStart() const;
  // Why the last step failed.
  std::string Error() const;

 private:
  struct TunnelState {
    std::uint64_t sid = 0;
    bool open = false;
    bool refused = false;
  };

  // The reader thread's loop.
  void Read();
  // What the link has now, without waiting (on the loop's thread); false
  // once the link ended.
  bool ReadReady();
  // Takes a read's bytes; false when the link must end.
  bool Take(const std::uint8_t* bytes, std::size_t size);
  // The link ended: the reader lets go.
  void EndReading();
  // The link is down and its tunnels closed; under mutex_.
  void LoseLinkLocked();
  void OnFrame(const std::vector<std::uint8_t>& frame);
  void OnTunnelFrame(const std::vector<std::uint8_t>& frame, std::uint8_t param, std::uint8_t layer);
  void Deliver(std::uint8_t layer, std::span<const std::uint8_t> payload);
  // Hands a record of the observed-only ids to the observer in the kept
  // record of its id; false for other records.
  bool ObserveOnly(std::span<const std::uint8_t> payload);
  bool Write(const std::vector<std::uint8_t>& frame);
  bool SendTunnelOpen(std::uint8_t layer, std::uint64_t sid);
  // Waits on the state lock until `done`; false after the time-out.
  bool WaitFor(const std::function<bool()>& done);
  bool Fail(std::string why);
  void CloseSocket();

  const Options options_;
  Observer observer_;
  const Dispatcher field_{"KVNF"};
  const Dispatcher community_{"KVNC"};

  mutable std::mutex writeMutex_;
  int fd_ = -1;  // under writeMutex_ once the reader runs

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool linked_ = false;      // connected and not lost
  bool handshaken_ = false;
  std::array<TunnelState, 6> tunnels_{};
  std::deque<Received> queue_;
  std::size_t lost_ = 0;
  std::size_t counted_ = 0;
  std::int64_t characterId_ = 0;
  std::string capsule_;
  KVNF::Position position_;
  KVNF::sc_channel_relaystart_res relayStart_;
  std::int64_t nextContext_ = 1;
  std::string error_;

  // The reader's own (its thread's, or the loop's while it watches).
  PipeStream inbound_;
  std::vector<std::pair<std::uint16_t, std::shared_ptr<google::protobuf::Message>>> observedRecords_;
  Clock::time_point readAt_{};  // when the bytes being cut were read

  bool reading_ = false;  // under mutex_: a loop reads the link
  std::thread reader_;
};

}  // namespace devpeer
