/*
 * Loads one picture of a pack on first use, counts its users and drops it when the count returns
 * to zero. Copies are made from the picture's applied pixels and kept in a list of their own, so
 * they outlive the picture.
 */
#include "features/minigames/arcade/CIMAGEITEM.h"

#include "engine/core/Log.h"
#include "features/minigames/arcade/ArcadeResources.h"
#include "features/minigames/arcade/QvGlobalDefine.h"

CIMAGEITEM::CIMAGEITEM(int index, ArcadeResources* resources, std::string gameId)
    : mIndex(index), resources_(resources), _gameId(std::move(gameId)) {}

std::shared_ptr<ArcadeSprite> CIMAGEITEM::LoadBitmap() {
  if (mLoadCnt == 0 && !mBitmap && resources_) {
    mBitmap = resources_->LoadPicture(_gameId + QvGlobalDefine::RESOURCEPATH_SPRITE + std::to_string(mIndex));
  }
  // Counts even when nothing was loaded, so a missing picture also ends up with a use count of 1.
  ++mLoadCnt;
  return mBitmap;
}

bool CIMAGEITEM::UnLoadBitmap() {
  --mLoadCnt;
  // The count stays negative after the warning, and LoadBitmap reads the picture only at exactly
  // 0.
  if (mLoadCnt < 0) {
    engine::Log::Warning("arcade", "imageIndex ref < 0 : {0}", mIndex);
    return false;
  }
  if (mLoadCnt == 0) mBitmap.reset();
  return true;
}

std::shared_ptr<ArcadeSprite> CIMAGEITEM::NewBitmap(bool apply) {
  if (!mBitmap) LoadBitmap();
  return mBitmap ? DuplicateSprite(*mBitmap, apply) : nullptr;
}

// The copy is applied whatever the caller passes.
std::shared_ptr<ArcadeTexture> CIMAGEITEM::NewTexture2D(bool /*apply*/) {
  if (!mBitmap) LoadBitmap();
  return mBitmap && mBitmap->texture ? DuplicateTexture(*mBitmap->texture, true) : nullptr;
}

std::shared_ptr<ArcadeTexture> CIMAGEITEM::DuplicateTexture(const ArcadeTexture& texture, bool apply) {
  auto copy = std::make_shared<ArcadeTexture>(texture.width(), texture.height());
  for (int y = 0; y < texture.height(); ++y) {
    for (int x = 0; x < texture.width(); ++x) copy->SetPixel(x, y, texture.GetAppliedPixel(x, y));
  }
  if (apply) copy->Apply();
  _createdTextures.push_back(copy);
  return copy;
}

std::shared_ptr<ArcadeSprite> CIMAGEITEM::DuplicateSprite(const ArcadeSprite& picture, bool apply) {
  if (!picture.texture) return nullptr;
  auto s = ArcadeSprite::WholeTopLeft(DuplicateTexture(*picture.texture, apply), picture.pixelsPerUnit);
  // WholeTopLeft sets a pivot of its own, so the source's pivot is put back afterwards.
  s->pivotX = picture.pivotX;
  s->pivotY = picture.pivotY;
  return s;
}

// Leaves the count alone, unlike Reset: while it is above zero, LoadBitmap returns null instead of
// reading the picture again.
bool CIMAGEITEM::FreeBitmapBuffer() {
  mBitmap.reset();
  return true;
}

void CIMAGEITEM::Reset() {
  mBitmap.reset();
  mLoadCnt = 0;
}
