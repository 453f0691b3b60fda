#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <string>

namespace gds {

// One compiled query of the store: the table it reads and its statement,
// with ?N placeholders only. Generated, one static instance per function.
struct QuerySpec {
  const char* table;
  const char* sql;
  // For a single-row query that selects by the table's integer key alone,
  // with that key as its one bound value: the key's column. Where the file
  // stores the rows under that key (their row id), the row is read by it
  // directly; the statement's answer is the same.
  const char* rowKey = nullptr;
  int id = -1;  // slot in each connection's statement cache, given on first use
};

// The values bound to a statement's placeholders, in order. Values from
// outside (keys, search texts, language names, lists) only ever travel as
// bound values; a value that the store refuses (a language outside its list,
// a key list without keys) makes the query find nothing.
class Params {
 public:
  static constexpr int kMax = 12;

  struct Value {
    enum class Kind : std::uint8_t { Int, Text, Null };
    Kind kind = Kind::Null;
    std::int64_t i = 0;
    const char* text = nullptr;
  };

  void Int(std::int64_t v);
  // A text compared as it is; a null pointer binds NULL, which matches nothing.
  void Text(const char* utf8);
  // A name search: the text matched anywhere inside the column, its %, _ and
  // \ taken literally (used with LIKE ... ESCAPE '\').
  void Search(const char* utf8);
  // One of the store's language names ("Eng", "Kor", "Jpn", "Chn", "Twn",
  // "Brpt"); any other value refuses the query.
  void Language(const char* name);
  // "a,b,c": the names as a JSON array for json_each.
  void TextList(const char* commaJoined);
  // The first `count` keys as a JSON array for json_each; no keys, a null
  // array or a negative count refuses the query.
  void IntList(const std::int32_t* keys, std::int32_t count);
  // Paging: a negative start counts as 0, a negative count as no rows.
  void PageStart(std::int32_t start) { Int(start < 0 ? 0 : start); }
  void PageCount(std::int32_t count) { Int(count < 0 ? 0 : count); }

  int Size() const { return size_; }
  const Value& At(int i) const { return values_[i]; }
  bool Refused() const { return refused_; }

 private:
  Value& Add();
  const char* Own(std::string text);

  std::array<Value, kMax> values_{};
  // The texts made here (searches, lists); most queries make none, and a
  // list costs nothing until one is made.
  std::list<std::string> owned_;
  int size_ = 0;
  bool refused_ = false;
};

// The store's engine behind the C functions.
class Storage {
 public:
  static std::int32_t Initialize();
  static std::int64_t Open(const char* path);
  static void Close(std::int64_t handle);
  static std::int32_t Cleanup();
  static std::int32_t UsingMemory();

  // The first selected row's record into `out`; its length, or 0.
  static std::int32_t Find(std::int64_t handle, QuerySpec& query, const Params& params, std::uint8_t* out,
                           std::int64_t max);
  // Opens the cursor on the selected rows; their number.
  static std::int32_t Begin(std::int64_t handle, QuerySpec& query, const Params& params);
  // The integer in the first column of the first row (count, maximum, exists);
  // 0 without a row or for NULL.
  static std::int32_t Number(std::int64_t handle, QuerySpec& query, const Params& params);
  static std::int32_t Next(std::uint8_t* out, std::int32_t max);
  static void End();
};

}  // namespace gds
