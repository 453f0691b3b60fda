/*
 * Runs each input through decode, encode, decode and encode on a record type taken from a list
 * built once per process. RecordRegistry supplies that list, and its order and length decide which
 * type a two-byte prefix selects, so a saved input may reach another type once the catalogue
 * changes. Failure of the first decode just ends the run, while later failures go to FuzzCheck.
 */
#include "net/connector/records/fuzz/RecordCodecFuzzHarness.h"

#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>

#include "engine/testing/FuzzCheck.h"
#include "net/connector/records/RecordEncoding.h"
#include "net/connector/records/RecordRegistry.h"

namespace {

using engine::testing::FuzzCheck;

// Every record type of both protocols, messages and data records, with its
// default instance.
const std::vector<const google::protobuf::Message*>& Prototypes() {
  static const std::vector<const google::protobuf::Message*> all = [] {
    // libprotobuf complains about every text that is not UTF-8; the fuzzer
    // makes many.
    google::protobuf::SetLogHandler(nullptr);
    std::vector<const google::protobuf::Message*> out;
    const RecordRegistry& registry = RecordRegistry::Instance();
    for (const char* protocol : {"KVNF", "KVNC"}) {
      for (const google::protobuf::Descriptor* type : registry.Records(protocol)) {
        // A type for which the factory has no generated class yields null and is left out, so
        // New() is never called on null.
        if (const google::protobuf::Message* p =
                google::protobuf::MessageFactory::generated_factory()->GetPrototype(type)) {
          out.push_back(p);
        }
      }
    }
    return out;
  }();
  return all;
}

}  // namespace

std::size_t RecordCodecFuzzOne(const std::uint8_t* data, std::size_t size) {
  const auto& prototypes = Prototypes();
  if (size < 2 || prototypes.empty()) return 0;
  // Bytes 2C 01 give 0x012C = 300; with 128 prototypes, 300 % 128 picks index 44. The check above
  // keeps the divisor from being zero.
  const std::size_t pick = (static_cast<std::size_t>(data[0]) | static_cast<std::size_t>(data[1]) << 8) %
                           prototypes.size();
  const std::unique_ptr<google::protobuf::Message> record(prototypes[pick]->New());
  if (!RecordEncoding::Decode(data + 2, size - 2, *record)) return 0;

  std::string first;
  FuzzCheck(RecordEncoding::Encode(*record, first), "a decoded record encodes");
  const std::unique_ptr<google::protobuf::Message> again(prototypes[pick]->New());
  FuzzCheck(RecordEncoding::Decode(first.data(), first.size(), *again), "an encoded record decodes");
  std::string second;
  FuzzCheck(RecordEncoding::Encode(*again, second), "a decoded record encodes again");
  FuzzCheck(first == second, "a record encodes the same after a round trip");
  return 1;
}
