/*
 * Appends records to one growing buffer: a four-letter mark and two numbers, then for each record
 * a type byte and its fields. Calls chain and are written in call order; the counts passed in are
 * not compared with the records that follow, so the caller keeps them in step.
 */
#include "features/minigames/arcade/ArcadeActionFileBytes.h"

ArcadeActionFileBytes::ArcadeActionFileBytes(int version, int announced) {
  bytes_ = {'F', 'C', '1', 'D'};
  I16(version);
  I16(announced);
}

// Low byte first, keeping the low 16 bits: -2 becomes FE FF.
void ArcadeActionFileBytes::I16(int v) {
  bytes_.push_back(static_cast<std::uint8_t>(v & 0xFF));
  bytes_.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void ArcadeActionFileBytes::ItemHead(int layer, int x, int y) {
  I16(layer);
  I16(0);
  I16(x);
  I16(y);
}

ArcadeActionFileBytes& ArcadeActionFileBytes::Action(int id, int frames) {
  bytes_.push_back(1);
  I16(id);
  I16(frames);
  return *this;
}

ArcadeActionFileBytes& ArcadeActionFileBytes::Frame(int index, int delay, int layers) {
  bytes_.push_back(2);
  I16(index);
  I16(delay);
  I16(layers);
  I16(0);
  for (int i = 0; i < 4; ++i) bytes_.push_back(0);
  return *this;
}

ArcadeActionFileBytes& ArcadeActionFileBytes::Image(int layer, int x, int y, int picture) {
  bytes_.push_back(4);
  ItemHead(layer, x, y);
  I16(picture);
  I16(0);
  return *this;
}

// Both colors are stored in one byte each, so only 0 to 255 survive.
ArcadeActionFileBytes& ArcadeActionFileBytes::Shape(int layer, int x, int y, bool noFill, int fill, int line, int w,
                                                    int h) {
  bytes_.push_back(5);
  ItemHead(layer, x, y);
  bytes_.push_back(0);
  bytes_.push_back(noFill ? 1 : 0);
  bytes_.push_back(static_cast<std::uint8_t>(fill));
  bytes_.push_back(static_cast<std::uint8_t>(line));
  I16(w);
  I16(h);
  return *this;
}

// The length is a single byte counting bytes, not characters, so text must stay within 255.
ArcadeActionFileBytes& ArcadeActionFileBytes::Text(int layer, int x, int y, int color, const std::string& text) {
  bytes_.push_back(6);
  ItemHead(layer, x, y);
  bytes_.push_back(0);
  bytes_.push_back(static_cast<std::uint8_t>(color));
  bytes_.push_back(0);
  bytes_.push_back(static_cast<std::uint8_t>(text.size()));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
  return *this;
}

ArcadeActionFileBytes& ArcadeActionFileBytes::Byte(std::uint8_t b) {
  bytes_.push_back(b);
  return *this;
}
