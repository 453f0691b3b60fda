/*
 * Plays the client's side of a gateway link. Connect opens the socket, starts a reader on its own
 * thread or on a shared loop, and waits for the handshake and the tunnel of layer 0; Login,
 * SelectCharacter and EnterField follow in that order. Received bytes pass through inbound_ and
 * OnFrame to Deliver, which counts, observes or queues the records. Callers sleep on changed_
 * until the reader has altered the state under mutex_. writeMutex_ guards the socket and keeps
 * frames whole, and Drop ends the reader before the socket is closed.
 */
#include "tools/devpeer/DevPeer.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "net/connector/FrameCutter.h"
#include "net/connector/GatewayBodies.h"
#include "net/connector/Protocol.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/RecordEncoding.h"
#include "net/connector/records/login.pb.h"
#include "tools/devpeer/DevPeerLoop.h"

namespace devpeer {

namespace {

constexpr int kCommandSkill = 7;
constexpr std::size_t kReadChunk = 16384;
// Reads of one link in a turn of a shared loop, so that a busy link does
// not hold up the others on its thread.
constexpr int kReadsPerTurn = 8;

}  // namespace

const std::string& DevPeer::Received::Name() const { return record->GetDescriptor()->name(); }

DevPeer::DevPeer(Options options) : options_(std::move(options)) {}

// Drop waits for the reader, so no callback runs on a destroyed object.
DevPeer::~DevPeer() { Drop(); }

// Call it before Connect: the reader uses observer_ without a lock.
void DevPeer::SetObserver(Observer observer) { observer_ = std::move(observer); }

bool DevPeer::Connect() {
  {
    // The link stays until Drop, after its reader ended too.
    std::lock_guard write(writeMutex_);
    // Fail takes mutex_ while writeMutex_ is held here. Code holding mutex_ must therefore not
    // take writeMutex_, or two threads could wait for each other.
    if (fd_ >= 0 || reader_.joinable()) return Fail("already connected");
  }
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return Fail(std::string("no socket: ") + std::strerror(errno));
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(options_.port);
  if (inet_pton(AF_INET, options_.host.c_str(), &addr.sin_addr) != 1) {
    ::close(fd);
    return Fail("not an IPv4 address: " + options_.host);
  }
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    // Saved before the close, which may overwrite errno.
    const std::string why = std::strerror(errno);
    ::close(fd);
    return Fail("cannot connect to " + options_.host + ":" + std::to_string(options_.port) + ": " + why);
  }
  int one = 1;
  // Sends small frames at once instead of holding them until earlier data is acknowledged.
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  {
    std::lock_guard write(writeMutex_);
    fd_ = fd;
  }
  {
    // Reset before the reader starts, or a quick handshake could be wiped here. reading_ is needed
    // only with a loop; an own thread is joined instead. Records queued on an earlier link are
    // kept.
    std::lock_guard lock(mutex_);
    linked_ = true;
    handshaken_ = false;
    tunnels_ = {};
    reading_ = options_.loop != nullptr;
  }
  // The reader uses inbound_ without a lock, so leftovers of an earlier link are cleared while no
  // reader runs.
  inbound_.Clear();
  if (options_.loop == nullptr) {
    reader_ = std::thread([this] { Read(); });
  } else if (!options_.loop->Watch(fd, [this] { return ReadReady(); }, [this] { EndReading(); })) {
    // No callback will come from a loop that refused the link, so reading_ is cleared here;
    // otherwise Drop would wait for ever.
    EndReading();
    CloseSocket();
    return Fail("the loop cannot watch the link");
  }
  // A lost link ends the wait as well, ahead of the timeout.
  if (!WaitFor([this] { return handshaken_ || !linked_; })) return Fail("no handshake from the gateway");
  return OpenTunnel(0, options_.fieldSid);
}

bool DevPeer::OpenTunnel(std::uint8_t layer, std::uint64_t sid) {
  if (layer >= tunnels_.size()) return Fail("no such layer");
  {
    std::lock_guard lock(mutex_);
    // Set before the request goes out. Afterwards it could overwrite a quick answer, and an old
    // refusal would pass for the new one.
    tunnels_[layer] = TunnelState{sid, false, false};
  }
  if (!SendTunnelOpen(layer, sid)) return Fail("the link is down");
  if (!WaitFor([this, layer] { return tunnels_[layer].open || tunnels_[layer].refused || !linked_; })) {
    return Fail("no answer to the tunnel open of layer " + std::to_string(layer));
  }
  std::lock_guard lock(mutex_);
  if (!tunnels_[layer].open) {
    error_ = "the tunnel of layer " + std::to_string(layer) + " was refused";
    return false;
  }
  return true;
}

// Must not run on the reader's thread, for example from the observer: it would wait for itself.
void DevPeer::Drop() {
  {
    std::lock_guard write(writeMutex_);
    // Shutting down wakes a blocked recv but keeps the descriptor number taken, so the reader
    // cannot end up on another socket that reused it. The close follows once the reader is done.
    if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
  }
  if (reader_.joinable()) reader_.join();
  {
    // A loop's reader ends with the link shut above.
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !reading_; });
  }
  CloseSocket();
  std::lock_guard lock(mutex_);
  LoseLinkLocked();
}

void DevPeer::CloseSocket() {
  std::lock_guard write(writeMutex_);
  if (fd_ < 0) return;
  ::close(fd_);
  fd_ = -1;
}

bool DevPeer::Connected() const {
  std::lock_guard lock(mutex_);
  return linked_;
}

// ------------------------------------------------------------- the link

bool DevPeer::Write(const std::vector<std::uint8_t>& frame) {
  // Held for the whole frame, because the reader writes its handshake answer through here too and
  // a partial send must not let another frame in between. A closed link has fd_ below 0 and gives
  // false for any frame with bytes in it.
  std::lock_guard write(writeMutex_);
  std::size_t done = 0;
  while (fd_ >= 0 && done < frame.size()) {
    const ssize_t n = ::send(fd_, frame.data() + done, frame.size() - done, MSG_NOSIGNAL);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return false;
    }
  }
  return done == frame.size();
}

bool DevPeer::SendTunnelOpen(std::uint8_t layer, std::uint64_t sid) {
  KVND_GWSPACKET_TUNNEL body;
  body.server_sid = sid;
  return Write(Protocol::BuildFrame(Protocol::KVNP_GWSPACKET, Protocol::KVNP_GWSPACKET_CONNECT, layer,
                                    KVND_GWSPACKET_TUNNEL::ID, body.toBytes()));
}

// False when the layer is unknown, the link or tunnel is down, the record cannot be serialized or
// the write fails. True means the bytes were handed to the socket, not that they were answered.
bool DevPeer::Send(const google::protobuf::Message& record, std::uint8_t layer) {
  std::uint64_t sid;
  {
    std::lock_guard lock(mutex_);
    if (layer >= tunnels_.size() || !linked_ || !tunnels_[layer].open) return false;
    // Copied so that mutex_ is free during the write: a full socket may block it, and the reader
    // needs mutex_ to go on.
    sid = tunnels_[layer].sid;
  }
  std::vector<std::uint8_t> payload;
  if (!Dispatcher::Serialize(record, payload)) return false;
  KVND_GWSPACKET body;
  body.server_sid = sid;
  return Write(Protocol::BuildFrame(Protocol::KVNP_GWSPACKET, Protocol::KVNP_GWSPACKET_DATA, layer,
                                    KVND_GWSPACKET::ID, body.toBytes(), payload));
}

void DevPeer::Read() {
  int fd;
  {
    std::lock_guard write(writeMutex_);
    // One copy serves the whole loop, since Drop joins this thread before it closes the socket.
    fd = fd_;
  }
  std::uint8_t buffer[kReadChunk];
  for (;;) {
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n < 0 && errno == EINTR) continue;
    // Zero bytes mean the other end closed. That, an error and a refusal by Take all lead to
    // EndReading.
    if (n <= 0 || !Take(buffer, static_cast<std::size_t>(n))) break;
  }
  EndReading();
}

// True keeps the link watched, false gives it up. One turn takes at most 8 reads of 16384 bytes,
// 131072 in all; what remains waits in the socket for the next turn.
bool DevPeer::ReadReady() {
  int fd;
  {
    std::lock_guard write(writeMutex_);
    fd = fd_;
  }
  std::uint8_t buffer[kReadChunk];
  for (int reads = 0; reads < kReadsPerTurn; ++reads) {
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
    if (n <= 0 || !Take(buffer, static_cast<std::size_t>(n))) {
      // The loop tells the end (EndReading) once it let go of the socket.
      std::lock_guard lock(mutex_);
      // Callers learn of the loss now, but reading_ stays set so that Drop does not close a socket
      // the loop still holds.
      LoseLinkLocked();
      return false;
    }
  }
  return true;
}

bool DevPeer::Take(const std::uint8_t* bytes, std::size_t size) {
  // Stamped once per read, so records cut from the same bytes share one time.
  readAt_ = Clock::now();
  inbound_.Write(bytes, size);
  const Flag::HEADERSTATUS s = FrameCutter::CutAll(inbound_, [this](std::vector<std::uint8_t>&& f) { OnFrame(f); });
  if (s == Flag::HEADERSTATUS::ERROR) return false;
  std::lock_guard lock(mutex_);
  // A kill frame among those just handled has cleared linked_, which stops the reader.
  return linked_;
}

// The last step of both kinds of reader; clearing reading_ lets a waiting Drop go on.
void DevPeer::EndReading() {
  std::lock_guard lock(mutex_);
  reading_ = false;
  LoseLinkLocked();
}

// The caller holds mutex_. Closing the tunnels makes Send refuse, and the notify lets waiting
// callers give up before their timeout. Calling it again does no harm.
void DevPeer::LoseLinkLocked() {
  linked_ = false;
  for (TunnelState& t : tunnels_) t.open = false;
  changed_.notify_all();
}

void DevPeer::OnFrame(const std::vector<std::uint8_t>& frame) {
  Protocol::DEZHeader h;
  if (!Protocol::ReadHeader(frame, h)) return;
  if (h.command == Protocol::KVNP_HANDSHAKE && h.param == Protocol::KVNP_HANDSHAKE_START) {
    // Written before handshaken_ is set, so Connect cannot send its tunnel request ahead of this
    // answer. It also runs outside mutex_, as the lock order demands.
    Write(Protocol::BuildFrame(Protocol::KVNP_HANDSHAKE, Protocol::KVNP_HANDSHAKE_PLAIN, 0, 0));
    std::lock_guard lock(mutex_);
    handshaken_ = true;
    changed_.notify_all();
  } else if (h.command == Protocol::KVNP_HEARTBEAT && h.param == Protocol::KVNP_HEARTBEAT_KILL) {
    std::lock_guard lock(mutex_);
    // Nobody is woken here: Take returns false on the cleared flag, and the end of the reader
    // notifies through LoseLinkLocked.
    linked_ = false;
  } else if (h.command == Protocol::KVNP_GWSPACKET && h.layer < tunnels_.size()) {
    // The layer was checked against tunnels_ above, so it is used as an index without another
    // test.
    OnTunnelFrame(frame, h.param, h.layer);
  }
}

void DevPeer::OnTunnelFrame(const std::vector<std::uint8_t>& frame, std::uint8_t param, std::uint8_t layer) {
  const Protocol::View f(frame);
  const std::size_t offset = Protocol::DEZHeader::HeaderSize();
  Protocol::DEZHeader h;
  Protocol::ReadHeader(frame, h);
  if (h.type == KVND_GWSPACKET::ID && param == Protocol::KVNP_GWSPACKET_DATA) {
    KVND_GWSPACKET body;
    const std::size_t n = body.fromBytes(f, offset);
    if (n == 0) return;
    // Called without mutex_, which Deliver takes itself where it needs it.
    Deliver(layer, f.subspan(offset + n));
    return;
  }
  if (h.type != KVND_GWSPACKET_TUNNEL::ID) return;
  KVND_GWSPACKET_TUNNEL body;
  if (body.fromBytes(f, offset) == 0) return;
  std::lock_guard lock(mutex_);
  TunnelState& t = tunnels_[layer];
  if (param == Protocol::KVNP_GWSPACKET_CONNECT) {
    // The id in the answer replaces the one asked for, and Send uses it from here on.
    t.sid = body.server_sid;
    // A connect answer giving maintenance as its reason counts as a refusal.
    t.open = body.reason_code != Protocol::KVNC_PACKET_REASON_MAINTENANCE;
    t.refused = !t.open;
  } else if (param == Protocol::KVNP_GWSPACKET_FAILED) {
    t.open = false;
    t.refused = true;
  } else if (param == Protocol::KVNP_GWSPACKET_DISCONNECT) {
    // Not marked as refused, so an OpenTunnel in progress keeps waiting for its own answer.
    t.open = false;
  }
  changed_.notify_all();
}

void DevPeer::Deliver(std::uint8_t layer, std::span<const std::uint8_t> payload) {
  if (layer == 0 && !options_.countedOnly.empty()) {
    // These records are counted by their id alone and never decoded, observed or queued.
    const std::uint16_t id = Dispatcher::GetMessageID(payload);
    if (std::find(options_.countedOnly.begin(), options_.countedOnly.end(), id) != options_.countedOnly.end()) {
      std::lock_guard lock(mutex_);
      ++counted_;
      return;
    }
  }
  if (layer == 0 && ObserveOnly(payload)) return;
  Received got;
  got.layer = layer;
  got.time = readAt_;
  Dispatcher::DecodeResult result;
  got.record = (layer == 0 ? field_ : community_).Deserialize(payload, got.msgid, result);
  if (!got.record) return;
  // Runs on the reader's thread with mutex_ free, so the observer may call Send or Position. It
  // must not wait for a record, since nothing is delivered until it returns.
  if (observer_) observer_(got);
  if (options_.queueLimit == 0) return;
  std::lock_guard lock(mutex_);
  // The oldest record makes room. With a limit of 3 and a, b, c queued, d leaves b, c, d, and
  // lost_ tells a waiting Take that the positions moved by one.
  if (queue_.size() >= options_.queueLimit) {
    queue_.pop_front();
    ++lost_;
  }
  queue_.push_back(std::move(got));
  changed_.notify_all();
}

// True means the payload is dealt with and must not be queued, even if it could not be decoded or
// nobody observes. A payload too short for an id goes the normal way.
bool DevPeer::ObserveOnly(std::span<const std::uint8_t> payload) {
  if (options_.observedOnly.empty() || payload.size() < 2) return false;
  const std::uint16_t id = Dispatcher::GetMessageID(payload);
  if (std::find(options_.observedOnly.begin(), options_.observedOnly.end(), id) == options_.observedOnly.end()) {
    return false;
  }
  if (!observer_) return true;
  // One message per id is kept and decoded into again, which spares an allocation per record. The
  // observer must copy what it needs, as the next record with that id overwrites it.
  auto kept = std::find_if(observedRecords_.begin(), observedRecords_.end(), [id](const auto& r) { return r.first == id; });
  Received got;
  got.layer = 0;
  got.msgid = id;
  got.time = readAt_;
  if (kept == observedRecords_.end()) {
    Dispatcher::DecodeResult result;
    std::shared_ptr<google::protobuf::Message> record = field_.Deserialize(payload, got.msgid, result);
    if (!record) return true;
    observedRecords_.emplace_back(id, record);
    got.record = std::move(record);
  } else if (RecordEncoding::Decode(payload.data() + 2, payload.size() - 2, *kept->second)) {
    got.record = kept->second;
  } else {
    return true;
  }
  observer_(got);
  return true;
}

// ------------------------------------------------------------ received

bool DevPeer::WaitFor(const std::function<bool()>& done) {
  std::unique_lock lock(mutex_);
  // `done` runs with mutex_ held, so it reads the fields directly and must not call accessors that
  // lock, such as Connected. A false result means the time ran out.
  return changed_.wait_for(lock, options_.timeout, done);
}

std::optional<DevPeer::Received> DevPeer::Take(const Match& match) { return Take(match, options_.timeout); }

// Records that do not match stay queued for later calls. `match` runs under mutex_ and must not
// call back into a locking method.
std::optional<DevPeer::Received> DevPeer::Take(const Match& match, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  std::optional<Received> found;
  std::size_t next = 0;
  // With `next` at 5 and two records lost since the last look, the search resumes at 3; with seven
  // lost, at 0. Only losses are tracked this way, so one thread at a time should take records.
  std::size_t lostSeen = lost_;
  changed_.wait_for(lock, timeout, [&] {
    // Records let go since the last look shift the queue's front.
    next -= std::min(next, lost_ - lostSeen);
    lostSeen = lost_;
    for (; next < queue_.size(); ++next) {
      if (!match(queue_[next])) continue;
      found = std::move(queue_[next]);
      queue_.erase(queue_.begin() + static_cast<std::ptrdiff_t>(next));
      return true;
    }
    return false;
  });
  return found;
}

std::vector<DevPeer::Received> DevPeer::TakeAll() {
  std::lock_guard lock(mutex_);
  std::vector<Received> all(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
  // Moving the records out leaves emptied entries behind, which must go as well.
  queue_.clear();
  return all;
}

std::size_t DevPeer::Lost() const {
  std::lock_guard lock(mutex_);
  return lost_;
}

std::size_t DevPeer::Counted() const {
  std::lock_guard lock(mutex_);
  return counted_;
}

std::int64_t DevPeer::CharacterId() const {
  std::lock_guard lock(mutex_);
  return characterId_;
}

std::string DevPeer::Capsule() const {
  std::lock_guard lock(mutex_);
  return capsule_;
}

// EnterField sets the position and Move replaces it with each target.
KVNF::Position DevPeer::Position() const {
  std::lock_guard lock(mutex_);
  return position_;
}

KVNF::sc_channel_relaystart_res DevPeer::RelayStart() const {
  std::lock_guard lock(mutex_);
  return relayStart_;
}

std::string DevPeer::Error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

// Locks mutex_, so a caller already holding it sets error_ itself, as OpenTunnel does. The
// constant false lets callers return the call directly.
bool DevPeer::Fail(std::string why) {
  std::lock_guard lock(mutex_);
  error_ = std::move(why);
  return false;
}

// ------------------------------------------------------------- the road

bool DevPeer::Login(const std::string& account, const std::string& sessionKey) {
  KVNF::cs_login_req req;
  req.mutable_login()->set_login_id(account);
  req.mutable_login()->set_session_key(sessionKey);
  if (!Send(req)) return Fail("the field tunnel is not open");
  const std::optional<KVNF::sc_login_res> res = Next<KVNF::sc_login_res>();
  if (!res) return Fail("no login answer");
  if (res->result() != 0) return Fail("login refused: " + std::to_string(res->result()));
  return true;
}

bool DevPeer::SelectCharacter(int slot) {
  KVNF::cs_login_select_pc_req req;
  req.set_slot_index(slot);
  if (!Send(req)) return Fail("the field tunnel is not open");
  const std::optional<KVNF::sc_login_select_pc_res> res = Next<KVNF::sc_login_select_pc_res>();
  if (!res) return Fail("no character-select answer");
  if (res->result() != 0) return Fail("character select refused: " + std::to_string(res->result()));
  std::lock_guard lock(mutex_);
  // EnterField looks for this id to find the character's position, so the selection has to come
  // first.
  characterId_ = res->login_result().pcinfo().id();
  return true;
}

// Three requests, each sent after the previous answer was accepted, with contexts 1, 2 and 3. The
// seq of the first answer is passed on in the other two.
bool DevPeer::EnterField() {
  KVNF::cs_channel_enter_req enter;
  enter.set_context(1);
  if (!Send(enter)) return Fail("the field tunnel is not open");
  const std::optional<KVNF::sc_channel_enter_res> entered = Next<KVNF::sc_channel_enter_res>();
  if (!entered) return Fail("no channel-enter answer");
  if (entered->result() != 0) return Fail("channel enter refused: " + std::to_string(entered->result()));
  KVNF::cs_channel_relaystart_req relay;
  relay.set_seq(entered->seq());
  relay.set_context(2);
  if (!Send(relay)) return Fail("the field tunnel is not open");
  const std::optional<KVNF::sc_channel_relaystart_res> started = Next<KVNF::sc_channel_relaystart_res>();
  if (!started) return Fail("no relay-start answer");
  if (started->result() != 0) return Fail("relay start refused: " + std::to_string(started->result()));
  {
    // Stored before play start, so these values remain even if that last step is refused. Without
    // an entry for characterId_, position_ keeps its old value.
    std::lock_guard lock(mutex_);
    capsule_ = started->cuid();
    relayStart_ = *started;
    for (const KVNF::PC& pc : started->pc()) {
      if (pc.id() == characterId_) position_ = pc.pos().current_pos();
    }
  }
  KVNF::cs_channel_playstart_req play;
  play.set_seq(entered->seq());
  play.set_context(3);
  if (!Send(play)) return Fail("the field tunnel is not open");
  const std::optional<KVNF::sc_channel_playstart_res> playing = Next<KVNF::sc_channel_playstart_res>();
  if (!playing) return Fail("no play-start answer");
  if (playing->result() != 0) return Fail("play start refused: " + std::to_string(playing->result()));
  return true;
}

bool DevPeer::Move(const KVNF::Position& target, std::int64_t durationMs, int eventType) {
  KVNF::cs_channel_update_position_req req;
  {
    // The context and both positions change under one lock, so moves chain: after a move from A to
    // B, the next one to C names B as its start.
    std::lock_guard lock(mutex_);
    req.set_context(nextContext_++);
    *req.mutable_current_pos() = position_;
    // Taken over at once, without waiting for the duration or for the outcome of the send.
    position_ = target;
  }
  *req.mutable_target_pos() = target;
  req.set_event_type(eventType);
  req.set_duration(durationMs);
  return Send(req);
}

// The caller chooses the context here, while Move counts its own. The result tells only whether
// the request was written; an answer has to be taken separately.
bool DevPeer::UseSkill(int key, std::int64_t targetId, std::int64_t context) {
  KVNF::cs_channel_action_req req;
  KVNF::Command& command = *req.mutable_command();
  command.set_id(kCommandSkill);
  command.set_value(key);
  command.set_target_id(targetId);
  command.set_context(context);
  *command.mutable_current_pos() = Position();
  return Send(req);
}

}  // namespace devpeer
