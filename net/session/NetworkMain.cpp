/*
 * Keeps the registry of protocol modules and dispatches received records through it. An agent and
 * a message id become a text key such as "FIELD#3"; Add stores an owned copy of it, while Receive
 * and Find look up with a view of the shared scratch buffer. The first of these calls also
 * registers the session's own modules. The detail functions serve the modules' request side: the
 * busy indicator, the record type check and the list of functions that forget pending callbacks.
 */
#include "net/session/NetworkMain.h"

#include <array>
#include <unordered_map>

#include <google/protobuf/message.h>

#include "engine/core/Log.h"
#include "net/connector/ResultData.h"
#include "net/connector/records/RecordRegistry.h"
#include "services/ConnectorFace.h"
#include "net/connector/AgentTypes.h"
#include "net/session/NetworkBaseProtocol.h"
#include "net/session/NetworkChannelPushChannelAdd.h"
#include "net/session/NetworkChannelPushChannelCommand.h"
#include "net/session/NetworkChannelPushChannelUpdate.h"
#include "net/session/NetworkChannelReturnChannelEnter.h"
#include "net/session/NetworkChannelReturnChannelRelaystart.h"
#include "net/session/NetworkCommonReturnMoveToActor.h"
#include "net/session/NetworkFieldReturnMapDataList.h"
#include "net/session/NetworkLoginReturnLogin.h"
#include "net/session/NetworkLoginReturnPCCreate.h"
#include "net/session/NetworkLoginReturnPCSelect.h"
#include "net/session/NetworkNPCInteractionReturnDeleteDebuff.h"
#include "net/session/NetworkRankReturnRankInformation.h"
#include "net/session/NetworkRankReturnRankList.h"
#include "net/session/NetworkRankReturnRankPvpOwnerGroup.h"
#include "services/UIFrameworkFace.h"

namespace Network {

namespace {

using Registry = std::unordered_map<CharArrayKey, std::vector<IProtocol*>, CharArrayComparer, CharArrayComparer>;

// `instances` owns the modules and `protocols` only points at them, so the two must be cleared
// together.
struct State {
  bool built = false;
  Registry protocols;
  std::vector<std::unique_ptr<IProtocol>> instances;
  std::vector<char> cachedCharArray;  // the scratch buffer; only grows
  std::vector<detail::PendingDrop> pendingDrops;  // one per answer type that sent
};

State& S() {
  static State state;
  return state;
}

// GetAgentTypeString indexes this table by the enum's value, so the order must follow AGENTTYPE;
// the last name also stands for values out of range.
const std::array<std::string, 7>& AgentNames() {
  static const std::array<std::string, 7> names = {"FIELD",       "C_CHANNEL",   "C_PARTY", "C_GUILD",
                                                   "C_DIMENSION", "C_ALLIANCE", "MAX"};
  return names;
}

}  // namespace

namespace detail {

// Compares descriptor addresses, not names: a generated protobuf type has one descriptor for the
// whole process.
bool IsRecordOf(const google::protobuf::Message& record, const google::protobuf::Descriptor* type) {
  return record.GetDescriptor() == type;
}

void WarnRecordType(const google::protobuf::Message& record, const google::protobuf::Descriptor* type) {
  engine::Log::Warning("Network.Main", "a {} reached the module of {}; ignored", record.GetTypeName(),
                       type ? type->full_name() : std::string("?"));
}

void SendRequest(AGENTTYPE agent, const google::protobuf::Message& request) {
  // The indicator opens before the send, so an answer handled during Send would already find it
  // open.
  UIFrameworkFace::Get().PlayNetworkProgress();
  ConnectorFace::Get().Send(agent, request);
}

void CloseProgressOnAnswer() {
  UIFrameworkFace& ui = UIFrameworkFace::Get();
  if (ui.IsNetworkProgressOpen()) ui.StopNetworkProgress();
}

void EnrolPendingDrop(PendingDrop drop) {
  // A null drop is skipped, but duplicates are not looked for: a drop enrolled twice runs twice.
  if (drop) S().pendingDrops.push_back(drop);
}

}  // namespace detail

void Main::DropPendingCallbacks(AGENTTYPE agent) {
  // A drop must not enrol another one, as that could reallocate the list being walked.
  for (detail::PendingDrop drop : S().pendingDrops) drop(agent);
}

const std::string& Main::GetAgentTypeString(AGENTTYPE agent) {
  const int index = static_cast<int>(agent);
  const auto& names = AgentNames();
  return names[index >= 0 && index < static_cast<int>(names.size()) ? index : names.size() - 1];
}

int Main::GetNumberOfDigits(std::uint16_t msgid) {
  if (msgid < 10) return 1;
  if (msgid < 100) return 2;
  if (msgid < 1000) return 3;
  return 4;
}

void Main::AppendNumber(char* array, int start, std::uint16_t msgid) {
  unsigned value = msgid;
  // Fills from the last digit backwards, so digits beyond the fourth are lost: 10003 gives 3, 0,
  // 0, 0 and reads "0003".
  for (int i = GetNumberOfDigits(msgid) - 1; i >= 0; --i) {
    array[start + i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

// The result borrows the scratch buffer and owns nothing; call Own() on it before anything else
// can build a key.
CharArrayKey Main::GetKey(AGENTTYPE agent, std::uint16_t msgid) {
  const std::string& name = GetAgentTypeString(agent);
  const int length = static_cast<int>(name.size()) + 1 + GetNumberOfDigits(msgid);
  std::vector<char>& buffer = S().cachedCharArray;
  if (buffer.size() < static_cast<std::size_t>(length)) buffer.resize(static_cast<std::size_t>(length));
  std::fill(buffer.begin(), buffer.end(), '\0');
  std::copy(name.begin(), name.end(), buffer.begin());
  buffer[name.size()] = '#';
  AppendNumber(buffer.data(), static_cast<int>(name.size()) + 1, msgid);
  return CharArrayKey{buffer.data(), length, nullptr};
}

void Main::Receive(AGENTTYPE agent, const ResultData& event) {
  if (!event.msg) return;
  // Building comes before GetKey, because registering modules rewrites the scratch buffer.
  EnsureBuilt();
  const Registry& registry = S().protocols;
  const auto it = registry.find(GetKey(agent, event.msgid));
  if (it == registry.end()) return;
  const std::vector<IProtocol*>& modules = it->second;
  // The size is read again on each turn and access is by index, so a module may register another
  // under the same key while it runs; the map's growth does not move this vector either.
  // ClearVariables must not be called from a module, as it would free what is being walked.
  for (std::size_t i = 0; i < modules.size(); ++i) {
    IProtocol* module = modules[i];
    engine::Guard::Run("protocol module", nullptr, [&] { module->Receive(event.context, *event.msg); });
  }
}

// A null record type, or one without a message id, gives null just like a key with no modules.
const std::vector<IProtocol*>* Main::Find(AGENTTYPE agent, const google::protobuf::Descriptor* recordType) {
  const auto msgid = recordType ? RecordRegistry::MessageIdOf(*recordType) : std::nullopt;
  return msgid ? Find(agent, *msgid) : nullptr;
}

const std::vector<IProtocol*>* Main::Find(AGENTTYPE agent, std::uint16_t msgid) {
  EnsureBuilt();
  const auto it = S().protocols.find(GetKey(agent, msgid));
  return it == S().protocols.end() ? nullptr : &it->second;
}

bool Main::Add(std::unique_ptr<IProtocol> module, OptionAttribute option,
               const google::protobuf::Descriptor* recordType) {
  EnsureBuilt();
  const std::optional<std::uint16_t> msgid = recordType ? RecordRegistry::MessageIdOf(*recordType) : std::nullopt;
  if (!msgid) return false;  // a record without a message id is not registered
  CharArrayKey key = GetKey(option.AgentType, *msgid).Own();
  // The map's copy of the key shares `owned`, so its characters outlive the local key. The raw
  // pointer is taken before the move below and stays valid as `instances` grows, since only the
  // unique_ptr moves.
  S().protocols[key].push_back(module.get());
  S().instances.push_back(std::move(module));
  return true;
}

// The scratch buffer and the enrolled drops stay; resetting `built` lets the next use register the
// session's modules again.
void Main::ClearVariables() {
  S().protocols.clear();
  S().instances.clear();
  S().built = false;
}

void Main::EnsureBuilt() {
  if (S().built) return;
  // Set before registering, because each Register comes back here through Add and would otherwise
  // recurse without end.
  S().built = true;
  RegisterSessionModules();
}

// Add builds before it stores, so these modules stand ahead of those other features register under
// the same key.
void Main::RegisterSessionModules() {
  // In the order of the client's module table. The ranking and NPC modules
  // serve screens of several features, so they live here too.
  Register<Rank::ReturnRankInformation>();
  Register<Rank::ReturnRankList>();
  Register<Rank::ReturnRankPvpOwnerGroup>();
  Register<NPCInteraction::ReturnDeleteDebuff>();
  Register<Login::ReturnLogin>();
  Register<Login::ReturnPCCreate>();
  Register<Login::ReturnPCSelect>();
  Register<Field::ReturnMapDataList>();
  Register<Common::ReturnMoveToActor>();
  Register<Channel::PushChannelAdd>();
  Register<Channel::PushChannelCommand>();
  Register<Channel::PushChannelUpdate>();
  Register<Channel::ReturnChannelEnter>();
  Register<Channel::ReturnChannelRelaystart>();
}

}  // namespace Network
