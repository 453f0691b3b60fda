#pragma once

// Shared set-up of the tests of the content, quest and system rows: fixture
// tables built with the table builder, hand-made records (fewer or more
// members than the class has), the row classes' static state back to a
// fresh process, and a log recorder.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/store/LanguageType.h"
#include "data/store/RecordReader.h"
#include "data/strings/GameStringData.h"
#include "data/strings/GameStringData_Eng.h"
#include "data/tablecodec/JsonFields.h"
#include "data/tablecodec/TableCodecRegistry.h"
#include "engine/core/Log.h"
#include "tools/tablebuilder/FixtureTables.h"
#include "tools/tablebuilder/StoreFileWriter.h"
#include "tools/tablebuilder/TableBuilder.h"

namespace contentrows {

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
                          const std::vector<RawRow>& rows) {
  const auto* codec = tablecodec::TableCodecRegistry::Production().Find(className);
  ASSERT_NE(codec, nullptr) << className;
  tablebuilder::StoreFileWriter writer;
  std::string error;
  ASSERT_TRUE(writer.Open(dir / tablebuilder::TableBuilder::FileName(codec->file), &error)) << error;
  ASSERT_TRUE(writer.AddTable(*codec, &error)) << error;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto encoded = codec->encode(nlohmann::json::parse(rows[i].json), false, tablecodec::Context());
    const Bytes& record = rows[i].record.empty() ? encoded.record : rows[i].record;
    ASSERT_TRUE(writer.Insert(*codec, static_cast<std::int64_t>(i), record, encoded.columns, &error)) << error;
  }
  ASSERT_TRUE(writer.Finish(&error)) << error;
}

// Collects the warnings and errors written while it lives.
class LogLines {
 public:
  LogLines() : previous_(engine::Log::Level()) {
    engine::Log::SetLevel(engine::LogLevel::Trace);
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view, std::string_view text) {
      if (level >= engine::LogLevel::Warning) lines_.emplace_back(text);
    });
  }
  ~LogLines() {
    engine::Log::SetSink({});
    engine::Log::SetLevel(previous_);
  }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  bool Has(std::string_view part) const {
    for (const auto& l : lines_) {
      if (l.find(part) != std::string::npos) return true;
    }
    return false;
  }

 private:
  std::vector<std::string> lines_;
  engine::LogLevel previous_;
};

// Every static container of these row classes as at start-up.
void ResetContentStatics();

// The English string table holds these key-text pairs; the current language
// becomes English.
void UseEnglishTexts(tablebuilder::FixtureTables& tables, const std::vector<std::pair<std::string, std::string>>& texts);

class ContentRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetContentStatics();
    engine::Log::SetLevel(engine::LogLevel::Fatal);
  }
  void TearDown() override {
    ResetContentStatics();
    engine::Log::SetLevel(previousLevel_);
  }

  engine::LogLevel previousLevel_ = engine::Log::Level();

  tablebuilder::FixtureTables tables;
};

}  // namespace contentrows
