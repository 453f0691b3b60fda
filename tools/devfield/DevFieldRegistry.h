#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace devfield {

class DevFieldCall;

// Which feature answers which field request. Each feature of the field
// server registers its handlers from a file of its own (DevFieldEntry,
// DevFieldMoves, DevFieldFights, DevSkillBook...): a handler per request
// record name, a handler per command id of the channel action (the action
// request is answered once, then its command goes to the handler of its
// id), and a check of the feature's part of a character's state, used when
// a state file is read. A name or id taken twice is a programming error
// and throws.
class DevFieldRegistry {
 public:
  using Handler = std::function<void(DevFieldCall& call)>;
  using StateCheck = std::function<bool(const nlohmann::json& part, std::string* why)>;

  void Add(const std::string& requestName, Handler handler);
  void AddAction(int commandId, Handler handler);
  void AddState(const std::string& feature, StateCheck check);

  const Handler* Find(std::string_view requestName) const;
  const Handler* FindAction(int commandId) const;
  // False, with the reason, for a part no feature knows or its feature refuses.
  bool CheckState(const std::string& feature, const nlohmann::json& part, std::string* why) const;

 private:
  std::map<std::string, Handler, std::less<>> handlers_;
  std::map<int, Handler> actions_;
  std::map<std::string, StateCheck> states_;
};

}  // namespace devfield
