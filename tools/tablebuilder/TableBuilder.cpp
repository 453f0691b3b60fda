/*
 * Gathers JSON rows per table class, then encodes them and writes them out grouped by target file.
 * The Add methods check only the shape of the input and funnel into AddTable; the members of a row
 * are checked when Write encodes it. Write maps each table to a file name, then runs one
 * StoreFileWriter per file from Open to Finish. The first failure ends the call, with the origin
 * of the row in the text where a row is to blame.
 */
#include "tools/tablebuilder/TableBuilder.h"

#include <nlohmann/json.hpp>

#include <map>

#include "data/store/GameDB.h"
#include "data/tablecodec/JsonFields.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "tools/tablebuilder/StoreFileWriter.h"

namespace tablebuilder {

namespace {

bool TableBuilderFail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

}  // namespace

// Named, not anonymous: the builder's tables hold these.
namespace built_tables {
struct Table {
  const tablecodec::TableCodec* codec = nullptr;
  std::vector<nlohmann::json> rows;
  // Runs parallel to rows: origins[i] describes rows[i], so both must grow together.
  std::vector<std::string> origins;  // where each row came from
};
}  // namespace built_tables

using built_tables::Table;

struct TableBuilder::Tables {
  // Ordered by class name, which makes the order of tables in a file independent of the order in
  // which they were added.
  std::map<std::string, Table> byClass;
};

TableBuilder::TableBuilder(const tablecodec::TableCodecRegistry& registry)
    : registry_(registry), tables_(std::make_unique<Tables>()) {}

TableBuilder::~TableBuilder() = default;

std::string TableBuilder::FileName(DB_FILE_TYPE file) {
  const auto it = GameDB::DB_FILE_LINK.find(file);
  // An empty result stands for a type without a link; Write turns it into an error.
  return it == GameDB::DB_FILE_LINK.end() ? std::string() : it->second;
}

bool TableBuilder::AddTable(std::string_view className, const nlohmann::json& rows, std::string* error) {
  const tablecodec::TableCodec* codec = registry_.Find(className);
  if (!codec) return TableBuilderFail(error, "unknown table " + std::string(className));
  if (!rows.is_array()) return TableBuilderFail(error, std::string(className) + ": the rows are a JSON array");
  // The entry is made even for an empty array, so a table given without rows is still written.
  Table& table = tables_->byClass[codec->className];
  table.codec = codec;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!rows[i].is_object()) return TableBuilderFail(error, std::string(className) + " row " + std::to_string(i) + ": not an object");
    table.rows.push_back(rows[i]);
    // The index restarts with each call, while ord in Write counts through the whole table. After
    // two calls of two rows each, the third row has ord 2 but is reported as row 0.
    table.origins.push_back(std::string(className) + " row " + std::to_string(i));
  }
  return true;
}

bool TableBuilder::AddTableFile(const std::filesystem::path& file, std::string* error) {
  nlohmann::json rows;
  std::string why;
  if (!engine::Json::ReadFile(file, rows, &why)) return TableBuilderFail(error, file.string() + ": " + why);
  // The stem is the class name: GameBanTextData.json adds to the table GameBanTextData.
  return AddTable(file.stem().string(), rows, error);
}

bool TableBuilder::AddSourceDirectory(const std::filesystem::path& dir, std::string* error) {
  std::string why;
  const auto names = engine::Files::List(dir, ".json", &why);
  if (!names) return TableBuilderFail(error, why);
  for (const std::string& name : *names) {
    if (!AddTableFile(dir / name, error)) return false;
  }
  return true;
}

bool TableBuilder::Write(const std::filesystem::path& outDir, const BuildOptions& options, std::string* error) const {
  if (!engine::Files::MakeDirs(outDir, error)) return false;
  std::map<std::string, std::vector<const Table*>> byFile;
  // The tables without rows that are written all the same (allTables).
  std::vector<Table> empty;
  if (options.allTables) {
    empty.reserve(registry_.All().size());
    for (const tablecodec::TableCodec& codec : registry_.All()) {
      // Classes that were given rows are skipped, so no table is placed twice.
      if (!tables_->byClass.count(codec.className)) empty.push_back(Table{&codec, {}, {}});
    }
  }
  auto place = [&](const std::string& name, const Table& table) {
    const std::string file = options.launcherMode ? kLauncherFile : FileName(table.codec->file);
    if (file.empty()) return TableBuilderFail(error, name + ": no table file");
    // Only pointers are stored, into byClass or empty; neither may change from here until the
    // files are written.
    byFile[file].push_back(&table);
    return true;
  };
  for (const auto& [name, table] : tables_->byClass) {
    if (!place(name, table)) return false;
  }
  for (const Table& table : empty) {
    if (!place(table.codec->className, table)) return false;
  }
  // Indexing alone creates the key, so a file without tables is still written and holds just
  // _meta.
  if (options.launcherMode) byFile[kLauncherFile];
  if (options.allFiles && !options.launcherMode) {
    for (const auto& [type, file] : GameDB::DB_FILE_LINK) byFile[file];
  }
  for (const auto& [file, tables] : byFile) {
    // The writer lives for one file. Returning early destroys it and drops its temporary file,
    // while files finished in earlier rounds stay in place.
    StoreFileWriter writer;
    if (!writer.Open(outDir / file, error)) return false;
    for (const Table* table : tables) {
      // Insert would create the table by itself, but a table without rows never reaches Insert.
      if (!writer.AddTable(*table->codec, error)) return false;
      const std::size_t limit = table->codec->big ? GameDB::READ_TEMP_BIG_BUFFER_LENGTH : GameDB::READ_TEMP_BUFFER_LENGTH;
      for (std::size_t i = 0; i < table->rows.size(); ++i) {
        tablecodec::EncodedRow row;
        try {
          row = table->codec->encode(table->rows[i], options.utf8Strings, tablecodec::Context(table->origins[i]));
        } catch (const std::exception& e) {
          // The text is passed on as it is, because encode received the origin through the
          // Context.
          return TableBuilderFail(error, e.what());
        }
        // A record of exactly limit bytes still passes.
        if (row.record.size() > limit) {
          return TableBuilderFail(error, table->origins[i] + ": its record of " + std::to_string(row.record.size()) +
                                 " bytes exceeds the read buffer of " + std::to_string(limit));
        }
        std::string why;
        // The error goes to a local string first so that the origin can be put in front of it.
        if (!writer.Insert(*table->codec, static_cast<std::int64_t>(i), row.record, row.columns, &why)) {
          return TableBuilderFail(error, table->origins[i] + ": " + why);
        }
      }
    }
    if (!writer.Finish(error)) return false;
  }
  return true;
}

}  // namespace tablebuilder
