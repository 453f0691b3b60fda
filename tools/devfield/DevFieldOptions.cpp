#include "tools/devfield/DevFieldOptions.h"

#include <google/protobuf/util/json_util.h>

#include "engine/core/Log.h"
#include "net/connector/records/player_option.pb.h"
#include "net/connector/records/shared_commands.pb.h"
#include "tools/devfield/DevFieldCall.h"
#include "tools/devfield/DevFieldRegistry.h"
#include "tools/devfield/DevFieldWorld.h"

namespace devfield {

namespace {

// The option window's requests, answered with the scenario's answer of the
// same name ("sc_..._res").
constexpr const char* kScriptedRequests[] = {"cs_pc_option_coupon_status_check_req", "cs_pc_option_cs_link_req",
                                             "cs_pc_option_account_link_list_req", "cs_pc_option_coupon_reward_req"};

bool ToParam(const nlohmann::json& body, KVNF::Param& param) {
  return body.is_object() && google::protobuf::util::JsonStringToMessage(body.dump(), &param).ok();
}

nlohmann::json FromParam(const KVNF::Param& param) {
  std::string text;
  google::protobuf::util::JsonPrintOptions options;
  options.preserve_proto_field_names = true;
  (void)google::protobuf::util::MessageToJsonString(param, &text, options);
  return nlohmann::json::parse(text);
}

// The answer carries the request's reply context, as the server's do.
void EchoContext(const google::protobuf::Message& request, google::protobuf::Message& answer) {
  const auto* from = request.GetDescriptor()->FindFieldByName("context");
  const auto* to = answer.GetDescriptor()->FindFieldByName("context");
  if (!from || !to || from->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_INT64 ||
      to->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_INT64 || from->is_repeated() || to->is_repeated())
    return;
  answer.GetReflection()->SetInt64(&answer, to, request.GetReflection()->GetInt64(request, from));
}

// The scenario's records of an option type the player never changed.
void Seed(const DevFieldCall& call, int type, nlohmann::json& stored) {
  auto it = call.Scenario().options.find(type);
  if (it == call.Scenario().options.end()) return;
  for (const nlohmann::json& body : it->second) {
    KVNF::Param p;
    if (!ToParam(body, p)) {
      engine::Log::Warning("devfield", "scenario option of type {} does not fit the record: {}", type, body.dump());
      continue;
    }
    stored[std::to_string(p.id())] = FromParam(p);
  }
}

}  // namespace

void DevFieldOptions::Register(DevFieldRegistry& registry) {
  registry.Add("cs_pc_option_change_req", OnOptionChange);
  for (const char* name : kScriptedRequests) registry.Add(name, OnScripted);
  registry.AddState(kFeature, CheckState);
}

bool DevFieldOptions::CheckState(const nlohmann::json& part, std::string* why) {
  for (const auto& [type, list] : part.items()) {
    if (!list.is_object()) {
      if (why) *why = "options of type \"" + type + "\" are not an object";
      return false;
    }
    for (const auto& [id, body] : list.items()) {
      KVNF::Param p;
      if (!ToParam(body, p) || std::to_string(p.id()) != id) {
        if (why) *why = "option \"" + id + "\" of type \"" + type + "\" is not an option record of that id";
        return false;
      }
    }
  }
  return true;
}

void DevFieldOptions::OnOptionChange(DevFieldCall& call) {
  const auto& req = call.Request<KVNF::cs_pc_option_change_req>();
  KVNF::sc_pc_option_change_res res;
  res.set_context(req.context());
  res.set_type(req.type());
  if (req.type() < kFirstType || req.type() > kLastType) {
    res.set_result(kRefused);
    return call.Answer(res);
  }
  nlohmann::json& part = call.Part(kFeature);
  const std::string type = std::to_string(req.type());
  nlohmann::json changed = part.contains(type) ? part[type] : nlohmann::json::object();
  if (!part.contains(type)) Seed(call, req.type(), changed);
  for (int id : req.del_list()) changed.erase(std::to_string(id));
  for (const KVNF::Param& p : req.update_list()) changed[std::to_string(p.id())] = FromParam(p);
  if (changed.size() > kMaxOptions) {
    engine::Log::Info("devfield", "options of type {} refused: {} entries", req.type(), changed.size());
    res.set_result(kRefused);
    return call.Answer(res);
  }
  nlohmann::json& stored = part[type] = std::move(changed);
  res.set_result(0);
  std::map<int, KVNF::Param> byId;  // in the order of their ids
  for (const auto& [id, body] : stored.items()) ToParam(body, byId[std::stoi(id)]);
  for (const auto& [id, p] : byId) *res.add_data() = p;
  call.Answer(res);
}

void DevFieldOptions::OnScripted(DevFieldCall& call) {
  const std::string& name = call.Name();
  const std::string answerName = "sc_" + name.substr(3, name.size() - 7) + "_res";
  std::unique_ptr<google::protobuf::Message> answer = DevFieldWorld::NewServerRecord("KVNF", answerName);
  if (!answer) return;
  call.Fill(*answer);
  EchoContext(call.RequestRecord(), *answer);
  call.Answer(*answer);
}

}  // namespace devfield
