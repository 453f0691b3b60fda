/*
 * Peeks at the header to learn a frame's length; Next reads the frame out only after Check gives
 * OK, so a SKIP can simply be tried again later.
 */
#include "net/connector/FrameCutter.h"

#include "net/connector/Protocol.h"

Flag::HEADERSTATUS FrameCutter::Check(const PipeStream& stream, std::uint32_t& length) {
  if (stream.Length() < Protocol::DEZHeader::HeaderSize()) return Flag::HEADERSTATUS::SKIP;
  std::uint8_t raw[8];
  stream.Peek(raw, 0, sizeof raw);
  Protocol::DEZHeader header;
  header.fromBytes(Protocol::View(raw, sizeof raw), 0);
  // The range is tested before the wait for bytes: a length of 0xFFFFFFFF is refused at once
  // instead of giving SKIP until that much has arrived.
  if (header.length < Protocol::DEZHeader::HeaderSize() || header.length > Protocol::DEZ_HEADER_MAX_PACKET_SIZE) {
    return Flag::HEADERSTATUS::ERROR;
  }
  if (header.length > stream.Length()) return Flag::HEADERSTATUS::SKIP;
  length = header.length;
  return Flag::HEADERSTATUS::OK;
}

Flag::HEADERSTATUS FrameCutter::Next(PipeStream& stream, std::vector<std::uint8_t>& frame) {
  std::uint32_t length = 0;
  const Flag::HEADERSTATUS s = Check(stream, length);
  if (s != Flag::HEADERSTATUS::OK) return s;
  frame.resize(length);
  stream.Read(frame.data(), 0, length);
  return Flag::HEADERSTATUS::OK;
}
