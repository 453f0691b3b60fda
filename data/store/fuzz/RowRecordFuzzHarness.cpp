/*
 * Picks a row class from the first input byte and runs the rest through a decode, write and decode
 * cycle. Decode turns a RecordError into false, so malformed input ends the run quietly, while a
 * failed FuzzCheck marks a broken rule. RoundTrip holds the checks, and kReaders lists one
 * instance of it per row class.
 */
#include "data/store/fuzz/RowRecordFuzzHarness.h"

#include <memory>
#include <vector>

#include "data/fixture/tables/FixtureAllTypes.h"
#include "data/fixture/tables/FixtureBigText.h"
#include "data/fixture/tables/FixtureChild.h"
#include "data/fixture/tables/FixturePacked.h"
#include "data/store/RecordError.h"
#include "data/store/RecordReader.h"
#include "data/store/testdata/FixtureItem.h"
#include "data/tables/GameActorData.h"
#include "data/tables/GameBanTextData.h"
#include "engine/core/ScopedLogLevel.h"
#include "engine/testing/FuzzCheck.h"

namespace {

using engine::testing::FuzzCheck;
using Bytes = std::vector<std::uint8_t>;

// Only RecordError counts as a rejected record; another exception type passes through to the
// caller.
template <typename Row>
bool Decode(const std::uint8_t* data, std::size_t size, std::shared_ptr<Row>& ref) {
  try {
    RecordReader reader(data, size);
    Row::Deserialize(reader, ref);
    return true;
  } catch (const RecordError&) {
    return false;
  }
}

template <typename Row>
std::size_t RoundTrip(const std::uint8_t* data, std::size_t size, bool utf8) {
  std::shared_ptr<Row> fresh;
  // Input that does not decode is no failure, since arbitrary bytes are expected here; the checks
  // start after this.
  if (!Decode(data, size, fresh)) return 0;
  // The same record read over the row that is there fills it in place.
  std::shared_ptr<Row> reused = fresh ? std::make_shared<Row>(*fresh) : nullptr;
  FuzzCheck(Decode(data, size, reused), "a record that decodes also decodes over a row");
  FuzzCheck((fresh == nullptr) == (reused == nullptr), "a null record reads as none either way");
  // A null record counts as decoded but has no row to write, so the remaining checks are passed
  // over.
  if (!fresh) return 1;
  const Bytes first = Row::ToRecord(*fresh, utf8);
  FuzzCheck(Row::ToRecord(*reused, utf8) == first, "a record read over a row gives the same row");
  std::shared_ptr<Row> again;
  FuzzCheck(Decode(first.data(), first.size(), again) && again, "a written record decodes");
  FuzzCheck(Row::ToRecord(*again, utf8) == first, "a written record reads back the same");
  return 1;
}

using Reader = std::size_t (*)(const std::uint8_t*, std::size_t, bool);
constexpr Reader kReaders[] = {
    &RoundTrip<FixtureAllTypes>, &RoundTrip<FixtureChild>,    &RoundTrip<FixturePacked>,
    &RoundTrip<FixtureBigText>,  &RoundTrip<FixtureItem>,     &RoundTrip<GameBanTextData>,
    &RoundTrip<GameActorData>,
};

}  // namespace

std::size_t RowRecordFuzzOne(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const engine::ScopedLogLevel quiet(engine::LogLevel::Off);
  const std::size_t count = std::size(kReaders);
  // The low bit selects the string form and the other bits the class: byte 15 gives 15 >> 1 = 7, 7
  // % 7 = 0, so FixtureAllTypes with utf8 true.
  return kReaders[(data[0] >> 1) % count](data + 1, size - 1, (data[0] & 1) != 0);
}
