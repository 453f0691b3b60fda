/*
 * Loads housing settings by path, parses them and shares the result with every later caller. Get
 * checks the path, then the cache, then the asset; only a successful parse is stored, so failures
 * are not remembered.
 */
#include "features/privateland/data/ObjectToolDataCache.h"

#include <map>

#include "assets/MirelAddressables.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "features/privateland/scene/geometry/ObjectViewSettingData.h"

namespace Data::PrivateLand {

namespace {

// Built on first use, so it does not depend on the order in which other statics are set up.
std::map<std::string, ObjectToolDataCache::Data>& Cache() {
  static std::map<std::string, ObjectToolDataCache::Data> cache;
  return cache;
}

}  // namespace

// Compares whole pieces between slashes: "a/../b" is refused, "a..b" is accepted. A trailing slash
// yields one last empty piece and ends the loop.
bool ObjectToolDataCache::IsSafePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = path.find('/', start);
    const std::string piece = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (piece == "..") return false;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
}

ObjectToolDataCache::Data ObjectToolDataCache::Get(const std::string& path) {
  if (!IsSafePath(path)) return nullptr;
  auto& cache = Cache();
  if (const auto it = cache.find(path); it != cache.end()) return it->second;
  engine::TextAsset* asset = MirelAddressables::LoadAsset<engine::TextAsset>("data/HousingTables/" + path + ".json");
  if (!asset) return nullptr;
  auto parsed = ::PrivateLand::ObjectViewSettingData::FromJson(asset->text());
  // Released before the result is checked so that both outcomes give the asset back; its text must
  // be read before this.
  MirelAddressables::ReleaseAsset(asset);
  if (!parsed) {
    engine::Log::Warning("PrivateLand", "housing settings {} are not a settings text", path);
    return nullptr;
  }
  Data data = std::make_shared<const ::PrivateLand::ObjectViewSettingData>(std::move(*parsed));
  cache.emplace(path, data);
  return data;
}

// Settings already handed out live on through their shared pointers.
void ObjectToolDataCache::Clear() { Cache().clear(); }

// Replaces an existing entry. A null kept here is found by Get and returned without a load.
void ObjectToolDataCache::Put(const std::string& path, Data data) { Cache()[path] = std::move(data); }

}  // namespace Data::PrivateLand
