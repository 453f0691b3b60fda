#include "net/connector/PipeStream.h"

#include <algorithm>
#include <cstring>

void PipeStream::Write(const std::uint8_t* buffer, std::size_t size) {
  while (size > 0) {
    if (_list.empty() || _list.back()._offset + _list.back()._len == _buffer_size) _list.emplace_back();
    Item& tail = _list.back();
    const std::size_t end = tail._offset + tail._len;
    const std::size_t n = std::min(size, _buffer_size - end);
    std::memcpy(tail.data.data() + end, buffer, n);
    tail._len += n;
    _size += n;
    buffer += n;
    size -= n;
  }
}

std::size_t PipeStream::Peek(std::uint8_t* buffer, std::size_t offset, std::size_t size) const {
  std::size_t copied = 0;
  for (const Item& item : _list) {
    if (copied == size) break;
    const std::size_t n = std::min(size - copied, item._len);
    std::memcpy(buffer + offset + copied, item.data.data() + item._offset, n);
    copied += n;
  }
  return copied;
}

std::optional<std::vector<std::uint8_t>> PipeStream::Peek(std::size_t size) const {
  if (size > _size) return std::nullopt;
  std::vector<std::uint8_t> out(size);
  Peek(out.data(), 0, size);
  return out;
}

std::vector<std::uint8_t> PipeStream::Peek() const {
  std::vector<std::uint8_t> out(_size);
  Peek(out.data(), 0, _size);
  return out;
}

void PipeStream::RemoveLeft(std::size_t size) {
  while (size > 0 && _size > 0) {
    Item& front = _list.front();
    const std::size_t n = std::min(size, front._len);
    front._offset += n;
    front._len -= n;
    _size -= n;
    size -= n;
    // A chunk is used up when nothing is left to read and nothing more can be
    // written into it (or it is not the tail).
    if (front._len == 0 && (_list.size() > 1 || front._offset == _buffer_size)) {
      _list.pop_front();
    } else if (front._len == 0) {
      front._offset = 0;  // the tail chunk is empty: reuse it from the start
    }
  }
}

std::size_t PipeStream::Read(std::uint8_t* buffer, std::size_t offset, std::size_t size) {
  const std::size_t n = Peek(buffer, offset, size);
  RemoveLeft(n);
  return n;
}

void PipeStream::Clear() {
  _list.clear();
  _size = 0;
}
