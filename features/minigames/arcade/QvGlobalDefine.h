#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "features/minigames/arcade/ArcadeColor32.h"
#include "features/minigames/arcade/ArcadeSprite.h"
#include "features/minigames/arcade/BitKeyFlag.h"
#include "features/minigames/arcade/MESSAGE.h"
#include "features/minigames/arcade/QVRECT.h"
#include "features/minigames/arcade/QvHostKey.h"

namespace engine {
class Camera;
}  // namespace engine

class CSPR_OBJECT_BASE;

// What the arcade engine's modules share: resource path pieces, size limits,
// the pad keys and the host-key map, the palette and a few drawing routines.
class QvGlobalDefine {
 public:
  static constexpr const char* RESOURCEPATH_GAMEDATA = "/game/";
  static constexpr const char* RESOURCEPATH_SPRITE = "/sprite/";
  static constexpr const char* RESOURCEPATH_SOUND = "/sounds/";
  static constexpr int MAX_ACTION_IN_OBJECT = 10;
  static constexpr int MAX_VIEW = 7;
  static constexpr int MAX_SOUND_CHANNEL = 12;
  static constexpr int MAX_ACTION = 256;
  static constexpr int MAX_FRAME_IN_ACTION = 30;
  static constexpr int MAX_LAYER_IN_FRAME = 23;
  static constexpr int DAT_IMAGE080_LENGTH = 8;
  static constexpr int DAT_SHAPE080_LENGTH = 12;
  static constexpr int DAT_TEXT080_LENGTH = 32;
  static constexpr int DAT_FRAME_HEAD080_LENGTH = 12;
  static constexpr int FCA1_HEAD_LENGTH = 8;
  static constexpr int FCA1_HEAD080_LENGTH = 8;

  // Every key bit in ascending order, None first.
  static const std::array<BitKeyFlag, 16>& BitKeyFlagValues();
  static const std::map<QvHostKey, BitKeyFlag>& KeyCodeConverter();
  static constexpr ArcadeColor32 _COLOR32_TRANS{0, 0, 0, 0};
  static const std::array<ArcadeColor32, 256>& _COLOR32_PALLET();

  static MESSAGE MAKEMESSAGE(eMessageType type, std::uint32_t param1, std::optional<std::pair<float, float>> param2 = {});
  // A non-negative number below 2^31 - 1.
  static int rand();

  // Copies source into dest with its top-left corner at (iX, iY) of dest,
  // counted from dest's top-left with y downward; clipped on both axes,
  // pixels replaced, not blended. Uploads dest when apply is set.
  static void DrawBitmapDestBitmapPart256c_Texture(ArcadeTexture& dest, int iX, int iY, const ArcadeTexture& source,
                                                   bool apply);

  struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
  };
  static Vector3 GetPixelToVector3(float pixelPerUnits, float x, float y, float z);
  static Vector3 ResizeSpriteToPixelDimensions(float pixelsPerUnit, int sourceWidth, int sourceHeight, int targetWidth,
                                               int targetHeight);
  // Fits a sprite object's first picture to a screen rectangle: the object
  // moves to the rectangle's place through the camera and its renderer
  // scales to the rectangle's size. Logs an error, changing nothing,
  // without a camera or a renderer with a picture.
  static void AdjustImage(const engine::Camera* camera, CSPR_OBJECT_BASE* spriteObject, int left, int top, int right,
                          int bottom);
  static void SetPositionAndScale3(const engine::Camera* camera, CSPR_OBJECT_BASE* spriteObject, const QVRECT& rect);
};
