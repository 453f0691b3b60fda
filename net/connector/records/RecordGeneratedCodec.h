#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace google::protobuf { class Message; }

// The record encoders that the build writes for every catalogue record from
// its descriptor (codegen/RecordCodecGenerator.cpp): a size pass and a write
// pass over the record's own generated class, applying the record
// conventions member by member. The size pass records the size of every
// embedded record it meets, in visiting order; the write pass reads them
// back in the same order.
class RecordGeneratedCodec {
 public:
  using SizeFn = std::size_t (*)(const google::protobuf::Message&, std::vector<std::uint32_t>&);
  using WriteFn = std::uint8_t* (*)(const google::protobuf::Message&, const std::uint32_t*&,
                                    std::uint8_t*);
  using PrototypeFn = const google::protobuf::Message& (*)();

  struct Entry {
    PrototypeFn prototype;
    SizeFn size;
    WriteFn write;
  };

  // The encoder of the record's own class, or nullptr (a type outside the
  // catalogue, or a dynamic message of a catalogue type).
  static const Entry* Find(const google::protobuf::Message& record);

  // Every generated encoder; written by the build.
  static std::span<const Entry> All();
};
