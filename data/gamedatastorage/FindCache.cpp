#include "data/gamedatastorage/FindCache.h"

#include <cstring>
#include <utility>

namespace gds {

std::string FindCache::KeyOf(const Params& params) {
  std::string key;
  for (int i = 0; i < params.Size(); ++i) {
    const Params::Value& v = params.At(i);
    key += static_cast<char>(v.kind);
    switch (v.kind) {
      case Params::Value::Kind::Int: key.append(reinterpret_cast<const char*>(&v.i), sizeof v.i); break;
      case Params::Value::Kind::Text: {
        // Length first: texts with the same bytes at another split differ.
        const std::size_t length = v.text ? std::strlen(v.text) : 0;
        key.append(reinterpret_cast<const char*>(&length), sizeof length);
        if (length > 0) key.append(v.text, length);
        break;
      }
      case Params::Value::Kind::Null: break;
    }
  }
  return key;
}

const std::vector<std::uint8_t>* FindCache::Get(const std::string& key) const {
  const auto it = answers_.find(key);
  return it == answers_.end() ? nullptr : &it->second;
}

const std::vector<std::uint8_t>* FindCache::Put(std::string key, std::span<const std::uint8_t> record) {
  if (answers_.size() >= capacity_) return nullptr;
  const auto [it, added] = answers_.try_emplace(std::move(key), record.begin(), record.end());
  if (added) bytes_ += record.size();
  return &it->second;
}

}  // namespace gds
