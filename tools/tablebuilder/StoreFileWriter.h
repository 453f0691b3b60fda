#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/tablecodec/TableCodecRegistry.h"

namespace tablebuilder {

// Writes one static-data file in the store's format: an SQLite file with a
// "_meta" table naming the format, and one table per row class holding each
// row's record, its delivery order and its store columns. The file is built
// beside its final name and moved into place by Finish, so a failed build
// leaves no half-written file.
class StoreFileWriter {
 public:
  static constexpr const char* kFormat = "mirel-gamedata-1";

  StoreFileWriter();
  ~StoreFileWriter();
  StoreFileWriter(const StoreFileWriter&) = delete;
  StoreFileWriter& operator=(const StoreFileWriter&) = delete;

  bool Open(const std::filesystem::path& path, std::string* error);
  // Creates the table of a row class (once per file).
  bool AddTable(const tablecodec::TableCodec& table, std::string* error);
  bool Insert(const tablecodec::TableCodec& table, std::int64_t ord, const std::vector<std::uint8_t>& record,
              const std::vector<tablecodec::ColumnValue>& columns, std::string* error);
  bool Finish(std::string* error);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tablebuilder
