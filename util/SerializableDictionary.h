#pragma once

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

// A hash dictionary that can be stored: OnBeforeSerialize mirrors its entries
// into the two lists `keys` and `values` (which are what gets written), and
// OnAfterDeserialize rebuilds the dictionary from them. Everything else is
// the map's own.
template <typename T1, typename T2>
class SerializableDictionary : public std::unordered_map<T1, T2> {
 public:
  std::vector<T1> keys;
  std::vector<T2> values;

  void OnBeforeSerialize() {
    keys.clear();
    values.clear();
    for (const auto& [k, v] : *this) {
      keys.push_back(k);
      values.push_back(v);
    }
  }

  // A length mismatch leaves the dictionary empty; a repeated key fails
  // after the pairs before it were added.
  void OnAfterDeserialize() {
    this->clear();
    if (keys.size() != values.size()) {
      throw std::runtime_error(fmt::format(
          "there are {} keys and {} values after deserialization. Make sure that both key and value types are "
          "serializable.",
          keys.size(), values.size()));
    }
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (!this->emplace(keys[i], values[i]).second)
        throw std::invalid_argument("An item with the same key has already been added.");
    }
  }
};
