#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace google::protobuf { class Message; }
namespace KVNF { class PC; }

namespace devfield {

class DevFieldCall;
class DevFieldCharacter;

// Which feature answers which field request. Each feature of the field
// server registers its handlers from a file of its own (DevFieldEntry,
// DevFieldMoves, DevFieldFights, DevSkillBook...): a handler per request
// record name, handlers per command id of the channel action (the action
// request is answered once, then its command goes to every handler of its
// id in the order they were added, each acting only on the targets it
// owns: a gather reaches a crop or a downed player), and a check of the
// feature's part of a character's state, used when a state file is read.
// A request name taken twice is a programming error and throws. A feature may also add its part to another's answers (by the
// answer's record name, just before a successful answer goes out), to the
// record of a player as the others see it, and hear of a kill or of a
// character's move (once the world keeps where the move ends).
class DevFieldRegistry {
 public:
  using Handler = std::function<void(DevFieldCall& call)>;
  using StateCheck = std::function<bool(const nlohmann::json& part, std::string* why)>;
  using AnswerPart = std::function<void(const DevFieldCall& call, google::protobuf::Message& answer)>;
  using PlayerPart = std::function<void(DevFieldCharacter& state, KVNF::PC& record)>;
  using KillHandler = std::function<void(DevFieldCall& killer, std::int64_t target)>;
  using MoveHandler = std::function<void(DevFieldCall& mover)>;
  using StrikeCheck = std::function<bool(DevFieldCall& call, std::int64_t attacker, std::int64_t target)>;

  void Add(const std::string& requestName, Handler handler);
  void AddAction(int commandId, Handler handler);
  void AddState(const std::string& feature, StateCheck check);
  void AddAnswerPart(const std::string& answerName, AnswerPart part);
  void AddPlayerPart(PlayerPart part);
  void AddKill(KillHandler handler);
  void AddMove(MoveHandler handler);
  void AddStrikeCheck(StrikeCheck check);

  const Handler* Find(std::string_view requestName) const;
  // Runs every handler of the command id; false without one.
  bool RunAction(int commandId, DevFieldCall& call) const;
  // False, with the reason, for a part no feature knows or its feature refuses.
  bool CheckState(const std::string& feature, const nlohmann::json& part, std::string* why) const;
  // The features' parts of an answer (one whose result, if it has one, is 0).
  void FillAnswer(const DevFieldCall& call, google::protobuf::Message& answer) const;
  void FillPlayer(DevFieldCharacter& state, KVNF::PC& record) const;
  // The session of the call killed the target.
  void Killed(DevFieldCall& killer, std::int64_t target) const;
  // The character of the call moved.
  void Moved(DevFieldCall& mover) const;
  // Whether the attacker may strike the target now: no feature refuses it.
  bool MayStrike(DevFieldCall& call, std::int64_t attacker, std::int64_t target) const;

 private:
  std::map<std::string, Handler, std::less<>> handlers_;
  std::multimap<int, Handler> actions_;
  std::map<std::string, StateCheck> states_;
  std::multimap<std::string, AnswerPart, std::less<>> answerParts_;
  std::vector<PlayerPart> playerParts_;
  std::vector<KillHandler> kills_;
  std::vector<MoveHandler> moves_;
  std::vector<StrikeCheck> strikeChecks_;
};

}  // namespace devfield
