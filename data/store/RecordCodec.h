#pragma once

// Building blocks of the generated record readers and writers: one function
// per member shape of the row record format. Included by generated code only.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/store/NullableString.h"
#include "data/store/RecordReader.h"
#include "data/store/RecordWriter.h"
#include "data/store/RowTypes.h"

namespace record {

template <typename T>
struct Scalar;

template <>
struct Scalar<std::int32_t> {
  static std::int32_t Read(RecordReader& r) { return r.ReadInt32(); }
  static void Write(RecordWriter& w, std::int32_t v) { w.WriteInt32(v); }
};
template <>
struct Scalar<std::uint32_t> {
  static std::uint32_t Read(RecordReader& r) { return r.ReadUInt32(); }
  static void Write(RecordWriter& w, std::uint32_t v) { w.WriteUInt32(v); }
};
template <>
struct Scalar<std::int64_t> {
  static std::int64_t Read(RecordReader& r) { return r.ReadInt64(); }
  static void Write(RecordWriter& w, std::int64_t v) { w.WriteInt64(v); }
};
template <>
struct Scalar<float> {
  static float Read(RecordReader& r) { return r.ReadFloat(); }
  static void Write(RecordWriter& w, float v) { w.WriteFloat(v); }
};
template <>
struct Scalar<double> {
  static double Read(RecordReader& r) { return r.ReadDouble(); }
  static void Write(RecordWriter& w, double v) { w.WriteDouble(v); }
};
template <>
struct Scalar<bool> {
  static bool Read(RecordReader& r) { return r.ReadBool(); }
  static void Write(RecordWriter& w, bool v) { w.WriteBool(v); }
};
template <>
struct Scalar<NullableString> {
  static NullableString Read(RecordReader& r) { return r.ReadString(); }
  static void Write(RecordWriter& w, const NullableString& v) { w.WriteString(v); }
};

// Enumerations travel as their 32-bit value.
template <typename E>
  requires std::is_enum_v<E>
struct Scalar<E> {
  static E Read(RecordReader& r) { return static_cast<E>(r.ReadInt32()); }
  static void Write(RecordWriter& w, E v) { w.WriteInt32(static_cast<std::int32_t>(v)); }
};

template <typename T>
using Pending = std::optional<T>;

template <typename T>
void ReadElements(RecordReader& r, std::vector<T>& v) {
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    r.ReadRaw(v.data(), v.size());
  } else {
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = Scalar<T>::Read(r);
  }
}

// An array member: none for -1; filled in place when the start array has
// exactly the record's length, otherwise a new array for `out`.
template <typename T>
void ReadArray(RecordReader& r, Array<T>* start, Pending<Array<T>>& out) {
  const std::int32_t n = r.ReadCount();
  if (n == -1) {
    out.emplace(std::nullopt);
    return;
  }
  if (start && *start && (*start)->size() == static_cast<std::size_t>(n)) {
    ReadElements(r, **start);
    return;
  }
  std::vector<T> v(static_cast<std::size_t>(n));
  ReadElements(r, v);
  out.emplace(std::move(v));
}

// A list member: none for -1; the start list is emptied and refilled in
// place, or a new one is made when there is none.
template <typename T>
void ReadList(RecordReader& r, Array<T>* start, Pending<Array<T>>& out) {
  const std::int32_t n = r.ReadCount();
  if (n == -1) {
    out.emplace(std::nullopt);
    return;
  }
  std::vector<T>* target = nullptr;
  if (start && *start) {
    target = &**start;
  } else {
    out.emplace(std::vector<T>());
    target = &**out;
  }
  target->resize(static_cast<std::size_t>(n));
  ReadElements(r, *target);
}

template <typename T>
void WriteArray(RecordWriter& w, const Array<T>& v) {
  if (!v) {
    w.WriteCount(-1);
    return;
  }
  w.WriteCount(static_cast<std::int32_t>(v->size()));
  if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
    w.WriteRaw(v->data(), v->size());
  } else {
    for (const auto& e : *v) Scalar<T>::Write(w, e);
  }
}

// An array of records: in place when the start array has the length (each
// element decoded into the object it holds), else a new array whose
// elements are all new objects.
template <typename R>
void ReadRecordArray(RecordReader& r, RecordArray<R>* start, Pending<RecordArray<R>>& out) {
  const std::int32_t n = r.ReadCount();
  if (n == -1) {
    out.emplace(std::nullopt);
    return;
  }
  if (start && *start && (*start)->size() == static_cast<std::size_t>(n)) {
    for (auto& e : **start) R::Deserialize(r, e);
    return;
  }
  std::vector<std::shared_ptr<R>> v(static_cast<std::size_t>(n));
  for (auto& e : v) R::Deserialize(r, e);
  out.emplace(std::move(v));
}

// A list of records: emptied and refilled, every element a new object.
template <typename R>
void ReadRecordList(RecordReader& r, RecordArray<R>* start, Pending<RecordArray<R>>& out) {
  const std::int32_t n = r.ReadCount();
  if (n == -1) {
    out.emplace(std::nullopt);
    return;
  }
  std::vector<std::shared_ptr<R>>* target = nullptr;
  if (start && *start) {
    target = &**start;
    target->clear();
  } else {
    out.emplace(std::vector<std::shared_ptr<R>>());
    target = &**out;
  }
  target->reserve(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) {
    std::shared_ptr<R> e;
    R::Deserialize(r, e);
    target->push_back(std::move(e));
  }
}

template <typename R>
void WriteRecordArray(RecordWriter& w, const RecordArray<R>& v) {
  if (!v) {
    w.WriteCount(-1);
    return;
  }
  w.WriteCount(static_cast<std::int32_t>(v->size()));
  for (const auto& e : *v) R::Serialize(w, e.get());
}

[[noreturn]] void ThrowDuplicateKey(const std::string& key);
[[noreturn]] void ThrowNullKey();

// A map from int to record: emptied and refilled (or new), every value a
// new object; a key met twice fails. The pairs are kept by key: the table
// builder writes them in key order (WriteRecordMap below walks the map), so
// for every record of the store key order is the record order, and the one
// such member (the animator's clips) is only looked up by key.
template <typename R>
void ReadRecordMap(RecordReader& r, Map<std::int32_t, std::shared_ptr<R>>* start,
                   Pending<Map<std::int32_t, std::shared_ptr<R>>>& out) {
  const std::int32_t n = r.ReadCount();
  if (n == -1) {
    out.emplace(std::nullopt);
    return;
  }
  std::map<std::int32_t, std::shared_ptr<R>>* target = nullptr;
  if (start && *start) {
    target = &**start;
    target->clear();
  } else {
    out.emplace(std::map<std::int32_t, std::shared_ptr<R>>());
    target = &**out;
  }
  for (std::int32_t i = 0; i < n; ++i) {
    const std::int32_t key = r.ReadInt32();
    std::shared_ptr<R> value;
    R::Deserialize(r, value);
    if (!target->emplace(key, std::move(value)).second) ThrowDuplicateKey(std::to_string(key));
  }
}

template <typename R>
void WriteRecordMap(RecordWriter& w, const Map<std::int32_t, std::shared_ptr<R>>& v) {
  if (!v) {
    w.WriteCount(-1);
    return;
  }
  w.WriteCount(static_cast<std::int32_t>(v->size()));
  for (const auto& [key, value] : *v) {
    w.WriteInt32(key);
    R::Serialize(w, value.get());
  }
}

// A map from text to double.
void ReadTextDoubleMap(RecordReader& r, Map<std::string, double>* start,
                       Pending<Map<std::string, double>>& out);
void WriteTextDoubleMap(RecordWriter& w, const Map<std::string, double>& v);

// A nested record, decoded into the object the member already holds.
template <typename R>
void ReadNested(RecordReader& r, const std::shared_ptr<R>* start, Pending<std::shared_ptr<R>>& out) {
  std::shared_ptr<R> value = start ? *start : nullptr;
  R::Deserialize(r, value);
  out.emplace(std::move(value));
}

// Plain text forms of members, for read access by name.
std::string Text(std::int32_t v);
std::string Text(std::uint32_t v);
std::string Text(std::int64_t v);
std::string Text(float v);
std::string Text(double v);
std::string Text(bool v);
inline std::string Text(const NullableString& v) { return v.str(); }
template <typename E>
  requires std::is_enum_v<E>
std::string Text(E v) {
  return Text(static_cast<std::int32_t>(v));
}

// A text read as a number, 0 when it is not one.
double NumberOfText(const NullableString& v);

}  // namespace record
