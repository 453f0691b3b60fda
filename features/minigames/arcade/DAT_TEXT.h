#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/minigames/arcade/DAT_LAYER_BASE.h"

// A text drawn in a palette colour. Giving it a different text marks it
// dirty, so that its object makes a new picture for it.
class DAT_TEXT : public DAT_LAYER_BASE {
 public:
  std::uint8_t bType = 0;
  std::uint8_t bFontColor = 0;

  const std::string& szString() const { return szString_; }
  void SetszString(const std::string& text);
  bool dirty() const { return _dirty; }
  void ClearDirty() { _dirty = false; }

  std::unique_ptr<DAT_TEXT> Clone() const;

 private:
  std::string szString_;
  bool _dirty = false;
};
