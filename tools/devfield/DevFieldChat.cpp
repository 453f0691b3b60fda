#include "tools/devfield/DevFieldChat.h"

#include <chrono>

#include "engine/io/Json.h"
#include "net/connector/records/chat.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldEmotions.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

std::int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string FreeKey(int category) { return std::to_string(category); }

}  // namespace

void DevFieldChat::Register(DevFieldRegistry& registry) {
  registry.Add("cs_chatting_message_req", OnChat);
  registry.Add("cs_chat_remained_count_req", OnRemainedCount);
  registry.AddState(kFeature, CheckState);
}

bool DevFieldChat::CheckState(const nlohmann::json& part, std::string* why) {
  if (part.is_object() && part.value("free", nlohmann::json::object()).is_object()) return true;
  if (why) *why = "the chat part is not one: " + engine::Json::Excerpt(part);
  return false;
}

void DevFieldChat::OnChat(DevFieldCall& call) {
  const DevFieldScenario::Character* pc = call.Character();
  if (!pc) return;
  const auto& req = call.Request<KVNF::cs_chatting_message_req>();
  DevFieldWorld& world = call.World();
  for (KVNF::ChattingMessage line : req.messages()) {
    line.set_sender_id(pc->id);
    line.set_sender_name(pc->name);
    line.set_timestamp(NowSeconds());
    line.clear_target_id();
    line.clear_target_status();
    line.clear_target_name();
    DevFieldEmotions::Play(call, line);
    KVNF::sc_chatting_message_push push;
    if (!req.target_name().empty() || line.category() == kCategoryWhisper) {
      Whisper(call, std::move(line), req.target_name());
      continue;
    }
    const int category = line.category();
    *push.add_messages() = std::move(line);
    if (category == kCategoryCommon && !call.Session().capsule.empty()) {
      world.SendToCapsule(call.Session().Place(), push);
      continue;
    }
    if (category == kCategoryWorld || category == kCategoryDimension) SpendFreeLine(call, category);
    std::vector<DevFieldSession*> everyone;
    for (DevFieldSession* session : world.Sessions()) {
      if (session->Selected()) everyone.push_back(session);
    }
    world.SendToAll(everyone, push);
  }
}

void DevFieldChat::Whisper(DevFieldCall& call, KVNF::ChattingMessage line, const std::string& targetName) {
  line.set_category(kCategoryWhisper);
  line.set_target_name(targetName);
  DevFieldSession* target = targetName.empty() ? nullptr : SessionNamed(call, targetName);
  KVNF::sc_chatting_message_push push;
  if (!target) {
    line.set_target_status(IsCharacterName(call, targetName) ? kTargetOffline : kTargetNotFound);
    *push.add_messages() = std::move(line);
    call.Push(push);
    return;
  }
  const DevFieldScenario::Character* addressee = call.World().CharacterOf(*target);
  line.set_target_id(addressee ? addressee->id : 0);
  *push.add_messages() = std::move(line);
  call.World().SendToAll({&call.Session(), target}, push);
}

DevFieldSession* DevFieldChat::SessionNamed(DevFieldCall& call, const std::string& name) {
  for (DevFieldSession* session : call.World().Sessions()) {
    const DevFieldScenario::Character* pc = session->Selected() ? call.World().CharacterOf(*session) : nullptr;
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

int DevFieldChat::FreeLines(const DevFieldCall& call, int category) {
  const nlohmann::json& free = call.Part(kFeature).value("free", nlohmann::json::object());
  return free.is_object() ? free.value(FreeKey(category), kFreeLines) : kFreeLines;
}

void DevFieldChat::SpendFreeLine(DevFieldCall& call, int category) {
  const int left = FreeLines(call, category);
  nlohmann::json& part = call.Part(kFeature);
  if (!part.is_object()) part = nlohmann::json::object();
  part["free"][FreeKey(category)] = left > 0 ? left - 1 : 0;
  call.World().MarkChanged();
}

void DevFieldChat::OnRemainedCount(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_chat_remained_count_req>();
  KVNF::sc_chat_remained_count_res res;
  for (int category : req.category()) {
    KVNF::Chat_Free_Count& entry = *res.add_info();
    entry.set_category(category);
    entry.set_count(FreeLines(call, category));
  }
  call.Answer(res);
}

}  // namespace devfield
