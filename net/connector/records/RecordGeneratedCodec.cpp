#include "net/connector/records/RecordGeneratedCodec.h"

#include <google/protobuf/message.h>

#include <bit>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace {

// The encoders by the dynamic type of the record: an open-addressed table,
// filled once, keyed by the address of the generated class's type_info. A
// lookup is the record's vtable read and a probe or two, without asking
// protobuf for a descriptor or a reflection. A dynamic message of a
// catalogue type has a type of its own and so finds nothing.
class EntriesByType {
 public:
  EntriesByType() {
    const auto all = RecordGeneratedCodec::All();
    slots_.resize(std::bit_ceil(all.size() * 2 + 2));
    mask_ = slots_.size() - 1;
    for (const auto& entry : all) {
      const std::type_info* type = &typeid(entry.prototype());
      std::size_t i = Hash(type);
      while (slots_[i].type != nullptr) i = (i + 1) & mask_;
      slots_[i] = Slot{type, &entry};
    }
  }

  const RecordGeneratedCodec::Entry* Find(const std::type_info* type) const {
    for (std::size_t i = Hash(type);; i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (slot.type == type) return slot.entry;
      if (slot.type == nullptr) return nullptr;
    }
  }

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    const RecordGeneratedCodec::Entry* entry = nullptr;
  };

  std::size_t Hash(const std::type_info* type) const {
    const auto bits = reinterpret_cast<std::uintptr_t>(type);
    return static_cast<std::size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 20) & mask_;
  }

  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
};

const EntriesByType& Entries() {
  static const EntriesByType table;
  return table;
}

}  // namespace

const RecordGeneratedCodec::Entry* RecordGeneratedCodec::Find(const google::protobuf::Message& record) {
  return Entries().Find(&typeid(record));
}
