/*
 * Builds single-colour sprites and keeps them for the pack.
 */
#include "features/minigames/skimlet/SkimletPictures.h"

engine::Sprite* SkimletPictures::Make(std::string name, int width, int height, std::uint32_t rgba) {
  auto sprite = std::make_unique<engine::Sprite>(std::move(name), width, height);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    // Red is the top byte: 0xFF8000FF gives FF, 80, 00, FF.
    pixels[i] = static_cast<std::uint8_t>(rgba >> 24);
    pixels[i + 1] = static_cast<std::uint8_t>(rgba >> 16);
    pixels[i + 2] = static_cast<std::uint8_t>(rgba >> 8);
    pixels[i + 3] = static_cast<std::uint8_t>(rgba);
  }
  sprite->SetPixels(std::move(pixels));
  sprites_.push_back(std::move(sprite));
  // The pointer outlasts growth of the list, since only the owning pointers move.
  return sprites_.back().get();
}
