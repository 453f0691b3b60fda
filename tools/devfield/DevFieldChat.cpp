/*
 * Takes a player's chat lines, stamps each with the sender's identity and the server's time, and
 * pushes it to the sessions that should see it. OnChat drops system lines, then sends each
 * remaining line to Whisper for one addressee or to Deliver for a circle, a capsule or everyone.
 * World and dimension lines draw on a daily free allowance and then on a price from the scenario.
 * The allowance lives in the character's feature part, which FreeLines reads and SpendFreeLine
 * alone writes.
 */
#include "tools/devfield/DevFieldChat.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "net/connector/records/chat.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldChatCircles.h"
#include "tools/devfield/DevFieldEmotions.h"
#include "tools/devfield/DevFieldItems.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

constexpr const char* kDevFieldChatTag = "devfield";

std::int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// JSON object keys are strings, so category 3 is stored under "3". The free counts and the
// scenario's prices share this form.
std::string FreeKey(int category) { return std::to_string(category); }

}  // namespace

void DevFieldChat::Register(DevFieldRegistry& registry) {
  registry.Add("cs_chatting_message_req", OnChat);
  registry.Add("cs_chat_remained_count_req", OnRemainedCount);
  registry.AddState(kFeature, CheckState);
}

// Both members are optional, so an empty object passes. The part is const, and indexing a missing
// key of a const object is not allowed, hence the contains test before "day" is read. The reason
// is written only if the caller gave a place for it.
bool DevFieldChat::CheckState(const nlohmann::json& part, std::string* why) {
  if (part.is_object() && part.value("free", nlohmann::json::object()).is_object() &&
      (!part.contains("day") || part["day"].is_number_integer())) {
    return true;
  }
  if (why) *why = "the chat part is not one: " + engine::Json::Excerpt(part);
  return false;
}

void DevFieldChat::OnChat(DevFieldCall& call) {
  const DevFieldScenario::Character* pc = call.Character();
  if (!pc) return;
  const auto& req = call.Request<KVNF::cs_chatting_message_req>();
  // Each line is copied because the request is read-only and the fields below are overwritten.
  // Sender, time and target never come from the client's line; Whisper fills in the target again.
  for (KVNF::ChattingMessage line : req.messages()) {
    // Any one of the three marks is enough to drop the line, so a player cannot speak as the
    // system. The other lines of the request still go through.
    if (line.type() == kTypeSystem || line.category() == kCategorySystem || line.category() == kCategoryNotice) {
      engine::Log::Info(kDevFieldChatTag, "character {} wrote a system line; refused", pc->id);
      continue;
    }
    line.set_sender_id(pc->id);
    line.set_sender_name(pc->name);
    line.set_timestamp(NowSeconds());
    line.clear_target_id();
    line.clear_target_status();
    line.clear_target_name();
    // A target name makes the line a whisper whatever its category says, and the whisper category
    // without a name goes the same way, to be answered as not found.
    if (!req.target_name().empty() || line.category() == kCategoryWhisper) {
      DevFieldEmotions::Play(call, line);
      Whisper(call, std::move(line), req.target_name());
      continue;
    }
    Deliver(call, std::move(line));
  }
}

void DevFieldChat::Deliver(DevFieldCall& call, KVNF::ChattingMessage line) {
  DevFieldWorld& world = call.World();
  // Read before the line is moved into the push; from there on the line is reached through
  // push.messages(0).
  const int category = line.category();
  const std::int64_t self = call.Session().characterId;
  KVNF::sc_chatting_message_push push;
  *push.add_messages() = std::move(line);
  // An emotion's category is its kind (an emoticon, a motion, an effect),
  // which shares its numbers with the circles: whatever it names, an
  // emotion is seen by those who see the sender's actor (its capsule) and
  // carries no text, so that no line reaches beyond its circle as one.
  if (push.messages(0).type() == kTypeEmotion) {
    push.mutable_messages(0)->clear_message();
    DevFieldEmotions::Play(call, push.messages(0));
    if (!call.Session().capsule.empty()) world.SendToCapsule(call.Session().Place(), push);
    return;
  }
  // Three outcomes: no value means the category is not limited to a member list and is routed
  // further down, an empty list means the sender has no circle to speak to, and a filled list
  // names the receivers.
  const std::optional<std::vector<std::int64_t>> members = DevFieldChatCircles::Members(world, category, self);
  if (members && members->empty()) {
    return Refuse(call, category, DevFieldChatCircles::RefusalText(world, category, self));
  }
  // Payment comes after the circle check, so a line refused there costs nothing, and before Play,
  // so an unpaid line plays no emotion.
  if ((category == kCategoryWorld || category == kCategoryDimension) && !SpendFreeLine(call, category)) {
    return Refuse(call, category, kTextCannotPay);
  }
  DevFieldEmotions::Play(call, push.messages(0));
  if (members) {
    world.SendToAll(SessionsOf(world, *members), push);
    return;
  }
  if (category == kCategoryCommon && !call.Session().capsule.empty()) {
    world.SendToCapsule(call.Session().Place(), push);
    return;
  }
  // Reached by world and dimension lines, other categories without a member list, and common lines
  // from a sender who has no capsule.
  std::vector<DevFieldSession*> everyone;
  for (DevFieldSession* session : world.Sessions()) {
    if (session->Selected()) everyone.push_back(session);
  }
  world.SendToAll(everyone, push);
}

// Ids without a session that has selected a character are skipped silently. The walk is over
// sessions, so an id listed twice still gives one entry.
std::vector<DevFieldSession*> DevFieldChat::SessionsOf(DevFieldWorld& world, const std::vector<std::int64_t>& ids) {
  std::vector<DevFieldSession*> out;
  for (DevFieldSession* session : world.Sessions()) {
    if (session->Selected() && std::find(ids.begin(), ids.end(), session->characterId) != ids.end()) {
      out.push_back(session);
    }
  }
  return out;
}

void DevFieldChat::Refuse(DevFieldCall& call, int category, const char* textKey) {
  engine::Log::Info(kDevFieldChatTag, "a line of character {} in category {} is refused: {}", call.Session().characterId,
                    category, textKey ? textKey : "no circle");
  // With no text key the refusal is only logged and the player sees nothing.
  if (!textKey) return;
  KVNF::sc_chatting_message_push push;
  KVNF::ChattingMessage& line = *push.add_messages();
  line.set_type(kTypeSystem);
  line.set_category(category);
  line.set_timestamp(NowSeconds());
  line.mutable_message()->set_stringkey(textKey);
  call.Push(push);
}

void DevFieldChat::Whisper(DevFieldCall& call, KVNF::ChattingMessage line, const std::string& targetName) {
  line.set_category(kCategoryWhisper);
  line.set_target_name(targetName);
  DevFieldSession* target = targetName.empty() ? nullptr : SessionNamed(call, targetName);
  KVNF::sc_chatting_message_push push;
  if (!target) {
    // Without a target the line goes back to the sender alone, its status telling a known
    // character who is not reachable from a name the scenario lacks.
    line.set_target_status(IsCharacterName(call, targetName) ? kTargetOffline : kTargetNotFound);
    *push.add_messages() = std::move(line);
    call.Push(push);
    return;
  }
  const DevFieldScenario::Character* addressee = call.World().CharacterOf(*target);
  line.set_target_id(addressee ? addressee->id : 0);
  *push.add_messages() = std::move(line);
  // The sender receives the same push as the addressee, so both see the whisper with its target
  // filled in.
  call.World().SendToAll({&call.Session(), target}, push);
}

DevFieldSession* DevFieldChat::SessionNamed(DevFieldCall& call, const std::string& name) {
  for (DevFieldSession* session : call.World().Sessions()) {
    const DevFieldScenario::Character* pc = session->Selected() ? call.World().CharacterOf(*session) : nullptr;
    // The sender's own session is passed over, so the result is always someone else's.
    if (pc && pc->name == name && session != &call.Session()) return session;
  }
  return nullptr;
}

bool DevFieldChat::IsCharacterName(const DevFieldCall& call, const std::string& name) {
  for (const DevFieldScenario::Character& pc : call.Scenario().characters) {
    if (pc.name == name) return true;
  }
  return false;
}

std::int64_t DevFieldChat::Today() { return DevFieldWorld::NowMs() / kDayMs; }

// Only reads. A count stored on another day is ignored and the full kFreeLines returned, so the
// allowance renews without any timer. A category with no entry also has the full number.
int DevFieldChat::FreeLines(const DevFieldCall& call, int category) {
  const nlohmann::json& part = call.Part(kFeature);
  if (!part.is_object() || part.value("day", Today()) != Today()) return kFreeLines;
  const nlohmann::json& free = part.value("free", nlohmann::json::object());
  return free.is_object() ? free.value(FreeKey(category), kFreeLines) : kFreeLines;
}

bool DevFieldChat::SpendFreeLine(DevFieldCall& call, int category) {
  const int left = FreeLines(call, category);
  // Nothing is stored on the paid path, so the count stops at 0: with 1 left this line stores 0,
  // and the next one goes to PayForLine.
  if (left <= 0) return PayForLine(call, category);
  nlohmann::json& part = call.Part(kFeature);
  // An outdated part is emptied before today's date is set; otherwise the old counts of other
  // categories would pass for today's.
  if (!part.is_object() || part.value("day", Today()) != Today()) part = nlohmann::json::object();
  part["day"] = Today();
  part["free"][FreeKey(category)] = left - 1;
  call.World().MarkChanged();
  return true;
}

bool DevFieldChat::PayForLine(DevFieldCall& call, int category) {
  const nlohmann::json& prices = call.Scenario().chat.value("prices", nlohmann::json::object());
  const nlohmann::json price = prices.is_object() ? prices.value(FreeKey(category), nlohmann::json()) : nlohmann::json();
  // A category without a usable price cannot be bought: a missing entry, a zero key or a count
  // below 1 returns false, and Deliver then refuses the line.
  if (!price.is_object()) return false;
  const DevItemCatalog::Count cost{price.value("key", 0), price.value("count", std::int64_t{0})};
  if (cost.key == 0 || cost.count <= 0) return false;
  // Only a result of 0 from the exchange counts as paid.
  return DevFieldItems::Exchange(call, {cost}, {}, [](const std::vector<KVNF::InvenItem>&) {}) == 0;
}

void DevFieldChat::OnRemainedCount(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_chat_remained_count_req>();
  KVNF::sc_chat_remained_count_res res;
  // Answers in the order asked, one entry per requested category, and spends nothing. A category
  // never used today reports kFreeLines.
  for (int category : req.category()) {
    KVNF::Chat_Free_Count& entry = *res.add_info();
    entry.set_category(category);
    entry.set_count(FreeLines(call, category));
  }
  call.Answer(res);
}

}  // namespace devfield
