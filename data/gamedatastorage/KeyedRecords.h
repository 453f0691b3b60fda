#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace gds {

// The records of one table whose integer key is the table's row id (its
// INTEGER PRIMARY KEY), read by key through one incremental blob handle
// that moves from row to row: a lookup seeks the table's b-tree and copies
// the record out, with no statement stepped, reset and its read ended for
// each key. Only for a table where IsRowId holds; the handle goes with the
// connection it was opened on (close it before the connection).
class KeyedRecords {
 public:
  KeyedRecords(sqlite3* db, std::string table) : db_(db), table_(std::move(table)) {}
  ~KeyedRecords() { sqlite3_blob_close(blob_); }
  KeyedRecords(const KeyedRecords&) = delete;
  KeyedRecords& operator=(const KeyedRecords&) = delete;

  // Whether `column` of `table` is the table's row id in the file: a
  // column declared INTEGER that is the whole primary key (the table
  // builder's layout of a table keyed by an integer; a file of the layout
  // keyed by source order answers false and keeps its statements).
  static bool IsRowId(sqlite3* db, const char* table, const char* column);

  // Moves to the row of `key`: the size of its record, or -1 when the table
  // has no such row (or it cannot be read).
  std::int64_t Seek(std::int64_t key);
  // Copies the record of the row Seek found into `out` (`size` bytes, its
  // whole size); false when it cannot be read.
  bool Read(std::uint8_t* out, std::int64_t size);

 private:
  void Drop();

  sqlite3* db_;
  std::string table_;
  sqlite3_blob* blob_ = nullptr;  // on the row of the last Seek that found one
};

}  // namespace gds
