/*
 * Turns the JSON sources of an arcade pack into action file bytes, pictures and clip lengths, and
 * draws a font sheet from a TrueType file. Each parser checks that the text is an object holding
 * its list, then walks that list in source order. For actions and pictures a broken rule goes
 * through Fail, while a value of the wrong type throws and the public parser turns the exception
 * into a reason starting with the source's name. Sounds have their types checked before they are
 * read, so that parser has no catch. A refusal gives no partial result.
 */
#include "tools/gamepack/ArcadePackSource.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/io/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/soft/GlyphFont.h"

namespace gamepack {
namespace {

using nlohmann::json;
constexpr int kMaxPictureSide = 1024;
// What a pack's pictures hold in all, at most (64 MB of pixels).
constexpr std::int64_t kMaxPicturePixels = 16 * 1024 * 1024;
constexpr int kFontCell = 8;
constexpr int kFontGlyphs = 96;
constexpr int kFontPerRow = 16;

// Returns false so that a bool helper can refuse in one statement; functions with an optional
// result call it and then return nullopt. A null `why` drops the text but still refuses.
bool Fail(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return false;
}

// Member `name` of an object as an int, `fallback` when absent; a value of
// another type, or one an int does not hold, throws.
int Int(const json& object, const char* name, int fallback) {
  if (!object.is_object()) throw std::runtime_error("an entry is not an object");
  return static_cast<int>(engine::Json::IntegerMember(object, name, fallback, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

// Only '#' and six digits pass, always opaque: "#ff0000" gives {255, 0, 0, 255}. An absent member
// arrives as null and gives nullopt too, so the caller decides: DrawRows refuses, while fill and
// border count as not given.
std::optional<engine::RgbaImage::Pixel> ColourOf(const json& v) {
  if (!v.is_string()) return std::nullopt;
  const std::string s = v.get<std::string>();
  engine::Color colour;
  if (s.size() != 7 || s[0] != '#' || !engine::Color::TryParseHtml(s, colour)) return std::nullopt;
  const engine::Color32 bytes(colour);
  return engine::RgbaImage::Pixel{bytes.r, bytes.g, bytes.b, 255};
}

bool AddItem(ArcadeActionFileBytes& file, int layer, const json& item, std::string* why) {
  // find gives end() on a value that is not an object, so an item such as 5 falls through to the
  // refusal below. With several kinds in one item, image wins over text and text over shape.
  if (const auto it = item.find("image"); it != item.end()) {
    file.Image(layer, Int(*it, "x", 0), Int(*it, "y", 0), Int(*it, "picture", 0));
  } else if (const auto t = item.find("text"); t != item.end()) {
    const std::string text = t->value("text", std::string());
    if (text.size() > 255) return Fail(why, "a text item is longer than 255 bytes");
    file.Text(layer, Int(*t, "x", 0), Int(*t, "y", 0), Int(*t, "color", 0), text);
  } else if (const auto s = item.find("shape"); s != item.end()) {
    file.Shape(layer, Int(*s, "x", 0), Int(*s, "y", 0), s->value("noFill", false), Int(*s, "fill", 0),
               Int(*s, "line", 0), Int(*s, "w", 0), Int(*s, "h", 0));
  } else {
    return Fail(why, "an item is neither an image, a text nor a shape");
  }
  return true;
}

// Rows and columns beyond the picture are ignored, and short or missing ones leave the pixels as
// they were. Rows are read byte by byte, so a palette key is a single byte.
bool DrawRows(engine::RgbaImage& image, const json& picture, std::string* why) {
  const json rows = picture.value("rows", json::array());
  const json palette = picture.value("palette", json::object());
  for (int y = 0; y < static_cast<int>(rows.size()) && y < image.height(); ++y) {
    if (!rows[y].is_string()) return Fail(why, "a picture row is not text");
    const std::string row = rows[y].get<std::string>();
    for (int x = 0; x < static_cast<int>(row.size()) && x < image.width(); ++x) {
      if (row[x] == '.') continue;
      const auto colour = ColourOf(palette.value(std::string(1, row[x]), json()));
      if (!colour) return Fail(why, std::string("the palette has no colour for '") + row[x] + "'");
      image.Set(x, y, *colour);
    }
  }
  return true;
}

// Each count is handed over before the entries it counts: actions to the constructor, frames to
// Action, items to Frame. An item's layer is its index in the frame.
std::optional<ArcadeActionFileBytes> ActionsOf(const json& doc, std::string* why) {
  const json& actions = doc["actions"];
  ArcadeActionFileBytes file(Int(doc, "version", 3), static_cast<int>(actions.size()));
  for (const json& action : actions) {
    const json frames = action.value("frames", json::array());
    file.Action(Int(action, "id", 0), static_cast<int>(frames.size()));
    for (int f = 0; f < static_cast<int>(frames.size()); ++f) {
      const json items = frames[f].value("items", json::array());
      file.Frame(f, Int(frames[f], "delay", 0), static_cast<int>(items.size()));
      for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (!AddItem(file, i, items[i], why)) return std::nullopt;
      }
    }
  }
  return file;
}

std::optional<std::vector<ArcadePackSource::Picture>> PicturesOf(const json& doc, std::string* why) {
  std::vector<ArcadePackSource::Picture> pictures;
  std::int64_t pixels = 0;
  for (const json& p : doc["pictures"]) {
    const int w = Int(p, "width", 0), h = Int(p, "height", 0);
    if (w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide) {
      Fail(why, "picture " + std::to_string(Int(p, "n", -1)) + " has no size up to 1024 a side");
      return std::nullopt;
    }
    // Counted before the image is allocated, so an oversized list stops early. Sixteen pictures of
    // 1024 x 1024 reach exactly 16,777,216 pixels and pass; one more pixel is refused.
    pixels += static_cast<std::int64_t>(w) * h;
    if (pixels > kMaxPicturePixels) {
      Fail(why, "the pictures hold more than " + std::to_string(kMaxPicturePixels) + " pixels in all");
      return std::nullopt;
    }
    const auto fill = ColourOf(p.value("fill", json()));
    ArcadePackSource::Picture picture{Int(p, "n", 0),
                                      engine::RgbaImage(w, h, fill.value_or(engine::RgbaImage::Pixel{0, 0, 0, 0}))};
    // The order matters: the border overwrites the fill, and the rows drawn afterwards may
    // overwrite the border.
    if (const auto border = ColourOf(p.value("border", json()))) {
      for (int x = 0; x < w; ++x) picture.image.Set(x, 0, *border), picture.image.Set(x, h - 1, *border);
      for (int y = 0; y < h; ++y) picture.image.Set(0, y, *border), picture.image.Set(w - 1, y, *border);
    }
    if (!DrawRows(picture.image, p, why)) return std::nullopt;
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

}  // namespace

std::optional<ArcadeActionFileBytes> ArcadePackSource::ParseActions(const std::string& text, std::string* why) {
  json doc;
  if (!engine::Json::Parse(text, doc) || !doc.is_object() || !doc.contains("actions") || !doc["actions"].is_array()) {
    Fail(why, "actions.json has no list of actions");
    return std::nullopt;
  }
  // Catches Int's runtime_error as well as the JSON library's type errors, such as value() called
  // on an action that is the number 5.
  try {
    return ActionsOf(doc, why);
  } catch (const std::exception& e) {
    Fail(why, std::string("actions.json: ") + e.what());
    return std::nullopt;
  }
}

std::optional<std::vector<ArcadePackSource::Picture>> ArcadePackSource::ParsePictures(const std::string& text,
                                                                                       std::string* why) {
  json doc;
  if (!engine::Json::Parse(text, doc) || !doc.is_object() || !doc.contains("pictures") || !doc["pictures"].is_array()) {
    Fail(why, "pictures.json has no list of pictures");
    return std::nullopt;
  }
  try {
    return PicturesOf(doc, why);
  } catch (const std::exception& e) {
    Fail(why, std::string("pictures.json: ") + e.what());
    return std::nullopt;
  }
}

std::optional<std::vector<ArcadePackSource::Clip>> ArcadePackSource::ParseSounds(const std::string& text,
                                                                                 std::string* why) {
  constexpr int kClips = 13;
  constexpr float kMaxSeconds = 600.0f;
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so meets the refusal below.
  const json doc = json::parse(text, nullptr, false);
  if (!doc.is_object() || !doc.contains("sounds") || !doc["sounds"].is_array()) {
    Fail(why, "sounds.json has no list of sounds");
    return std::nullopt;
  }
  std::vector<Clip> clips;
  std::vector<bool> seen(kClips, false);
  for (const json& c : doc["sounds"]) {
    const json n = c.is_object() ? c.value("n", json()) : json();
    const json seconds = c.is_object() ? c.value("seconds", json()) : json();
    // The order of the tests guards `seen`: it is indexed only once the number is known to be an
    // integer from 0 to 12.
    if (!n.is_number_integer() || !engine::Json::Integer(n, 0, kClips - 1) || seen[n.get<int>()]) {
      Fail(why, "a sound has no number of its own from 0 to 12");
      return std::nullopt;
    }
    // The number has passed by now, so the reason can name the sound.
    if (!seconds.is_number() || !(seconds.get<float>() > 0.0f && seconds.get<float>() <= kMaxSeconds)) {
      Fail(why, "sound " + std::to_string(n.get<int>()) + " has no length above 0 and up to 600 seconds");
      return std::nullopt;
    }
    seen[n.get<int>()] = true;
    clips.push_back({n.get<int>(), seconds.get<float>()});
  }
  return clips;
}

std::optional<engine::RgbaImage> ArcadePackSource::RenderFontSheet(const std::string& fontFile) {
  engine::GlyphFont font(fontFile, {});
  if (!font.loaded()) return std::nullopt;
  // The sheet is 128 x 48 pixels: 16 cells across and 96 / 16 = 6 down.
  engine::RgbaImage sheet(kFontCell * kFontPerRow, kFontCell * (kFontGlyphs / kFontPerRow), {0, 0, 0, 0});
  for (int i = 0; i < kFontGlyphs; ++i) {
    const engine::GlyphFont::Glyph* glyph = font.Get(static_cast<char32_t>(' ' + i), kFontCell + 2);
    if (!glyph) continue;
    // For 'A', i is 33, so its cell is column 1 of row 2 and starts at (8, 16).
    const int cellX = (i % kFontPerRow) * kFontCell, cellY = (i / kFontPerRow) * kFontCell;
    const int baseline = static_cast<int>(font.Ascent(kFontCell + 2)) - 1;
    for (int y = 0; y < glyph->height; ++y) {
      for (int x = 0; x < glyph->width; ++x) {
        const int px = x + glyph->left, py = baseline + glyph->top + y;
        // Glyphs are rendered at size 10 for a cell of 8, so what sticks out is cut off here and
        // cannot spill into a neighbouring cell.
        if (px < 0 || px >= kFontCell || py < 0 || py >= kFontCell) continue;
        // Coverage becomes on or off: from 110 a pixel is opaque white, below that it stays clear,
        // with no grey edges.
        if (glyph->coverage[static_cast<std::size_t>(y) * glyph->width + x] >= 110) {
          sheet.Set(cellX + px, cellY + py, {255, 255, 255, 255});
        }
      }
    }
  }
  return sheet;
}

}  // namespace gamepack
