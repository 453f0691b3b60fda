/*
 * Walks a set of scripted peers into the field one after another, then lets one mover thread send
 * all their moves and measures how long each takes to come back as a push. The move's number is
 * written into the target's z as steps from where the mover entered, and read back from the
 * pushes. Send times lie in atomic slots per member, written by the mover thread and read on the
 * peers' reader threads. Nothing is reported until Start has succeeded.
 */
#include "tools/devpeer/DevPeerCrowd.h"

#include <cmath>

#include <google/protobuf/message.h>

#include "net/connector/records/channel.pb.h"

namespace devpeer {

namespace {

constexpr int kCommandMove = 0;

}  // namespace

DevPeerCrowd::DevPeerCrowd(Options options) : options_(std::move(options)) {}

DevPeerCrowd::~DevPeerCrowd() { Stop(); }

void DevPeerCrowd::SetObserver(Observer observer) { observer_ = std::move(observer); }

bool DevPeerCrowd::Start(std::string* error) {
  DevPeer::Options peerOptions = options_.peer;
  if (options_.readers > 0) {
    loop_ = std::make_unique<DevPeerLoop>(options_.readers);
    peerOptions.loop = loop_.get();
  }
  for (int i = 0; i < options_.peers; ++i) {
    auto member = std::make_unique<Member>();
    // Move numbers start at 1, hence the extra slot; make_unique zeroes the array, which Observe
    // reads as not sent.
    member->sentAt = std::make_unique<std::atomic<std::int64_t>[]>(static_cast<std::size_t>(options_.maxMoves) + 1);
    members_.push_back(std::move(member));
    auto peer = std::make_unique<DevPeer>(peerOptions);
    peer->SetObserver([this, i](const DevPeer::Received& got) { Observe(i, got); });
    peers_.push_back(std::move(peer));
  }
  for (int i = 0; i < options_.peers; ++i) {
    DevPeer& peer = Peer(i);
    if (!peer.Connect() || !peer.Login(options_.account(i)) || !peer.SelectCharacter(options_.slot) ||
        !peer.EnterField()) {
      *error = "peer " + std::to_string(i) + " (" + options_.account(i) + "): " + peer.Error();
      return false;
    }
    members_[static_cast<std::size_t>(i)]->home = peer.Position();
    byCharacter_[peer.CharacterId()] = i;
  }
  // The release pairs with the acquire loads in MoveNumber and Observe: a reader thread that sees
  // true also sees every home and the whole of byCharacter_, which has no lock and must not change
  // afterwards.
  ready_.store(true, std::memory_order_release);
  return true;
}

void DevPeerCrowd::StartMoving() {
  if (mover_.joinable()) return;
  moving_ = true;
  mover_ = std::thread([this] { MoveLoop(); });
}

void DevPeerCrowd::StopMoving() {
  moving_ = false;
  if (mover_.joinable()) mover_.join();
}

void DevPeerCrowd::Stop() {
  StopMoving();
  for (auto& peer : peers_) peer->Drop();
}

int DevPeerCrowd::MovesSent(int i) const { return members_[static_cast<std::size_t>(i)]->sent.load(); }

// Peer i's k-th move is due k periods after the start, plus i/N of one.
void DevPeerCrowd::MoveLoop() {
  const int n = Size();
  if (n == 0 || options_.movesPerSecond <= 0) return;
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / options_.movesPerSecond));
  const Clock::time_point start = Clock::now();
  for (std::int64_t round = 0; moving_; ++round) {
    for (int i = 0; i < n && moving_; ++i) {
      // Due times count from the start, so a late send does not shift the later ones. With 200
      // peers at 5 moves a second the period is 200 ms, and peer 100 in round 3 is due at 600 +
      // 100 = 700 ms.
      std::this_thread::sleep_until(start + period * round + period * i / n);
      MoveOnce(i);
    }
  }
}

void DevPeerCrowd::MoveOnce(int i) {
  Member& m = *members_[static_cast<std::size_t>(i)];
  const int number = m.sent.load() + 1;
  if (number > options_.maxMoves) return;
  KVNF::Position target = m.home;
  target.set_z(m.home.z() + options_.step * static_cast<float>(number));
  // Stored before the request goes out, since the push may reach another peer's reader thread
  // before Move returns.
  m.sentAt[static_cast<std::size_t>(number)].store(Clock::now().time_since_epoch().count(), std::memory_order_release);
  m.sent.store(number);
  Peer(i).Move(target);
}

std::optional<int> DevPeerCrowd::MoveNumber(std::int64_t mover, const KVNF::Position& target) const {
  if (!ready_.load(std::memory_order_acquire)) return std::nullopt;
  const auto it = byCharacter_.find(mover);
  if (it == byCharacter_.end()) return std::nullopt;
  const Member& m = *members_[static_cast<std::size_t>(it->second)];
  // Rounding absorbs the float error of the sum: with home z 5 and step 0.05, a target z of 5.15
  // gives about 3.0000 and so move 3. A target at home gives 0 and is turned away below.
  const long number = std::lround((target.z() - m.home.z()) / options_.step);
  if (number < 1 || number > options_.maxMoves || std::abs(target.x() - m.home.x()) > 1e-4f) return std::nullopt;
  return static_cast<int>(number);
}

std::vector<std::pair<std::int64_t, KVNF::Position>> DevPeerCrowd::MovesIn(const google::protobuf::Message& push) {
  std::vector<std::pair<std::int64_t, KVNF::Position>> moves;
  if (const auto* p = dynamic_cast<const KVNF::sc_channel_update_position_push*>(&push)) {
    moves.emplace_back(p->id(), p->target_pos());
  } else if (const auto* c = dynamic_cast<const KVNF::sc_channel_command_push*>(&push)) {
    for (const KVNF::PCCommand& pc : c->pc()) {
      if (pc.command().id() == kCommandMove && pc.command().has_target_pos()) {
        moves.emplace_back(pc.id(), pc.command().target_pos());
      }
    }
  }
  return moves;
}

void DevPeerCrowd::Observe(int receiver, const DevPeer::Received& got) {
  if (!observer_ || !ready_.load(std::memory_order_acquire)) return;
  for (const auto& [mover, target] : MovesIn(*got.record)) {
    const std::optional<int> number = MoveNumber(mover, target);
    if (!number) continue;
    const Member& m = *members_[static_cast<std::size_t>(byCharacter_.at(mover))];
    const std::int64_t sent = m.sentAt[static_cast<std::size_t>(*number)].load(std::memory_order_acquire);
    if (sent == 0) continue;
    // The delay ends when the reader took the bytes off the link, so time spent decoding or in
    // observers does not count.
    observer_(Seen{receiver, mover, *number, got.time - Clock::time_point(Clock::duration(sent))});
  }
}

}  // namespace devpeer
