#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

namespace google::protobuf {
class Message;
}

namespace KVNF {
class PCControlAllianceBattle;
}

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;
class DevFieldWorld;

// The alliance battle of the field server, run from the scenario's
// "alliance" part:
//
//   {"windows": [{"fromMin": -30, "toMin": 90, "playCount": 1, "tableIndex": 1}],
//    "minPlayers": 1, "enterMs": 2000, "waitMs": 1000, "countdownMs": 3000,
//    "playSec": 600, "finishSec": 10, "maxPoint": 100, "capturePoint": 50,
//    "captureMs": 2000, "maxCount": 20, "points": [5001],
//    "rewards": {"win": [{"key": 100, "count": 1}], "draw": [], "lose": []}}
//
// Windows are given in minutes around the moment of each relay start
// (clamped to that UTC day) and go with it as weekly windows of that
// weekday; a window is open when it holds that moment. While a window runs, a join (the alliance war's waiting request)
// queues the character: searching, then, once minPlayers are queued, each
// is told it enters (enterMs) and is moved into the battle where it stands
// (a channel entry to its own place, whose relay start carries the
// battle's stage with the points that win), and the battle runs there: sides
// by queue order (group 1 blue, 2 red), waiting, counting down and playing
// pushed as stage records. A skill on an occupation point (an actor of
// "points") takes it for the user's side over captureMs: the point's
// status goes capturing, then held, and the side gains capturePoint.
// When one side holds every point or reaches maxPoint the battle finishes
// (the result with every player's figures and the rewards, which each
// member in the field gets for its side's win, draw or loss), and after
// finishSec its record goes back to no stage. Per character ("alliance"):
// {"battles": 0, "wins": 0}. The run's queue and battle are never saved.
class DevFieldAlliance {
 public:
  static constexpr const char* kFeature = "alliance";
  // The most battles or wins a character's counts keep.
  static constexpr int kMaxCount = 1'000'000'000;
  static constexpr int kWaittingType = 6;
  static constexpr int kRequest = 1, kCancel = 2;
  static constexpr int kActionExit = 2;
  // Stage statuses and occupation statuses.
  static constexpr int kNone = 0, kWait = 1, kCountdown = 2, kPlay = 3, kFinish = 4;
  static constexpr int kPointFree = 0, kPointTaking = 1, kPointHeld = 2;
  static constexpr std::int64_t kBlueGroup = 1, kRedGroup = 2;
  static constexpr int kNotOpen = 2;  // a join outside every window

  static void Register(DevFieldRegistry& registry);

  // The window's weekday and its times of day in UTC, minutes around
  // `nowMs` clamped to that day.
  struct Window {
    int wday = 0;
    std::string start, end;
  };
  static Window WindowAt(std::int64_t nowMs, int fromMin, int toMin);
  // A waiting action on the battle's queue (its kind kWaittingType): a
  // join (only while a window is open) or a leave, answered and pushed as
  // the player's waiting entry; the matching runs once enough wait.
  static void OnWaitting(DevFieldCall& call);

 private:
  static void OnRelayStart(const DevFieldCall& call, google::protobuf::Message& answer);
  static void OnActionAnswer(const DevFieldCall& call, google::protobuf::Message& answer);
  static void OnInfo(DevFieldCall& call);
  static void OnAction(DevFieldCall& call);

  static bool IsOpen(const DevFieldWorld& world);
  static void Match(DevFieldCall& call);
  static void Capture(const DevFieldCall& call, std::int64_t point);
  static void Finish(const DevFieldCall& call, int delayMs);
  // Gives a member in the field the rewards of its outcome ("win", "draw", "lose").
  static void Reward(const DevFieldCall& call, std::int64_t member, const char* kind);
  // The stage record as `member` sees it (its side's and the other side's
  // players and points, the points that win).
  static void FillStage(DevFieldWorld& world, std::int64_t member, int status, std::int64_t remainMs,
                        KVNF::PCControlAllianceBattle& stage);
  static void PushStage(DevFieldWorld& world, int status, std::int64_t remainMs, int delayMs);
  // Counting down and playing, pushed to every member from now.
  static void StartStages(DevFieldWorld& world);
  static nlohmann::json& Battle(DevFieldWorld& world);
  static const nlohmann::json& Setting(const DevFieldWorld& world);
};

}  // namespace devfield
