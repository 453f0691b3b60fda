/*
 * Answers the field requests arriving through a gateway out of an in-memory world, and lets a test
 * watch, fail, delay and push records. A layer 0 request is decoded, logged and given to the
 * handler registered under its record name, and the handler's answer passes through Answer, where
 * faults apply; layers 1 to 5 go to community_. One worker thread sends delayed records, runs due
 * timers and writes changed state. mutex_ guards the world, the request log, the faults and the
 * delay queue and is held while field handlers run; saveMutex_ serialises the writes. Attach
 * connects the gateway, and Detach must run before that gateway goes away.
 */
#include "tools/devfield/DevFieldServer.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include "engine/core/Log.h"
#include "net/connector/records/RecordEncoding.h"
#include "net/connector/records/RecordRegistry.h"
#include "net/connector/records/channel.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldEntry.h"
#include "tools/devfield/DevFieldFights.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldAdverts.h"
#include "tools/devfield/DevFieldDeathPenalty.h"
#include "tools/devfield/DevFieldCashShop.h"
#include "tools/devfield/DevFieldSeasonPass.h"
#include "tools/devfield/DevFieldInGameShop.h"
#include "tools/devfield/DevFieldCollection.h"
#include "tools/devfield/DevFieldConstellation.h"
#include "tools/devfield/DevFieldStamp.h"
#include "tools/devfield/DevFieldPictorialBook.h"
#include "tools/devfield/DevFieldPrivateLand.h"
#include "tools/devfield/DevFieldPrivateLandInfo.h"
#include "tools/devfield/DevFieldPrivateLandCrops.h"
#include "tools/devfield/DevFieldRoulette.h"
#include "tools/devfield/DevFieldCrafting.h"
#include "tools/devfield/DevFieldEnchant.h"
#include "tools/devfield/DevFieldFusion.h"
#include "tools/devfield/DevFieldQuests.h"
#include "tools/devfield/DevFieldQuestTeleport.h"
#include "tools/devfield/DevFieldTutorial.h"
#include "tools/devfield/DevFieldDimension.h"
#include "tools/devfield/DevFieldDowned.h"
#include "tools/devfield/DevFieldGuardianMode.h"
#include "tools/devfield/DevFieldTutorialRewards.h"
#include "tools/devfield/DevFieldChat.h"
#include "tools/devfield/DevFieldFriends.h"
#include "tools/devfield/DevFieldPostBox.h"
#include "tools/devfield/DevFieldParty.h"
#include "tools/devfield/DevFieldBossChallenge.h"
#include "tools/devfield/DevFieldBuffInfo.h"
#include "tools/devfield/DevFieldArcade.h"
#include "tools/devfield/DevFieldDungeon.h"
#include "tools/devfield/DevFieldInstantRun.h"
#include "tools/devfield/DevFieldAlliance.h"
#include "tools/devfield/DevFieldMatching.h"
#include "tools/devfield/DevFieldMaze.h"
#include "tools/devfield/DevFieldPvp.h"
#include "tools/devfield/DevFieldRanking.h"
#include "tools/devfield/DevFieldGuild.h"
#include "tools/devfield/DevFieldPrivateShop.h"
#include "tools/devfield/DevFieldExchange.h"
#include "tools/devfield/DevFieldServant.h"
#include "tools/devfield/DevFieldWorldMap.h"
#include "tools/devfield/DevFieldMoves.h"
#include "tools/devfield/DevFieldOptions.h"
#include "tools/devfield/DevFieldWebEvents.h"
#include "tools/devfield/DevSkillBook.h"
#include "tools/devgateway/DevGateway.h"

namespace devfield {

namespace {

constexpr const char* kDevFieldServerTag = "devfield";
// The requests kept for tests to look at.
constexpr std::size_t kRequestLog = 50000;
// How long a changed state waits at most before it is written.
constexpr auto kSaveEvery = std::chrono::seconds(1);

// The features of the field server; a new one is a file of its own and a
// line here.
const DevFieldServer::Feature kFeatures[] = {
    DevFieldEntry::Register, DevFieldMoves::Register,   DevFieldFights::Register,
    DevSkillBook::Register,  DevFieldOptions::Register, DevFieldWebEvents::Register,
    DevFieldItems::Register, DevFieldEnchant::Register,
    DevFieldBuffInfo::Register,
    DevFieldCrafting::Register,
    DevFieldFusion::Register,
    DevFieldQuests::Register,
    DevFieldQuestTeleport::Register,
    DevFieldWorldMap::Register,
    DevFieldChat::Register,
    DevFieldFriends::Register,
    DevFieldPostBox::Register,
    DevFieldParty::Register,
    DevFieldDungeon::Register,
    DevFieldMaze::Register,
    DevFieldBossChallenge::Register,
    DevFieldGuild::Register,
    DevFieldTutorial::Register,
    DevFieldPrivateShop::Register,
    DevFieldExchange::Register,
    DevFieldServant::Register,
    DevFieldTutorialRewards::Register,
    DevFieldDimension::Register,
    DevFieldDowned::Register,
    DevFieldGuardianMode::Register,
    DevFieldCashShop::Register,
    DevFieldSeasonPass::Register,
    DevFieldInGameShop::Register,
    DevFieldCollection::Register,
    DevFieldConstellation::Register,
    DevFieldStamp::Register,
    DevFieldPictorialBook::Register,
    DevFieldAdverts::Register,
    DevFieldDeathPenalty::Register,
    DevFieldPvp::Register,
    DevFieldAlliance::Register,
    DevFieldMatching::Register,
    DevFieldRanking::Register,
    DevFieldPrivateLand::Register,
    DevFieldInstantRun::Register,
    DevFieldPrivateLandInfo::Register,
    DevFieldPrivateLandCrops::Register,
    DevFieldRoulette::Register,
    DevFieldArcade::Register,
};

// The span points into s and owns nothing, so the string has to outlive each use of it; a
// temporary string is no good beyond the full expression.
std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Finds the field by name through reflection, so one function serves every answer type. The checks
// matter because SetInt32 accepts only a singular int32 field; a message without such a "result"
// is left as it was.
void SetResult(google::protobuf::Message& m, int result) {
  const google::protobuf::FieldDescriptor* f = m.GetDescriptor()->FindFieldByName("result");
  if (f && f->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT32 && !f->is_repeated()) {
    m.GetReflection()->SetInt32(&m, f, result);
  }
}

}  // namespace

void DevFieldServer::AddFeatures(DevFieldRegistry& registry) {
  for (const Feature& feature : kFeatures) feature(registry);
}

// Handlers and callbacks are in place before the thread starts on the last line, because
// RunDelayed uses the world at once. The sender callback leads to SendRecord, which takes no lock
// itself and so relies on the world being called with mutex_ held.
DevFieldServer::DevFieldServer(DevFieldScenario scenario) : world_(std::move(scenario)), community_(*this) {
  AddFeatures(registry_);
  world_.SetRegistry(&registry_);
  world_.SetTimerWake([this] { changed_.notify_all(); });  // called under mutex_
  registry_.Add("cs_channel_action_req", [this](DevFieldCall& call) { OnAction(call); });
  world_.SetSender([this](const std::vector<int>& sessions, std::uint8_t layer, const google::protobuf::Message& record,
                          int delayMs) { SendRecord(sessions, layer, record, delayMs); });
  delayThread_ = std::thread([this] { RunDelayed(); });
}

// Detach comes first, so the gateway's handlers, which capture this, are gone and the state is
// saved before the worker ends.
DevFieldServer::~DevFieldServer() {
  Detach();
  {
    // Setting stop_ under mutex_ keeps the wake-up from being lost: the worker can't sit between
    // its test of stop_ and its wait while this runs.
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  delayThread_.join();
}

// The file is read without mutex_; a failed load leaves the running scenario untouched.
bool DevFieldServer::LoadScenario(const std::filesystem::path& file, std::string* error) {
  std::optional<DevFieldScenario> s = DevFieldScenario::Load(file, error);
  if (!s) return false;
  SetScenario(std::move(*s));
  return true;
}

void DevFieldServer::SetScenario(DevFieldScenario scenario) {
  std::lock_guard lock(mutex_);
  world_.SetScenario(std::move(scenario));
}

void DevFieldServer::SetClock(std::function<std::int64_t()> clock) {
  std::lock_guard lock(mutex_);
  world_.SetClock(std::move(clock));
}

void DevFieldServer::SetTimerClock(std::function<std::int64_t()> clock) {
  {
    std::lock_guard lock(mutex_);
    world_.SetTimerClock(std::move(clock));
  }
  // The worker may be asleep until a moment worked out from the former clock, so it has to wake
  // and compute its next due time again.
  changed_.notify_all();
}

// Runs the timers on the caller's thread. This is how timers fire when a test drives the clock,
// since the worker then ignores them.
void DevFieldServer::RunDueTimers() {
  std::lock_guard lock(mutex_);
  world_.RunDueTimers();
}

void DevFieldServer::AddFeature(const Feature& feature) {
  // HandleField looks handlers up under the same mutex, so a feature can be added while requests
  // arrive.
  std::lock_guard lock(mutex_);
  feature(registry_);
}

// Loads the state from the file, or starts from an empty one if the file does not exist yet. On
// failure neither the world nor stateFile_ changes, so a file that can't be loaded is not
// overwritten by a later save.
bool DevFieldServer::UseStateFile(const std::filesystem::path& file, std::string* error) {
  std::error_code ec;
  std::optional<DevFieldState> state = DevFieldState{};
  // A bare name such as "state.json" has no parent path, so the current folder is checked in its
  // place.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  if (!std::filesystem::is_directory(folder, ec)) {
    if (error) *error = file.string() + ": the folder " + folder.string() + " does not exist";
    return false;
  }
  if (std::filesystem::exists(file, ec)) {
    // Held during the load because the check reads registry_. This guard ends with the block,
    // which it must, as mutex_ is not recursive and is locked again below.
    std::lock_guard lock(mutex_);
    state = DevFieldState::Load(file, StateCheck(), error);
  }
  if (!state) return false;
  std::lock_guard lock(mutex_);
  world_.SetState(std::move(*state));
  stateFile_ = file;
  return true;
}

// Gives the state code a way to have each feature's part judged by the registry. The function
// captures this, so it must not outlive the server.
DevFieldState::FeatureCheck DevFieldServer::StateCheck() const {
  return [this](const std::string& feature, const nlohmann::json& part, std::string* why) {
    return registry_.CheckState(feature, part, why);
  };
}

// Copies the state under mutex_ and writes the copy after releasing it, so requests don't wait for
// the disk. With no state file set there is nothing to do, and that counts as success.
bool DevFieldServer::SaveState(std::string* error) {
  std::filesystem::path file;
  DevFieldState snapshot;
  {
    std::lock_guard lock(mutex_);
    if (stateFile_.empty()) return true;
    file = stateFile_;
    // The result is ignored on purpose of the call: an explicit save writes even if nothing
    // changed, while SaveChanged writes only when this returns true.
    world_.TakeChanged();
    snapshot = world_.State();
  }
  return Save(snapshot, file, error);
}

// The handler is called for every failed save with saveMutex_ held, on whichever thread was
// saving. It must not call SaveFailure, OnSaveFailed or SaveState, which would lock that mutex
// again.
void DevFieldServer::OnSaveFailed(std::function<void(const std::string& why)> handler) {
  std::lock_guard save(saveMutex_);
  onSaveFailed_ = std::move(handler);
}

std::string DevFieldServer::SaveFailure() const {
  std::lock_guard save(saveMutex_);
  return saveFailure_;
}

// Callers must have released mutex_, since file work happens here. saveMutex_ lets one write run
// at a time and also guards the failure text and its handler.
bool DevFieldServer::Save(const DevFieldState& snapshot, const std::filesystem::path& file, std::string* error) {
  std::lock_guard save(saveMutex_);
  std::string why;
  if (snapshot.Save(file, StateCheck(), &why)) return true;
  engine::Log::Error(kDevFieldServerTag, "saving the state failed: {}", why);
  // Only the first failure is kept; later ones reach the log, the handler and the caller's error
  // text.
  if (saveFailure_.empty()) saveFailure_ = why;
  if (onSaveFailed_) onSaveFailed_(why);
  if (error) *error = why;
  return false;
}

// Expects lock to hold mutex_ and returns with it held again. In between it is released for the
// write, so the caller must not rely on anything it read from the world or the queue beforehand.
void DevFieldServer::SaveChanged(std::unique_lock<std::mutex>& lock) {
  if (stateFile_.empty() || !world_.TakeChanged()) return;
  const std::filesystem::path file = stateFile_;
  const DevFieldState snapshot = world_.State();
  lock.unlock();
  Save(snapshot, file, nullptr);
  lock.lock();
}

std::optional<DevFieldCharacter> DevFieldServer::CharacterState(std::int64_t id) const {
  std::lock_guard lock(mutex_);
  // Find gives a pointer into the world's state, so the character is copied while the lock still
  // protects it.
  const DevFieldCharacter* c = world_.State().Find(id);
  return c ? std::optional<DevFieldCharacter>(*c) : std::nullopt;
}

// Keeps a plain pointer without ownership. It is set before the handlers are, so that the first
// request to arrive already finds a gateway to send through.
void DevFieldServer::Attach(devgateway::DevGateway& gateway) {
  {
    std::lock_guard lock(mutex_);
    gateway_ = &gateway;
  }
  gateway.SetHandler(0, [this](const devgateway::TunnelCall& call) { HandleField(call); });
  for (std::uint8_t layer = 1; layer <= 5; ++layer) {
    gateway.SetHandler(layer, [this](const devgateway::TunnelCall& call) { community_.Handle(call); });
  }
  gateway.SetSessionEndHandler([this](int session) { OnSessionEnd(session); });
}

// Clears the pointer and the waiting records under mutex_, then takes the handlers off the gateway
// with the mutex released. Delayed records not yet sent are dropped. A second call finds no
// gateway and merely saves again.
void DevFieldServer::Detach() {
  devgateway::DevGateway* gateway;
  {
    std::lock_guard lock(mutex_);
    gateway = gateway_;
    gateway_ = nullptr;
    delayed_.clear();
  }
  if (gateway) {
    for (std::uint8_t layer = 0; layer <= 5; ++layer) gateway->SetHandler(layer, nullptr);
    gateway->SetSessionEndHandler(nullptr);
  }
  SaveState();  // a failure is logged and kept in SaveFailure
}

void DevFieldServer::SetWebBase(std::string baseUrl) {
  std::lock_guard lock(mutex_);
  world_.SetWebBase(std::move(baseUrl));
}

// Faults are keyed by request name and session, so a second one for the same pair replaces the
// first. Session 0 stands for any session, as TakeFault shows.
void DevFieldServer::SetFault(const std::string& requestName, DevFieldFault fault) {
  std::lock_guard lock(mutex_);
  faults_[{requestName, fault.session}] = fault;
}

void DevFieldServer::ClearFaults() {
  std::lock_guard lock(mutex_);
  faults_.clear();
}

// Expects mutex_ to be held. A fault set for this very session wins over one for session 0, and
// only the one chosen is used up.
std::optional<DevFieldFault> DevFieldServer::TakeFault(const std::string& requestName, int session) {
  auto it = faults_.find({requestName, session});
  if (it == faults_.end()) it = faults_.find({requestName, 0});
  if (it == faults_.end()) return std::nullopt;
  DevFieldFault fault = it->second;
  // With times 2, the first request lowers it to 1 and the second to 0, which removes the entry;
  // the third request is answered normally. A fault whose times starts at 0 or below is not
  // counted down and stays until ClearFaults or a replacement.
  if (it->second.times > 0 && --it->second.times == 0) faults_.erase(it);
  return fault;
}

std::vector<DevFieldRequest> DevFieldServer::Requests() const {
  std::lock_guard lock(mutex_);
  return std::vector<DevFieldRequest>(requests_.begin(), requests_.end());
}

// Counts only what the log still holds; requests pushed out by its limit are no longer included.
std::size_t DevFieldServer::Count(std::string_view requestName) const {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  for (const DevFieldRequest& r : requests_) n += r.name == requestName;
  return n;
}

std::vector<std::string> DevFieldServer::RequestNames(std::uint8_t layer) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const DevFieldRequest& r : requests_) {
    if (r.layer == layer) out.push_back(r.name);
  }
  return out;
}

// Returns true as soon as the log holds count such requests, including those logged before the
// call, and false on timeout. changed_ is also signalled for timers and delayed records, so the
// condition counts afresh at each wake-up.
bool DevFieldServer::WaitForRequest(std::string_view requestName, std::size_t count,
                                    std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] {
    std::size_t n = 0;
    for (const DevFieldRequest& r : requests_) n += r.name == requestName;
    return n >= count;
  });
}

// Uses the last entry of the gateway's list of open sessions. mutex_ is released before the
// overload is called, because that one locks it itself; if the session ends in between, the result
// is simply empty.
std::optional<DevFieldScenario::Character> DevFieldServer::SessionCharacter() const {
  devgateway::DevGateway* gateway;
  {
    std::lock_guard lock(mutex_);
    gateway = gateway_;
  }
  const std::vector<int> open = gateway ? gateway->OpenSessions() : std::vector<int>{};
  return open.empty() ? std::nullopt : SessionCharacter(open.back());
}

std::optional<DevFieldScenario::Character> DevFieldServer::SessionCharacter(int session) const {
  std::lock_guard lock(mutex_);
  const DevFieldSession* s = world_.FindSession(session);
  const DevFieldScenario::Character* pc = s ? world_.CharacterOf(*s) : nullptr;
  return pc ? std::optional<DevFieldScenario::Character>(*pc) : std::nullopt;
}

// Builds a record from JSON and hands it to the gateway, bypassing faults and delays. Layer 0
// names are looked up in KVNF, those of other layers in KVNC. False means an unknown record, JSON
// that doesn't fit it, or no gateway attached; true doesn't prove that a client received it.
bool DevFieldServer::SendPush(std::uint8_t layer, std::string_view recordName, std::string_view jsonBody) {
  std::unique_ptr<google::protobuf::Message> record =
      DevFieldWorld::NewServerRecord(layer == 0 ? "KVNF" : "KVNC", recordName);
  if (!record) return false;
  if (!google::protobuf::util::JsonStringToMessage(std::string(jsonBody), record.get()).ok()) return false;
  const std::optional<std::uint16_t> msgid = RecordRegistry::MessageIdOf(*record);
  devgateway::DevGateway* gateway;
  {
    std::lock_guard lock(mutex_);
    gateway = gateway_;
  }
  if (!gateway) return false;
  const std::string bytes = RecordEncoding::Encode(*record);
  gateway->SendData(layer, *msgid, Bytes(bytes));
  return true;
}

// ------------------------------------------------------------- plumbing

std::unique_ptr<google::protobuf::Message> DevFieldServer::Decode(std::string_view ns,
                                                                   const devgateway::TunnelCall& call) {
  // The message id is resolved within the given namespace and the client-to-server direction. Null
  // covers both an unknown id and bytes that don't decode.
  std::unique_ptr<google::protobuf::Message> record =
      RecordRegistry::Instance().Create(ns, RecordDirection::kClientToServer, call.msgid);
  if (!record) return nullptr;
  if (!RecordEncoding::Decode(call.record.data(), call.record.size(), *record)) return nullptr;
  return record;
}

// Expects mutex_ to be held. The oldest entry makes way once the limit is reached, and the signal
// lets WaitForRequest count again.
void DevFieldServer::Log(const devgateway::TunnelCall& call, const google::protobuf::Message& record) {
  if (requests_.size() >= kRequestLog) requests_.pop_front();
  requests_.push_back(DevFieldRequest{call.layer, record.GetDescriptor()->name(), record.ShortDebugString(),
                                      call.session});
  changed_.notify_all();
}

// Expects mutex_ to be held, since it reads gateway_ and may change the queue. The record is
// encoded right away, so a delayed one carries the values it had at this call, not those at the
// time of sending.
void DevFieldServer::SendRecord(const std::vector<int>& sessions, std::uint8_t layer,
                                const google::protobuf::Message& record, int delayMs) {
  const std::optional<std::uint16_t> msgid = RecordRegistry::MessageIdOf(record);
  if (!msgid) return;
  const std::string bytes = RecordEncoding::Encode(record);
  if (delayMs <= 0) {
    if (gateway_) gateway_->SendData(sessions, layer, *msgid, Bytes(bytes));
    return;
  }
  // Each session gets its own queue entry with its own copy of the bytes, because the worker sends
  // one entry to one session.
  for (int session : sessions) {
    Schedule(Delayed{std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs), session, layer, *msgid,
                     bytes});
  }
}

// Applies at most one fault to the answer, with mutex_ held by HandleField. The fault is taken
// before anything else, so it is used up even if the answer has no message id and nothing is sent.
void DevFieldServer::Answer(const devgateway::TunnelCall& call, const std::string& requestName,
                            google::protobuf::Message& answer) {
  const std::optional<DevFieldFault> fault = TakeFault(requestName, call.session);
  const std::optional<std::uint16_t> msgid = RecordRegistry::MessageIdOf(answer);
  if (!msgid) return;
  if (fault && fault->kind == DevFieldFault::Kind::kDrop) return;
  if (fault && fault->kind == DevFieldFault::Kind::kDropLink) {
    if (gateway_) gateway_->DropLink(call.session);
    return;
  }
  if (fault && fault->kind == DevFieldFault::Kind::kBadRecord) {
    // Read as protobuf, all three bytes have the continuation bit set, so the first tag never ends
    // within the record and parsing fails.
    const std::uint8_t garbage[] = {0xFF, 0xFF, 0xFF};  // a field of no wire type
    call.Reply(*msgid, garbage);
    return;
  }
  // This has to come before encoding, or the failing result would not be in the bytes. Unlike the
  // kinds above, the answer still goes out.
  if (fault && fault->kind == DevFieldFault::Kind::kFail) SetResult(answer, fault->result);
  const std::string bytes = RecordEncoding::Encode(answer);
  if (fault && fault->kind == DevFieldFault::Kind::kDelay) {
    Schedule(Delayed{std::chrono::steady_clock::now() + std::chrono::milliseconds(fault->delayMs), call.session,
                     call.layer, *msgid, bytes});
    return;
  }
  call.Reply(*msgid, Bytes(bytes));
}

// Keeps delayed_ sorted by due time, searching from the back. With entries due at 10, 20 and 30, a
// new one due at 20 steps past 30 and lands after the existing 20, so records due together leave
// in the order they were scheduled. The worker is woken because the new entry may be due before
// its current wait ends.
void DevFieldServer::Schedule(Delayed delayed) {
  auto it = delayed_.end();
  while (it != delayed_.begin() && std::prev(it)->due > delayed.due) --it;
  delayed_.insert(it, std::move(delayed));
  changed_.notify_all();
}

// Handles one piece of work per round and then starts over, because the mutex may have been
// released or the world changed meanwhile. Saving comes first, then timers, then delayed records,
// so a steady flow of records can't hold back a save.
void DevFieldServer::RunDelayed() {
  std::unique_lock lock(mutex_);
  auto nextSave = std::chrono::steady_clock::now() + kSaveEvery;
  while (!stop_) {
    const auto now = std::chrono::steady_clock::now();
    if (now >= nextSave) {
      SaveChanged(lock);
      // Counted from the end of the write, so a slow save isn't followed at once by the next.
      nextSave = std::chrono::steady_clock::now() + kSaveEvery;
      continue;
    }
    // Timers on a clock a test drives are run by the test (RunDueTimers).
    const std::optional<std::int64_t> dueMs = world_.TimersOnOwnClock() ? std::nullopt : world_.NextTimerDue();
    // Turns a due time on the world's clock into one on this thread's clock by way of the
    // difference: due at 5200 with the world at 5000 gives now plus 200 ms. An overdue timer gives
    // a moment in the past and runs at once.
    const std::optional<DevFieldWorld::Clock::time_point> timer =
        dueMs ? std::optional(now + std::chrono::milliseconds(*dueMs - world_.TimerNowMs())) : std::nullopt;
    if (timer && *timer <= now) {
      world_.RunDueTimers();
      continue;
    }
    if (delayed_.empty() || now < delayed_.front().due) {
      // Sleeps until the nearest of next save, first delayed record and next timer. An early or
      // spurious wake-up does no harm, as the loop works everything out again.
      auto until = delayed_.empty() ? nextSave : std::min(nextSave, delayed_.front().due);
      if (timer) until = std::min(until, *timer);
      changed_.wait_until(lock, until);
      continue;
    }
    // The entry is moved out and the gateway pointer copied while locked, because Detach may clear
    // both once the mutex is released for sending.
    Delayed d = std::move(delayed_.front());
    delayed_.pop_front();
    devgateway::DevGateway* gateway = gateway_;
    lock.unlock();
    if (gateway) gateway->SendData(d.session, d.layer, d.msgid, Bytes(d.bytes));
    lock.lock();
  }
}

// ----------------------------------------------------------- requests

void DevFieldServer::HandleField(const devgateway::TunnelCall& call) {
  // Decoding needs only the call, so it happens before mutex_ is taken. A request that fails here
  // is not logged for tests and gets no answer.
  std::unique_ptr<google::protobuf::Message> request = Decode("KVNF", call);
  if (!request) {
    engine::Log::Warning(kDevFieldServerTag, "field request {} is not a known record", call.msgid);
    return;
  }
  std::lock_guard lock(mutex_);
  DevFieldSession& session = world_.Session(call.session);
  // Logged before the handler is looked up, so a test also sees requests that no feature answers.
  Log(call, *request);
  const std::string& name = request->GetDescriptor()->name();
  const DevFieldRegistry::Handler* handler = registry_.Find(name);
  if (!handler) return;
  // The answer callback refers to call and name, and name lives in the request's descriptor, so it
  // is valid only while this function runs. The handler runs with mutex_ held and must not call
  // public methods of the server that lock it.
  DevFieldCall field(world_, session, *request,
                     [this, &call, &name](google::protobuf::Message& answer) { Answer(call, name, answer); });
  (*handler)(field);
}

// Echoes the command's context in the answer and only then runs the action registered for the
// command id, so the action's own records follow the answer unless a fault delays it.
void DevFieldServer::OnAction(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_channel_action_req>();
  KVNF::sc_channel_action_res res;
  res.set_context(req.command().context());
  call.Answer(res);
  registry_.RunAction(static_cast<int>(req.command().id()), call);
}

void DevFieldServer::OnSessionEnd(int session) {
  std::lock_guard lock(mutex_);
  world_.EndSession(session);
}

}  // namespace devfield
