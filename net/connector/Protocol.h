#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Byte layout of the gateway link: the 8-byte frame header, the command,
// parameter, body id and reason constants, and the big-endian field codec
// every body is built from.
class Protocol {
 public:
  using Bytes = std::vector<std::uint8_t>;
  using View = std::span<const std::uint8_t>;

  // Commands.
  static constexpr std::uint8_t KVNP_GWSPACKET = 71;   // 'G'
  static constexpr std::uint8_t KVNP_HANDSHAKE = 72;   // 'H'
  static constexpr std::uint8_t KVNP_HEARTBEAT = 77;   // 'M'
  static constexpr std::uint8_t KVNP_GWSDIRECT = 68;   // 'D'
  static constexpr std::uint8_t KVNP_GWSFILE = 70;     // 'F'

  // Parameters.
  static constexpr std::uint8_t KVNP_HANDSHAKE_START = 0;
  static constexpr std::uint8_t KVNP_HANDSHAKE_PLAIN = 73;  // 'I'
  static constexpr std::uint8_t KVNP_HANDSHAKE_RSA = 79;    // 'O'
  static constexpr std::uint8_t KVNP_HEARTBEAT_PING = 81;   // 'Q'
  static constexpr std::uint8_t KVNP_HEARTBEAT_KILL = 85;   // 'U'
  static constexpr std::uint8_t KVNP_GWSPACKET_DATA = 0;
  static constexpr std::uint8_t KVNP_GWSPACKET_CONNECT = 1;
  static constexpr std::uint8_t KVNP_GWSPACKET_DISCONNECT = 2;
  static constexpr std::uint8_t KVNP_GWSPACKET_SHIFT = 3;
  static constexpr std::uint8_t KVNP_GWSPACKET_NOTICE = 4;
  static constexpr std::uint8_t KVNP_GWSPACKET_FAILED = 5;
  static constexpr std::uint8_t KVNP_GWSPACKET_MAINTENANCE = 6;
  static constexpr std::uint8_t KVNP_GWSPACKET_TRACE = 7;
  static constexpr std::uint8_t KVNP_GWSDIRECT_DATA = 0;
  static constexpr std::uint8_t KVNP_GWSDIRECT_FAILED = 2;
  static constexpr std::uint8_t KVNP_GWSFILE_OVERVIEW = 0;
  static constexpr std::uint8_t KVNP_GWSFILE_ACCEPT = 1;
  static constexpr std::uint8_t KVNP_GWSFILE_REFUSE = 2;
  static constexpr std::uint8_t KVNP_GWSFILE_DATA = 3;
  static constexpr std::uint8_t KVNP_GWSFILE_COMPLETE = 4;
  static constexpr std::uint8_t KVNP_GWSFILE_FAILED = 5;

  // Reason codes.
  static constexpr std::uint32_t KVNC_PACKET_REASON_DEFAULT = 0;
  static constexpr std::uint32_t KVNC_PACKET_REASON_MAINTENANCE = 1;
  static constexpr std::uint32_t KVNC_PACKET_REASON_REVERSE = 2;
  static constexpr std::uint32_t KVNC_DIRECT_REASON_REQ = 0;
  static constexpr std::uint32_t KVNC_DIRECT_REASON_RES_OK = 1;
  static constexpr std::uint32_t KVNC_DIRECT_REASON_RES_NETWORK = 2;
  static constexpr std::uint32_t KVNC_DIRECT_REASON_RES_SERVICE = 3;
  static constexpr std::uint32_t KVNC_FILE_REASON_EXIST = 0;
  static constexpr std::uint32_t KVNC_FILE_REASON_PACKET = 1;
  static constexpr std::uint32_t KVNC_FILE_REASON_TYPE = 2;
  static constexpr std::uint32_t KVNC_FILE_REASON_STORAGE = 3;
  static constexpr std::uint32_t KVNC_FILE_REASON_MISMATCH_MD5 = 4;
  static constexpr std::uint32_t KVNC_FILE_REASON_MISMATCH_SIZE = 5;
  static constexpr std::uint32_t KVNC_FILE_REASON_MISMATCH_TSEQ = 6;
  static constexpr std::uint32_t KVNC_FILE_REASON_TIMEOUT = 7;
  static constexpr std::uint32_t KVNC_FILE_REASON_INTERNAL = 8;

  // Body layout ids.
  static constexpr std::uint8_t KVND_GWSPACKET_ID = 1;
  static constexpr std::uint8_t KVND_GWSPACKET_SHIFT_ID = 2;
  static constexpr std::uint8_t KVND_GWSPACKET_TUNNEL_ID = 3;
  static constexpr std::uint8_t KVND_GWSDIRECT_ID = 4;
  static constexpr std::uint8_t KVND_GWSDIRECT_FAILED_ID = 5;
  static constexpr std::uint8_t KVND_GWSFILE_ID = 6;
  static constexpr std::uint8_t KVND_GWSFILE_OVERVIEW_ID = 7;
  static constexpr std::uint8_t KVND_GWSFILE_ERROR_ID = 8;
  static constexpr std::uint8_t KVND_HEARTBEAT_PING_ID = 9;
  static constexpr std::uint8_t KVND_GWSPACKET_TRACE_ID = 10;

  static constexpr std::uint32_t DEZ_HEADER_MAX_PACKET_SIZE = 1048576;
  static constexpr std::uint32_t DEZ_HEADER_GWS_CONNECT_SIZE = 32;

  enum class FILETYPE : int {
    DOWNLOAD_CHECK_OVERVIEW = 0,
    DOWNLOAD_WRITE_COMPLETE = 1,
    WRITE = 2,
    READ = 3,
    CHECK = 4,
  };

  // The 8-byte header in front of every frame.
  struct DEZHeader {
    std::uint32_t length = 8;  // whole frame, header included
    std::uint8_t command = 0;
    std::uint8_t param = 0;
    std::uint8_t layer = 0;
    std::uint8_t type = 0;

    Bytes toBytes() const;
    void appendTo(Bytes& out) const;
    // Reads the header at offset; gives offset + 8, or 0 when fewer than 8
    // bytes remain (fields read before the shortfall keep their new values).
    std::size_t fromBytes(View data, std::size_t offset);
    static constexpr std::size_t HeaderSize() { return 8; }
    void setTotal(std::uint32_t additional) { length = additional + 8; }
  };

  // Appending to a growing byte list, big-endian.
  static void Add(Bytes& list, std::uint32_t value);
  static void Add(Bytes& list, std::uint64_t value);
  static void Add(Bytes& list, std::int64_t value);
  static void Add(Bytes& list, std::uint8_t value);
  static void Add(Bytes& list, std::uint16_t value);
  // A text in exactly `width` bytes: its UTF-8 bytes, zero-padded, cut at
  // the last whole character that fits.
  static void Add(Bytes& list, std::string_view text, std::size_t width);

  // Reading at index: true and index advanced when enough bytes remain,
  // otherwise false with index and value unchanged.
  static bool Get(std::size_t& index, View src, std::uint64_t& value);
  static bool Get(std::size_t& index, View src, std::int64_t& value);
  static bool Get(std::size_t& index, View src, std::uint32_t& value);
  static bool Get(std::size_t& index, View src, std::uint16_t& value);
  static bool Get(std::size_t& index, View src, std::uint8_t& value);
  // A fixed-width text: only trailing zero bytes are dropped.
  static bool Get(std::size_t& index, View src, std::string& value, std::size_t width);

  // A whole frame: header (length filled in) followed by body and payload.
  static Bytes BuildFrame(std::uint8_t command, std::uint8_t param, std::uint8_t layer, std::uint8_t type,
                          View body = {}, View payload = {});

  // Reads a header at the front of a frame; false when it is cut short.
  static bool ReadHeader(View frame, DEZHeader& header) { return header.fromBytes(frame, 0) != 0; }
};
