/*
 * Holds what the running field knows, namely the scenario, the characters' state, the sessions,
 * the monsters and the timers, and sends records to players. A session selects a character, enters
 * a capsule and is then announced to the others there. Leave takes that back and must run while
 * the session still has its old character and place. Records go out through one sender callback,
 * and without it nothing is sent. Timers belong to a character and run when RunDueTimers is
 * called.
 */
#include "tools/devfield/DevFieldWorld.h"

#include <algorithm>
#include <chrono>

#include <google/protobuf/util/json_util.h>

#include "engine/core/Log.h"
#include "net/connector/records/RecordRegistry.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/login.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldRegistry.h"

namespace devfield {

namespace {

constexpr const char* kDevFieldWorldTag = "devfield";

}  // namespace

// Looks the type up by its full name, then its message id, then the prototype for records sent by
// the server. Gives null as soon as one of these is not found.
std::unique_ptr<google::protobuf::Message> DevFieldWorld::NewServerRecord(const std::string& ns,
                                                                         std::string_view name) {
  const google::protobuf::Descriptor* type =
      google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(ns + "." + std::string(name));
  const std::optional<std::uint16_t> msgid = type ? RecordRegistry::MessageIdOf(*type) : std::nullopt;
  const google::protobuf::Message* prototype =
      msgid ? RecordRegistry::Instance().Prototype(ns, RecordDirection::kServerToClient, *msgid) : nullptr;
  return prototype ? std::unique_ptr<google::protobuf::Message>(prototype->New()) : nullptr;
}

std::int64_t DevFieldWorld::NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

DevFieldWorld::DevFieldWorld(DevFieldScenario scenario) : scenario_(std::move(scenario)) { KeepScriptedPlayers(); }

// Monsters and scripted players come from the old scenario and are dropped or rebuilt. Sessions,
// character state and timers carry on.
void DevFieldWorld::SetScenario(DevFieldScenario scenario) {
  scenario_ = std::move(scenario);
  monsterHp_.clear();
  addedMonsters_.clear();
  monsterPlaces_.clear();
  KeepScriptedPlayers();
}

// Takes the players from the scenario's relay start and keeps those who are also its characters,
// serialized for PlayerRecord to start from. A relay body that does not fit comes back empty, so
// nobody is kept.
void DevFieldWorld::KeepScriptedPlayers() {
  scriptedPlayers_.clear();
  KVNF::sc_channel_relaystart_res relay;
  FillFromScenario(relay);
  for (const KVNF::PC& p : relay.pc()) {
    if (scenario_.FindCharacter(p.id())) scriptedPlayers_[p.id()] = p.SerializeAsString();
  }
}

// A state just put in counts as unchanged, so TakeChanged does not report it.
void DevFieldWorld::SetState(DevFieldState state) {
  state_ = std::move(state);
  changed_ = false;
}

bool DevFieldWorld::TakeChanged() {
  const bool was = changed_;
  changed_ = false;
  return was;
}

// Makes the session on first use; FindSession gives null instead.
DevFieldSession& DevFieldWorld::Session(int id) {
  DevFieldSession& s = sessions_[id];
  s.id = id;
  return s;
}

DevFieldSession* DevFieldWorld::FindSession(int id) {
  auto it = sessions_.find(id);
  return it == sessions_.end() ? nullptr : &it->second;
}

const DevFieldSession* DevFieldWorld::FindSession(int id) const {
  auto it = sessions_.find(id);
  return it == sessions_.end() ? nullptr : &it->second;
}

DevFieldSession* DevFieldWorld::SessionOfCharacter(std::int64_t character) {
  for (auto& [id, session] : sessions_) {
    if (session.characterId == character) return &session;
  }
  return nullptr;
}

std::string DevFieldWorld::CharacterName(std::int64_t character) const {
  const DevFieldScenario::Character* pc = Scenario().FindCharacter(character);
  return pc ? pc->name : std::to_string(character);
}

std::vector<DevFieldSession*> DevFieldWorld::Sessions() {
  std::vector<DevFieldSession*> out;
  for (auto& [id, s] : sessions_) out.push_back(&s);
  return out;
}

// Leave and CancelTimers read the session, so both come before the erase. Pointers to this session
// must not be used afterwards.
void DevFieldWorld::EndSession(int id) {
  auto it = sessions_.find(id);
  if (it == sessions_.end()) return;
  Leave(it->second, kLeftLogOut);
  if (it->second.Selected()) CancelTimers(it->second.characterId);
  sessions_.erase(it);
}

const DevFieldScenario::Character* DevFieldWorld::CharacterOf(const DevFieldSession& session) const {
  return session.Selected() ? scenario_.FindCharacter(session.characterId) : nullptr;
}

DevFieldCharacter* DevFieldWorld::StateOf(const DevFieldSession& session) {
  const DevFieldScenario::Character* pc = CharacterOf(session);
  return pc ? &state_.Of(*pc) : nullptr;
}

// A character belongs to one session at a time. Unselect alters a session but not the map, so the
// loop can go on. Selecting the character the session already has skips its Unselect, which keeps
// its place and timers.
void DevFieldWorld::Select(DevFieldSession& session, const DevFieldScenario::Character& pc) {
  for (auto& [id, other] : sessions_) {
    if (id != session.id && other.characterId == pc.id) {
      engine::Log::Info(kDevFieldWorldTag, "session {} takes character {} over from session {}", session.id, pc.id, id);
      Unselect(other);
    }
  }
  if (session.characterId != pc.id) Unselect(session);
  session.characterId = pc.id;
  state_.Of(pc);
}

void DevFieldWorld::Unselect(DevFieldSession& session) {
  // First, because the departure names the character and goes to the capsule, and both are cleared
  // below.
  Leave(session, kLeftLogOut);
  if (session.Selected()) CancelTimers(session.characterId);
  session.characterId = 0;
  session.relayStarted = false;
  session.capsule.clear();  // the next character stands where it stood
  session.room.clear();
}

// The session's place must be set before this, as it decides who hears of the arrival.
void DevFieldWorld::Enter(DevFieldSession& session) {
  if (!session.Selected()) return;
  session.inField = true;
  KVNF::sc_channel_add_push add;
  add.set_timestamp(NowMs());
  *add.add_pc() = PlayerRecord(session);
  SendToOthers(session, add);
}

void DevFieldWorld::Leave(DevFieldSession& session, int reason) {
  // Makes a second call harmless: an Unselect after MoveTo does not announce the departure again.
  if (!session.inField) return;
  KVNF::sc_channel_del_push del;
  del.set_timestamp(NowMs());
  del.add_pc(session.characterId);
  del.set_reason(reason);
  SendToOthers(session, del);
  session.inField = false;
}

// Starts from the scenario's enter answer and overwrites what depends on the destination. The
// session is out of the field until Enter is called again.
void DevFieldWorld::MoveTo(DevFieldSession& session, const std::string& capsule, const std::string& room,
                           const float pos[3], int delayMs, int moveType) {
  KVNF::sc_channel_enter_res res;
  FillFromScenario(res);
  res.set_context(0);
  res.set_result(0);
  res.set_seq(++session.seq);
  res.set_movetype(moveType);
  res.clear_lastportal();
  res.set_portal_index(0);
  KVNF::Field& field = *res.mutable_field();
  field.set_guid(capsule);
  field.clear_map_cuid_list();
  field.add_map_cuid_list(capsule);
  res.mutable_dest_pos()->set_x(pos[0]);
  res.mutable_dest_pos()->set_y(pos[1]);
  res.mutable_dest_pos()->set_z(pos[2]);
  // Before the capsule changes, or the departure would be told to the players of the new capsule.
  Leave(session, kLeftCapsule);
  session.relayStarted = false;
  session.capsule = capsule;
  session.room = room;
  for (int i = 0; i < 3; ++i) session.arrival[i] = pos[i];
  session.arrivalIsPlace = true;
  Send(session.id, res, delayMs);
}

std::vector<DevFieldSession*> DevFieldWorld::InCapsule(const std::string& place, int except) {
  std::vector<DevFieldSession*> out;
  for (auto& [id, s] : sessions_) {
    // A session on its way already has the new capsule but is not in the field, so it is left out.
    if (id != except && s.inField && s.IsAt(place)) out.push_back(&s);
  }
  return out;
}

// Built in layers where the later ones win: the scripted record, the scenario's id and names, what
// the registry fills in, then the kept hit points and level. Without a known character the record
// is empty.
KVNF::PC DevFieldWorld::PlayerRecord(const DevFieldSession& session) {
  KVNF::PC record;
  const DevFieldScenario::Character* pc = CharacterOf(session);
  if (!pc) return record;
  // The scenario's record of the character, when it lists one, gives what
  // the world does not keep (its scale, level...).
  if (auto it = scriptedPlayers_.find(pc->id); it != scriptedPlayers_.end()) record.ParseFromString(it->second);
  record.set_id(pc->id);
  record.set_guid(pc->guid);
  record.set_name(pc->name);
  if (!record.has_key()) record.set_key(pc->key);
  if (!record.has_scale()) record.set_scale(1);
  if (DevFieldCharacter* state = state_.Find(pc->id)) {
    if (registry_) registry_->FillPlayer(*state, record);
    record.set_hp(state->hp);
    record.set_hp_max(state->hpMax);
    record.set_level(state->level);
    // A position kept for another capsule says nothing about this one, so the record then keeps
    // the position it has from the earlier layers.
    if (state->Placed() && state->capsule == session.capsule) {
      KVNF::Position& at = *record.mutable_pos()->mutable_current_pos();
      at.set_x(state->pos[0]);
      at.set_y(state->pos[1]);
      at.set_z(state->pos[2]);
      at.set_degree(state->degree);
    }
  }
  return record;
}

void DevFieldWorld::Send(int session, const google::protobuf::Message& record, int delayMs, std::uint8_t layer) {
  if (sender_) sender_({session}, layer, record, delayMs);
}

void DevFieldWorld::SendToOthers(const DevFieldSession& from, const google::protobuf::Message& record) {
  SendToAll(InCapsule(from.Place(), from.id), record);
}

void DevFieldWorld::SendToCapsule(const std::string& place, const google::protobuf::Message& record) {
  SendToAll(InCapsule(place), record);
}

void DevFieldWorld::SendToAll(const std::vector<DevFieldSession*>& to, const google::protobuf::Message& record,
                              std::uint8_t layer) {
  if (to.empty() || !sender_) return;
  std::vector<int> ids;
  ids.reserve(to.size());
  for (const DevFieldSession* s : to) ids.push_back(s->id);
  sender_(ids, layer, record, 0);
}

// False means the body did not fit and the record was emptied, including what the caller had set.
// Callers therefore set their own fields afterwards, as MoveTo does.
bool DevFieldWorld::FillFromScenario(google::protobuf::Message& record) const {
  // A record the scenario says nothing of keeps what it holds: parsing an empty body would refuse a record
  // with required fields and clear it.
  if (!scenario_.answers.contains(record.GetDescriptor()->name())) return true;
  const std::string body = scenario_.AnswerBody(record.GetDescriptor()->name());
  const auto status = google::protobuf::util::JsonStringToMessage(body, &record);
  if (!status.ok()) {
    engine::Log::Warning(kDevFieldWorldTag, "scenario body of {} does not fit the record: {}", record.GetDescriptor()->name(),
                         std::string(status.message()));
    record.Clear();
    return false;
  }
  return true;
}

void DevFieldWorld::AddMonster(std::int64_t id, std::int64_t hp) {
  addedMonsters_.insert(id);
  monsterHp_[id] = hp;
}

// A monster of the scenario keeps its hit points, so one that stands at 0 does not return to its
// full value through MonsterHp.
void DevFieldWorld::RemoveMonster(std::int64_t id) {
  if (addedMonsters_.erase(id) > 0) monsterHp_.erase(id);
  monsterPlaces_.erase(id);
}

void DevFieldWorld::PlaceMonster(const KVNF::PC& monster) {
  const KVNF::Position& at = monster.pos().current_pos();
  monsterPlaces_[monster.id()] = {at.x(), at.y(), at.z()};
}

std::optional<std::array<float, 3>> DevFieldWorld::MonsterPlace(std::int64_t id) const {
  const auto it = monsterPlaces_.find(id);
  return it == monsterPlaces_.end() ? std::nullopt : std::optional<std::array<float, 3>>(it->second);
}

// Character and name form the key, so starting the same name again replaces the waiting timer.
// Negative delays count as 0: at 10000, a delay of 500 is due at 10500 and one of -5 at 10000.
void DevFieldWorld::StartTimer(const DevFieldSession& session, const std::string& name, int delayMs, TimerFn fn) {
  if (!session.Selected()) return;
  timers_[{session.characterId, name}] =
      Timer{TimerNowMs() + std::max(delayMs, 0), session.id, std::move(fn)};
  // After the timer is stored, so NextTimerDue already counts it.
  if (timerWake_) timerWake_();
}

bool DevFieldWorld::CancelTimer(std::int64_t character, const std::string& name) {
  return timers_.erase({character, name}) > 0;
}

void DevFieldWorld::CancelTimers(std::int64_t character) {
  for (auto it = timers_.begin(); it != timers_.end();) {
    it = it->first.first == character ? timers_.erase(it) : std::next(it);
  }
}

bool DevFieldWorld::HasTimer(std::int64_t character, const std::string& name) const {
  return timers_.count({character, name}) > 0;
}

// The time passed to RunDueTimers must come from this same clock, since due times are measured on
// it.
std::int64_t DevFieldWorld::TimerNowMs() const {
  return timerClock_ ? timerClock_() : NowMs();
}

std::optional<std::int64_t> DevFieldWorld::NextTimerDue() const {
  std::optional<std::int64_t> next;
  for (const auto& [key, timer] : timers_) {
    if (!next || timer.due < *next) next = timer.due;
  }
  return next;
}

void DevFieldWorld::RunDueTimers(std::int64_t now) {
  // One at a time: a timer may start or cancel others.
  for (;;) {
    auto due = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
      // The earliest goes first: with timers due at 100 and 50 and a time of 120, the one at 50
      // runs before the other.
      if (it->second.due <= now && (due == timers_.end() || it->second.due < due->second.due)) due = it;
    }
    if (due == timers_.end()) return;
    const std::int64_t character = due->first.first;
    Timer timer = std::move(due->second);
    // Removed before it runs, so its function can start a timer of the same name and keep it. If
    // that one is due by `now` as well, it runs in this same call.
    timers_.erase(due);
    DevFieldSession* session = FindSession(timer.session);
    // The session has ended or has another character by now, so the timer is dropped without
    // running.
    if (!session || session->characterId != character) continue;
    static const KVNF::cs_channel_action_req kNoRequest;
    DevFieldCall call(*this, *session, kNoRequest, nullptr);
    timer.fn(call);
  }
}

// The first use copies the target's hit points from the scenario, and later changes through the
// reference last. An unknown id starts at 0 and gets an entry, which does not make it a monster
// for IsMonster. Of targets with the same id, the last one counts.
std::int64_t& DevFieldWorld::MonsterHp(std::int64_t id) {
  auto it = monsterHp_.find(id);
  if (it == monsterHp_.end()) {
    std::int64_t start = 0;
    for (const DevFieldScenario::Target& t : scenario_.targets) start = t.id == id ? t.hp : start;
    it = monsterHp_.emplace(id, start).first;
  }
  return it->second;
}

// Goes by id and not by hit points, so a monster at 0 still is one.
bool DevFieldWorld::IsMonster(std::int64_t id) const {
  if (addedMonsters_.count(id) > 0) return true;
  for (const DevFieldScenario::Target& t : scenario_.targets) {
    if (t.id == id) return true;
  }
  return false;
}

}  // namespace devfield
