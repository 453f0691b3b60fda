#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

// The receive stream of one connection: bytes in order, held in chunks of
// 1,024 bytes. Written at the tail, read and removed at the front.
class PipeStream {
 public:
  static constexpr std::size_t _buffer_size = 1024;

  std::size_t Length() const { return _size; }

  void Write(const std::uint8_t* buffer, std::size_t size);
  void Write(const std::vector<std::uint8_t>& buffer) { Write(buffer.data(), buffer.size()); }
  void Write(const std::uint8_t* buffer, std::size_t offset, std::size_t size) { Write(buffer + offset, size); }

  // Copies up to size bytes from the front and removes them; gives the count.
  std::size_t Read(std::uint8_t* buffer, std::size_t offset, std::size_t size);
  // A new array of the first size bytes, or none when fewer are held.
  std::optional<std::vector<std::uint8_t>> Peek(std::size_t size) const;
  std::vector<std::uint8_t> Peek() const;
  // Copies without removing; gives min(held, size).
  std::size_t Peek(std::uint8_t* buffer, std::size_t offset, std::size_t size) const;
  void RemoveLeft(std::size_t size);
  void Clear();
  void Dispose() { Clear(); }

  std::size_t ChunkCount() const { return _list.size(); }

 private:
  struct Item {
    std::array<std::uint8_t, _buffer_size> data;
    std::size_t _offset = 0;  // first unread byte
    std::size_t _len = 0;     // unread bytes
  };

  std::size_t _size = 0;
  std::deque<Item> _list;
};
