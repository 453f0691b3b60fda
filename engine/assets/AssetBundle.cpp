/*
 * Opens bundle files, checks them against their manifest and turns their entries into assets on
 * demand. Open bundles live in one static list that owns them, and each bundle owns the assets it
 * has made, keyed by name and type. A load finds the manifest entry, checks that its kind fits the
 * requested type, looks in the cache and then parses the data. The asynchronous forms post the
 * same blocking calls to the operation queue. Unloading takes a bundle off the list and either
 * destroys its assets or moves them to a second list.
 */
#include "engine/assets/AssetBundle.h"

#include <algorithm>

#include "engine/assets/AssetBundleCreateRequest.h"
#include "engine/assets/AssetBundleRequest.h"
#include "engine/assets/AssetNames.h"
#include "engine/assets/AssetOperationQueue.h"
#include "engine/assets/ImageHeader.h"
#include "engine/assets/PngPixels.h"
#include "engine/assets/MaterialAsset.h"
#include "engine/assets/ShaderAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {
namespace {

struct BundleState {
  std::vector<std::unique_ptr<AssetBundle>> open;
  // Assets of bundles unloaded without their objects: kept for the run.
  std::vector<std::unique_ptr<Asset>> kept;
  // Keeps the handler from being registered again by each later open.
  bool resetHandler = false;
};

BundleState& S() {
  static BundleState state;
  return state;
}

// Registers the clean-up that empties both lists on an engine reset. LoadFromFile calls it before
// anything can enter them.
void EnsureResetHandler() {
  if (S().resetHandler) return;
  S().resetHandler = true;
  Engine::AddResetHandler([] {
    S().open.clear();
    S().kept.clear();
  });
}

// The type an Any request of a stored kind is answered with.
AssetType NaturalType(AssetKind kind) {
  switch (kind) {
    case AssetKind::Template: return AssetType::Template;
    case AssetKind::Sprite: return AssetType::Sprite;
    case AssetKind::Texture: return AssetType::Texture2D;
    case AssetKind::Text: return AssetType::Text;
    case AssetKind::Material: return AssetType::Material;
    case AssetKind::Shader: return AssetType::Shader;
  }
  return AssetType::Text;
}

// Lower-casing lets names that differ in ASCII case share one entry, while the type keeps a sprite
// and a texture made from the same image apart.
std::string CacheKey(std::string_view name, AssetType type) {
  return AssetNames::Lower(name) + '\n' + std::string(AssetTypeName(type));
}

// A sprite of the image's size, with its pixels when the file decodes
// whole (a file that only carries the image's header gives none).
std::unique_ptr<Sprite> MakeSprite(const std::string& name, std::string_view bytes, const ImageHeader& header) {
  auto sprite = std::make_unique<Sprite>(name, header.width, header.height);
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
  std::string error;
  // A failed decode is not an error here: the sprite is still returned with the size from the
  // header and no pixels.
  if (!PngPixels::Decode(bytes, width, height, pixels, error)) {
    Log::Debug("assets", "sprite {} has no pixels: {}", name, error);
  } else if (width == header.width && height == header.height) {
    // Pixels are taken over only when the decoded size agrees with the header, so the buffer fits
    // the sprite's width and height.
    sprite->SetPixels(std::move(pixels));
  }
  return sprite;
}

}  // namespace

// name_ is built from path_ and not from the parameter, which has been moved out by then. This
// depends on path_ being declared before name_, since members are initialised in declaration
// order.
AssetBundle::AssetBundle(std::filesystem::path path, ZipArchive zip, BundleManifest manifest)
    : path_(std::move(path)), name_(path_.filename().string()), zip_(std::move(zip)), manifest_(std::move(manifest)) {}

// Defined here because the header only forward-declares Asset, and destroying loaded_ needs the
// complete type.
AssetBundle::~AssetBundle() = default;

AssetBundle* AssetBundle::LoadFromFile(const std::filesystem::path& path) {
  EnsureResetHandler();
  ZipArchive zip;
  std::string error;
  if (!zip.Open(path, &error)) {
    Log::Error("assets", "cannot open the bundle {}: {}", path.string(), error);
    return nullptr;
  }
  auto text = zip.Read(BundleManifest::kEntryName, &error);
  if (!text) {
    Log::Error("assets", "{} is not a bundle: {}", path.string(), error);
    return nullptr;
  }
  auto manifest =
      BundleManifest::Parse(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), &error);
  if (!manifest) {
    Log::Error("assets", "{} is not a bundle: {}", path.string(), error);
    return nullptr;
  }
  // Checks up front that the archive holds the data entry of each listed asset, so a bundle with a
  // missing entry is refused whole instead of failing at some later load. The contents are not
  // parsed until then.
  for (const auto& entry : manifest->assets) {
    if (!zip.Find(entry.file)) {
      Log::Error("assets", "{} is not a bundle: asset \"{}\" has no data entry \"{}\"", path.string(), entry.name,
                 entry.file);
      return nullptr;
    }
  }
  // The constructor is private, so make_unique cannot reach it.
  auto bundle = std::unique_ptr<AssetBundle>(new AssetBundle(path, std::move(zip), std::move(*manifest)));
  // The raw pointer stays good when the list grows, because the vector moves the owning pointers
  // and not the bundles.
  AssetBundle* raw = bundle.get();
  S().open.push_back(std::move(bundle));
  return raw;
}

// The queued call shares ownership of the request, so it completes even when the caller has
// dropped its copy. A file that cannot be opened completes it with null.
std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::filesystem::path& path) {
  auto request = std::make_shared<AssetBundleCreateRequest>();
  AssetOperationQueue::Post([request, path] { request->Complete(LoadFromFile(path)); });
  return request;
}

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
  std::vector<AssetBundle*> out;
  out.reserve(S().open.size());
  for (const auto& b : S().open) out.push_back(b.get());
  return out;
}

// Each Unload removes its own bundle from the list, which is what ends the loop. Working from the
// back means no other element has to shift.
void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) {
  while (!S().open.empty()) S().open.back()->Unload(unloadAllObjects);
}

// A linear search in manifest order; if two names differ only in ASCII case, the first one wins.
const BundleManifest::AssetEntry* AssetBundle::FindEntry(std::string_view assetName) const {
  for (const auto& entry : manifest_.assets) {
    if (AssetNames::Equal(entry.name, assetName)) return &entry;
  }
  return nullptr;
}

bool AssetBundle::Contains(std::string_view assetName) const { return FindEntry(assetName) != nullptr; }

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> out;
  for (const auto& entry : manifest_.assets) out.push_back(entry.name);
  return out;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
  std::vector<std::string> out;
  for (const auto& entry : manifest_.scenes) out.push_back(entry.path);
  return out;
}

bool AssetBundle::HasScene(std::string_view sceneNameOrPath) const {
  for (const auto& entry : manifest_.scenes) {
    // The scene name must match exactly, while the path is compared without case.
    if (entry.scene == sceneNameOrPath || AssetNames::Equal(entry.path, sceneNameOrPath)) return true;
  }
  return false;
}

Asset* AssetBundle::LoadAsset(std::string_view assetName, AssetType type) {
  const BundleManifest::AssetEntry* entry = FindEntry(assetName);
  if (!entry) {
    Log::Warning("assets", "bundle {} has no asset {}", name_, assetName);
    return nullptr;
  }
  if (!AssetKinds::Answers(entry->kind, type)) {
    Log::Warning("assets", "bundle {}: asset {} is a {}, not a {}", name_, assetName, AssetKinds::Name(entry->kind),
                 AssetTypeName(type));
    return nullptr;
  }
  // Any is resolved before the key is built, so an Any request for a sprite image and a Sprite
  // request share one object.
  const AssetType as = type == AssetType::Any ? NaturalType(entry->kind) : type;
  const std::string key = CacheKey(entry->name, as);
  if (auto it = loaded_.find(key); it != loaded_.end()) return it->second.get();
  std::unique_ptr<Asset> asset = Read(*entry, as);
  // A failed read is not cached, so asking again reads and reports again.
  if (!asset) return nullptr;
  Asset* raw = asset.get();
  loaded_.emplace(key, std::move(asset));
  return raw;
}

std::unique_ptr<Asset> AssetBundle::Read(const BundleManifest::AssetEntry& entry, AssetType type) {
  std::string error;
  auto data = zip_.Read(entry.file, &error);
  if (!data) {
    Log::Error("assets", "bundle {}: cannot read asset {}: {}", name_, entry.name, error);
    return nullptr;
  }
  std::string bytes(data->begin(), data->end());
  switch (type) {
    case AssetType::Template: {
      auto t = Template::Parse(entry.name, bytes, AssetNames::Stem(entry.name), &error);
      if (!t) Log::Error("assets", "bundle {}: template {} refused: {}", name_, entry.name, error);
      return t;
    }
    case AssetType::Sprite:
    case AssetType::Texture2D: {
      auto header = ImageHeader::ReadPng(bytes, &error);
      if (!header) {
        Log::Error("assets", "bundle {}: image {} refused: {}", name_, entry.name, error);
        return nullptr;
      }
      // A sprite gets the decoded pixels too, while a texture takes just the size from the header.
      if (type == AssetType::Sprite) return MakeSprite(entry.name, bytes, *header);
      return std::make_unique<Texture2D>(entry.name, header->width, header->height);
    }
    case AssetType::Text: return std::make_unique<TextAsset>(entry.name, std::move(bytes));
    case AssetType::Material: {
      auto m = MaterialAsset::Parse(entry.name, bytes, &error);
      if (!m) Log::Error("assets", "bundle {}: material {} refused: {}", name_, entry.name, error);
      return m;
    }
    case AssetType::Shader: {
      auto s = ShaderAsset::Parse(entry.name, bytes, &error);
      if (!s) Log::Error("assets", "bundle {}: shader {} refused: {}", name_, entry.name, error);
      return s;
    }
    // LoadAsset replaces Any with a concrete type before calling, so this case has nothing to
    // build.
    case AssetType::Any: break;
  }
  return nullptr;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string_view assetName, AssetType type) {
  auto request = std::make_shared<AssetBundleRequest>();
  Ref<AssetBundle> self(this);
  // The name is copied because the caller's view may not outlive this call. The bundle is held by
  // Ref, so if it is unloaded before the queue runs, the request completes with null.
  AssetOperationQueue::Post([request, self, name = std::string(assetName), type] {
    AssetBundle* bundle = self.Get();
    request->Complete(bundle ? bundle->LoadAsset(name, type) : nullptr);
  });
  return request;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  auto& open = S().open;
  auto it = std::find_if(open.begin(), open.end(), [this](const auto& b) { return b.get() == this; });
  // A bundle that is not in the open list is left untouched.
  if (it == open.end()) return;
  if (!unloadAllLoadedObjects) {
    // Moving the pointers out leaves empty ones in the map, so the clear below destroys nothing
    // that was kept.
    for (auto& [key, asset] : loaded_) S().kept.push_back(std::move(asset));
  }
  loaded_.clear();
  // Last: this frees the bundle.
  std::unique_ptr<AssetBundle> self = std::move(*it);
  open.erase(it);
}

}  // namespace engine
