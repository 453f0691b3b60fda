#pragma once

// The member types of row classes that are collections or nested records.
// "None" is an empty optional (or an empty shared_ptr for a nested record).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace record {

template <typename T>
using Array = std::optional<std::vector<T>>;

template <typename R>
using RecordArray = std::optional<std::vector<std::shared_ptr<R>>>;

template <typename K, typename V>
using Map = std::optional<std::map<K, V>>;

}  // namespace record
