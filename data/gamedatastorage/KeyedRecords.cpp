#include "data/gamedatastorage/KeyedRecords.h"

#include <strings.h>

namespace gds {

namespace {

constexpr const char* kRecordColumn = "record";

}  // namespace

bool KeyedRecords::IsRowId(sqlite3* db, const char* table, const char* column) {
  const char* type = nullptr;
  int primaryKey = 0;
  if (sqlite3_table_column_metadata(db, "main", table, column, &type, nullptr, nullptr, &primaryKey, nullptr) !=
      SQLITE_OK) {
    return false;
  }
  if (!primaryKey || !type || strcasecmp(type, "INTEGER") != 0) return false;
  // The key alone makes the primary key: no other column of the table is
  // part of it (a composite key is no row id).
  sqlite3_stmt* stmt = nullptr;
  bool alone = false;
  if (sqlite3_prepare_v2(db, "SELECT count(*) FROM pragma_table_info(?1) WHERE pk > 0", -1, &stmt, nullptr) ==
          SQLITE_OK &&
      sqlite3_bind_text(stmt, 1, table, -1, SQLITE_STATIC) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
    alone = sqlite3_column_int64(stmt, 0) == 1;
  }
  sqlite3_finalize(stmt);
  return alone;
}

std::int64_t KeyedRecords::Seek(std::int64_t key) {
  // A handle whose row was not found is spent (SQLite ends it); the next
  // seek opens a new one.
  const int rc = blob_ ? sqlite3_blob_reopen(blob_, key)
                       : sqlite3_blob_open(db_, "main", table_.c_str(), kRecordColumn, key, 0, &blob_);
  if (rc != SQLITE_OK) {
    Drop();
    return -1;
  }
  return sqlite3_blob_bytes(blob_);
}

bool KeyedRecords::Read(std::uint8_t* out, std::int64_t size) {
  if (!blob_ || size < 0 || size > sqlite3_blob_bytes(blob_)) return false;
  if (sqlite3_blob_read(blob_, out, static_cast<int>(size), 0) == SQLITE_OK) return true;
  Drop();
  return false;
}

void KeyedRecords::Drop() {
  sqlite3_blob_close(blob_);
  blob_ = nullptr;
}

}  // namespace gds
