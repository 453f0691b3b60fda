#include "engine/render/soft/SoftRenderer.h"

#include <vector>

#include "engine/camera/Camera.h"
#include "engine/render/soft/CanvasDrawer.h"
#include "engine/render/soft/GuiDrawer.h"
#include "engine/render/soft/PlateDrawer.h"
#include "engine/render/soft/Rasterizer.h"
#include "engine/render/soft/SceneDrawer.h"
#include "engine/ui/Canvas.h"

namespace engine {

Camera* SoftRenderer::ViewCamera() {
  if (Camera* main = Camera::main()) return main;
  const std::vector<Camera*> all = Camera::allCameras();
  return all.empty() ? nullptr : all.front();
}

// A view camera told to draw no layer leaves the screen to the cameras
// drawn after it (a map of its own over the field): each of those that
// draws to the screen draws the scene in depth order, over a fresh depth
// buffer, clearing the picture first unless it clears depth only.
void SoftRenderer::DrawCamerasAbove(const Camera& view, RgbaImage& picture) {
  if (view.cullingMask() != 0) return;
  for (Camera* over : Camera::allCameras()) {
    if (!over || over == &view || over->depth() <= view.depth() || over->targetTexture()) continue;
    const CameraClearFlags flags = over->clearFlags();
    if (flags == CameraClearFlags::SolidColor || flags == CameraClearFlags::Skybox) {
      const RgbaImage::Pixel clear = Rasterizer::ToPixel(SceneDrawer::ClearColorOf(over));
      for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) picture.Set(x, y, clear);
    }
    Rasterizer raster(picture);
    const Rect& rect = over->rect();
    raster.SetViewport(rect.x, rect.y, rect.width, rect.height);
    SceneDrawer(raster, *over).Draw();
  }
}

RgbaImage SoftRenderer::Render(int width, int height) {
  // What the end of the frame would draw: layouts and meshes up to date.
  Canvas::ForceUpdateCanvases();
  Camera* camera = ViewCamera();
  RgbaImage picture(width, height, Rasterizer::ToPixel(SceneDrawer::ClearColorOf(camera)));
  Rasterizer raster(picture);
  if (camera) {
    const Rect& view = camera->rect();
    raster.SetViewport(view.x, view.y, view.width, view.height);
    SceneDrawer(raster, *camera).Draw();
    PlateDrawer(picture, font_, *camera).Draw();
    raster.SetViewport(0.0f, 0.0f, 1.0f, 1.0f);
    DrawCamerasAbove(*camera, picture);
  }
  CanvasDrawer(raster, picture, font_).Draw();
  GuiDrawer(picture, font_).Draw();
  return picture;
}

}  // namespace engine
