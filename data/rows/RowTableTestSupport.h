#pragma once

// Test set-up shared by the row tables' tests: records as the table builder
// writes them, records with fewer or more members than their class has
// (an older or a newer table layout), hand-made table files, and a recorder
// of the warnings and errors logged.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/store/RecordReader.h"
#include "data/tablecodec/JsonFields.h"
#include "data/tablecodec/TableCodecRegistry.h"
#include "engine/core/Log.h"
#include "engine/testing/LogCapture.h"
#include "tools/tablebuilder/StoreFileWriter.h"
#include "tools/tablebuilder/TableBuilder.h"

namespace rowtables {

using Bytes = std::vector<std::uint8_t>;

// The record of a JSON source row, as the table builder writes it.
inline Bytes RecordOf(std::string_view className, const std::string& json, bool utf8 = false) {
  const auto* codec = tablecodec::TableCodecRegistry::Production().Find(className);
  if (!codec) throw std::runtime_error("no table " + std::string(className));
  return codec->encode(nlohmann::json::parse(json), utf8, tablecodec::Context()).record;
}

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
inline Bytes Lengthened(Bytes record) {
  record[0] = static_cast<std::uint8_t>(record[0] + 1);
  for (int i = 0; i < 4; ++i) record.push_back(0);
  return record;
}

// One row of a hand-made table: its JSON source (for the store columns) and
// the record stored in place of the JSON's own (none: the JSON's own).
struct RawRow {
  std::string json;
  Bytes record;
};

// Writes the table file of `className` holding only these rows, in order.
inline void WriteRawTable(const std::filesystem::path& dir, std::string_view className,
                          const std::vector<RawRow>& rows, bool keepUniqueIndexes = true) {
  const auto* found = tablecodec::TableCodecRegistry::Production().Find(className);
  ASSERT_NE(found, nullptr) << className;
  tablecodec::TableCodec codec = *found;
  if (!keepUniqueIndexes) {
    // A file from elsewhere may repeat a key; the table builder never writes one.
    const std::size_t at = codec.createSql.find(" CREATE UNIQUE INDEX");
    if (at != std::string::npos) codec.createSql.resize(at);
    codec.uniques.clear();
  }
  tablebuilder::StoreFileWriter writer;
  std::string error;
  ASSERT_TRUE(writer.Open(dir / tablebuilder::TableBuilder::FileName(codec.file), &error)) << error;
  ASSERT_TRUE(writer.AddTable(codec, &error)) << error;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto encoded = codec.encode(nlohmann::json::parse(rows[i].json), false, tablecodec::Context());
    const Bytes& record = rows[i].record.empty() ? encoded.record : rows[i].record;
    ASSERT_TRUE(writer.Insert(codec, static_cast<std::int64_t>(i), record, encoded.columns, &error)) << error;
  }
  ASSERT_TRUE(writer.Finish(&error)) << error;
}

// Collects the log lines written while it lives.
class LogLines {
 public:
  LogLines() : previous_(engine::Log::Level()) { engine::Log::SetLevel(engine::LogLevel::Trace); }
  ~LogLines() { engine::Log::SetLevel(previous_); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  // A warning or error containing `part` was logged.
  bool Has(std::string_view part) const { return capture_.Count(engine::LogLevel::Warning, part) > 0; }

 private:
  engine::LogLevel previous_;
  engine::testing::LogCapture capture_;
};

}  // namespace rowtables
