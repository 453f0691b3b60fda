/*
 * Holds the arcade engine's shared tables and its pixel and placement arithmetic. The tables are
 * function-local statics, built on the first call and handed out by reference, so callers read one
 * copy. Pixel positions come in with y counted downward from the top, while texture rows and
 * screen points count upward, so the drawing and placement routines flip y. SetPositionAndScale3
 * is AdjustImage with the rectangle unpacked.
 */
#include "features/minigames/arcade/QvGlobalDefine.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "features/minigames/arcade/CSPR_OBJECT_BASE.h"

const std::array<BitKeyFlag, 16>& QvGlobalDefine::BitKeyFlagValues() {
  static const std::array<BitKeyFlag, 16> values = {
      BitKeyFlag::None, BitKeyFlag::A,     BitKeyFlag::B,    BitKeyFlag::X,     BitKeyFlag::Y,      BitKeyFlag::L,
      BitKeyFlag::R,    BitKeyFlag::LEFT,  BitKeyFlag::RIGHT, BitKeyFlag::UP,   BitKeyFlag::DOWN,   BitKeyFlag::START,
      BitKeyFlag::SELECT, BitKeyFlag::TOUCH, BitKeyFlag::DSFOLD, BitKeyFlag::TOUCH_R};
  return values;
}

const std::map<QvHostKey, BitKeyFlag>& QvGlobalDefine::KeyCodeConverter() {
  // Host keys may share a pad key: Space and KeyA both give A, Return and KeyB both give B. Tab
  // has no entry, so a look-up has to allow for a miss.
  static const std::map<QvHostKey, BitKeyFlag> map = {
      {QvHostKey::UpArrow, BitKeyFlag::UP},       {QvHostKey::DownArrow, BitKeyFlag::DOWN},
      {QvHostKey::LeftArrow, BitKeyFlag::LEFT},   {QvHostKey::RightArrow, BitKeyFlag::RIGHT},
      {QvHostKey::Space, BitKeyFlag::A},          {QvHostKey::KeyA, BitKeyFlag::A},
      {QvHostKey::Return, BitKeyFlag::B},         {QvHostKey::KeyB, BitKeyFlag::B},
      {QvHostKey::Escape, BitKeyFlag::SELECT},    {QvHostKey::Mouse0, BitKeyFlag::TOUCH},
      {QvHostKey::Mouse1, BitKeyFlag::TOUCH_R}};
  return map;
}

const std::array<ArcadeColor32, 256>& QvGlobalDefine::_COLOR32_PALLET() {
  static const std::array<ArcadeColor32, 256> palette = [] {
    static constexpr std::uint8_t kRed[4] = {0x00, 0x55, 0xAB, 0xFF};
    static constexpr std::uint8_t kLevel[8] = {0x00, 0x24, 0x49, 0x6D, 0x92, 0xB6, 0xDB, 0xFF};
    std::array<ArcadeColor32, 256> p{};
    // The index is read as bits RRGGGBBB, each group picking a level from its table. Index 200 is
    // 11 001 000, which gives red 0xFF, green 0x24 and blue 0. Alpha is 255 throughout, so index 0
    // is opaque black, not _COLOR32_TRANS.
    for (int i = 0; i < 256; ++i) p[i] = {kRed[i >> 6], kLevel[(i >> 3) & 7], kLevel[i & 7], 255};
    return p;
  }();
  return palette;
}

MESSAGE QvGlobalDefine::MAKEMESSAGE(eMessageType type, std::uint32_t param1,
                                        std::optional<std::pair<float, float>> param2) {
  return MESSAGE{static_cast<std::uint32_t>(type), param1, param2};
}

int QvGlobalDefine::rand() {
  static std::mt19937 random(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  // Both bounds are inclusive, so 2147483646 can come out and 2147483647 cannot.
  std::uniform_int_distribution<int> d(0, 2147483646);
  return d(random);
}

void QvGlobalDefine::DrawBitmapDestBitmapPart256c_Texture(ArcadeTexture& dest, int iX, int iY,
                                                              const ArcadeTexture& source, bool apply) {
  const int sw = source.width(), sh = source.height(), dw = dest.width(), dh = dest.height();
  const int w = std::min(iX + sw, dw) - std::max(iX, 0);
  // With no overlap dest stays as it was and is not uploaded either, even when apply is set.
  if (w < 1) return;
  // b and t are the bottom and top edges of the placed picture in rows counted from dest's bottom.
  // A 16 x 16 source at (-4, -4) on a 32 x 32 dest has b = 20 and t = 36, so 12 rows remain,
  // written from row 20 up.
  const int b = dh - iY - sh;
  const int t = dh - iY;
  const int h = std::min(t, dh) - std::max(b, 0);
  if (h < 1) return;
  // Skips the part of the source that hangs over the left or bottom edge. In the same example srcX
  // is 4 but srcY is 0, because the overhang at the top is already cut off by h.
  const int srcX = std::max(-iX, 0), srcY = std::max(-b, 0);
  const int dstX = std::max(iX, 0), dstY = std::max(b, 0);
  for (int r = 0; r < h; ++r) {
    for (int c = 0; c < w; ++c) dest.SetPixel(dstX + c, dstY + r, source.GetPixel(srcX + c, srcY + r));
  }
  if (apply) dest.Apply();
}

QvGlobalDefine::Vector3 QvGlobalDefine::GetPixelToVector3(float pixelPerUnits, float x, float y, float z) {
  return {x / pixelPerUnits, -y / pixelPerUnits, z};
}

QvGlobalDefine::Vector3 QvGlobalDefine::ResizeSpriteToPixelDimensions(float pixelsPerUnit, int sourceWidth,
                                                                              int sourceHeight, int targetWidth,
                                                                              int targetHeight) {
  const float a = 1.0f / pixelsPerUnit;
  // Whole-number division: 40 over 16 gives 2, not 2.5. A source size of 0 gives scale 0 instead
  // of dividing by zero.
  const int sx = sourceWidth != 0 ? targetWidth / sourceWidth : 0;
  const int sy = sourceHeight != 0 ? targetHeight / sourceHeight : 0;
  return {a * static_cast<float>(sx), a * static_cast<float>(sy), 1.0f};
}

namespace {

// The first renderer with a picture: image layers, then shapes, then texts.
ArcadeSpriteRenderer* FirstSpriteRenderer(CSPR_OBJECT_BASE& object) {
  // The braced list needs one element type, so the three layer arrays must keep the same type and
  // size for this loop to compile.
  for (auto* layers : {&object.sprImageLayer, &object.sprShapeLayer, &object.sprTextLayer})
    for (const auto& renderer : *layers)
      if (renderer && renderer->sprite) return renderer.get();
  return nullptr;
}

}  // namespace

void QvGlobalDefine::AdjustImage(const engine::Camera* camera, CSPR_OBJECT_BASE* spriteObject, int left, int top,
                                 int right, int bottom) {
  ArcadeSpriteRenderer* renderer = spriteObject ? FirstSpriteRenderer(*spriteObject) : nullptr;
  if (!renderer || !camera) {
    engine::Log::Error("arcade", "AdjustImage: the sprite renderer or the camera is not assigned");
    return;
  }
  // FirstSpriteRenderer returns only a renderer that has a sprite, so the picture needs no null
  // check of its own.
  const ArcadeSprite& picture = *renderer->sprite;
  const float p = picture.pixelsPerUnit;
  const float width = static_cast<float>(right - left);
  const float height = static_cast<float>(bottom - top);
  // Taking the distance from 192 turns the top-down y of the rectangle into the bottom-up y of a
  // screen point.
  const engine::Vector3 screen(width / p * 0.5f + static_cast<float>(left),
                               192.0f - static_cast<float>(top) - height / p * 0.5f, camera->nearClipPlane());
  const engine::Vector3 world = camera->ScreenToWorldPoint(screen);
  // The casts drop the fraction before the corner is added: a world x of 10.16 with left 10 gives
  // 20.
  spriteObject->SetXY(static_cast<int>(world.x) + left, static_cast<int>(world.y) + top);
  // A picture without pixels keeps its scale rather than going infinite.
  if (picture.rectW > 0) renderer->scaleX = width / static_cast<float>(picture.rectW);
  if (picture.rectH > 0) renderer->scaleY = height / static_cast<float>(picture.rectH);
}

void QvGlobalDefine::SetPositionAndScale3(const engine::Camera* camera, CSPR_OBJECT_BASE* spriteObject,
                                          const QVRECT& rect) {
  AdjustImage(camera, spriteObject, rect.x, rect.y, rect.x2, rect.y2);
}
