#include "features/minigames/arcade/testing/ArcadeTestPack.h"

ArcadeActionFileBytes::ArcadeActionFileBytes(int version, int announced) {
  bytes_ = {'F', 'C', '1', 'D'};
  I16(version);
  I16(announced);
}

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

ArcadeTestPack::ArcadeTestPack() = default;

std::shared_ptr<ArcadeTexture> ArcadeTestPack::Solid(int w, int h, ArcadeColor32 c) {
  auto t = std::make_shared<ArcadeTexture>(w, h);
  t->Fill(c);
  return t;
}

void ArcadeTestPack::AddPicture(int n, int w, int h, ArcadeColor32 c) {
  resources.AddPicture(std::string(kPackId) + "/sprite/" + std::to_string(n), Solid(w, h, c));
}

void ArcadeTestPack::SetActions(const ArcadeActionFileBytes& file) {
  resources.AddBytes(std::string(kPackId) + "/game/action_bin", file.bytes());
}

void ArcadeTestPack::AddFontSheet() {
  auto sheet = std::make_shared<ArcadeTexture>(128, 48);
  for (int i = 0; i < 96; ++i) {
    const int x0 = (i % 16) * 8, y0 = sheet->height() - (i / 16 + 1) * 8;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) sheet->SetPixel(x0 + x, y0 + y, {static_cast<std::uint8_t>(i), 10, 20, 255});
    }
  }
  resources.AddSheet("GameCenter/font_8x8", sheet, 8, 8, 96);
}

void ArcadeTestPack::AddClip(int n, float seconds) {
  resources.AddClip(std::string(kPackId) + "/sounds/" + std::to_string(n), seconds);
}

void ArcadeTestGame::InitGame() {
  CMainCore::InitGame();
  if (onInitGame) onInitGame(*this);
}

void ArcadeTestGame::Steps(int n) {
  for (int i = 0; i < n; ++i) Update(_PROCESS_INTERVAL);
}
