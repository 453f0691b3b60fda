/*
 * Picks the renderers for one draw request by testing visibility, layer, render queue and frustum
 * in turn, then stores them with the settings and logs their number. The first draw gathers the
 * scene's renderers and later draws reuse that list until Clear, so a renderer created in between
 * is not seen.
 */
#include "engine/render/ScriptableRenderContext.h"

#include "engine/camera/Camera.h"
#include "engine/camera/GeometryUtility.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace engine {

void ScriptableRenderContext::DrawRenderers(const RenderingData& data, const DrawingSettings& drawing,
                                            const FilteringSettings& filtering, const RenderStateBlock& state) {
  Draw draw{{}, drawing, filtering, state};
  const Camera* camera = data.cameraObject ? data.cameraObject->GetComponent<Camera>() : nullptr;
  std::optional<GeometryUtility::FrustumPlanes> planes;
  // Matrices from an executed buffer win over the camera's. With neither, planes stays empty and
  // nothing is culled by position.
  if (viewProjection_) {
    planes.emplace();
    GeometryUtility::CalculateFrustumPlanes(viewProjection_->projection * viewProjection_->view, *planes);
  } else if (camera) {
    planes = GeometryUtility::CalculateFrustumPlanes(*camera);
  }
  if (!sceneRenderers_) {
    sceneRenderers_.emplace();
    for (Renderer* r : SceneManager::FindObjectsOfType<Renderer>()) sceneRenderers_->emplace_back(r);
  }
  for (const Ref<Renderer>& ref : *sceneRenderers_) {
    Renderer* r = ref.Get();
    if (!r || !r->isVisible()) continue;
    // Layer 3 tests bit value 8, so a mask of 1 << 3 keeps it and drops layer 4.
    if ((filtering.layerMask & (1 << r->sceneObject()->layer())) == 0) continue;
    const std::shared_ptr<Material> material = r->sharedMaterial();
    // A renderer without a material is filtered as if its queue were 2000.
    const int queue = material ? material->renderQueue() : 2000;
    if (!filtering.renderQueueRange.Contains(queue)) continue;
    if (planes && !GeometryUtility::TestPlanesAABB(*planes, r->bounds())) continue;
    draw.drawn.emplace_back(r);
  }
  executed_.push_back("DrawRenderers " + std::to_string(draw.drawn.size()));
  draws_.push_back(std::move(draw));
}

}  // namespace engine
