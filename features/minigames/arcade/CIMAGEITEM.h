/*
 * Declares a picture that is loaded on demand and shared by count, along with the ways to copy its
 * pixels.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/minigames/arcade/ArcadeSprite.h"

class ArcadeResources;

// One numbered picture of a game pack with its use count and the copies
// made of it (owned, destroyed with the pack).
class CIMAGEITEM {
 public:
  CIMAGEITEM(int index, ArcadeResources* resources, std::string gameId);

  std::shared_ptr<ArcadeSprite> LoadBitmap();
  bool UnLoadBitmap();
  std::shared_ptr<ArcadeSprite> GetBitmap() const { return mBitmap; }
  // Changes the count without loading; RelRef likewise keeps the picture at zero, where
  // UnLoadBitmap drops it.
  void AddRef() { ++mLoadCnt; }
  void RelRef() { --mLoadCnt; }
  std::int32_t GetRef() const { return mLoadCnt; }
  std::shared_ptr<ArcadeSprite> NewBitmap(bool apply);
  std::shared_ptr<ArcadeTexture> NewTexture2D(bool apply);
  std::shared_ptr<ArcadeTexture> DuplicateTexture(const ArcadeTexture& texture, bool apply);
  std::shared_ptr<ArcadeSprite> DuplicateSprite(const ArcadeSprite& picture, bool apply);
  bool FreeBitmapBuffer();
  void Reset();
  void DestroyTextures() { _createdTextures.clear(); }
  int mIndex = -1;

 private:
  // Not owned, so it must outlive the item's loads. With null, loading yields no picture.
  ArcadeResources* resources_;
  std::string _gameId;
  std::vector<std::shared_ptr<ArcadeTexture>> _createdTextures;
  // Can fall below zero when uses are released too often.
  std::int32_t mLoadCnt = 0;
  std::shared_ptr<ArcadeSprite> mBitmap;
};
