#pragma once

#include <cstdint>
#include <functional>

// The scenes of the client whose life other subsystems follow: the main
// scene (the whole session, from start-up to quit) and the play scene
// (one stay in the game world).
enum class LifecycleScene { Main, Play };

// What a subsystem does when a scene starts, on each frame while it runs,
// when it unloads (its content goes while the game goes on: the play scene
// before a return to login or another channel) and when it ends. Any of
// them may be left empty.
struct SceneListener {
  std::function<void()> start = nullptr;
  std::function<void(float deltaTime)> update = nullptr;
  std::function<void()> unload = nullptr;
  std::function<void()> end = nullptr;
};

// Where a subsystem puts its own start, per-frame and clean-up work for a
// scene, so that the scene does not call "init / update / clear" on each
// neighbour. The scene reports its moments; every listener of that scene
// gets them:
//   - Start: in the order of Listen; the scene counts as running. A
//     second Start while it runs is refused with a warning.
//   - Update and Unload: only while the scene runs; Update in the order of
//     Listen, Unload in reverse.
//   - End: in reverse order of Listen (what started last ends first); the
//     scene no longer runs. End of a scene that is not running does nothing.
// A listener added while its scene runs gets the later moments, not the
// start that has passed. A listener added during a report is called from
// the next report on; one removed during a report is not called after its
// removal. A listener that throws is logged and the others still run.
// Engine::Reset (tests) ends every scene without calls. Main thread only.
class SceneLifecycle {
 public:
  // Keeps a listener registered for its own lifetime.
  class Subscription {
   public:
    Subscription() = default;
    ~Subscription() { Reset(); }
    Subscription(Subscription&& other) noexcept : scene_(other.scene_), id_(other.id_) { other.id_ = 0; }
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // Removes the listener now.
    void Reset();
    bool Active() const { return id_ != 0; }

   private:
    friend class SceneLifecycle;
    Subscription(LifecycleScene scene, std::uint64_t id) : scene_(scene), id_(id) {}
    LifecycleScene scene_ = LifecycleScene::Main;
    std::uint64_t id_ = 0;
  };

  [[nodiscard]] static Subscription Listen(LifecycleScene scene, SceneListener listener);

  // Reported by the scene itself.
  static void Start(LifecycleScene scene);
  static void Update(LifecycleScene scene, float deltaTime);
  static void Unload(LifecycleScene scene);
  static void End(LifecycleScene scene);

  static bool IsRunning(LifecycleScene scene);
};
