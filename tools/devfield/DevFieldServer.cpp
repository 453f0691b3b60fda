#include "tools/devfield/DevFieldServer.h"

#include <algorithm>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/json_util.h>

#include "engine/core/Log.h"
#include "net/connector/records/RecordEncoding.h"
#include "net/connector/records/RecordRegistry.h"
#include "net/connector/records/channel.pb.h"
#include "net/connector/records/control.pb.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/connector/records/login.pb.h"
#include "net/connector/records/movement.pb.h"
#include "net/connector/records/player_option.pb.h"
#include "net/connector/records/shop.pb.h"
#include "net/connector/records/skill.pb.h"
#include "tools/devgateway/DevGateway.h"

namespace devfield {

namespace {

constexpr const char* kTag = "devfield";
constexpr int kRefused = 1;
// Command ids (the client's actor event types) and actor states.
constexpr int kCommandDead = 1;
constexpr int kCommandBuff = 4;
// The effect type of a skill's hit that the target takes.
constexpr int kDamageSkill = 3;
constexpr int kCommandSkill = 7;
constexpr int kStateDead = 1;
// Skill active states: ready, cooling down.
constexpr int kSkillReady = 0;
constexpr int kSkillCooling = 2;

std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

void SetResult(google::protobuf::Message& m, int result) {
  const google::protobuf::FieldDescriptor* f = m.GetDescriptor()->FindFieldByName("result");
  if (f && f->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_INT32 && !f->is_repeated()) {
    m.GetReflection()->SetInt32(&m, f, result);
  }
}

// A new record of the server-to-client direction, by its name; none for a
// name the protocol does not know.
std::unique_ptr<google::protobuf::Message> NewServerRecord(const std::string& ns, std::string_view name) {
  const google::protobuf::Descriptor* type =
      google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(ns + "." + std::string(name));
  const std::optional<std::uint16_t> msgid = type ? RecordRegistry::MessageIdOf(*type) : std::nullopt;
  const google::protobuf::Message* prototype =
      msgid ? RecordRegistry::Instance().Prototype(ns, RecordDirection::kServerToClient, *msgid) : nullptr;
  return prototype ? std::unique_ptr<google::protobuf::Message>(prototype->New()) : nullptr;
}

// The option window's requests, answered with the scenario's answer of the
// same name ("sc_..._res").
constexpr std::string_view kScriptedRequests[] = {"cs_pc_option_coupon_status_check_req", "cs_pc_option_cs_link_req",
                                                  "cs_pc_option_account_link_list_req", "cs_pc_option_coupon_reward_req",
                                                  "cs_management_item_list_req"};

// The answer carries the request's reply context, as the server's do.
void EchoContext(const google::protobuf::Message& request, google::protobuf::Message& answer) {
  const auto* from = request.GetDescriptor()->FindFieldByName("context");
  const auto* to = answer.GetDescriptor()->FindFieldByName("context");
  if (!from || !to || from->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_INT64 ||
      to->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_INT64 || from->is_repeated() || to->is_repeated())
    return;
  answer.GetReflection()->SetInt64(&answer, to, request.GetReflection()->GetInt64(request, from));
}

std::int64_t NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

DevFieldServer::DevFieldServer(DevFieldScenario scenario) : scenario_(std::move(scenario)), community_(*this) {
  delayThread_ = std::thread([this] { RunDelayed(); });
}

DevFieldServer::~DevFieldServer() {
  Detach();
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  delayThread_.join();
}

bool DevFieldServer::LoadScenario(const std::filesystem::path& file, std::string* error) {
  std::optional<DevFieldScenario> s = DevFieldScenario::Load(file, error);
  if (!s) return false;
  SetScenario(std::move(*s));
  return true;
}

void DevFieldServer::SetScenario(DevFieldScenario scenario) {
  std::lock_guard lock(mutex_);
  scenario_ = std::move(scenario);
  skillBook_ = DevSkillBook(&scenario_);
}

void DevFieldServer::Attach(devgateway::DevGateway& gateway) {
  {
    std::lock_guard lock(mutex_);
    gateway_ = &gateway;
  }
  gateway.SetHandler(0, [this](const devgateway::TunnelCall& call) { HandleField(call); });
  for (std::uint8_t layer = 1; layer <= 5; ++layer) {
    gateway.SetHandler(layer, [this](const devgateway::TunnelCall& call) { community_.Handle(call); });
  }
}

void DevFieldServer::Detach() {
  devgateway::DevGateway* gateway;
  {
    std::lock_guard lock(mutex_);
    gateway = gateway_;
    gateway_ = nullptr;
    delayed_.clear();
  }
  if (!gateway) return;
  for (std::uint8_t layer = 0; layer <= 5; ++layer) gateway->SetHandler(layer, nullptr);
}

void DevFieldServer::SetFault(const std::string& requestName, DevFieldFault fault) {
  std::lock_guard lock(mutex_);
  faults_[requestName] = fault;
}

void DevFieldServer::ClearFaults() {
  std::lock_guard lock(mutex_);
  faults_.clear();
}

std::optional<DevFieldFault> DevFieldServer::TakeFault(const std::string& requestName) {
  const auto it = faults_.find(requestName);
  if (it == faults_.end()) return std::nullopt;
  DevFieldFault fault = it->second;
  if (it->second.times > 0 && --it->second.times == 0) faults_.erase(it);
  return fault;
}

std::vector<DevFieldRequest> DevFieldServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::size_t DevFieldServer::Count(std::string_view requestName) const {
  std::lock_guard lock(mutex_);
  std::size_t n = 0;
  for (const DevFieldRequest& r : requests_) n += r.name == requestName;
  return n;
}

std::vector<std::string> DevFieldServer::RequestNames(std::uint8_t layer) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const DevFieldRequest& r : requests_) {
    if (r.layer == layer) out.push_back(r.name);
  }
  return out;
}

bool DevFieldServer::WaitForRequest(std::string_view requestName, std::size_t count,
                                    std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, timeout, [&] {
    std::size_t n = 0;
    for (const DevFieldRequest& r : requests_) n += r.name == requestName;
    return n >= count;
  });
}

std::optional<DevFieldScenario::Character> DevFieldServer::SessionCharacter() const {
  std::lock_guard lock(mutex_);
  if (!session_.selected || !gateway_ || session_.id != gateway_->Sessions()) return std::nullopt;
  return scenario_.character;
}

bool DevFieldServer::SendPush(std::uint8_t layer, std::string_view recordName, std::string_view jsonBody) {
  std::unique_ptr<google::protobuf::Message> record = NewServerRecord(layer == 0 ? "KVNF" : "KVNC", recordName);
  if (!record) return false;
  if (!google::protobuf::util::JsonStringToMessage(std::string(jsonBody), record.get()).ok()) return false;
  const std::optional<std::uint16_t> msgid = RecordRegistry::MessageIdOf(*record);
  devgateway::DevGateway* gateway;
  {
    std::lock_guard lock(mutex_);
    gateway = gateway_;
  }
  if (!gateway) return false;
  const std::string bytes = RecordEncoding::Encode(*record);
  gateway->SendData(layer, *msgid, Bytes(bytes));
  return true;
}

// ------------------------------------------------------------- plumbing

std::unique_ptr<google::protobuf::Message> DevFieldServer::Decode(std::string_view ns,
                                                                   const devgateway::TunnelCall& call) {
  std::unique_ptr<google::protobuf::Message> record =
      RecordRegistry::Instance().Create(ns, RecordDirection::kClientToServer, call.msgid);
  if (!record) return nullptr;
  if (!RecordEncoding::Decode(call.record.data(), call.record.size(), *record)) return nullptr;
  return record;
}

void DevFieldServer::Log(const devgateway::TunnelCall& call, const google::protobuf::Message& record) {
  requests_.push_back(DevFieldRequest{call.layer, record.GetDescriptor()->name(), record.ShortDebugString(),
                                      session_.id});
  changed_.notify_all();
}

DevFieldServer::Session& DevFieldServer::CurrentSession() {
  const int id = gateway_ ? gateway_->Sessions() : 0;
  if (session_.id != id) {  // a new connection starts logged out
    session_ = Session{};
    session_.id = id;
  }
  return session_;
}

bool DevFieldServer::FillFromScenario(google::protobuf::Message& record) {
  const std::string body = scenario_.AnswerBody(record.GetDescriptor()->name());
  google::protobuf::util::JsonParseOptions options;
  const auto status = google::protobuf::util::JsonStringToMessage(body, &record, options);
  if (!status.ok()) {
    engine::Log::Warning(kTag, "scenario body of {} does not fit the record: {}", record.GetDescriptor()->name(),
                         std::string(status.message()));
    record.Clear();
    return false;
  }
  return true;
}

void DevFieldServer::SendNow(const devgateway::TunnelCall& call, const google::protobuf::Message& answer) {
  const std::optional<std::uint16_t> msgid = RecordRegistry::MessageIdOf(answer);
  if (!msgid) return;
  const std::string bytes = RecordEncoding::Encode(answer);
  call.Reply(*msgid, Bytes(bytes));
}

void DevFieldServer::Answer(const devgateway::TunnelCall& call, const std::string& requestName,
                            google::protobuf::Message& answer) {
  const std::optional<DevFieldFault> fault = TakeFault(requestName);
  if (!fault) {
    SendNow(call, answer);
    return;
  }
  switch (fault->kind) {
    case DevFieldFault::Kind::kDrop:
      return;
    case DevFieldFault::Kind::kFail:
      SetResult(answer, fault->result);
      SendNow(call, answer);
      return;
    case DevFieldFault::Kind::kDelay: {
      const std::optional<std::uint16_t> msgid = RecordRegistry::MessageIdOf(answer);
      if (!msgid) return;
      Schedule(Delayed{std::chrono::steady_clock::now() + std::chrono::milliseconds(fault->delayMs), call.layer,
                       *msgid, RecordEncoding::Encode(answer)});
      return;
    }
  }
}

void DevFieldServer::Schedule(Delayed delayed) {
  auto it = delayed_.end();
  while (it != delayed_.begin() && std::prev(it)->due > delayed.due) --it;
  delayed_.insert(it, std::move(delayed));
  changed_.notify_all();
}

void DevFieldServer::RunDelayed() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    if (delayed_.empty()) {
      changed_.wait(lock);
      continue;
    }
    const auto due = delayed_.front().due;
    if (std::chrono::steady_clock::now() < due) {
      changed_.wait_until(lock, due);
      continue;
    }
    Delayed d = std::move(delayed_.front());
    delayed_.pop_front();
    devgateway::DevGateway* gateway = gateway_;
    lock.unlock();
    if (gateway) gateway->SendData(d.layer, d.msgid, Bytes(d.bytes));
    lock.lock();
  }
}

// ----------------------------------------------------------- the road

void DevFieldServer::HandleField(const devgateway::TunnelCall& call) {
  std::unique_ptr<google::protobuf::Message> request = Decode("KVNF", call);
  if (!request) {
    engine::Log::Warning(kTag, "field request {} is not a known record", call.msgid);
    return;
  }
  std::lock_guard lock(mutex_);
  CurrentSession();
  Log(call, *request);
  const std::string& name = request->GetDescriptor()->name();
  if (name == "cs_login_req") {
    OnLogin(call, *request);
  } else if (name == "cs_login_select_pc_req") {
    OnSelect(call, *request);
  } else if (name == "cs_channel_enter_req") {
    OnChannelEnter(call, *request);
  } else if (name == "cs_mapdata_list_req") {
    OnMapData(call, *request);
  } else if (name == "cs_dimension_info_req") {
    OnDimensionInfo(call, *request);
  } else if (name == "cs_channel_relaystart_req") {
    OnRelayStart(call, *request);
  } else if (name == "cs_channel_playstart_req") {
    OnPlayStart(call, *request);
  } else if (name == "cs_web_event_info_req") {
    OnWebEventInfo(call, *request);
  } else if (name == "cs_pc_option_change_req") {
    OnOptionChange(call, *request);
  } else if (name == "cs_channel_action_req") {
    OnChannelAction(call, *request);
  } else if (name == "cs_return_to_select_pc_req") {
    OnReturnToSelect(call);
  } else if (std::find(std::begin(kScriptedRequests), std::end(kScriptedRequests), name) != std::end(kScriptedRequests)) {
    OnScripted(call, *request);
  } else if (name == "cs_skill_list_req") {
    OnSkillList(call, *request);
  } else if (name == "cs_skill_change_req") {
    OnSkillChange(call, *request);
  }
}

void DevFieldServer::OnLogin(const devgateway::TunnelCall& call, const google::protobuf::Message& message) {
  const auto& req = static_cast<const KVNF::cs_login_req&>(message);
  const KVNF::LoginInfo& login = req.login();
  bool accepted = false;
  if (login.login_type() == 0) {
    // The developer login: a listed account with the placeholder key.
    for (const std::string& account : scenario_.developAccounts) {
      accepted |= account == login.login_id() && login.session_key() == scenario_.developSessionKey;
    }
  } else {
    for (const DevFieldScenario::SocialLogin& s : scenario_.socialLogins) {
      accepted |= s.type == login.login_type() && s.user == login.login_id() && s.token == login.session_key();
    }
  }
  session_.loggedIn = accepted;
  session_.selected = false;
  session_.account = accepted ? login.login_id() : std::string();
  session_.loginType = login.login_type();
  KVNF::sc_login_res res;
  FillFromScenario(res);
  res.set_login_type(login.login_type());
  res.set_login_id(session_.account);
  res.set_result(accepted ? 0 : kRefused);
  if (!accepted) res.clear_login_result();
  Answer(call, "cs_login_req", res);
}

// Back from the field to the character list: the same list the login gave.
void DevFieldServer::OnReturnToSelect(const devgateway::TunnelCall& call) {
  KVNF::sc_return_to_select_pc_res res;
  KVNF::sc_login_res login;
  if (session_.loggedIn && session_.selected && FillFromScenario(login)) {
    *res.mutable_login_result() = login.login_result();
    res.set_result(0);
    session_.selected = false;
  } else {
    res.set_result(kRefused);
  }
  Answer(call, "cs_return_to_select_pc_req", res);
}

void DevFieldServer::OnSelect(const devgateway::TunnelCall& call, const google::protobuf::Message& message) {
  const auto& req = static_cast<const KVNF::cs_login_select_pc_req&>(message);
  const DevFieldScenario::Character& pc = scenario_.character;
  const bool ok = session_.loggedIn && req.slot_index() == pc.slot;
  session_.selected = ok;
  KVNF::sc_login_select_pc_res res;
  FillFromScenario(res);
  res.set_login_id(session_.account);
  res.set_slot_index(req.slot_index());
  res.set_result(ok ? 0 : kRefused);
  if (ok) {
    res.set_pc_name(pc.name);
    KVNF::PC& info = *res.mutable_login_result()->mutable_pcinfo();
    info.set_id(pc.id);
    info.set_guid(pc.guid);
    info.set_name(pc.name);
  } else {
    res.clear_login_result();
  }
  Answer(call, "cs_login_select_pc_req", res);
}

void DevFieldServer::OnChannelEnter(const devgateway::TunnelCall& call, const google::protobuf::Message& message) {
  const auto& req = static_cast<const KVNF::cs_channel_enter_req&>(message);
  KVNF::sc_channel_enter_res res;
  FillFromScenario(res);
  res.set_context(req.context());
  if (!session_.selected) {
    res.Clear();
    res.set_context(req.context());
    res.set_result(kRefused);
  } else {
    res.set_result(0);
    res.set_seq(++session_.seq);
    session_.relayStarted = false;
    if (req.portalidx() != 0 && req.has_current_cuid()) EnterThroughPortal(req, res);
    session_.capsule = res.field().guid();
    session_.arrival[0] = res.dest_pos().x();
    session_.arrival[1] = res.dest_pos().y();
    session_.arrival[2] = res.dest_pos().z();
  }
  Answer(call, "cs_channel_enter_req", res);
}

void DevFieldServer::EnterThroughPortal(const KVNF::cs_channel_enter_req& req, KVNF::sc_channel_enter_res& res) {
  KVNF::sc_mapdata_list_res map;
  FillFromScenario(map);
  for (const KVNF::Client_MapData& capsule : map.data()) {
    for (const KVNF::Client_MapData_Portal& portal : capsule.portal()) {
      if (portal.from_cuid() != req.current_cuid() || portal.from_idx() != req.portalidx()) continue;
      // Through the portal to where it leads, in a normal move.
      res.mutable_field()->set_guid(portal.dest_cuid());
      res.set_movetype(0);
      res.mutable_lastportal()->set_cuid(portal.from_cuid());
      res.mutable_lastportal()->set_portal_index(portal.from_idx());
      res.set_portal_index(portal.dest_idx());
      // The player arrives at the destination portal, in its capsule's frame.
      for (const KVNF::Client_MapData& dest : map.data()) {
        if (dest.capsule().cuid() != portal.dest_cuid()) continue;
        for (const KVNF::Client_MapData_Portal& arrival : dest.portal()) {
          if (arrival.from_idx() != portal.dest_idx()) continue;
          res.mutable_dest_pos()->set_x(arrival.localpos().x());
          res.mutable_dest_pos()->set_y(arrival.localpos().y());
          res.mutable_dest_pos()->set_z(arrival.localpos().z());
        }
      }
      return;
    }
  }
}

void DevFieldServer::OnMapData(const devgateway::TunnelCall& call, const google::protobuf::Message& message) {
  const auto& req = static_cast<const KVNF::cs_mapdata_list_req&>(message);
  KVNF::sc_mapdata_list_res res;
  FillFromScenario(res);
  res.set_context(req.context());
  // The capsules asked for, of the scenario's map data; the stages go whole.
  if (req.cuid_list_size() > 0) {
    google::protobuf::RepeatedPtrField<KVNF::Client_MapData> asked;
    for (const KVNF::Client_MapData& map : res.data()) {
      if (std::find(req.cuid_list().begin(), req.cuid_list().end(), map.capsule().cuid()) != req.cuid_list().end()) {
        *asked.Add() = map;
      }
    }
    res.mutable_data()->Swap(&asked);
  }
  Answer(call, "cs_mapdata_list_req", res);
}

void DevFieldServer::OnDimensionInfo(const devgateway::TunnelCall& call, const google::protobuf::Message& message) {
  const auto& req = static_cast<const KVNF::cs_dimension_info_req&>(message);
  KVNF::sc_dimension_info_res res;
  FillFromScenario(res);
  // The answer echoes the request's own choices.
  res.set_context(req.context());
  *res.mutable_dimension() = req.dimension();
  res.set_show_detail(req.show_detail());
  res.set_pvp_season(req.pvp_season());
  res.set_union_season(req.union_season());
  res.set_bunion(req.bunion());
  res.set_bpvp(req.bpvp());
  res.set_bpopulation(req.bpopulation());
  Answer(call, "cs_dimension_info_req", res);
}

void DevFieldServer::OnRelayStart(const devgateway::TunnelCall& call, const google::protobuf::Message& message) {
  const auto& req = static_cast<const KVNF::cs_channel_relaystart_req&>(message);
  const bool ok = session_.selected && session_.seq > 0 && req.seq() == session_.seq;
  KVNF::sc_channel_relaystart_res res;
  if (ok) FillFromScenario(res);
  res.set_context(req.context());
  res.set_timestamp(NowMs());
  res.set_result(ok ? 0 : kRefused);
  if (ok) {
    // The session's own character comes first, whatever the scenario lists;
    // a record the scenario gives it (its position) is kept.
    const DevFieldScenario::Character& pc = scenario_.character;
    google::protobuf::RepeatedPtrField<KVNF::PC> others;
    KVNF::PC scripted;
    for (const KVNF::PC& p : res.pc()) {
      if (p.id() != pc.id) {
        *others.Add() = p;
      } else {
        scripted = p;
      }
    }
    res.clear_pc();
    KVNF::PC& self = *res.add_pc();
    self = scripted;
    self.set_id(pc.id);
    self.set_guid(pc.guid);
    self.set_name(pc.name);
    // The scenario's record and neighbours stand in its own capsule;
    // another capsule entered through a portal holds the player alone, at
    // the arrival point of that entry.
    if (!session_.capsule.empty() && session_.capsule != res.cuid()) {
      others.Clear();
      res.set_cuid(session_.capsule);
      res.set_ciid(session_.capsule + "-instance-1");
      KVNF::Position* at = self.mutable_pos()->mutable_current_pos();
      at->set_x(session_.arrival[0]);
      at->set_y(session_.arrival[1]);
      at->set_z(session_.arrival[2]);
    }
    for (const KVNF::PC& p : others) *res.add_pc() = p;
    session_.relayStarted = true;
  }
  Answer(call, "cs_channel_relaystart_req", res);
}

void DevFieldServer::OnPlayStart(const devgateway::TunnelCall& call, const google::protobuf::Message& message) {
  const auto& req = static_cast<const KVNF::cs_channel_playstart_req&>(message);
  const bool ok = session_.relayStarted && (req.seq() == session_.seq || req.seq() == 0);
  KVNF::sc_channel_playstart_res res;
  FillFromScenario(res);
  res.set_context(req.context());
  res.set_result(ok ? 0 : kRefused);
  Answer(call, "cs_channel_playstart_req", res);
  if (!ok) return;
  for (const DevFieldScenario::Push& push : scenario_.afterPlayStart) {
    std::unique_ptr<google::protobuf::Message> record = NewServerRecord("KVNF", push.record);
    if (!record) continue;
    if (!google::protobuf::util::JsonStringToMessage(push.body.dump(), record.get()).ok()) continue;
    SendNow(call, *record);
  }
}

void DevFieldServer::SetWebBase(std::string baseUrl) {
  std::lock_guard lock(mutex_);
  webBase_ = std::move(baseUrl);
}

void DevFieldServer::OnWebEventInfo(const devgateway::TunnelCall& call, const google::protobuf::Message& message) {
  const auto& req = static_cast<const KVNF::cs_web_event_info_req&>(message);
  KVNF::sc_web_event_info_res res;
  FillFromScenario(res);
  res.set_context(req.context());
  const std::int64_t now = NowMs() / 1000;
  for (KVNF::Client_WebEvent& event : *res.mutable_eventlist()) {
    if (event.web_link().starts_with("/")) event.set_web_link(webBase_ + event.web_link());
    if (event.start_unix_time() == 0) event.set_start_unix_time(now - 3600);
    if (event.end_unix_time() == 0) event.set_end_unix_time(now + 7 * 24 * 3600);
  }
  Answer(call, "cs_web_event_info_req", res);
}

void DevFieldServer::OnScripted(const devgateway::TunnelCall& call, const google::protobuf::Message& request) {
  const std::string& name = request.GetDescriptor()->name();
  const std::string answerName = "sc_" + name.substr(3, name.size() - 7) + "_res";
  std::unique_ptr<google::protobuf::Message> answer = NewServerRecord("KVNF", answerName);
  if (!answer) return;
  FillFromScenario(*answer);
  EchoContext(request, *answer);
  Answer(call, name, *answer);
}

void DevFieldServer::SeedOptions(int type, std::map<int, std::string>& stored) const {
  auto it = scenario_.options.find(type);
  if (it == scenario_.options.end()) return;
  for (const nlohmann::json& body : it->second) {
    KVNF::Param p;
    if (!google::protobuf::util::JsonStringToMessage(body.dump(), &p).ok()) {
      engine::Log::Warning(kTag, "scenario option of type {} does not fit the record: {}", type, body.dump());
      continue;
    }
    stored[p.id()] = p.SerializeAsString();
  }
}

void DevFieldServer::OnOptionChange(const devgateway::TunnelCall& call, const google::protobuf::Message& message) {
  const auto& req = static_cast<const KVNF::cs_pc_option_change_req&>(message);
  auto [entry, first] = storedOptions_.try_emplace(req.type());
  std::map<int, std::string>& stored = entry->second;
  if (first) SeedOptions(req.type(), stored);
  for (int id : req.del_list()) stored.erase(id);
  for (const KVNF::Param& p : req.update_list()) stored[p.id()] = p.SerializeAsString();
  KVNF::sc_pc_option_change_res res;
  res.set_context(req.context());
  res.set_type(req.type());
  res.set_result(0);
  for (const auto& [id, bytes] : stored) res.add_data()->ParseFromString(bytes);
  Answer(call, "cs_pc_option_change_req", res);
}

void DevFieldServer::OnSkillList(const devgateway::TunnelCall& call, const google::protobuf::Message& message) {
  const auto& req = static_cast<const KVNF::cs_skill_list_req&>(message);
  KVNF::sc_skill_list_res res;
  FillFromScenario(res);
  res.set_context(req.context());
  res.set_content_type(req.content_type());
  skillBook_.FillList(res);
  Answer(call, "cs_skill_list_req", res);
}

void DevFieldServer::OnSkillChange(const devgateway::TunnelCall& call, const google::protobuf::Message& message) {
  KVNF::sc_skill_change_res res;
  skillBook_.Change(static_cast<const KVNF::cs_skill_change_req&>(message), res);
  Answer(call, "cs_skill_change_req", res);
}

void DevFieldServer::OnChannelAction(const devgateway::TunnelCall& call, const google::protobuf::Message& message) {
  const auto& req = static_cast<const KVNF::cs_channel_action_req&>(message);
  KVNF::sc_channel_action_res res;
  res.set_context(req.command().context());
  Answer(call, "cs_channel_action_req", res);
  if (!session_.relayStarted || req.command().id() != kCommandSkill) return;
  for (const DevFieldScenario::Skill& skill : scenario_.skills) {
    if (skill.key == req.command().value()) {
      UseSkill(call, req.command(), skill);
      return;
    }
  }
  engine::Log::Info(kTag, "skill {} is not in the scenario; nothing happens", req.command().value());
}

void DevFieldServer::UseSkill(const devgateway::TunnelCall& call, const KVNF::Command& used,
                              const DevFieldScenario::Skill& skill) {
  const std::int64_t self = scenario_.character.id;
  const std::int64_t target = used.target_id();
  const std::int64_t now = NowMs();
  // The cast, and with it the cool-down.
  KVNF::sc_channel_command_push cast;
  cast.set_timestamp(now);
  cast.set_context(used.context());
  KVNF::PCCommand& mine = *cast.add_pc();
  mine.set_id(self);
  KVNF::Command& command = *mine.mutable_command();
  command.set_id(kCommandSkill);
  command.set_seq(++nextSeq_);
  command.set_value(skill.key);
  command.set_target_id(target);
  if (used.has_target_pos()) *command.mutable_target_pos() = used.target_pos();
  if (used.has_current_pos()) *command.mutable_current_pos() = used.current_pos();
  SendNow(call, cast);
  KVNF::sc_channel_update_push cooling;
  cooling.set_timestamp(now);
  KVNF::Skill& state = *cooling.add_controlupdate()->add_update_skill();
  state.set_key(skill.key);
  state.set_level(1);
  state.mutable_active()->set_state(kSkillCooling);
  state.mutable_active()->set_duration(skill.coolTimeMs);
  state.mutable_active()->set_max_duration(skill.coolTimeMs);
  state.mutable_active()->set_cooltime(skill.coolTimeMs);
  SendNow(call, cooling);
  if (skill.coolTimeMs > 0) {
    KVNF::sc_channel_update_push ready;
    KVNF::Skill& again = *ready.add_controlupdate()->add_update_skill();
    again.set_key(skill.key);
    again.set_level(1);
    again.mutable_active()->set_state(kSkillReady);
    PushLater(ready, skill.coolTimeMs);
  }
  if (target <= 0) return;
  // The hit: the damage (a buff command whose effect names it, with the
  // hit points it takes) and the buff when it lands, the death at 0.
  auto hp = targetHp_.find(target);
  if (hp == targetHp_.end()) {
    std::int64_t start = 0;
    for (const DevFieldScenario::Target& t : scenario_.targets) start = t.id == target ? t.hp : start;
    hp = targetHp_.emplace(target, start).first;
  }
  if (hp->second <= 0) return;
  const std::int64_t damage = std::min(skill.damage, hp->second);
  hp->second -= damage;
  KVNF::sc_channel_command_push hit;
  hit.set_timestamp(now);
  KVNF::PCCommand& damaged = *hit.add_pc();
  damaged.set_id(target);
  KVNF::Command& strike = *damaged.mutable_command();
  strike.set_id(kCommandBuff);
  strike.set_seq(++nextSeq_);
  strike.set_value(damage);
  strike.set_target_id(self);
  strike.set_duration(skill.hitMs);
  strike.mutable_effect()->set_damage_type(kDamageSkill);
  KVNF::PCUpdate& struck = *hit.add_pcupdate();
  struck.set_id(target);
  struck.set_duration(skill.hitMs);
  struck.add_hp_diff(-damage);
  struck.add_hp(hp->second);
  struck.add_update_current_target_id(self);  // the struck one turns on the player
  const std::int64_t buffId = skill.buffKey > 0 ? nextBuffId_++ : 0;
  if (buffId > 0) {
    KVNF::Buff& buff = *struck.add_add_buff();
    buff.set_id(buffId);
    buff.set_key(skill.buffKey);
    buff.set_owner_aid(self);
    buff.set_timeout(skill.buffMs);
    buff.set_countbuffnum(1);
  }
  if (buffId > 0 && hp->second > 0) {
    KVNF::PCUpdate& ends = *hit.add_pcupdate();
    ends.set_id(target);
    ends.set_duration(skill.hitMs + skill.buffMs);
    ends.add_del_buff(buffId);
  }
  SendNow(call, hit);
  engine::Log::Info(kTag, "skill {} of {} hits {} for {} damage, {} left", skill.key, self, target, damage, hp->second);
  if (hp->second > 0) return;
  KVNF::sc_channel_command_push death;
  death.set_timestamp(now);
  KVNF::PCCommand& dies = *death.add_pc();
  dies.set_id(target);
  dies.mutable_command()->set_id(kCommandDead);
  dies.mutable_command()->set_seq(++nextSeq_);
  dies.mutable_command()->set_duration(skill.hitMs);
  KVNF::PCUpdate& down = *death.add_pcupdate();
  down.set_id(target);
  down.set_duration(skill.hitMs);
  down.add_state(kStateDead);
  SendNow(call, death);
  engine::Log::Info(kTag, "{} dies", target);
}

void DevFieldServer::PushLater(const google::protobuf::Message& record, int delayMs) {
  const std::optional<std::uint16_t> msgid = RecordRegistry::MessageIdOf(record);
  if (!msgid) return;
  Schedule(Delayed{std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs), 0, *msgid,
                   RecordEncoding::Encode(record)});
}

}  // namespace devfield
