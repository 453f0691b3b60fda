#pragma once

#include <map>
#include <memory>
#include <string>

#include "actor/presentation/render/OutlineMaterials.h"
#include "actor/presentation/render/OutlineMergePass.h"
#include "actor/presentation/render/OutlinePass.h"
#include "engine/math/Color.h"
#include "engine/render/ScriptableRendererFeature.h"

// The renderer feature that outlines the objects registered with
// OutlineSystem on the main camera's image, in one colour shared by all.
// One switch turns every outline feature on or off; features made later
// start in the switch's state. A disposed feature stays in the registry of
// features (built again, it keeps its place and state); a destroyed one
// leaves it.
class OutlineFeature : public engine::ScriptableRendererFeature {
 public:
  static constexpr const char* MAIN_CAMERA = "Main Camera";
  static inline engine::Color _OutlineColor{0.0f, 1.0f, 0.0f, 1.0f};
  static inline bool isEnableOutline = false;
  // The features by their asset name.
  static std::map<std::string, OutlineFeature*>& OutlineFeatures();

  static void EnableOutlineFeatures(bool enable);

  ~OutlineFeature() override;

  void Create() override;
  void AddRenderPasses(engine::ScriptableRenderer& renderer, const engine::RenderingData& data) override;
  void Dispose() override;

  OutlinePass* outlinePass() const { return _OutlinePass.get(); }
  OutlineMergePass* mergePass() const { return _MergePass.get(); }
  OutlineMaterials& materials() { return _OutlineMaterials; }

 private:
  void Unregister();

  OutlineMaterials _OutlineMaterials;
  std::unique_ptr<OutlinePass> _OutlinePass;
  std::unique_ptr<OutlineMergePass> _MergePass;
};
