#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes an action file record by record: its head (version and the
// number of actions it announces), actions, their frames and the frames'
// items. The pack tool builds shipped files with it, tests their own.
class ArcadeActionFileBytes {
 public:
  explicit ArcadeActionFileBytes(int version = 3, int announced = 1);

  ArcadeActionFileBytes& Action(int id, int frames);
  ArcadeActionFileBytes& Frame(int index, int delay, int layers);
  ArcadeActionFileBytes& Image(int layer, int x, int y, int picture);
  ArcadeActionFileBytes& Shape(int layer, int x, int y, bool noFill, int fill, int line, int w, int h);
  ArcadeActionFileBytes& Text(int layer, int x, int y, int color, const std::string& text);
  ArcadeActionFileBytes& Byte(std::uint8_t b);
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  void I16(int v);
  void ItemHead(int layer, int x, int y);
  std::vector<std::uint8_t> bytes_;
};
