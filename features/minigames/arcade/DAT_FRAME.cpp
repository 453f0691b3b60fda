/*
 * Manages a frame's layer slots: Init creates them from the head's layer count, and the SetItem
 * overloads then put an item into one through the shared Put.
 */
#include "features/minigames/arcade/DAT_FRAME.h"

bool DAT_FRAME::Init() {
  // Existing layers are left alone, so a second call cannot discard items already placed.
  if (!mDatLayer.empty() || mLayerCnt <= 0) return false;
  mDatLayer.resize(static_cast<std::size_t>(mLayerCnt));
  for (auto& layer : mDatLayer) layer = std::make_unique<DAT_LAYER>();
  return true;
}

template <typename Item>
bool DAT_FRAME::Put(int index, std::unique_ptr<Item> item) {
  // Before Init the vector is empty, so the size check refuses any index even if mLayerCnt would
  // allow it. A refused item is destroyed, since Put owns it.
  if (index < 0 || index >= mLayerCnt || index >= static_cast<int>(mDatLayer.size())) return false;
  if (!mDatLayer[index]) mDatLayer[index] = std::make_unique<DAT_LAYER>();
  mDatLayer[index]->SetItem(std::move(item));
  return true;
}

bool DAT_FRAME::SetItem(int index, std::unique_ptr<DAT_IMAGE> item) { return Put(index, std::move(item)); }
bool DAT_FRAME::SetItem(int index, std::unique_ptr<DAT_SHAPE> item) { return Put(index, std::move(item)); }
bool DAT_FRAME::SetItem(int index, std::unique_ptr<DAT_TEXT> item) { return Put(index, std::move(item)); }

DAT_LAYER* DAT_FRAME::GetLayer(int k) const {
  if (k < 0 || k >= static_cast<int>(mDatLayer.size())) return nullptr;
  return mDatLayer[k].get();
}

std::unique_ptr<DAT_FRAME> DAT_FRAME::Clone() const {
  // Only the head is copied here; the layers are cloned below, because their unique pointers
  // cannot be copied.
  auto c = std::make_unique<DAT_FRAME>(static_cast<const DAT_FRAME_HEAD&>(*this));
  if (!mDatLayer.empty()) {
    c->mDatLayer.resize(mDatLayer.size());
    for (std::size_t i = 0; i < mDatLayer.size(); ++i) {
      if (mDatLayer[i]) c->mDatLayer[i] = mDatLayer[i]->Clone();
    }
  }
  return c;
}
