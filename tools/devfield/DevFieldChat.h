#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace KVNF {
class ChattingMessage;
}

namespace devfield {

class DevFieldCall;
class DevFieldRegistry;
class DevFieldWorld;
struct DevFieldSession;

// Field chat: each line of a chat request is stamped with the sender's
// character (id, name; whatever the client wrote there) and the time in
// seconds, then pushed: a nearby line to everyone in the sender's capsule,
// a party, guild, channel, dimension or alliance line to the sender's own
// circle of it (DevFieldChatCircles), a whisper (a target name given) to
// the addressee and back to the sender with the addressee's id and name,
// other channels to every player. An emotion line (type kTypeEmotion,
// whose category is the emotion's kind) goes to the sender's capsule alone,
// whatever its category, without text. A
// whisper to a name no character has comes back to the sender alone with
// target status 1, to a character whose player is away with status 2.
// Each world or dimension line spends one of the character's free lines of
// the day (kFreeLines each day, kept per character with the day they count,
// {"free": {"4": 3}, "day": 20452}); once they are spent a line
// costs the scenario's price of its category ("chat": {"prices": {"4":
// {"key": 101, "count": 10}}}), taken from the character's items. The
// free-count question answers what is left.
//
// A refused line reaches no one: a line of a circle the character is in
// none of, a world or dimension line it cannot pay for, which come back to
// the sender alone as a system line of the category with the client's text
// (kTextNoParty, kTextNoGuild, DevFieldChatCircles' texts, kTextCannotPay;
// a channel line of a character in no channel is dropped, the client has
// no text for it); and a system or notice line a player writes, which is
// dropped.
class DevFieldChat {
 public:
  static constexpr const char* kFeature = "chat";
  static constexpr int kFreeLines = 5;
  static constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;
  static constexpr int kCategoryCommon = 1, kCategoryParty = 2, kCategoryGuild = 3, kCategoryWorld = 4,
                       kCategoryChannel = 5, kCategoryDimension = 6, kCategoryAlliance = 7, kCategorySystem = 8,
                       kCategoryNotice = 9, kCategoryWhisper = 10;
  static constexpr int kTypeSystem = 2, kTypeEmotion = 4;
  static constexpr const char* kTextNoParty = "chat_ui_party_alone";
  static constexpr const char* kTextNoGuild = "comn_guild_entry";
  static constexpr const char* kTextCannotPay = "systemMsg_notenought_money";
  static constexpr int kTargetNotFound = 1, kTargetOffline = 2;

  static void Register(DevFieldRegistry& registry);
  // The day (since the epoch, UTC) the free lines count for.
  static std::int64_t Today();

 private:
  static void OnChat(DevFieldCall& call);
  static void OnRemainedCount(DevFieldCall& call);
  static bool CheckState(const nlohmann::json& part, std::string* why);
  static void Whisper(DevFieldCall& call, KVNF::ChattingMessage line, const std::string& targetName);
  // A line of any other channel to those who read it, or its refusal.
  static void Deliver(DevFieldCall& call, KVNF::ChattingMessage line);
  static std::vector<DevFieldSession*> SessionsOf(DevFieldWorld& world, const std::vector<std::int64_t>& ids);
  static void Refuse(DevFieldCall& call, int category, const char* textKey);
  static DevFieldSession* SessionNamed(DevFieldCall& call, const std::string& name);
  static bool IsCharacterName(const DevFieldCall& call, const std::string& name);
  // Spends a free line, or pays for the line; false when neither can be.
  static bool SpendFreeLine(DevFieldCall& call, int category);
  static bool PayForLine(DevFieldCall& call, int category);
  static int FreeLines(const DevFieldCall& call, int category);
};

}  // namespace devfield
