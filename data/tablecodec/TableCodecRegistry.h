#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/store/DB_FILE_TYPE.h"

namespace tablecodec {

class Context;

// The value of one store column: none, an integer, a real or a text.
using ColumnValue = std::variant<std::monostate, std::int64_t, double, std::string>;

// One source row made ready for the store: its row record and the values of
// the table's store columns, in the table's column order.
struct EncodedRow {
  std::vector<std::uint8_t> record;
  std::vector<ColumnValue> columns;
};

// What the table builder knows of one table: its row class, the table file
// that stores it, the store table's definition and how a JSON source row
// becomes a record (through the row class and its generated writer).
struct TableCodec {
  std::string className;
  DB_FILE_TYPE file;
  bool big;               // records may take up to 1 MiB instead of 8 KiB
  std::string createSql;  // CREATE TABLE and CREATE INDEX statements
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> uniques;
  EncodedRow (*encode)(const nlohmann::json& row, bool utf8Strings, const Context& ctx);
};

class TableCodecRegistry {
 public:
  // The tables of the client's schemas.
  static TableCodecRegistry& Production();

  void Add(TableCodec codec);
  const TableCodec* Find(std::string_view className) const;
  const std::vector<TableCodec>& All() const { return codecs_; }

 private:
  std::vector<TableCodec> codecs_;
};

void RegisterProductionTables(TableCodecRegistry& registry);

}  // namespace tablecodec
