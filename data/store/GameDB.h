#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameDBRowDecls.h"
#include "data/store/DB_FILE_TYPE.h"
#include "data/store/NullableString.h"
#include "data/store/RecordReader.h"

// The client's one door to its read-only game tables: the registry of the 66
// table files and of the row classes each stores, one native store handle per
// file, the two shared read buffers, the reusable result rows of the text
// lookups, the lifecycle, and the typed queries (generated from the table
// schemas, one per row class and way of selecting its rows).
//
// Everything is static and runs on the main thread. The buffers and result
// rows are shared by every query, so a query's row is decoded, and a text
// taken, before the next query runs.
class GameDB {
 public:
  GameDB() = delete;

  static constexpr std::int32_t READ_TEMP_BUFFER_LENGTH = 8192;
  static constexpr std::int32_t READ_TEMP_BIG_BUFFER_LENGTH = 1048576;

  static bool IsInit;
  static std::array<std::uint8_t, READ_TEMP_BUFFER_LENGTH> READ_TEMP_BUFFER;
  static std::array<std::uint8_t, READ_TEMP_BIG_BUFFER_LENGTH> READ_BIG_TEMP_BUFFER;
  static const std::map<DB_FILE_TYPE, std::string> DB_FILE_LINK;
  static std::int64_t SQL_DB_HANDLE;
  static std::array<std::int64_t, static_cast<int>(DB_FILE_TYPE::MAX)> SQL_DB_HANDLES;
  // Row class name -> the table file that stores it.
  static const std::map<std::string, DB_FILE_TYPE, std::less<>> MEMPACK_DB_HANDLE_LINK;

  static std::shared_ptr<GameStringData_Brpt> ResultBuffer_Brpt;
  static std::shared_ptr<GameStringData_Chn> ResultBuffer_Chn;
  static std::shared_ptr<GameStringData_Eng> ResultBuffer_Eng;
  static std::shared_ptr<GameStringData_Jpn> ResultBuffer_Jpn;
  static std::shared_ptr<GameStringData_Kor> ResultBuffer_Kor;
  static std::shared_ptr<GameStringData_Twn> ResultBuffer_Twn;
  static std::shared_ptr<ScenarioStringData_Brpt> ScenarioStringResult_Brpt;
  static std::shared_ptr<ScenarioStringData_Chn> ScenarioStringResult_Chn;
  static std::shared_ptr<ScenarioStringData_Eng> ScenarioStringResult_Eng;
  static std::shared_ptr<ScenarioStringData_Jpn> ScenarioStringResult_Jpn;
  static std::shared_ptr<ScenarioStringData_Kor> ScenarioStringResult_Kor;
  static std::shared_ptr<ScenarioStringData_Twn> ScenarioStringResult_Twn;

  // Opens the table files of the client core's install folder, in its mode
  // (launcher mode: every table from the single "gamedata.db"), and, with
  // isReadAll, runs the preload; nothing while already initialised.
  // Failures are logged, not raised, except a row that the preload cannot
  // decode: that error leaves Initialize, after every file opened so far
  // has been closed again.
  static void Initialize(bool isReadAll);
  // The same over a folder and mode given by the caller (tools and tests).
  // The folder and mode stay the store's until the next Initialize: later
  // loads open their files there, and Cleanup closes as the files were
  // opened.
  static void Initialize(const std::string& installFolder, bool launcherMode, bool isReadAll);
  // Closes every open handle, ends the store and, with Clear, empties the
  // preloaded caches; nothing while not initialised.
  static void Cleanup(bool Clear);

  // Opens the file of a row class when it is not open; false for a class
  // that is not registered, a missing file, or a file the store cannot open
  // (a file that did not open is not loaded: answering true would send the
  // caller's queries to no handle and report the failure as success).
  static bool Load(std::string_view rowClass);
  static bool IsLoaded(std::string_view rowClass);
  static bool IsLoaded(DB_FILE_TYPE DbFileType);
  // Closes the file of a row class. In launcher mode the one handle is
  // shared by every slot, so only this slot is emptied; Cleanup closes it.
  static void Close(std::string_view rowClass);
  template <typename Row>
  static bool Load() {
    return Load(Row::ClassName);
  }
  template <typename Row>
  static bool IsLoaded() {
    return IsLoaded(Row::ClassName);
  }
  template <typename Row>
  static void Close() {
    Close(Row::ClassName);
  }

  static void OnReadAll();

  // "eng" -> "Eng", "BRPT" -> "Brpt"; none and "" stay as they are.
  static NullableString CapitalizeFirst(const NullableString& s);

#include "data/GameDBQueries.inc"

  // --- used by the generated queries -------------------------------------

  // The handle of a table file's slot.
  static std::int64_t Handle(DB_FILE_TYPE file) { return SQL_DB_HANDLES[static_cast<int>(file)]; }

  // Decodes the record the store just wrote (`length` bytes from the start
  // of the buffer) into `ref`. The reader ends at the record's length, not
  // at the buffer's end: the bytes after it are left over from an earlier,
  // longer record, and a malformed count or header must fail on the
  // length-header or sequence-end error rather than decode them as this
  // row. A valid record decodes the same either way. The decoder is named
  // here by the row class at compile time, so no reader registry by type is
  // kept: every class's decoder is found by construction, with no lookup
  // per decode.
  template <typename Row, std::size_t N>
  static void DecodeRecord(const std::array<std::uint8_t, N>& buffer, std::int32_t length,
                           std::shared_ptr<Row>& ref) {
    RecordReader reader(buffer.data(), std::min<std::size_t>(static_cast<std::size_t>(length), N));
    Row::Deserialize(reader, ref);
  }

  // A text lookup: decodes into the language's reusable row and hands out
  // its text. A null record reads as a row without text; the reusable row
  // stays a row for the next lookup.
  template <typename Row, std::size_t N>
  static void DecodeText(const std::array<std::uint8_t, N>& buffer, std::int32_t length,
                         std::shared_ptr<Row>& resultRow, NullableString& out) {
    DecodeRecord(buffer, length, resultRow);
    if (!resultRow) {
      resultRow = std::make_shared<Row>();
      out = NullableString();
      return;
    }
    out = resultRow->text;
  }

  // The language of the exchange item queries: the app language key with
  // its first letter capitalised.
  static NullableString ExchangeLanguage();
  // Names joined with "," (a none element as "").
  static std::string JoinComma(const std::vector<NullableString>& names);

  // Ends the store's cursor when a list query leaves, also by an error.
  struct EndQueryGuard {
    EndQueryGuard() = default;
    EndQueryGuard(const EndQueryGuard&) = delete;
    EndQueryGuard& operator=(const EndQueryGuard&) = delete;
    ~EndQueryGuard();
  };

 private:
  static void OnClearReadAll();
  static std::string FullPath(const std::string& fileName);
  static void CloseAllAfterFailure();

  static inline std::string installFolder_;
  static inline bool launcherMode_ = false;
};
