#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "net/connector/records/shared_commands.pb.h"
#include "tools/devpeer/DevPeer.h"
#include "tools/devpeer/DevPeerLoop.h"

namespace google::protobuf { class Message; }

namespace devpeer {

// Many scripted players in the field at once, for load: each walks into the
// field with an account of its own, then all move at a steady rate, spread
// evenly over each period, from one mover thread. Every move of a peer
// steps its character a little further along +z from where it entered, so
// that the target of a move push tells whose move it is and its number;
// the crowd keeps when each move was sent, and reports every move push a
// peer receives with its number and its delay since the request went out.
class DevPeerCrowd {
 public:
  using Clock = std::chrono::steady_clock;

  struct Options {
    DevPeer::Options peer;  // the gateway and the waits; the queue is the peers' own
    int peers = 200;
    std::function<std::string(int)> account = [](int i) { return "peer-" + std::to_string(i); };
    int slot = 0;
    double movesPerSecond = 5;
    float step = 0.05f;    // how far along z each move goes
    int maxMoves = 10000;  // a peer stops moving after these
    // Threads that read all the peers' links (a shared loop); 0: a reader
    // thread per peer.
    int readers = 0;
  };

  // One move push that a peer received: whose move, its number (from 1)
  // and how long after its request it arrived.
  struct Seen {
    int receiver = 0;
    std::int64_t mover = 0;
    int number = 0;
    Clock::duration delay{};
  };
  // Runs on the receiving peer's reader thread (a peer's pushes always on
  // the same thread, one at a time).
  using Observer = std::function<void(const Seen&)>;

  explicit DevPeerCrowd(Options options);
  ~DevPeerCrowd();
  DevPeerCrowd(const DevPeerCrowd&) = delete;
  DevPeerCrowd& operator=(const DevPeerCrowd&) = delete;

  // Set before Start.
  void SetObserver(Observer observer);
  // Connects every peer and walks it into the field; false with the first
  // failure's reason.
  bool Start(std::string* error);
  void StartMoving();
  // Stops the mover; the moves sent stay counted.
  void StopMoving();
  // Drops every link.
  void Stop();

  int Size() const { return static_cast<int>(peers_.size()); }
  DevPeer& Peer(int i) { return *peers_[static_cast<std::size_t>(i)]; }
  int MovesSent(int i) const;
  // The number of a move of a crowd character from the target it names;
  // none for a target that is not one of the crowd's moves.
  std::optional<int> MoveNumber(std::int64_t mover, const KVNF::Position& target) const;
  // The moves a push names: the actor and the target of each.
  static std::vector<std::pair<std::int64_t, KVNF::Position>> MovesIn(const google::protobuf::Message& push);

 private:
  struct Member {
    KVNF::Position home;
    std::unique_ptr<std::atomic<std::int64_t>[]> sentAt;  // steady-clock ticks by move number; 0 not sent
    std::atomic<int> sent{0};
  };

  void Observe(int receiver, const DevPeer::Received& got);
  void MoveLoop();
  void MoveOnce(int i);

  const Options options_;
  Observer observer_;
  std::unique_ptr<DevPeerLoop> loop_;  // outlives the peers' links
  std::vector<std::unique_ptr<DevPeer>> peers_;
  std::vector<std::unique_ptr<Member>> members_;  // by peer
  std::map<std::int64_t, int> byCharacter_;       // written before `ready_`
  std::atomic<bool> ready_{false};
  std::atomic<bool> moving_{false};
  std::thread mover_;
};

}  // namespace devpeer
