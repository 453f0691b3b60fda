#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class Behaviour;
class Component;
class Object;
class Scene;
class SceneObject;

// The engine's bookkeeping of lifecycle calls: which behaviours get the
// per-frame calls, activation and deactivation walks, Start, and the
// destroy steps. Game code does not call this; SceneObject, Behaviour,
// SceneManager and Engine do.
class Lifecycle {
 public:
  // --- activation ---
  static void ComponentAdded(Component& c);
  static void ObjectActiveChanged(SceneObject& obj);
  // After a re-parent or a move between scenes. `wasRunnable` is CanRun(obj)
  // from before the move.
  static void HierarchyChanged(SceneObject& obj, bool wasRunnable);
  static void BehaviourEnabledChanged(Behaviour& b);
  // Awake / OnEnable for everything in a scene whose builder has just run.
  static void SceneBuilt(Scene& scene);
  // Whether an object's components may receive lifecycle calls now.
  static bool CanRun(const SceneObject& obj);

  // --- destroy ---
  static void Destroy(Object& obj);
  static void DestroyAfter(Object& obj, double delaySeconds);
  static void DestroyNow(Object& obj);
  // Destroys every root of a scene now (scene unload).
  static void DestroySceneContents(Scene& scene);
  // Scenes' memory goes through the same deferred release as objects'.
  static void Bury(std::unique_ptr<Scene> scene);
  // A component taken off its object without a destroy request (a replaced
  // transform): OnDestroy if it was awake, then dead and buried.
  static void Retire(std::unique_ptr<Component> component);

  // --- frame phases ---
  static void RunFixedUpdate();
  static void RunStarts();
  static void RunUpdate();
  static void RunLateUpdate();
  // Deferred and expired timed destroys; repeats until nothing is pending.
  static void RunDestroys();
  // Releases the memory of destroyed objects (call only where no engine
  // object pointer is held on the stack).
  static void ReleaseDestroyed();
  // ReleaseDestroyed when no callback is running and no frame is ticking.
  static void ReleaseIfIdle();
  static void SetInFrame(bool inFrame);

  // --- application events ---
  static void BroadcastPause(bool paused);
  static void BroadcastFocus(bool focused);
  static void BroadcastQuit();

  // Current phase serial, for "not in the phase it was enabled in".
  static std::uint64_t PhaseSerial();

  // Drops all registrations and pending destroys; used by Engine::Reset
  // after the scenes were torn down silently.
  static void Reset();
  static void MarkDeadSilently(SceneObject& obj);

  static int RegisteredBehaviourCount();

 private:
  struct Impl;
};

}  // namespace engine
