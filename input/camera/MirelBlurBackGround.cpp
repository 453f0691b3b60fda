#include "input/camera/MirelBlurBackGround.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "actor/presentation/render/GaussianblurRenderFeature.h"
#include "actor/presentation/render/GaussianblurRenderPass.h"
#include "engine/assets/Texture2D.h"
#include "engine/camera/Camera.h"
#include "engine/render/CameraRendering.h"
#include "engine/render/ScriptableRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/soft/Rasterizer.h"
#include "engine/render/soft/SceneDrawer.h"
#include "input/camera/MirelCamera.h"

namespace {

using Weights = std::array<float, GaussianblurRenderFeature::KERNEL_RADIUS + 1>;

// One Gaussian copy along x (pass 0) or y (pass 1), the edges repeated.
engine::RgbaImage Convolve(const engine::RgbaImage& source, const Weights& weights, bool vertical) {
  engine::RgbaImage out(source.width(), source.height());
  const int radius = GaussianblurRenderFeature::KERNEL_RADIUS;
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      float sum[4] = {0, 0, 0, 0};
      for (int k = -radius; k <= radius; ++k) {
        const int sx = vertical ? x : std::clamp(x + k, 0, source.width() - 1);
        const int sy = vertical ? std::clamp(y + k, 0, source.height() - 1) : y;
        const engine::RgbaImage::Pixel p = source.At(sx, sy);
        const float w = weights[static_cast<std::size_t>(std::abs(k))];
        sum[0] += w * p.r, sum[1] += w * p.g, sum[2] += w * p.b, sum[3] += w * p.a;
      }
      auto channel = [](float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
      out.Set(x, y, {channel(sum[0]), channel(sum[1]), channel(sum[2]), channel(sum[3])});
    }
  }
  return out;
}

}  // namespace

MirelBlurBackGround::MirelBlurBackGround()
    : _feature(std::make_shared<GaussianblurRenderFeature>()),
      _renderTexture(std::make_unique<engine::RenderTexture>(kDefaultWidth, kDefaultHeight, 24)),
      _blur_backTexture(std::make_unique<engine::Texture2D>("BlurBackTexture", kDefaultWidth, kDefaultHeight)) {
  _feature->Create();
  _feature->SetActive(false);
  _renderTexture->Create();
}

// The capture holds the feature as the renderer data would: its end
// disposes of the feature, and with it the blur material.
MirelBlurBackGround::~MirelBlurBackGround() { _feature->Dispose(); }

// The first Gaussian blur feature of the active pipeline's default
// renderer; the capture's own feature stands in while no pipeline is active
// or its renderer carries none.
GaussianblurRenderFeature& MirelBlurBackGround::Feature() const {
  engine::ScriptableRenderer* renderer = MirelCamera::GetDefaultRenderer();
  if (!renderer) return *_feature;
  for (const auto& feature : renderer->features()) {
    if (auto* blur = dynamic_cast<GaussianblurRenderFeature*>(feature.get())) return *blur;
  }
  return *_feature;
}

engine::Texture2D* MirelBlurBackGround::Capture(engine::Camera& mainCamera) {
  GaussianblurRenderFeature& feature = Feature();
  feature.SetActive(true);
  const bool postProcessing = mainCamera.renderPostProcessing();
  mainCamera.SetRenderPostProcessing(true);
  mainCamera.SetTargetTexture(_renderTexture.get());
  engine::CameraRendering::Render(mainCamera, nullptr, _renderTexture.get());
  engine::RgbaImage picture = RenderView(mainCamera, _renderTexture->width(), _renderTexture->height());
  Blur(picture, feature.blurStep);
  ReadBack(picture, *_blur_backTexture);
  _blur_backImage = std::move(picture);
  mainCamera.SetTargetTexture(nullptr);
  mainCamera.SetRenderPostProcessing(postProcessing);
  feature.SetActive(false);
  return _blur_backTexture.get();
}

// The panels show the texture, so the capture's pixels go into it: RGB,
// rows from the bottom as the texture holds them.
void MirelBlurBackGround::ReadBack(const engine::RgbaImage& picture, engine::Texture2D& texture) {
  texture.SetRgbPixels(picture.RgbRows(true));
}

// The world as the camera sees it over its background colour.
engine::RgbaImage MirelBlurBackGround::RenderView(const engine::Camera& camera, int width, int height) {
  engine::Color clear = camera.backgroundColor();
  clear.a = 1.0f;
  engine::RgbaImage picture(width, height, engine::Rasterizer::ToPixel(clear));
  engine::Rasterizer raster(picture);
  engine::SceneDrawer(raster, camera).Draw();
  return picture;
}

void MirelBlurBackGround::Blur(engine::RgbaImage& picture, int blurStep) {
  if (picture.empty()) return;
  const Weights weights = GaussianblurRenderFeature::KernelWeights(GaussianblurRenderFeature::KERNEL_SIGMA);
  const std::string target = "picture";
  engine::RgbaImage one, two;
  auto buffer = [&](const std::string& name) -> engine::RgbaImage& {
    if (name == GaussianblurRenderPass::PROPERTY_TEMPBUFFER_1) return one;
    if (name == GaussianblurRenderPass::PROPERTY_TEMPBUFFER_2) return two;
    return picture;
  };
  for (const GaussianblurRenderPass::Copy& copy : GaussianblurRenderPass::Plan(blurStep, target)) {
    const engine::RgbaImage& from = buffer(copy.source);
    buffer(copy.destination) = copy.pass < 0 ? from : Convolve(from, weights, copy.pass == 1);
  }
}
