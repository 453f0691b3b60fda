#include "data/gamedatastorage/StorageFile.h"

#include <sqlite3.h>

#include <string>

#include "engine/core/Log.h"

namespace gds {
namespace {

constexpr const char* kStorageFileTag = "GameDataStorage";
// The container format the table builder writes; files of another format
// (or with views or triggers, which would run SQL from the file) are refused.
constexpr const char* kFormat = "mirel-gamedata-1";

bool QueryText(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return false;
  }
  bool ok = false;
  if (sqlite3_step(stmt) == SQLITE_ROW) {
    const auto* text = sqlite3_column_text(stmt, 0);
    out = text ? reinterpret_cast<const char*>(text) : "";
    ok = true;
  }
  sqlite3_finalize(stmt);
  return ok;
}

bool Verify(sqlite3* db, const char* path) {
  std::string format;
  if (!QueryText(db, "SELECT value FROM _meta WHERE name = 'format'", format) || format != kFormat) {
    engine::Log::Error(kStorageFileTag, "not a static-data file of this client: {}", path);
    return false;
  }
  std::string active;
  if (!QueryText(db, "SELECT count(*) FROM sqlite_schema WHERE type IN ('view', 'trigger')", active) ||
      active != "0") {
    engine::Log::Error(kStorageFileTag, "static-data file carries views or triggers, refused: {}", path);
    return false;
  }
  return true;
}

}  // namespace

sqlite3* StorageFile::Open(const char* path) {
  if (!path || !*path) return nullptr;
  // A path is a file name, never a URI with options of its own.
  std::string file = path;
  if (file.rfind("file:", 0) == 0) file = "./" + file;
  sqlite3* db = nullptr;
  const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
    engine::Log::Error(kStorageFileTag, "cannot open {}: {}", path, db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close_v2(db);
    return nullptr;
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
  // Set before the first read (the checks below), which takes the lock.
  if (sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    engine::Log::Error(kStorageFileTag, "cannot open {} for reading: {}", path, sqlite3_errmsg(db));
    sqlite3_close_v2(db);
    return nullptr;
  }
  // Pages are read straight from a mapping of the file rather than copied
  // into the page cache one read call at a time: a lookup of a row not read
  // before costs a walk of mapped memory instead of a system call per page.
  // The files are replaced by renaming a new file into place, never
  // rewritten, so a mapping always shows the file it was made of.
  if (sqlite3_exec(db, "PRAGMA mmap_size = 268435456", nullptr, nullptr, nullptr) != SQLITE_OK) {
    engine::Log::Warning(kStorageFileTag, "{} is read without a mapping: {}", path, sqlite3_errmsg(db));
  }
  if (!Verify(db, path)) {
    sqlite3_close_v2(db);
    return nullptr;
  }
  return db;
}

}  // namespace gds
