#pragma once

// The one switch that forces synchronous model loading behind the loading
// screen.
class MirelActorSpawnContext {
 public:
  static MirelActorSpawnContext& getDefault();

  bool IsForceSyncLoadMode = true;
  // Forced, and the main scene's loading screen shows.
  bool IsCanForceSyncLoad() const;
  void OnPlaySceneDestroy() {}
};
