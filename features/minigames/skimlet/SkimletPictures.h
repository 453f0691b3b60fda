#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"

// The pictures of a skimlet pack, owned by its root: plain coloured blocks
// made when the pack is built, which live and die with the pack.
class SkimletPictures : public engine::Component {
 public:
  // A picture of the size filled with the colour (RGBA).
  engine::Sprite* Make(std::string name, int width, int height, std::uint32_t rgba);

 private:
  std::vector<std::unique_ptr<engine::Sprite>> sprites_;
};
