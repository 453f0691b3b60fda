#pragma once

// Internal state and event kinds of the connector's agent and socket.
class Flag {
 public:
  enum class LINKSTATES : int {
    NONE = 0,         // no link
    CONNECTING = 1,   // a TCP connect is under way
    HANDSHAKING = 2,  // TCP is up; waiting for the gateway's handshake start
    AES = 3,          // ready, ciphered; never entered (the link is plain)
    PLAIN = 4,        // ready: handshake done, frames flow unciphered
  };

  enum class SOCKETEVENT : int {
    CONNECTED = 0,
    DISCONNECTED = 1,
    CONNECT_FAIL = 2,
    RECVPACKET = 3,
    RECONNECT_REQ = 4,
    CONNECTCHECK_REQ = 5,
    HANDSHAKECHECK_REQ = 6,
    PINGCHECK_REQ = 7,
    TUNNELCHECK_REQ = 8,
    TUNNELPACKETSEQ_REQ = 9,
    TRACE_REQ = 10,
  };

  enum class SENDTYPE : int {
    CONNECT = 1,
    DISCONNECT = 2,
    HEARTBEAT = 3,
    AGENTOPTION = 4,
    TUNNEL_OPEN = 5,
    TUNNEL_CLOSE = 6,
    TUNNEL_CREATE = 7,
    TUNNEL_DESTORY = 8,
    SETSTAFF = 9,
    SETREGION = 10,
  };

  // Result of looking at the front of the receive stream.
  enum class HEADERSTATUS : int {
    OK = 0,     // a whole frame is there
    SKIP = 1,   // wait for more bytes
    ERROR = 2,  // the header is not acceptable
  };

  static bool IsReady(LINKSTATES s) { return s == LINKSTATES::AES || s == LINKSTATES::PLAIN; }
};
