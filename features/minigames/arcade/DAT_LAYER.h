#pragma once

#include <memory>

#include "features/minigames/arcade/DAT_IMAGE.h"
#include "features/minigames/arcade/DAT_SHAPE.h"
#include "features/minigames/arcade/DAT_TEXT.h"

// One layer slot of a frame: up to one image, one shape and one text.
struct DAT_LAYER {
  std::unique_ptr<DAT_IMAGE> datImage;
  std::unique_ptr<DAT_SHAPE> datShape;
  std::unique_ptr<DAT_TEXT> datText;

  void SetItem(std::unique_ptr<DAT_IMAGE> item) { datImage = std::move(item); }
  void SetItem(std::unique_ptr<DAT_SHAPE> item) { datShape = std::move(item); }
  void SetItem(std::unique_ptr<DAT_TEXT> item) { datText = std::move(item); }

  std::unique_ptr<DAT_LAYER> Clone() const;
};
