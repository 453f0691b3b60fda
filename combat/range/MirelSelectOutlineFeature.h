#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/render/ScriptableRendererFeature.h"

class MirelActor;
class RenderObjectsPass;

// The render pass that draws the selected enemy again with an outline:
// the actor's model renderers move to the outline layer while it is shown
// and back to the layer of the actor's own object when it is hidden. Each
// pass registers under its own name (a later one of that name replaces
// it); the local player's target uses "selectEnemy". A hide may wait, and
// any show or hide cancels a waiting one. Main thread only.
class MirelSelectOutlineFeature final : public engine::ScriptableRendererFeature {
 public:
  static constexpr const char* kSelectEnemy = "selectEnemy";

  static void Show(const std::string& name, MirelActor& targetActor);
  static void Hide(const std::string& name, float hideTime);
  // The actor outlined under the name (0 for none).
  static std::int64_t OutlinedActor(const std::string& name);
  static MirelSelectOutlineFeature* Find(const std::string& name);

  MirelSelectOutlineFeature();
  ~MirelSelectOutlineFeature() override;
  void Create() override;
  void AddRenderPasses(engine::ScriptableRenderer& renderer, const engine::RenderingData& data) override;
  void Dispose() override;

  RenderObjectsPass* Pass() const { return pass_.get(); }

 private:
  static void HideNow(const std::string& name);
  void Unregister();

  std::unique_ptr<RenderObjectsPass> pass_;
};
