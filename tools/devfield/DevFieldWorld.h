#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/devfield/DevFieldScenario.h"
#include "tools/devfield/DevFieldSession.h"
#include "tools/devfield/DevFieldState.h"

namespace google::protobuf { class Message; }
namespace KVNF { class PC; }

namespace devfield {

// The small shared world behind the field server: the scenario, a session
// per gateway connection, the state of every character, the monsters'
// hit points (shared by everyone in their capsule) and the fan-out of what
// one session's character does to the others in its capsule. A character
// stands in the field from its relay start until it leaves: by a new
// channel entry, back to the character list, when another session takes it
// over, or when its link ends. Not thread-safe: the field server calls it
// under its lock.
class DevFieldCall;
class DevFieldRegistry;

class DevFieldWorld {
 public:
  // Sends a record to sessions on a layer, after a delay (0: at once).
  using Sender = std::function<void(const std::vector<int>& sessions, std::uint8_t layer,
                                    const google::protobuf::Message& record, int delayMs)>;
  // The actor removal reasons of the del push.
  static constexpr int kLeftLogOut = 0;
  static constexpr int kLeftCapsule = 2;

  explicit DevFieldWorld(DevFieldScenario scenario = {});

  // A new record of the server-to-client direction of a namespace
  // ("KVNF"), by its name; none for a name the protocol does not know.
  static std::unique_ptr<google::protobuf::Message> NewServerRecord(const std::string& ns, std::string_view name);
  // The wall clock in milliseconds, as the pushes' time stamps carry it.
  static std::int64_t NowMs();
  // The clock the world's own rules run on (how far a character may have
  // moved since its last move): NowMs unless a test sets its own.
  std::int64_t ClockMs() const { return clock_ ? clock_() : NowMs(); }
  void SetClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }

  void SetScenario(DevFieldScenario scenario);
  const DevFieldScenario& Scenario() const { return scenario_; }
  void SetSender(Sender sender) { sender_ = std::move(sender); }
  void SetWebBase(std::string base) { webBase_ = std::move(base); }
  // The features' registry, for their parts of answers and player records.
  void SetRegistry(const DevFieldRegistry* registry) { registry_ = registry; }
  const DevFieldRegistry* Registry() const { return registry_; }
  const std::string& WebBase() const { return webBase_; }

  DevFieldState& State() { return state_; }
  const DevFieldState& State() const { return state_; }
  void SetState(DevFieldState state);
  // Whether the state changed since the last TakeChanged.
  void MarkChanged() { changed_ = true; }
  bool TakeChanged();

  // The session of a gateway connection, made on first use.
  DevFieldSession& Session(int id);
  DevFieldSession* FindSession(int id);
  const DevFieldSession* FindSession(int id) const;
  // The session whose selected character this is; none while it is not connected.
  DevFieldSession* SessionOfCharacter(std::int64_t character);
  // The scenario's name of a character, else its id.
  std::string CharacterName(std::int64_t character) const;
  std::vector<DevFieldSession*> Sessions();
  // The link ended: its character leaves the field; the session is forgotten.
  void EndSession(int id);

  const DevFieldScenario::Character* CharacterOf(const DevFieldSession& session) const;
  DevFieldCharacter* StateOf(const DevFieldSession& session);
  // The session plays the character; a session that played it loses it.
  void Select(DevFieldSession& session, const DevFieldScenario::Character& pc);
  void Unselect(DevFieldSession& session);

  // The session's character comes into its capsule (the others there get
  // its add push), or leaves it (their del push).
  void Enter(DevFieldSession& session);
  void Leave(DevFieldSession& session, int reason);
  // The server moves the session's character to a capsule (in its own
  // instance `room`, or the shared one for an empty room) at `pos`: the
  // channel entry the client follows, pushed after `delayMs`, to be
  // relay-started there with the entry's sequence number. `moveType` is
  // the entry's kind of move (0 a normal entry, kWaypointMove a waypoint's
  // teleport).
  static constexpr int kWaypointMove = 5;
  void MoveTo(DevFieldSession& session, const std::string& capsule, const std::string& room, const float pos[3],
              int delayMs, int moveType = 0);
  // The sessions whose characters stand in a place (DevFieldSession::Place:
  // a capsule, or a capsule's own instance), but one.
  std::vector<DevFieldSession*> InCapsule(const std::string& place, int except = 0);
  // The session's character as the others see it.
  KVNF::PC PlayerRecord(const DevFieldSession& session);

  void Send(int session, const google::protobuf::Message& record, int delayMs = 0, std::uint8_t layer = 0);
  // To the others in the capsule of the session's character.
  void SendToOthers(const DevFieldSession& from, const google::protobuf::Message& record);
  // To everyone in a place (a capsule, or a capsule's own instance).
  void SendToCapsule(const std::string& place, const google::protobuf::Message& record);
  // To each of the sessions (the record encoded once).
  void SendToAll(const std::vector<DevFieldSession*>& to, const google::protobuf::Message& record,
                 std::uint8_t layer = 0);

  // The scenario's body for a record; false (and the record cleared) when
  // the body does not fit it.
  bool FillFromScenario(google::protobuf::Message& record) const;

  // Hit points left of a monster of the scenario, shared by all.
  std::int64_t& MonsterHp(std::int64_t id);
  bool IsMonster(std::int64_t id) const;
  // What a feature keeps across every session of the world for the run
  // (the parties), never saved.
  nlohmann::json& Shared(const std::string& feature) { return shared_[feature]; }
  // A monster a feature puts into the world (a dungeon's wave) with its
  // hit points, and its removal; the scenario's monsters stay.
  void AddMonster(std::int64_t id, std::int64_t hp);
  void RemoveMonster(std::int64_t id);
  // Where a monster a feature put into the world stands (its record's
  // current position, in its capsule's frame); none for one not placed.
  void PlaceMonster(const KVNF::PC& monster);
  std::optional<std::array<float, 3>> MonsterPlace(std::int64_t id) const;

  // A feature's timer for a character: runs once after the delay, with a
  // call of the session that started it, unless cancelled first. Starting
  // one of the same name for the character replaces it. A character's
  // timers end when its session lets go of it or its link ends.
  using TimerFn = std::function<void(DevFieldCall& call)>;
  using Clock = std::chrono::steady_clock;
  void StartTimer(const DevFieldSession& session, const std::string& name, int delayMs, TimerFn fn);
  bool CancelTimer(std::int64_t character, const std::string& name);
  void CancelTimers(std::int64_t character);
  bool HasTimer(std::int64_t character, const std::string& name) const;
  // The clock the timers run on, in milliseconds: the wall clock (NowMs)
  // unless a test drives its own, when it also runs the due timers itself
  // (the server's own thread leaves them alone then). What grows along a
  // timer (a crop) reads this clock too.
  void SetTimerClock(std::function<std::int64_t()> clock) { timerClock_ = std::move(clock); }
  bool TimersOnOwnClock() const { return static_cast<bool>(timerClock_); }
  std::int64_t TimerNowMs() const;
  // When the next timer is due on the timers' clock; none without timers.
  std::optional<std::int64_t> NextTimerDue() const;
  // Runs the timers due by `nowMs` (the timers' clock), each once.
  void RunDueTimers(std::int64_t nowMs);
  void RunDueTimers() { RunDueTimers(TimerNowMs()); }
  // Told when a timer is started, so that the server's clock wakes for it.
  void SetTimerWake(std::function<void()> wake) { timerWake_ = std::move(wake); }

  std::int64_t NextSeq() { return ++nextSeq_; }
  std::int64_t NextBuffId() { return nextBuffId_++; }

 private:
  // The scenario's relay start records of its characters, serialized, by id.
  void KeepScriptedPlayers();

  DevFieldScenario scenario_;
  std::map<std::int64_t, std::string> scriptedPlayers_;
  Sender sender_;
  const DevFieldRegistry* registry_ = nullptr;
  std::string webBase_;
  DevFieldState state_;
  bool changed_ = false;
  std::map<int, DevFieldSession> sessions_;
  std::map<std::int64_t, std::int64_t> monsterHp_;
  std::set<std::int64_t> addedMonsters_;
  std::map<std::int64_t, std::array<float, 3>> monsterPlaces_;
  std::function<std::int64_t()> clock_;
  std::function<std::int64_t()> timerClock_;
  struct Timer {
    std::int64_t due = 0;  // on the timers' clock
    int session = 0;
    TimerFn fn;
  };
  std::map<std::pair<std::int64_t, std::string>, Timer> timers_;  // by character and name
  std::function<void()> timerWake_;
  nlohmann::json shared_ = nlohmann::json::object();
  std::int64_t nextSeq_ = 1000;  // command sequence numbers
  std::int64_t nextBuffId_ = 1;
};

}  // namespace devfield
