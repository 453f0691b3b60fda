/*
 * Builds records and table files for row tests from JSON, using the production codecs. RecordOf
 * and WriteRawTable look the codec up by class name; WriteRawTable can also store a given record,
 * or repeated keys, that the table builder would not write.
 */
#include "data/rows/testing/RowTableTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/tablecodec/JsonFields.h"
#include "data/tablecodec/TableCodecRegistry.h"
#include "tools/tablebuilder/StoreFileWriter.h"
#include "tools/tablebuilder/TableBuilder.h"

namespace rowtables {

Bytes RecordOf(std::string_view className, const std::string& json, bool utf8) {
  const auto* codec = tablecodec::TableCodecRegistry::Production().Find(className);
  // Throws because gtest's ASSERT macros need a function that returns void.
  if (!codec) throw std::runtime_error("no table " + std::string(className));
  return codec->encode(nlohmann::json::parse(json), utf8, tablecodec::Context()).record;
}

std::string JsonString(std::string_view text) { return nlohmann::json(std::string(text)).dump(); }

// The first byte is the member count, so a record of 4 members becomes one of 5, with four zero
// bytes as the added value. The record must not be empty.
Bytes Lengthened(Bytes record) {
  record[0] = static_cast<std::uint8_t>(record[0] + 1);
  for (int i = 0; i < 4; ++i) record.push_back(0);
  return record;
}

void WriteRawTable(const std::filesystem::path& dir, std::string_view className, const std::vector<RawRow>& rows,
                   bool keepUniqueIndexes) {
  const auto* found = tablecodec::TableCodecRegistry::Production().Find(className);
  ASSERT_NE(found, nullptr) << className;
  // Works on a copy, so the edits below don't reach the registry's codec.
  tablecodec::TableCodec codec = *found;
  if (!keepUniqueIndexes) {
    // A file from elsewhere may repeat a key; the table builder never writes one.
    const std::size_t at = codec.createSql.find(" CREATE UNIQUE INDEX");
    if (at != std::string::npos) codec.createSql.resize(at);
    // Nor may an integer key be the rows' own id then: the rows are kept by
    // their source order instead, the key a column like any other.
    const std::string keyed = " INTEGER PRIMARY KEY, ord INTEGER NOT NULL";
    const std::size_t key = codec.createSql.find(keyed);
    if (key != std::string::npos) codec.createSql.replace(key, keyed.size(), " INTEGER, ord INTEGER PRIMARY KEY");
    codec.uniques.clear();
  }
  tablebuilder::StoreFileWriter writer;
  std::string error;
  ASSERT_TRUE(writer.Open(dir / tablebuilder::TableBuilder::FileName(codec.file), &error)) << error;
  ASSERT_TRUE(writer.AddTable(codec, &error)) << error;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto encoded = codec.encode(nlohmann::json::parse(rows[i].json), false, tablecodec::Context());
    // The columns come from the JSON even when the record is replaced, so the two may differ on
    // purpose.
    const Bytes& record = rows[i].record.empty() ? encoded.record : rows[i].record;
    ASSERT_TRUE(writer.Insert(codec, static_cast<std::int64_t>(i), record, encoded.columns, &error)) << error;
  }
  ASSERT_TRUE(writer.Finish(&error)) << error;
}

}  // namespace rowtables
