#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/store/NullableString.h"

// A static cache of records that come from JSON texts rather than from the
// table store, one per record class T: by number, by text key, and every
// record in the order of adding. The first record added under a key wins.
// Classes derive from GameData<Self> to get their own cache. Main thread only.
template <typename T>
class GameData {
 public:
  static std::shared_ptr<T> Find(int key) {
    const auto it = dicData.find(key);
    return it == dicData.end() ? nullptr : it->second;
  }

  static void Add(int key, std::shared_ptr<T> data) {
    try {
      if (dicData.count(key)) return;
      dicData.emplace(key, data);
      lstData.push_back(std::move(data));
    } catch (...) {
      // A failed add is dropped without a report; what was done stays.
    }
  }

  // A key that is none adds nothing.
  static void Add(const NullableString& key, std::shared_ptr<T> data) {
    try {
      if (key.IsNull() || dicStrKeyData.count(key.str())) return;
      dicStrKeyData.emplace(key.str(), data);
      lstData.push_back(std::move(data));
    } catch (...) {
    }
  }

  static void Clear() {
    dicData.clear();
    lstData.clear();
    dicStrKeyData.clear();
  }

  static inline std::map<int, std::shared_ptr<T>> dicData;
  static inline std::map<std::string, std::shared_ptr<T>> dicStrKeyData;
  static inline std::vector<std::shared_ptr<T>> lstData;
};
