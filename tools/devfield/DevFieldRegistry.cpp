/*
 * Keeps the features' handlers and passes calls on to them. Request handlers and state checks are
 * unique by name, and a second one throws; actions, answer parts and the other hooks pile up and
 * run in the order they were added. The running side is const and changes no registration.
 */
#include "tools/devfield/DevFieldRegistry.h"

#include <algorithm>
#include <stdexcept>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace devfield {

void DevFieldRegistry::Add(const std::string& requestName, Handler handler) {
  if (!handlers_.emplace(requestName, std::move(handler)).second) {
    throw std::logic_error("two handlers of " + requestName);
  }
}

// Several handlers may share a command id; a multimap keeps equal keys in insertion order, which
// RunAction relies on.
void DevFieldRegistry::AddAction(int commandId, Handler handler) { actions_.emplace(commandId, std::move(handler)); }

void DevFieldRegistry::AddState(const std::string& feature, StateCheck check) {
  if (!states_.emplace(feature, std::move(check)).second) {
    throw std::logic_error("two state checks of " + feature);
  }
}

// Null means that no feature takes the request. The pointer leads into a map node, so later
// additions leave it valid.
const DevFieldRegistry::Handler* DevFieldRegistry::Find(std::string_view requestName) const {
  auto it = handlers_.find(requestName);
  return it == handlers_.end() ? nullptr : &it->second;
}

bool DevFieldRegistry::RunAction(int commandId, DevFieldCall& call) const {
  const auto [first, last] = actions_.equal_range(commandId);
  for (auto it = first; it != last; ++it) it->second(call);
  // Tells whether there was a handler at all, not whether one of them acted.
  return first != last;
}

bool DevFieldRegistry::CheckState(const std::string& feature, const nlohmann::json& part, std::string* why) const {
  auto it = states_.find(feature);
  if (it == states_.end()) {
    if (why) *why = "no feature of that name";
    return false;
  }
  return it->second(part, why);
}

void DevFieldRegistry::AddAnswerPart(const std::string& answerName, AnswerPart part) {
  answerParts_.emplace(answerName, std::move(part));
}

void DevFieldRegistry::AddPlayerPart(PlayerPart part) { playerParts_.push_back(std::move(part)); }

void DevFieldRegistry::AddKill(KillHandler handler) { kills_.push_back(std::move(handler)); }

void DevFieldRegistry::AddMove(MoveHandler handler) { moves_.push_back(std::move(handler)); }

void DevFieldRegistry::AddStrikeCheck(StrikeCheck check) { strikeChecks_.push_back(std::move(check)); }

void DevFieldRegistry::FillAnswer(const DevFieldCall& call, google::protobuf::Message& answer) const {
  const google::protobuf::Descriptor* type = answer.GetDescriptor();
  const google::protobuf::FieldDescriptor* result = type->FindFieldByName("result");
  // A nonzero int32 result marks a refused answer, which gets no parts. A message without such a
  // field counts as successful.
  if (result && !result->is_repeated() && result->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT32 &&
      answer.GetReflection()->GetInt32(answer, result) != 0) {
    return;
  }
  // The key is the short message name, without its package.
  const auto [from, to] = answerParts_.equal_range(type->name());
  for (auto it = from; it != to; ++it) it->second(call, answer);
}

void DevFieldRegistry::FillPlayer(DevFieldCharacter& state, KVNF::PC& record) const {
  for (const PlayerPart& part : playerParts_) part(state, record);
}

void DevFieldRegistry::Killed(DevFieldCall& killer, std::int64_t target) const {
  for (const KillHandler& handler : kills_) handler(killer, target);
}

void DevFieldRegistry::Moved(DevFieldCall& mover) const {
  for (const MoveHandler& handler : moves_) handler(mover);
}

bool DevFieldRegistry::MayStrike(DevFieldCall& call, std::int64_t attacker, std::int64_t target) const {
  // With no checks registered the strike is allowed. The first refusal ends the walk, so later
  // checks may not run and should not count on being called.
  return std::all_of(strikeChecks_.begin(), strikeChecks_.end(),
                     [&](const StrikeCheck& check) { return check(call, attacker, target); });
}

}  // namespace devfield
