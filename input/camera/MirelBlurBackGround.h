#pragma once

#include <memory>

#include "engine/render/soft/RgbaImage.h"

namespace engine {
class Camera;
class RenderTexture;
class Texture2D;
}  // namespace engine

class GaussianblurRenderFeature;

// The game camera's blurred background for full-screen panels: one frame
// of the main camera rendered into the capture texture with the Gaussian
// blur feature on (and post-processing), read back into the background
// texture and its picture. The feature is the default renderer's, off
// except for that frame; each capture overwrites the same texture.
class MirelBlurBackGround {
 public:
  // The capture's size while the scene gives no capture texture.
  static constexpr int kDefaultWidth = 320;
  static constexpr int kDefaultHeight = 180;

  MirelBlurBackGround();
  ~MirelBlurBackGround();
  MirelBlurBackGround(const MirelBlurBackGround&) = delete;
  MirelBlurBackGround& operator=(const MirelBlurBackGround&) = delete;

  // The background texture (its size is the capture texture's).
  engine::Texture2D* Capture(engine::Camera& mainCamera);

  // Blurs the picture in place as the feature's pass does: its plan of
  // horizontal (pass 0) and vertical (pass 1) Gaussian copies, `blurStep`
  // pairs (at least one).
  static void Blur(engine::RgbaImage& picture, int blurStep);
  // The picture (rows from the top) into the texture's pixels (RGB, rows
  // from the bottom), over the texture's size.
  static void ReadBack(const engine::RgbaImage& picture, engine::Texture2D& texture);

  // The first blur feature of the default renderer; the background's own
  // (never run by a renderer) when the renderer carries none.
  GaussianblurRenderFeature& Feature() const;
  engine::RenderTexture& RenderTexture() const { return *_renderTexture; }
  engine::Texture2D* BlurBackTexture() const { return _blur_backTexture.get(); }
  // The pixels of the latest capture (empty before the first).
  const engine::RgbaImage& BlurBackImage() const { return _blur_backImage; }

 private:
  static engine::RgbaImage RenderView(const engine::Camera& camera, int width, int height);

  std::shared_ptr<GaussianblurRenderFeature> _feature;
  std::unique_ptr<engine::RenderTexture> _renderTexture;
  std::unique_ptr<engine::Texture2D> _blur_backTexture;
  engine::RgbaImage _blur_backImage;
};
