#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace KVNF {
class ChattingMessage;
}

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;
class DevFieldSession;

// Field chat: each line of a chat request is stamped with the sender's
// character (id, name; whatever the client wrote there) and the time in
// seconds, then pushed: a nearby line to everyone in the sender's capsule,
// a whisper (a target name given) to the addressee and back to the sender
// with the addressee's id and name, other channels to every player. A
// whisper to a name no character has comes back to the sender alone with
// target status 1, to a character whose player is away with status 2.
// Each world or dimension line spends one of the character's free lines
// (kFreeLines at first, kept per character); the free-count question
// answers what is left.
class DevFieldChat {
 public:
  static constexpr const char* kFeature = "chat";
  static constexpr int kFreeLines = 5;
  static constexpr int kCategoryCommon = 1, kCategoryWorld = 4, kCategoryDimension = 6, kCategoryWhisper = 10;
  static constexpr int kTargetNotFound = 1, kTargetOffline = 2;

  static void Register(DevFieldRegistry& registry);

 private:
  static void OnChat(DevFieldCall& call);
  static void OnRemainedCount(DevFieldCall& call);
  static bool CheckState(const nlohmann::json& part, std::string* why);
  static void Whisper(DevFieldCall& call, KVNF::ChattingMessage line, const std::string& targetName);
  static DevFieldSession* SessionNamed(DevFieldCall& call, const std::string& name);
  static bool IsCharacterName(const DevFieldCall& call, const std::string& name);
  static void SpendFreeLine(DevFieldCall& call, int category);
  static int FreeLines(const DevFieldCall& call, int category);
};

}  // namespace devfield
