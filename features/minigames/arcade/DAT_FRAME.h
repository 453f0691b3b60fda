#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/minigames/arcade/DAT_FRAME_HEAD.h"
#include "features/minigames/arcade/DAT_LAYER.h"

// One frame of an action: its head and mLayerCnt layers (none before Init).
class DAT_FRAME : public DAT_FRAME_HEAD {
 public:
  DAT_FRAME() = default;
  explicit DAT_FRAME(const DAT_FRAME_HEAD& head) : DAT_FRAME_HEAD(head) {}

  // Makes mLayerCnt empty layers when there are none yet.
  bool Init();
  bool SetItem(int index, std::unique_ptr<DAT_IMAGE> item);
  bool SetItem(int index, std::unique_ptr<DAT_SHAPE> item);
  bool SetItem(int index, std::unique_ptr<DAT_TEXT> item);
  void Reset() { mDatLayer.clear(); }
  // Layer k, or none.
  DAT_LAYER* GetLayer(int k) const;

  std::unique_ptr<DAT_FRAME> Clone() const;

  std::vector<std::unique_ptr<DAT_LAYER>> mDatLayer;

 private:
  template <typename Item>
  bool Put(int index, std::unique_ptr<Item> item);
};
