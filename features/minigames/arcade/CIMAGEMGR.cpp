/*
 * Keeps a pack's pictures in a list indexed by their number and passes each request on to the item
 * concerned, answering null, 0 or false for a number outside the list. It also draws outlined
 * boxes and holds on to their textures until DestroyTextures.
 */
#include "features/minigames/arcade/CIMAGEMGR.h"

#include <algorithm>

#include "engine/core/Log.h"

bool CIMAGEMGR::Init(ArcadeResources& resources, const std::string& packId) {
  mImageList.clear();
  for (int n = 0; n < kMaxPictures; ++n) {
    mImageList.push_back(std::make_unique<CIMAGEITEM>(n, &resources, packId));
    // The item is added before its load is tested, so the first missing number stays in the list
    // as an empty item: ten pictures give a count of 11. The loads made here also leave each
    // picture with one use.
    if (!mImageList.back()->LoadBitmap()) break;
  }
  return true;
}

CIMAGEITEM* CIMAGEMGR::Item(int n) const {
  if (n < 0 || n >= GetImageCount()) return nullptr;
  return mImageList[n].get();
}

std::shared_ptr<ArcadeSprite> CIMAGEMGR::GetBitmap(int n) const {
  auto* item = Item(n);
  return item ? item->GetBitmap() : nullptr;
}

std::shared_ptr<ArcadeSprite> CIMAGEMGR::LoadBitmap(int n) {
  auto* item = Item(n);
  return item ? item->LoadBitmap() : nullptr;
}

int CIMAGEMGR::LoadBitMapOnlyIncRef(int n) {
  auto* item = Item(n);
  if (!item) return 0;
  item->AddRef();
  return item->GetRef();
}

bool CIMAGEMGR::UnLoadBitmap(int n) {
  auto* item = Item(n);
  return item ? item->UnLoadBitmap() : false;
}

std::shared_ptr<ArcadeSprite> CIMAGEMGR::NewBitmap(int n) {
  auto* item = Item(n);
  return item ? item->NewBitmap(true) : nullptr;
}

std::shared_ptr<ArcadeTexture> CIMAGEMGR::NewTexture2D(int n, bool apply) {
  auto* item = Item(n);
  return item ? item->NewTexture2D(apply) : nullptr;
}

std::shared_ptr<ArcadeSprite> CIMAGEMGR::NewBox(int width, int height, ArcadeColor32 fill, ArcadeColor32 outline) {
  if (width > kMaxBoxSide || height > kMaxBoxSide) {
    engine::Log::Warning("arcade", "box {0} x {1} cut to {2} pixels a side", width, height, kMaxBoxSide);
  }
  // A negative side becomes 0.
  auto texture = std::make_shared<ArcadeTexture>(std::clamp(width, 0, kMaxBoxSide), std::clamp(height, 0, kMaxBoxSide));
  texture->Fill(fill);
  const int w = texture->width(), h = texture->height();
  // The outline goes over the fill, so a box one pixel wide is all outline.
  for (int x = 0; x < w; ++x) {
    texture->SetPixel(x, 0, outline);
    texture->SetPixel(x, h - 1, outline);
  }
  for (int y = 0; y < h; ++y) {
    texture->SetPixel(0, y, outline);
    texture->SetPixel(w - 1, y, outline);
  }
  // Drawing reads applied pixels, so the box must be applied before it is handed out.
  texture->Apply();
  _createdTextures.push_back(texture);
  return ArcadeSprite::WholeTopLeft(std::move(texture));
}

void CIMAGEMGR::DestroyTextures() {
  for (auto& item : mImageList) item->DestroyTextures();
  _createdTextures.clear();
}
