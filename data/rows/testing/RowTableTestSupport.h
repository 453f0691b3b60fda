#pragma once

// Test set-up shared by the row tables' tests: records as the table builder
// writes them, records with fewer or more members than their class has
// (an older or a newer table layout) and hand-made table files.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/store/RecordReader.h"

namespace rowtables {

using Bytes = std::vector<std::uint8_t>;

// The record of a JSON source row, as the table builder writes it.
Bytes RecordOf(std::string_view className, const std::string& json, bool utf8 = false);

// `text` as a JSON string value, quoted and escaped (a document held in a
// text column of a JSON source row).
std::string JsonString(std::string_view text);

// The record cut after its first `members` members (the form an older table
// layout stores).
template <typename Row>
Bytes Shortened(Bytes record, int members) {
  record[0] = static_cast<std::uint8_t>(members);
  RecordReader reader(record.data(), record.size());
  std::shared_ptr<Row> scratch;
  Row::Deserialize(reader, scratch);
  record.resize(reader.Position());
  return record;
}

// The record with one member more than its class has.
Bytes Lengthened(Bytes record);

// One row of a hand-made table: its JSON source (for the store columns) and
// the record stored in place of the JSON's own (none: the JSON's own).
struct RawRow {
  std::string json;
  Bytes record;
};

// Writes the table file of `className` holding only these rows, in order
// (a failed test assertion when it cannot).
void WriteRawTable(const std::filesystem::path& dir, std::string_view className, const std::vector<RawRow>& rows,
                   bool keepUniqueIndexes = true);

}  // namespace rowtables
