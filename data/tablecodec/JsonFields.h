/*
 * Converts JSON values into typed row members through the Read overloads, and members into store
 * column values through the Column overloads. Readers of arrays, maps and records call the reader
 * of their elements with a Context extended by the index or key, so a failure deep inside a row
 * carries its whole path. Null resets an array, map or record, and a null text or array becomes an
 * absent column, which keeps null apart from empty on both ways.
 */
#pragma once

// Reading row members from a JSON source row, for the generated JSON readers
// of the table builder. Every mismatch (a text where a number belongs, a
// number out of range, an unknown member) fails with the place it was found.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/store/LegacyStringHash.h"
#include "data/store/NullableString.h"
#include "data/store/RowTypes.h"
#include "data/tablecodec/TableCodecRegistry.h"

namespace tablecodec {

class TableCodecError : public std::runtime_error {
 public:
  explicit TableCodecError(const std::string& message) : std::runtime_error(message) {}
};

// Where a value sits, for error messages: "item2.json row 3: GameItemData: key".
class Context {
 public:
  Context() = default;
  explicit Context(std::string where) : where_(std::move(where)) {}
  // Returns a longer path and leaves this one unchanged, so a loop can enter each element from the
  // same parent. At(3) on "a.json row 1" gives "a.json row 1: [3]".
  Context Enter(std::string_view part) const {
    return Context(where_.empty() ? std::string(part) : where_ + ": " + std::string(part));
  }
  // The element at an index of an array: "[3]".
  Context At(std::size_t index) const {
    std::string part = "[";
    part += std::to_string(index);
    part += ']';
    return Enter(part);
  }
  // Because it never returns, callers may go on after a failed check as if the value had the right
  // kind, and ExtraColumn may end with it instead of a return.
  [[noreturn]] void Fail(std::string_view message) const {
    throw TableCodecError(where_.empty() ? std::string(message) : where_ + ": " + std::string(message));
  }
  const std::string& Where() const { return where_; }

 private:
  std::string where_;
};

using EnumNames = std::vector<std::pair<std::string, std::int32_t>>;

// Accepts integers only, so 3.0 fails although its value is whole. The limits are those of I:
// 3000000000 fits std::uint32_t but fails for std::int32_t, and out keeps its old value on
// failure.
template <typename I>
void ReadInteger(const nlohmann::json& v, I& out, const Context& ctx) {
  if (v.is_number_integer()) {
    // The parser keeps non-negative integers as unsigned, and these may exceed the std::int64_t
    // range, so they are compared as std::uint64_t before any narrowing.
    if (v.is_number_unsigned()) {
      const auto u = v.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) ctx.Fail("number out of range");
      out = static_cast<I>(u);
      return;
    }
    const auto s = v.get<std::int64_t>();
    if (s < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
        (s > 0 && static_cast<std::uint64_t>(s) > static_cast<std::uint64_t>(std::numeric_limits<I>::max()))) {
      ctx.Fail("number out of range");
    }
    out = static_cast<I>(s);
    return;
  }
  ctx.Fail("expected an integer");
}

inline void Read(const nlohmann::json& v, std::int32_t& out, const Context& ctx) { ReadInteger(v, out, ctx); }
inline void Read(const nlohmann::json& v, std::uint32_t& out, const Context& ctx) { ReadInteger(v, out, ctx); }
inline void Read(const nlohmann::json& v, std::int64_t& out, const Context& ctx) { ReadInteger(v, out, ctx); }
inline void Read(const nlohmann::json& v, double& out, const Context& ctx) {
  // Integers pass as well: a source value of 5 is read as 5.0.
  if (!v.is_number()) ctx.Fail("expected a number");
  out = v.get<double>();
}
inline void Read(const nlohmann::json& v, float& out, const Context& ctx) {
  if (!v.is_number()) ctx.Fail("expected a number");
  out = v.get<float>();
}
inline void Read(const nlohmann::json& v, bool& out, const Context& ctx) {
  if (!v.is_boolean()) ctx.Fail("expected true or false");
  out = v.get<bool>();
}
inline void Read(const nlohmann::json& v, NullableString& out, const Context& ctx) {
  if (v.is_null()) {
    out = NullableString();
    return;
  }
  if (!v.is_string()) ctx.Fail("expected a text or null");
  out = v.get<std::string>();
}

// An int key that the source may give as its key text: the text's legacy
// hash is stored.
inline void ReadHashedKey(const nlohmann::json& v, std::int32_t& out, const Context& ctx) {
  // Any text is hashed, even one made of digits: "7" stores the hash of that text, while the
  // number 7 is stored as 7.
  if (v.is_string()) {
    out = LegacyStringHash::Get(v.get<std::string>());
    return;
  }
  Read(v, out, ctx);
}

// A text must match one of names exactly, and the first match wins. A number skips the names and
// only has to fit 32 bits, so values without a name can be given too.
template <typename E>
void ReadEnum(const nlohmann::json& v, E& out, const Context& ctx, const EnumNames& names) {
  if (v.is_string()) {
    for (const auto& [name, value] : names) {
      if (name == v.get<std::string>()) {
        out = static_cast<E>(value);
        return;
      }
    }
    ctx.Fail("unknown enumeration name " + v.get<std::string>());
  }
  std::int32_t i = 0;
  Read(v, i, ctx);
  out = static_cast<E>(i);
}

template <typename T>
void Read(const nlohmann::json& v, record::Array<T>& out, const Context& ctx) {
  if (v.is_null()) {
    out.reset();
    return;
  }
  if (!v.is_array()) ctx.Fail("expected an array or null");
  // The elements are gathered apart and moved to out at the end, so a failing element leaves out
  // as it was.
  std::vector<T> values(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    // Reading into a local also serves T = bool, as std::vector<bool> hands out proxies that
    // cannot bind to bool&.
    T e{};
    Read(v[i], e, ctx.At(i));
    values[i] = std::move(e);
  }
  out = std::move(values);
}

inline void Read(const nlohmann::json& v, record::Map<std::string, double>& out, const Context& ctx) {
  if (v.is_null()) {
    out.reset();
    return;
  }
  if (!v.is_object()) ctx.Fail("expected an object or null");
  // An empty object thus gives a present, empty map, unlike null. Entries are written straight
  // into out, so a failing value leaves those read before it.
  out.emplace();
  for (const auto& [key, value] : v.items()) {
    double d = 0;
    Read(value, d, ctx.Enter(key));
    (*out)[key] = d;
  }
}

// Only null is handled here; any other kind of value goes to fromJson, called with the value, the
// new record and the context. The record is already in out by then, so a throwing fromJson leaves
// it partly filled.
template <typename R, typename F>
void ReadRecord(const nlohmann::json& v, std::shared_ptr<R>& out, const Context& ctx, F fromJson) {
  if (v.is_null()) {
    out.reset();
    return;
  }
  out = std::make_shared<R>();
  fromJson(v, *out, ctx);
}

template <typename R, typename F>
void ReadRecordArray(const nlohmann::json& v, record::RecordArray<R>& out, const Context& ctx, F fromJson) {
  if (v.is_null()) {
    out.reset();
    return;
  }
  if (!v.is_array()) ctx.Fail("expected an array or null");
  out.emplace();
  // A null element stays in the list as a null pointer, so positions match the source: [null,
  // {...}] gives two entries.
  for (std::size_t i = 0; i < v.size(); ++i) {
    std::shared_ptr<R> e;
    ReadRecord(v[i], e, ctx.At(i), fromJson);
    out->push_back(std::move(e));
  }
}

// A map from int to record: a JSON object whose keys are decimal integers.
template <typename R, typename F>
void ReadRecordMap(const nlohmann::json& v, record::Map<std::int32_t, std::shared_ptr<R>>& out, const Context& ctx,
                   F fromJson) {
  if (v.is_null()) {
    out.reset();
    return;
  }
  if (!v.is_object()) ctx.Fail("expected an object or null");
  out.emplace();
  for (const auto& [key, value] : v.items()) {
    std::int32_t k = 0;
    try {
      std::size_t used = 0;
      const long long parsed = std::stoll(key, &used);
      // std::stoll stops at the first character it cannot use, so "12x" gives 12 with used = 2 of
      // 3 and is refused. Its result is wider than the key type, hence the range test.
      if (used != key.size() || parsed < std::numeric_limits<std::int32_t>::min() ||
          parsed > std::numeric_limits<std::int32_t>::max()) {
        // Thrown only to reach the catch below, which gives this case the same message as the
        // errors of std::stoll itself.
        throw std::out_of_range(key);
      }
      k = static_cast<std::int32_t>(parsed);
    } catch (const std::exception&) {
      ctx.Fail("map key " + key + " is not a 32-bit integer");
    }
    std::shared_ptr<R> e;
    ReadRecord(value, e, ctx.Enter(key), fromJson);
    (*out)[k] = std::move(e);
  }
}

// Store column values from row members.
inline ColumnValue Column(std::int32_t v) { return static_cast<std::int64_t>(v); }
// Widening to 64 bits keeps large values positive: 4000000000 stays 4000000000.
inline ColumnValue Column(std::uint32_t v) { return static_cast<std::int64_t>(v); }
inline ColumnValue Column(std::int64_t v) { return v; }
inline ColumnValue Column(float v) { return static_cast<double>(v); }
inline ColumnValue Column(double v) { return v; }
inline ColumnValue Column(bool v) { return static_cast<std::int64_t>(v ? 1 : 0); }
inline ColumnValue Column(const NullableString& v) {
  if (v.IsNull()) return std::monostate{};
  return v.str();
}
// Scoped enumerations do not convert to integers by themselves and need this overload; the
// constraint keeps it from taking other types.
template <typename E>
  requires std::is_enum_v<E>
ColumnValue Column(E v) {
  return static_cast<std::int64_t>(v);
}
// An array member as a JSON array text, for queries that match one of its
// elements (json_each); absent for a null array.
inline ColumnValue Column(const record::Array<std::int32_t>& v) {
  if (!v) return std::monostate{};
  return nlohmann::json(*v).dump();
}
inline ColumnValue Column(const record::Array<NullableString>& v) {
  if (!v) return std::monostate{};
  // Starting from an explicit array makes an empty list dump as "[]"; a default json value would
  // dump as "null".
  nlohmann::json out = nlohmann::json::array();
  // Null elements are kept as JSON nulls, so the text has as many elements as the member.
  for (const NullableString& e : *v) out.push_back(e.IsNull() ? nlohmann::json() : nlohmann::json(e.str()));
  return out.dump();
}

// A store column of its own ("@lang"): an integer, a real, a text or absent.
inline ColumnValue ExtraColumn(const nlohmann::json& row, const char* field, const Context& ctx) {
  const auto it = row.find(field);
  if (it == row.end() || it->is_null()) return std::monostate{};
  // Must come before the is_number test, which is true for integers as well and would turn them
  // into reals.
  if (it->is_number_integer()) return it->get<std::int64_t>();
  if (it->is_number()) return it->get<double>();
  if (it->is_string()) return it->get<std::string>();
  ctx.Enter(field).Fail("expected a number or a text");
}

}  // namespace tablecodec
