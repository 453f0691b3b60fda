/*
 * Offers the connector's static calls and turns them into work for the worker thread. Commands
 * copy their arguments into a posted item, which finds the agent when it runs, so a successful
 * send means queued, not delivered. Results come back the other way through per-tunnel receive
 * queues that Recv reads directly. One process-wide state holds the worker, region and queue
 * limits under a mutex. Create must come before commands, which are otherwise dropped with a
 * warning; limits and region may be set earlier and are picked up by Create.
 */
#include "net/connector/DEZConnector.h"

#include <memory>
#include <mutex>

#include <google/protobuf/message.h>

#include "engine/core/Log.h"
#include "net/connector/DEZAgent.h"
#include "net/connector/DEZWorker.h"
#include "net/connector/Dispatcher.h"
#include "net/connector/LocalInfo.h"
#include "net/connector/ProtobufLog.h"
#include "net/connector/RecordDebugString.h"
#include "net/connector/SharedRandom.h"
#include "net/connector/WebLogUploader.h"

namespace {

// The mutex is not recursive: code that holds it must not call CurrentWorker, IsCreated or Post,
// which lock it again.
struct FacadeState {
  std::mutex mutex;  // guards worker, region and limits
  std::shared_ptr<DEZWorker> worker;
  std::string region_name;
  std::string postal_code;
  std::size_t maxItems = DEZConnector::kDefaultRecvQueueItems;
  std::size_t maxBytes = DEZConnector::kDefaultRecvQueueBytes;
  SharedRandom random;  // guarded by its own lock
};

FacadeState& State() {
  // Built on first use, so calls made during static initialisation of other code find it ready.
  static FacadeState state;
  return state;
}

std::shared_ptr<DEZWorker> CurrentWorker() {
  std::lock_guard lock(State().mutex);
  // The returned copy keeps the worker alive after the lock is released, even if Destroy runs
  // meanwhile.
  return State().worker;
}

bool Post(DEZWorker::Postee postee) {
  const std::shared_ptr<DEZWorker> w = CurrentWorker();
  if (!w) {
    engine::Log::Warning("DEZ", "connector not created; command dropped");
    return false;
  }
  return w->PushEventQ(std::move(postee));
}

// Emptying a queue drops the status items that no longer tell the truth;
// records already received stay, in order, so nothing the servers said is
// lost.
void EmptyRecvQueue(Tunnel& t) {
  t._user._recvQ.Retain([](const recvQItem& item) { return item.IsData(); });
  // Makes the next Recv that finds the queue empty clear the caller's result once more.
  t._user._lastrecvisNone = false;
}

void EmptyRecvQueue(AGENTTYPE agentType) {
  // The type becomes an array index below, so types without a tunnel must be turned away first.
  if (!IsTunnelAgent(agentType)) return;
  if (const std::shared_ptr<DEZWorker> w = CurrentWorker()) EmptyRecvQueue(w->Tunnels()[static_cast<int>(agentType)]);
}

void EmptyAllRecvQueues() {
  if (const std::shared_ptr<DEZWorker> w = CurrentWorker()) {
    for (Tunnel& t : w->Tunnels()) EmptyRecvQueue(t);
  }
}

void ApplyLimits(DEZWorker& w, std::size_t maxItems, std::size_t maxBytes) {
  MWSRQueue<recvQItem>::Limits limits;
  limits.maxItems = maxItems;
  limits.maxBytes = maxBytes;
  for (Tunnel& t : w.Tunnels()) t._user._recvQ.SetLimits(limits);
}

// True means the work was queued. If no agent exists when the item runs, the work is skipped and
// the caller is not told.
bool PostTunnel(AGENTTYPE agentType, std::function<void(TunnelSet&)> work) {
  if (!IsTunnelAgent(agentType)) {
    engine::Log::Warning("DEZ", "no tunnel for agent type {}", static_cast<int>(agentType));
    return false;
  }
  return Post([work = std::move(work)](DEZWorker& w) {
    if (DEZAgent* agent = w.Agent()) work(agent->Tunnels());
  });
}

}  // namespace

void DEZConnector::Create(int heartbeatTimeout) {
  ProtobufLog::Install();
  FacadeState& s = State();
  // Held to the end, so two callers cannot both find no worker and start one each.
  std::lock_guard lock(s.mutex);
  if (s.worker) {
    engine::Log::Warning("DEZ", "connector already created");
    return;
  }
  auto worker = std::make_shared<DEZWorker>();
  ApplyLimits(*worker, s.maxItems, s.maxBytes);
  worker->StartWorker();
  const CreateOption option(heartbeatTimeout);
  const std::string region = s.region_name, postal = s.postal_code;
  // The agent is built on the worker thread, where it lives from then on. The values are captured
  // by copy because the locals are gone by the time the item runs.
  worker->PushEventQ([option, region, postal](DEZWorker& w) {
    auto agent = std::make_unique<DEZAgent>(option, w);
    agent->SetRegion(region, postal);
    w.SetAgent(std::move(agent));
    // Needs the agent in place, as the event is queued through the agent's tunnels.
    w.Agent()->Tunnels().QueueOnAll(AGENTEVENT::CREATED);
  });
  s.worker = std::move(worker);
}

void DEZConnector::Destroy() {
  std::shared_ptr<DEZWorker> w;
  {
    std::lock_guard lock(State().mutex);
    // Moving the pointer out leaves none behind, so later calls find no connector and a second
    // Destroy returns early.
    w = std::move(State().worker);
  }
  if (!w) return;
  for (Tunnel& t : w->Tunnels()) t._user._recvQ.Clear();
  // Takes the agent out and ends it on its own thread, since its link and timers are not locked.
  w->PushEventQ([](DEZWorker& worker) {
    if (std::unique_ptr<DEZAgent> agent = worker.SetAgent(nullptr)) agent->Destory();
  });
  // Done outside the lock, so other calls do not wait while the worker stops.
  w->StopWorker();
}

bool DEZConnector::IsCreated() { return CurrentWorker() != nullptr; }

void DEZConnector::Connect(const std::string& address, int port) {
  // Emptied before the command is posted; doing it afterwards could drop status items of the new
  // attempt.
  EmptyAllRecvQueues();
  CreateOption option;
  option.defaultServerAddress = address;
  option.defaultServerPort = port;
  option.useDefaultServer = true;
  // The item owns its copy of the options. The agent gets a pointer valid only during Command and
  // copies the address and port from it.
  Post([option](DEZWorker& w) {
    if (DEZAgent* agent = w.Agent()) agent->Command(Flag::SENDTYPE::CONNECT, &option);
  });
}

void DEZConnector::Connect() {
  EmptyAllRecvQueues();
  Post([](DEZWorker& w) {
    // Null tells the agent to use the last known address; if it has none, it reports CONNECT_FAIL.
    if (DEZAgent* agent = w.Agent()) agent->Command(Flag::SENDTYPE::CONNECT, nullptr);
  });
}

// Leaves the receive queues alone, so the events of the disconnect can still be read.
void DEZConnector::Disconnect() {
  Post([](DEZWorker& w) {
    if (DEZAgent* agent = w.Agent()) agent->Command(Flag::SENDTYPE::DISCONNECT, nullptr);
  });
}

// Replaces the agent's options as a whole, the server address included. To keep reconnecting to a
// known server, the caller must fill in the server fields and useDefaultServer as well.
void DEZConnector::SetOption(const CreateOption& createOption) {
  Post([createOption](DEZWorker& w) {
    if (DEZAgent* agent = w.Agent()) agent->Command(Flag::SENDTYPE::AGENTOPTION, &createOption);
  });
}

void DEZConnector::CreateAgent(AGENTTYPE agentType, std::optional<std::string> protobuf_namespace) {
  CreateAgent(agentType, SERVERID(), std::move(protobuf_namespace));
}

void DEZConnector::CreateAgent(AGENTTYPE agentType, SERVERID sid, std::optional<std::string> protobuf_namespace) {
  EmptyRecvQueue(agentType);
  // Stays null when no namespace is given. It is built here on the calling thread and then shared
  // as const with the tunnel.
  std::shared_ptr<const Dispatcher> dispatcher;
  if (protobuf_namespace) {
    dispatcher = std::make_shared<const Dispatcher>(*protobuf_namespace);
    if (dispatcher->Count() == 0) {
      // Only a warning: the tunnel is still created with the empty dispatcher.
      engine::Log::Warning("DEZ", "no server-to-client records in namespace \"{}\"", *protobuf_namespace);
    }
  }
  const std::uint64_t defaultSid = sid.Value();
  PostTunnel(agentType, [agentType, defaultSid, dispatcher](TunnelSet& t) {
    t.Create(agentType, defaultSid, dispatcher, false);
  });
}

void DEZConnector::DestoryAgent(AGENTTYPE agentType) {
  EmptyRecvQueue(agentType);
  PostTunnel(agentType, [agentType](TunnelSet& t) { t.Destroy(agentType); });
}

// The queue is emptied before posting, so what the new tunnel reports is not removed with the old
// status items.
void DEZConnector::OpenTunnel(AGENTTYPE agentType, SERVERID sid, bool bDefault) {
  EmptyRecvQueue(agentType);
  const std::uint64_t value = sid.Value();
  PostTunnel(agentType, [agentType, value, bDefault](TunnelSet& t) { t.OpenCommand(agentType, value, bDefault); });
}

void DEZConnector::CloseTunnel(AGENTTYPE agentType, bool bDefault) {
  PostTunnel(agentType, [agentType, bDefault](TunnelSet& t) { t.CloseCommand(agentType, bDefault); });
}

void DEZConnector::SetStaff(AGENTTYPE agentType, bool bAdmin) {
  PostTunnel(agentType, [agentType, bAdmin](TunnelSet& t) { t.SetStaff(agentType, bAdmin); });
}

bool DEZConnector::Send(AGENTTYPE agentType, const google::protobuf::Message* msg) {
  if (msg == nullptr) return false;
  std::vector<std::uint8_t> payload;
  // Serialised before posting, so the caller may change or free the message as soon as this
  // returns.
  if (!Dispatcher::Serialize(*msg, payload)) {
    engine::Log::Error("DEZ", "record {} has no message id and cannot be sent", msg->GetDescriptor()->full_name());
    return false;
  }
  return PostTunnel(agentType, [agentType, payload = std::move(payload)](TunnelSet& t) { t.SendData(agentType, payload); });
}

bool DEZConnector::Send(AGENTTYPE agentType, std::span<const std::uint8_t> ptr) {
  // Only a null pointer is refused; a span of length zero with a valid pointer is still posted.
  if (ptr.data() == nullptr) return false;
  std::vector<std::uint8_t> payload(ptr.begin(), ptr.end());
  return PostTunnel(agentType, [agentType, payload = std::move(payload)](TunnelSet& t) { t.SendData(agentType, payload); });
}

// Takes at most one item per call and returns false once nothing is waiting, so callers loop until
// then. client_context belongs to the caller and is kept when an item is delivered.
bool DEZConnector::Recv(AGENTTYPE agentType, ResultData& resultData) {
  const std::shared_ptr<DEZWorker> w = CurrentWorker();
  if (!w || !IsTunnelAgent(agentType)) {
    resultData.Reset();
    return false;
  }
  Tunnel& t = w->Tunnels()[static_cast<int>(agentType)];
  // Counted before the pop: with 3 waiting, recvQSize becomes 2. An item may arrive between the
  // two calls, so a count of 0 is guarded against below.
  const std::size_t queued = t._user._recvQ.Count();
  if (std::optional<recvQItem> item = t._user._recvQ.Pop()) {
    resultData.agentStatus = item->_status;
    resultData.agentEvent = item->_event;
    resultData.pingDelay = item->_ping;
    resultData.context = item->_context;
    resultData.resultCode = item->_reasonCode;
    resultData.recvQSize = static_cast<std::uint32_t>(queued > 0 ? queued - 1 : 0);
    resultData.recvDelay = 0;
    // Whatever this item does not carry is cleared, so nothing of an
    // earlier item shows through.
    if (item->_hasBuffer) {
      resultData.data = std::move(item->_buffer);
      resultData.msg.reset();
      resultData.msgid = 0;
    } else if (item->_msg) {
      resultData.msg = std::move(item->_msg);
      resultData.msgid = item->_msgid;
      resultData.data.clear();
    } else {
      resultData.data.clear();
      resultData.msg.reset();
      resultData.msgid = 0;
    }
    t._user._lastrecvisNone = false;
    return true;
  }
  // The first empty call after an item clears the result but keeps the status and the caller's
  // context; further empty calls leave it untouched. The flag belongs to the tunnel, not to the
  // ResultData passed in.
  if (!t._user._lastrecvisNone) {
    const AGENTSTATUS status = resultData.agentStatus;
    const std::int64_t client = resultData.client_context;
    resultData.Reset();
    resultData.agentStatus = status;
    resultData.client_context = client;
    t._user._lastrecvisNone = true;
  }
  return false;
}

void DEZConnector::SetRecvQueueLimits(std::size_t maxItems, std::size_t maxBytes) {
  // Storing and applying under one lock keeps a Create running at the same time from starting with
  // old limits.
  std::lock_guard lock(State().mutex);
  State().maxItems = maxItems;
  State().maxBytes = maxBytes;
  if (State().worker) ApplyLimits(*State().worker, maxItems, maxBytes);
}

DEZCounters::Snapshot DEZConnector::Counters() {
  const std::shared_ptr<DEZWorker> w = CurrentWorker();
  return w ? w->Counters().Take() : DEZCounters::Snapshot{};
}

std::string DEZConnector::LogTime() { return LocalInfo::LogTime(); }
std::string DEZConnector::LanguageName() { return LocalInfo::LanguageName(); }

// Gives up to two entries, the configured region ahead of the one the device reports; neither is
// guaranteed.
std::vector<std::string> DEZConnector::RegionName() {
  std::vector<std::string> out;
  {
    std::lock_guard lock(State().mutex);
    if (!State().region_name.empty()) out.push_back(State().region_name);
  }
  if (std::optional<std::string> device = LocalInfo::DeviceRegion()) out.push_back(*device);
  return out;
}

std::string DEZConnector::PostalCode() {
  std::lock_guard lock(State().mutex);
  return State().postal_code;
}

void DEZConnector::SetRegionName(const std::string& region_name, const std::string& postal_code) {
  {
    std::lock_guard lock(State().mutex);
    State().region_name = region_name;
    State().postal_code = postal_code;
  }
  // Reached with the lock released, as this call and Post take it again. Without a worker the
  // stored values wait for Create, and the warning in Post is avoided.
  if (!IsCreated()) return;
  Post([region_name, postal_code](DEZWorker& w) {
    if (DEZAgent* agent = w.Agent()) agent->SetRegion(region_name, postal_code);
  });
}

SERVERID DEZConnector::GetLocalSID(SERVERID sid) { return LocalInfo::GetLocalSID(sid); }
std::string DEZConnector::GetLocalAddress() { return LocalInfo::GetLocalAddress(); }

bool DEZConnector::WebLog(const std::string& url, const std::string& name, const std::string& data, int max_size) {
  if (!WebLogUploader::UrlAllowed(url)) {
    engine::Log::Warning("DEZ", "web log refused: only HTTPS (or HTTP to this machine) carries logs");
    return false;
  }
  const std::shared_ptr<DEZWorker> w = CurrentWorker();
  // False also when there is no connector or the log queue does not take the item.
  return w && w->PushLogQ(DEZWorker::WebLogItem{url, name, data}, max_size);
}

std::size_t DEZConnector::WebLogSize() {
  const std::shared_ptr<DEZWorker> w = CurrentWorker();
  return w ? w->WebLogSize() : 0;
}

// The generator has its own lock, so the state mutex is not taken; it also works before Create and
// keeps its sequence across Destroy.
void DEZConnector::InitRandom(std::uint64_t seed, std::uint64_t seq) { State().random.InitRandom(seed, seq); }
std::uint64_t DEZConnector::NextRandom() { return State().random.NextRandom(); }

std::string DEZConnector::DebugString(const google::protobuf::Message* msg, bool isVisibleMsgName) {
  return msg == nullptr ? std::string{} : RecordDebugString::DebugString(*msg, isVisibleMsgName);
}
