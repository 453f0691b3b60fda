#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/minigames/arcade/ArcadeColor32.h"
#include "features/minigames/arcade/CIMAGEITEM.h"

// Finds and holds every numbered picture of a game pack ("{id}/sprite/{n}",
// numbered without gaps from 0) and makes boxes and pixel copies.
class CIMAGEMGR {
 public:
  // The search stops here at the latest (picture numbers are 16-bit).
  static constexpr int kMaxPictures = 32768;
  // Boxes come from the action file: a side is cut to this many pixels.
  static constexpr int kMaxBoxSide = 1024;

  bool Init(ArcadeResources& resources, const std::string& packId);
  int GetImageCount() const { return static_cast<int>(mImageList.size()); }
  std::shared_ptr<ArcadeSprite> GetBitmap(int n) const;
  std::shared_ptr<ArcadeSprite> LoadBitmap(int n);
  int LoadBitMapOnlyIncRef(int n);
  bool UnLoadBitmap(int n);
  std::shared_ptr<ArcadeSprite> NewBitmap(int n);
  std::shared_ptr<ArcadeTexture> NewTexture2D(int n, bool apply);
  std::shared_ptr<ArcadeSprite> NewBox(int width, int height, ArcadeColor32 fill, ArcadeColor32 outline);
  void DestroyTextures();
  void Reset() { mImageList.clear(); }
  // Item n, or none.
  CIMAGEITEM* Item(int n) const;

 private:
  std::vector<std::shared_ptr<ArcadeTexture>> _createdTextures;
  std::vector<std::unique_ptr<CIMAGEITEM>> mImageList;
};
