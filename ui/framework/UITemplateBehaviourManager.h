#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace KVUI {

// The shared side of the template panels: the template address of every
// panel type, the default instance of each type, and the list of every
// panel instance made through the panel base (the only ones it destroys on
// release). Panel types are named by their full type name.
//
// A panel type registers itself on first use; features whose panels must be
// reachable by name before that (the UI manager makes some defaults by name)
// register them at start-up with RegisterType. Main thread only.
class UITemplateBehaviourManager {
 public:
  struct TypeEntry {
    std::string name;
    std::string templatePath;
    // Empties the type's default slot.
    std::function<void()> resetDefault;
    // Makes (or gets) the type's default instance; may be empty.
    std::function<engine::SceneObject*(engine::Transform* forceParent)> createOrGetDefault;
  };

  UITemplateBehaviourManager() = delete;

  static void RegisterType(TypeEntry entry);
  static bool IsRegistered(std::string_view type);
  // Drops a type and its default slot (a test's stand-in panel).
  static void ForgetType(std::string_view type);
  // The cached template address ("" for a type that has none).
  static const std::string& GetTypeTemplateName(std::string_view type);
  static engine::SceneObject* GetDefault(std::string_view type);
  // The type has a default entry (its object may be gone by now).
  static bool HasDefault(std::string_view type);
  // The default instance of a type known only by name; none when the type
  // was never registered or cannot be made.
  static engine::SceneObject* CreateOrGetDefault(std::string_view type, engine::Transform* forceParent = nullptr);

  // Releases one loaded instance: its pending asset requests are dropped;
  // only a listed instance is destroyed (and unlisted).
  static void Release(engine::SceneObject* target);
  static void ReleaseDefaultAll();
  static void ReleaseAll();
  static void SetBaseDefaultToNull(std::string_view type);

  // --- the panel base's side ---
  // Makes one panel instance synchronously: canvas parent, forced parent,
  // sibling order, listed. None (nothing loaded) when its canvas is missing.
  static engine::SceneObject* InstantiatePanel(std::string_view type, engine::Transform* forceParent);
  // Asynchronously, for nobody in particular; no parent, no sibling order.
  // `onResult` gets the listed instance, or none when the load failed.
  static void InstantiatePanelAsync(std::string_view type, std::function<void(engine::SceneObject*)> onResult);
  static void RecordDefault(std::string_view type, engine::SceneObject* object);
  static void ForgetDefault(std::string_view type);
  static void AddLoaded(engine::SceneObject* object);
  static bool IsLoaded(const engine::SceneObject* object);
  static int LoadedCount();
};

}  // namespace KVUI
