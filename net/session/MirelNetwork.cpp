/*
 * Sets up the field and community sessions with their connector agents, keeps the two handler
 * registries and delivers received records to them. Registration turns a handler method's name
 * into a record type and message id, filters duplicates and files the receiver under that id with
 * a growing order number. Each frame Update drains the sessions, which hand their records to
 * RecvPacket for the matching receivers and then Network::Main. Registries, hibernation queue,
 * agent statuses and flags are static, so they are not tied to one hub's lifetime.
 */
#include "net/session/MirelNetwork.h"

#include <algorithm>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "net/connector/ResultData.h"
#include "net/connector/SERVERID.h"
#include "net/connector/records/RecordRegistry.h"
#include "services/ClientCoreFace.h"
#include "services/ConnectorFace.h"
#include "net/connector/AgentTypes.h"
#include "net/session/MirelNetworkCommunityServer.h"
#include "net/session/MirelNetworkFieldServer.h"
#include "net/session/NetworkMain.h"
#include "util/SingleInstance.h"

namespace {

// Resumes behind each match, so inserted text is not searched again. from must not be empty: pos
// would stop advancing and the loop would not end.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t pos = 0;
  while (true) {
    const std::size_t at = text.find(from, pos);
    if (at == std::string_view::npos) break;
    out.append(text.substr(pos, at - pos));
    out.append(to);
    pos = at + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

}  // namespace

MirelNetwork::Registry& MirelNetwork::dicFieldServerNetworkReceiver() {
  static Registry registry;
  return registry;
}

MirelNetwork::Registry& MirelNetwork::dicCommunityServerNetworkMReceiver() {
  static Registry registry;
  return registry;
}

// FIELD has a registry to itself and every other agent shares the second one, so a handler
// registered for C_CHANNEL is also found for a C_GUILD record with the same id.
MirelNetwork::Registry& MirelNetwork::RegistryOf(AGENTTYPE agent) {
  return agent == AGENTTYPE::FIELD ? dicFieldServerNetworkReceiver() : dicCommunityServerNetworkMReceiver();
}

MirelNetwork::MirelNetwork() = default;

MirelNetwork::~MirelNetwork() { SingleInstance<MirelNetwork>::Release(this); }

MirelNetwork* MirelNetwork::Current() { return SingleInstance<MirelNetwork>::Get(); }

// ------------------------------------------------------------- creation

void MirelNetwork::CreateServer() {
  if (fieldServer_) return;
  fieldServer_ = std::make_unique<MirelNetworkFieldServer>();
  communityServer_ = std::make_unique<MirelNetworkCommunityServer>();
  communityServer_->Init();
  SingleInstance<MirelNetwork>::Set(this);

  ClientCoreFace& core = ClientCoreFace::Get();
  const MirelNetworkSetting setting = core.NetworkSetting();
  ConnectorFace& port = ConnectorFace::Get();
  SERVERID sid{std::string_view(setting.SID)};
  int heartbeatTimeout = 0;
  if (setting.IsLocalGateway) {
    core.SetGatewayServerIP("127.0.0.1");
    sid = SERVERID(port.GetLocalSID(sid.Value()));
    heartbeatTimeout = kLocalGatewayHeartbeatTimeout;
  }
  if (setting.IsLocalServer) sid = SERVERID(port.GetLocalSID(sid.Value()));

  port.Create(heartbeatTimeout);
  port.CreateAgent(AGENTTYPE::FIELD, sid.Value(), "KVNF");
  for (AGENTTYPE agent : MirelNetwork::kCommunityAgents) port.CreateAgent(agent, "KVNC");
  // Until this point IsAgentStatus answers Disconnect and SetAgentStatus drops its value.
  arrayAgentStatus_.emplace();
  arrayAgentStatus_->fill(NetworkAgentStatus::Disconnect);
}

void MirelNetwork::Connect() {
  const MirelNetworkSetting setting = ClientCoreFace::Get().NetworkSetting();
  ConnectorFace::Get().Connect(setting.GatewayServerIP, setting.GatewayServerPort);
}

void MirelNetwork::Disconnect() {
  // Lowered at once instead of waiting for the field session to drain a DISCONNECTED event.
  IsConnect = false;
  ConnectorFace::Get().Disconnect();
}

void MirelNetwork::Send(AGENTTYPE agent, const google::protobuf::Message& record) {
  ConnectorFace::Get().Send(agent, record);
}

NetworkAgentStatus MirelNetwork::IsAgentStatus(AGENTTYPE agent) {
  const int i = static_cast<int>(agent);
  if (!arrayAgentStatus_ || i < 0 || i >= kAgentTunnelCount) return NetworkAgentStatus::Disconnect;
  return (*arrayAgentStatus_)[static_cast<std::size_t>(i)];
}

void MirelNetwork::SetAgentStatus(AGENTTYPE agent, NetworkAgentStatus status) {
  const int i = static_cast<int>(agent);
  if (!arrayAgentStatus_ || i < 0 || i >= kAgentTunnelCount) return;
  (*arrayAgentStatus_)[static_cast<std::size_t>(i)] = status;
}

// --------------------------------------------------------- registration

const google::protobuf::Descriptor* MirelNetwork::ResolveRecordType(std::string_view methodName, AGENTTYPE agent,
                                                                    std::uint16_t& id) {
  // The prefix is swapped for the protobuf package: On_sc_community_login_res with a community
  // agent gives KVNC.sc_community_login_res. A name without On_ gets no package and is looked up
  // as it stands.
  const std::string recordName =
      ReplaceAll(methodName, "On_", agent == AGENTTYPE::FIELD ? std::string_view("KVNF.") : std::string_view("KVNC."));
  // The catalogue links every record file into the program.
  (void)RecordRegistry::Instance();
  const google::protobuf::Descriptor* type =
      google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(recordName);
  if (!type) return nullptr;
  const std::optional<std::uint16_t> msgid = RecordRegistry::MessageIdOf(*type);
  if (!msgid) return nullptr;
  id = *msgid;
  return type;
}

// Returns null for a method that is not to be registered and leaves the registry alone:
// GetNetworkReceivers collects the results and AssignMethod files them afterwards.
std::shared_ptr<MirelNetworkReceiver> MirelNetwork::MakeReceiver(
    const MirelNetworkTarget& owner, const std::string& name, MirelNetworkMethod attribute,
    const google::protobuf::Descriptor* paramType, On_Recv_Packet bound,
    const std::vector<std::shared_ptr<MirelNetworkReceiver>>& pending) {
  std::uint16_t id = 0;
  const google::protobuf::Descriptor* type = ResolveRecordType(name, attribute.agentType, id);
  if (!type) return nullptr;  // a method whose record cannot be resolved is no handler
  if (type != paramType) {
    engine::Log::Warning("MirelNetwork", "{} takes {} but its name stands for {}; not registered", name,
                         paramType ? paramType->full_name() : std::string("?"), type->full_name());
    return nullptr;
  }
  if (IsContain(owner.identity(), id, attribute.agentType, name)) return nullptr;
  // Receivers of this scan are not in the registry yet, so IsContain cannot see them. Agents are
  // compared as field or not field: a C_PARTY and a C_GUILD method of one object with the same id
  // collide, and the earlier table entry stays.
  const bool sameScan = std::any_of(pending.begin(), pending.end(), [&](const auto& r) {
    return r->id == id && (r->agentType == AGENTTYPE::FIELD) == (attribute.agentType == AGENTTYPE::FIELD);
  });
  if (sameScan) return nullptr;
  auto r = std::make_shared<MirelNetworkReceiver>();
  r->on_recv_packet = std::move(bound);
  r->name = name;
  r->id = id;
  r->agentType = attribute.agentType;
  r->shouldHibernate = attribute.shouldHibernate;
  r->protoMethodType = type;
  r->target = owner;
  return r;
}

bool MirelNetwork::IsContain(const void* identity, std::uint16_t id, AGENTTYPE agent, std::string_view methodName) {
  (void)methodName;  // one receiver per object and id, whatever the method
  const Registry& registry = RegistryOf(agent);
  const auto it = registry.find(id);
  if (it == registry.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(),
                     [&](const std::shared_ptr<MirelNetworkReceiver>& r) { return r->target.Is(identity); });
}

void MirelNetwork::AddNetworkMethod(std::shared_ptr<MirelNetworkReceiver> receiver, AGENTTYPE agent) {
  if (!receiver) return;
  // Numbers start at 1 and grow, so appending keeps each list sorted by order. The binary search
  // in RecvPacket depends on that, and on 0 lying below every receiver.
  receiver->order = ++nextOrder_;
  RegistryOf(agent)[receiver->id].push_back(std::move(receiver));
}

// Null means the map has no entry for the id; a list emptied by removals is still returned.
// ClearMethod invalidates the pointer, so do not keep it across a handler call.
const MirelNetwork::ReceiverList* MirelNetwork::GetNetworkReceiver(std::uint16_t id, AGENTTYPE agent) {
  const Registry& registry = RegistryOf(agent);
  const auto it = registry.find(id);
  return it == registry.end() ? nullptr : &it->second;
}

void MirelNetwork::RemoveMethodOf(const void* identity) {
  if (!identity) return;
  for (Registry* registry : {&dicFieldServerNetworkReceiver(), &dicCommunityServerNetworkMReceiver()}) {
    for (auto& [id, list] : *registry) {
      // Goes from the back so that an erase shifts only entries already checked.
      for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i]->target.identity() == identity) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }
}

void MirelNetwork::ClearMethod() {
  dicFieldServerNetworkReceiver().clear();
  dicCommunityServerNetworkMReceiver().clear();
}

void MirelNetwork::ClearEmptyReceiver() {
  for (Registry* registry : {&dicFieldServerNetworkReceiver(), &dicCommunityServerNetworkMReceiver()}) {
    for (auto& [id, list] : *registry) {
      std::erase_if(list, [](const std::shared_ptr<MirelNetworkReceiver>& r) { return !r->HasTarget(); });
    }
  }
}

// ------------------------------------------------------------- dispatch

void MirelNetwork::Call(const MirelNetworkReceiver& receiver, AGENTTYPE agent, std::int64_t context,
                        const google::protobuf::Message& msg) {
  if (!receiver.HasTarget() || !receiver.on_recv_packet) return;
  if (msg.GetDescriptor() != receiver.protoMethodType) {
    engine::Log::Warning("MirelNetwork", "{} expects {} but got {}; not called", receiver.name,
                         receiver.protoMethodType ? receiver.protoMethodType->full_name() : std::string("?"),
                         msg.GetTypeName());
    return;
  }
  engine::Guard::Run(receiver.name, nullptr, [&] { receiver.on_recv_packet(agent, context, msg); });
}

bool MirelNetwork::RecvPacket(AGENTTYPE agent, const ResultData& event) {
  if (event.msg) {
    // Walks the id's receivers by registration order rather than by index:
    // receivers added while it runs are still reached, removed ones are not
    // called, and a removal never makes the walk skip the next receiver.
    std::uint64_t last = 0;
    while (true) {
      // Fetched anew on every turn because a handler may have cleared the registry. With orders 1,
      // 2 and 5, a receiver 2 that removes itself leaves last at 2 and the search goes on to 5;
      // one it adds as 6 follows after that.
      const ReceiverList* list = GetNetworkReceiver(event.msgid, agent);
      if (!list) break;
      const auto next = std::upper_bound(
          list->begin(), list->end(), last,
          [](std::uint64_t order, const std::shared_ptr<MirelNetworkReceiver>& r) { return order < r->order; });
      if (next == list->end()) break;
      // A copy of the pointer, not a reference into the list: the handler may remove its own
      // entry, and the receiver must last until the call returns.
      const std::shared_ptr<MirelNetworkReceiver> receiver = *next;
      last = receiver->order;
      if (!isHibernating_ || !receiver->shouldHibernate) {
        Call(*receiver, agent, event.context, *event.msg);
      } else {
        // The queue shares ownership of receiver and record, so both outlast a removal and the
        // session's msg.reset() after dispatch.
        queuedMessage_.push_back(QueuedMessage{receiver, event.context, event.msg});
      }
    }
  }
  // Also runs for events without a message, and hibernation does not hold it back.
  Network::Main::Receive(agent, event);
  return true;
}

void MirelNetwork::SetIsHibernating(bool value) {
  isHibernating_ = value;
  if (value || queuedMessage_.empty()) return;
  // The batch is taken out first: if a handler turns hibernation on again, new messages go into a
  // fresh queue and the vector being walked stays unchanged. Replay follows arrival order, and
  // Call skips owners that have gone.
  std::vector<QueuedMessage> queued;
  queued.swap(queuedMessage_);
  for (const QueuedMessage& q : queued) {
    if (q.networkReceiver && q.msg) {
      Call(*q.networkReceiver, q.networkReceiver->agentType, q.context, *q.msg);
    }
  }
}

// ------------------------------------------------------------ per frame

void MirelNetwork::UpdateNetwork() {
  if (MirelNetwork* live = SingleInstance<MirelNetwork>::Get()) live->Update();
}

void MirelNetwork::Update() {
  // Both sessions are created and dropped together, so testing one covers the other.
  if (!bUpdateNetwork || !fieldServer_) return;
  fieldServer_->Disposal();
  communityServer_->Disposal();
}

void MirelNetwork::OnDestroy() {
  Disconnect();
  // Must come before the sessions are dropped: the community session's receiver is bound to a raw
  // pointer to it.
  ClearMethod();
  communityServer_.reset();
  fieldServer_.reset();
  SingleInstance<MirelNetwork>::Release(this);
}

void MirelNetwork::ClearVariables() {
  SingleInstance<MirelNetwork>::Forget();
  ClearMethod();
  queuedMessage_.clear();
  isHibernating_ = false;
  arrayAgentStatus_.reset();
  IsConnect = false;
  bUpdateNetwork = true;
  // Restarting the count relies on the registries having been emptied above; a leftover receiver
  // with a higher order would break the sorting of its list.
  nextOrder_ = 0;
}
