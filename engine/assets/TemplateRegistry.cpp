/*
 * Keeps the process's map from names to builders behind one mutex, which each operation holds just
 * for its access to the map.
 */
#include "engine/assets/TemplateRegistry.h"

#include <map>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, TemplateRegistry::Builder, std::less<>> builders;
};

Registry& R() {
  // Made on the first call, so a Register that runs during static initialisation in another source
  // file finds it ready.
  static Registry registry;
  return registry;
}

}  // namespace

void TemplateRegistry::Register(std::string name, Builder builder) {
  if (name.empty() || !builder) {
    Log::Error("assets", "template builder refused: {}", name.empty() ? "empty name" : name + " has no function");
    return;
  }
  std::lock_guard lock(R().mutex);
  R().builders[std::move(name)] = std::move(builder);
}

bool TemplateRegistry::Unregister(std::string_view name) {
  std::lock_guard lock(R().mutex);
  auto it = R().builders.find(name);
  if (it == R().builders.end()) return false;
  R().builders.erase(it);
  return true;
}

bool TemplateRegistry::Has(std::string_view name) {
  std::lock_guard lock(R().mutex);
  return R().builders.find(name) != R().builders.end();
}

TemplateRegistry::Builder TemplateRegistry::Find(std::string_view name) {
  std::lock_guard lock(R().mutex);
  auto it = R().builders.find(name);
  // The copy is made under the lock and called after its release, so a builder can itself use the
  // registry without locking the mutex twice.
  return it == R().builders.end() ? Builder{} : it->second;
}

void TemplateRegistry::Clear() {
  std::lock_guard lock(R().mutex);
  R().builders.clear();
}

}  // namespace engine
