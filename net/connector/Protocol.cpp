#include "net/connector/Protocol.h"

#include <algorithm>

namespace {

template <typename T>
void AddBigEndian(Protocol::Bytes& list, T value) {
  for (int shift = static_cast<int>(sizeof(T) * 8) - 8; shift >= 0; shift -= 8) {
    list.push_back(static_cast<std::uint8_t>((static_cast<std::uint64_t>(value) >> shift) & 0xFF));
  }
}

template <typename T>
bool GetBigEndian(std::size_t& index, Protocol::View src, T& value) {
  if (index > src.size() || src.size() - index < sizeof(T)) return false;
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) v = (v << 8) | src[index + i];
  value = static_cast<T>(v);
  index += sizeof(T);
  return true;
}

// Length of the longest prefix of `text` not above `width` bytes that does
// not end inside a multi-byte UTF-8 sequence.
std::size_t Utf8Cut(std::string_view text, std::size_t width) {
  if (text.size() <= width) return text.size();
  std::size_t cut = width;
  // Step back over continuation bytes (10xxxxxx) to the start of the
  // character that would be split.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

}  // namespace

Protocol::Bytes Protocol::DEZHeader::toBytes() const {
  Bytes out;
  out.reserve(8);
  appendTo(out);
  return out;
}

void Protocol::DEZHeader::appendTo(Bytes& out) const {
  Add(out, length);
  Add(out, command);
  Add(out, param);
  Add(out, layer);
  Add(out, type);
}

std::size_t Protocol::DEZHeader::fromBytes(View data, std::size_t offset) {
  std::size_t i = offset;
  if (!Get(i, data, length)) return 0;
  if (!Get(i, data, command)) return 0;
  if (!Get(i, data, param)) return 0;
  if (!Get(i, data, layer)) return 0;
  if (!Get(i, data, type)) return 0;
  return i;
}

void Protocol::Add(Bytes& list, std::uint32_t value) { AddBigEndian(list, value); }
void Protocol::Add(Bytes& list, std::uint64_t value) { AddBigEndian(list, value); }
void Protocol::Add(Bytes& list, std::int64_t value) { AddBigEndian(list, static_cast<std::uint64_t>(value)); }
void Protocol::Add(Bytes& list, std::uint16_t value) { AddBigEndian(list, value); }
void Protocol::Add(Bytes& list, std::uint8_t value) { list.push_back(value); }

void Protocol::Add(Bytes& list, std::string_view text, std::size_t width) {
  const std::size_t n = Utf8Cut(text, width);
  list.insert(list.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
  list.insert(list.end(), width - n, 0);
}

bool Protocol::Get(std::size_t& index, View src, std::uint64_t& value) { return GetBigEndian(index, src, value); }
bool Protocol::Get(std::size_t& index, View src, std::int64_t& value) { return GetBigEndian(index, src, value); }
bool Protocol::Get(std::size_t& index, View src, std::uint32_t& value) { return GetBigEndian(index, src, value); }
bool Protocol::Get(std::size_t& index, View src, std::uint16_t& value) { return GetBigEndian(index, src, value); }
bool Protocol::Get(std::size_t& index, View src, std::uint8_t& value) { return GetBigEndian(index, src, value); }

bool Protocol::Get(std::size_t& index, View src, std::string& value, std::size_t width) {
  if (index > src.size() || src.size() - index < width) return false;
  const std::uint8_t* begin = src.data() + index;
  std::size_t n = width;
  while (n > 0 && begin[n - 1] == 0) --n;
  value.assign(reinterpret_cast<const char*>(begin), n);
  index += width;
  return true;
}

Protocol::Bytes Protocol::BuildFrame(std::uint8_t command, std::uint8_t param, std::uint8_t layer, std::uint8_t type,
                                     View body, View payload) {
  DEZHeader h;
  h.command = command;
  h.param = param;
  h.layer = layer;
  h.type = type;
  h.setTotal(static_cast<std::uint32_t>(body.size() + payload.size()));
  Bytes out;
  out.reserve(h.length);
  h.appendTo(out);
  out.insert(out.end(), body.begin(), body.end());
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}
