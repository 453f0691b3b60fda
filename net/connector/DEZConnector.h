#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "net/connector/AgentTypes.h"
#include "net/connector/CreateOption.h"
#include "net/connector/DEZCounters.h"
#include "net/connector/ResultData.h"
#include "net/connector/SERVERID.h"

namespace google::protobuf { class Message; }

// The connector's facade: one gateway link carrying six tunnels, run on a
// worker thread of its own. Every operation but Recv and the plain queries
// posts a command and returns at once; what happened comes back as items of
// one receive queue per agent, drained with Recv. Recv and the operations
// that empty a receive queue (Create, Destroy, both Connect forms,
// CreateAgent, DestoryAgent, OpenTunnel) belong to one thread, the client's
// main thread; the rest may be called from any thread.
class DEZConnector {
 public:
  // Starts the worker and logger threads and creates the agent with the
  // default options (the heartbeat time-out replaced when above 0).
  static void Create(int heartbeatTimeout = 0);
  // Closes the link without events, stops both threads and waits for them.
  // Create may be called again afterwards.
  static void Destroy();
  static bool IsCreated();

  static void Connect(const std::string& address, int port);
  // To the address of an earlier connect; with none, CONNECT_FAIL follows.
  static void Connect();
  static void Disconnect();
  static void SetOption(const CreateOption& createOption);

  // The agent's tunnel; with a namespace ("KVNF", "KVNC") received records
  // are decoded into that namespace's server-to-client records, without one
  // the payloads are handed over raw.
  static void CreateAgent(AGENTTYPE agentType, std::optional<std::string> protobuf_namespace);
  static void CreateAgent(AGENTTYPE agentType, SERVERID sid, std::optional<std::string> protobuf_namespace);
  static void DestoryAgent(AGENTTYPE agentType);
  static void OpenTunnel(AGENTTYPE agentType, SERVERID sid, bool bDefault);
  static void CloseTunnel(AGENTTYPE agentType, bool bDefault);
  static void SetStaff(AGENTTYPE agentType, bool bAdmin);

  // Encodes the record (its message id, then its bytes) on the calling
  // thread and posts it for the agent's tunnel. False for a null record, a
  // record type without a message id, or no connector.
  static bool Send(AGENTTYPE agentType, const google::protobuf::Message* msg);
  static bool Send(AGENTTYPE agentType, const google::protobuf::Message& msg) { return Send(agentType, &msg); }
  // Posts the bytes unchanged as a data payload; a null span is ignored.
  static bool Send(AGENTTYPE agentType, std::span<const std::uint8_t> ptr);

  // Takes the next item of the agent's queue; false when none was left.
  static bool Recv(AGENTTYPE agentType, ResultData& resultData);

  // Receive queue bounds of every agent; overflow drops the link.
  static void SetRecvQueueLimits(std::size_t maxItems, std::size_t maxBytes);
  static DEZCounters::Snapshot Counters();

  // Locale, region, local server id and the web log.
  static std::string LogTime();
  static std::string LanguageName();
  static std::vector<std::string> RegionName();
  static std::string PostalCode();
  static void SetRegionName(const std::string& region_name, const std::string& postal_code);
  static SERVERID GetLocalSID(SERVERID sid);
  static std::string GetLocalAddress();
  // Queues an upload (HTTPS, or HTTP to this machine) when fewer than
  // max_size are waiting.
  static bool WebLog(const std::string& url, const std::string& name, const std::string& data, int max_size);
  static std::size_t WebLogSize();

  // The shared random stream.
  static void InitRandom(std::uint64_t seed, std::uint64_t seq);
  static std::uint64_t NextRandom();

  // Text of a record for logs, secrets masked; "" for a null record.
  static std::string DebugString(const google::protobuf::Message* msg, bool isVisibleMsgName);

  static constexpr std::size_t kDefaultRecvQueueItems = 10000;
  static constexpr std::size_t kDefaultRecvQueueBytes = 64u << 20;
};
