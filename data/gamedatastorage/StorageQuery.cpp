/*
 * Collects the values bound to a query's placeholders. Each typed call fills the next slot through
 * Add, so the calls must follow placeholder order. Texts assembled here go through Own first,
 * which keeps them alive for the slot's pointer, while Text stores the caller's pointer uncopied.
 * An unknown language or an empty key list still fills its slot, with NULL, and raises the flag
 * that Refused() reports.
 */
#include "data/gamedatastorage/StorageQuery.h"

#include <cstring>
#include <string_view>

namespace gds {
namespace {

void AppendJsonString(std::string& out, std::string_view s) {
  out.push_back('"');
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          static const char* hex = "0123456789abcdef";
          out += "\\u00";
          out.push_back(hex[c >> 4]);
          out.push_back(hex[c & 15]);
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
  }
  out.push_back('"');
}

constexpr std::string_view kLanguages[] = {"Eng", "Kor", "Jpn", "Chn", "Twn", "Brpt"};

}  // namespace

Params::Value& Params::Add() {
  if (size_ >= kMax) {
    refused_ = true;  // cannot happen with generated callers
    return values_[kMax - 1];
  }
  return values_[size_++];
}

// A list never moves its elements, so pointers returned earlier survive later additions.
const char* Params::Own(std::string text) {
  owned_.push_back(std::move(text));
  return owned_.back().c_str();
}

void Params::Int(std::int64_t v) {
  Value& value = Add();
  value.kind = Value::Kind::Int;
  value.i = v;
}

void Params::Text(const char* utf8) {
  Value& value = Add();
  value.kind = utf8 ? Value::Kind::Text : Value::Kind::Null;
  value.text = utf8;
}

void Params::Search(const char* utf8) {
  if (!utf8) {
    Text(nullptr);
    return;
  }
  std::string pattern = "%";
  // For example, 5%_a becomes %5\%\_a%, and an empty text becomes %%.
  for (const char* p = utf8; *p; ++p) {
    if (*p == '%' || *p == '_' || *p == '\\') pattern.push_back('\\');
    pattern.push_back(*p);
  }
  pattern.push_back('%');
  Text(Own(std::move(pattern)));
}

void Params::Language(const char* name) {
  bool known = false;
  if (name) {
    for (std::string_view l : kLanguages) known = known || l == name;
  }
  if (!known) refused_ = true;
  Text(known ? name : nullptr);
}

void Params::TextList(const char* commaJoined) {
  if (!commaJoined) {
    Text(nullptr);
    return;
  }
  std::string json = "[";
  std::string_view rest(commaJoined);
  bool first = true;
  while (true) {
    const std::size_t comma = rest.find(',');
    if (!first) json.push_back(',');
    // Without a comma, npos takes the whole rest. "a,,b" gives ["a","","b"], and "" gives [""].
    AppendJsonString(json, rest.substr(0, comma));
    first = false;
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  json.push_back(']');
  Text(Own(std::move(json)));
}

void Params::IntList(const std::int32_t* keys, std::int32_t count) {
  if (!keys || count <= 0) {
    refused_ = true;
    Text(nullptr);
    return;
  }
  std::string json = "[";
  for (std::int32_t i = 0; i < count; ++i) {
    if (i) json.push_back(',');
    json += std::to_string(keys[i]);
  }
  json.push_back(']');
  Text(Own(std::move(json)));
}

}  // namespace gds
