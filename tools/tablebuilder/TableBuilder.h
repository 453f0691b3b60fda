#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/tablecodec/TableCodecRegistry.h"

namespace tablebuilder {

struct BuildOptions {
  // All tables into the single "gamedata.db" (the launcher's form) instead
  // of one file per table file.
  bool launcherMode = false;
  // In per-file mode, also write the table files that hold no given table.
  bool allFiles = false;
  // Write every table the client knows, empty when no rows are given, so
  // that the client finds each table it preloads.
  bool allTables = false;
  // Strings in the records' UTF-8 form instead of UTF-16.
  bool utf8Strings = false;
};

// Collects source rows per table, turns each into its row record through the
// row class and its writer, and writes the static-data files. A record
// larger than the client's read buffer (8 KiB, 1 MiB for the large-text
// tables) and a second row with the same key are refused with the place of
// the row.
class TableBuilder {
 public:
  explicit TableBuilder(const tablecodec::TableCodecRegistry& registry = tablecodec::TableCodecRegistry::Production());
  ~TableBuilder();
  TableBuilder(const TableBuilder&) = delete;
  TableBuilder& operator=(const TableBuilder&) = delete;

  // The rows (a JSON array of objects) of the table of `className`,
  // appended after rows added before.
  bool AddTable(std::string_view className, const nlohmann::json& rows, std::string* error);
  // A source file "<Class>.json".
  bool AddTableFile(const std::filesystem::path& file, std::string* error);
  // Every "*.json" of a folder.
  bool AddSourceDirectory(const std::filesystem::path& dir, std::string* error);

  bool Write(const std::filesystem::path& outDir, const BuildOptions& options, std::string* error) const;

  // The file name of a table file ("stringData2.db").
  static std::string FileName(DB_FILE_TYPE file);
  static constexpr const char* kLauncherFile = "gamedata.db";

 private:
  struct Tables;

  const tablecodec::TableCodecRegistry& registry_;
  std::unique_ptr<Tables> tables_;
};

}  // namespace tablebuilder
