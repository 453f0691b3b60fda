/*
 * Keeps query answers in a hash table with linear probing over one growing byte store. KeyOf
 * flattens bound values into a key, and Get and Put both locate it through SlotOf. Slots refer to
 * the store by offset, so they survive its reallocation, while spans handed out may not. Entries
 * are never removed singly, which keeps every probe run unbroken.
 */
#include "data/gamedatastorage/FindCache.h"

#include <cstring>
#include <functional>
#include <limits>

namespace gds {

// Each value starts with its kind byte, so Int(1) and Text("1") differ. An Int takes 9 bytes in
// native byte order, which suits keys that stay in memory.
std::string FindCache::KeyOf(const Params& params) {
  std::string key;
  for (int i = 0; i < params.Size(); ++i) {
    const Params::Value& v = params.At(i);
    char head[1 + sizeof(std::int64_t)];
    head[0] = static_cast<char>(v.kind);
    switch (v.kind) {
      case Params::Value::Kind::Int:
        std::memcpy(head + 1, &v.i, sizeof v.i);
        key.append(head, sizeof head);
        break;
      case Params::Value::Kind::Text: {
        // Length first: texts with the same bytes at another split differ.
        const std::size_t length = v.text ? std::strlen(v.text) : 0;
        key.push_back(head[0]);
        key.append(reinterpret_cast<const char*>(&length), sizeof length);
        if (length > 0) key.append(v.text, length);
        break;
      }
      case Params::Value::Kind::Null: key.push_back(head[0]); break;
    }
  }
  return key;
}

// Needs a non-empty table with at least one free slot: the mask relies on the size, and only a
// match or a free slot ends the loop. With 16 slots, hash 31 starts at slot 15 and wraps to 0.
std::size_t FindCache::SlotOf(std::string_view key, std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (!slot.used) return i;
    // Hash and size are cheap filters; the bytes decide, since different keys can share a hash.
    if (slot.hash == hash && slot.keySize == key.size() &&
        (key.empty() || std::memcmp(store_.data() + slot.at, key.data(), key.size()) == 0)) {
      return i;
    }
  }
}

std::span<const std::uint8_t> FindCache::RecordOf(const Slot& slot) const {
  return {store_.data() + slot.at + slot.keySize, slot.recordSize};
}

std::optional<std::span<const std::uint8_t>> FindCache::Get(std::string_view key) const {
  if (slots_.empty()) return std::nullopt;
  const Slot& slot = slots_[SlotOf(key, std::hash<std::string_view>{}(key))];
  if (!slot.used) return std::nullopt;
  return RecordOf(slot);
}

std::optional<std::span<const std::uint8_t>> FindCache::Put(std::string_view key,
                                                            std::span<const std::uint8_t> record) {
  const std::uint64_t hash = std::hash<std::string_view>{}(key);
  if (!slots_.empty()) {
    const Slot& held = slots_[SlotOf(key, hash)];
    // Checked before capacity, so a full cache still returns what it holds, and the first answer
    // for a key stays.
    if (held.used) return RecordOf(held);
  }
  // The store's offsets are 32-bit: an answer past them is not kept.
  if (kept_ >= capacity_ || store_.size() + key.size() + record.size() > std::numeric_limits<std::uint32_t>::max()) {
    return std::nullopt;
  }
  // Runs before the slot is chosen, because growing moves slots. With 16 slots the 13th answer
  // triggers it (52 > 48); the first Put always does.
  if ((kept_ + 1) * 4 > slots_.size() * 3) Grow();
  Slot& slot = slots_[SlotOf(key, hash)];
  slot.hash = hash;
  // The offset must be taken before the appends. Neither key nor record may point into store_, as
  // a vector cannot insert a range of itself.
  slot.at = static_cast<std::uint32_t>(store_.size());
  slot.keySize = static_cast<std::uint32_t>(key.size());
  slot.recordSize = static_cast<std::uint32_t>(record.size());
  slot.used = true;
  store_.insert(store_.end(), key.begin(), key.end());
  store_.insert(store_.end(), record.begin(), record.end());
  ++kept_;
  bytes_ += record.size();
  return RecordOf(slot);
}

void FindCache::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (!slot.used) continue;
    // The wider mask can move an entry: hash 20 sits at slot 4 of 16 but at slot 20 of 32. Kept
    // keys are distinct, so no bytes are compared.
    std::size_t i = slot.hash & mask;
    while (slots_[i].used) i = (i + 1) & mask;
    slots_[i] = slot;
  }
}

}  // namespace gds
