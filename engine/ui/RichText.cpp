/*
 * Turns label markup into styled runs plus one item for each source code point. Parse walks the
 * decoded text, hands whatever stands between '<' and '>' to ApplyTag, and stamps each visible
 * character with the style open at that moment. ApplyTag changes the Style only when it accepts
 * the tag, so a refused tag leaves no trace and its characters are shown as text. Runs and Strip
 * are views of the same Parse result, which keeps them in agreement about what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kObjectReplacement = 0xFFFC;
// Longest tag content in code points, brackets excluded. It bounds how far Parse looks ahead from
// a '<' that is never closed.
constexpr std::size_t kMaxTagLength = 128;

struct NamedColor {
  const char* name;
  unsigned rgb;
};

// Names must be lower case here, since ParseColor lowers the value before an exact comparison.
constexpr NamedColor kColors[] = {
    {"red", 0xFF0000},      {"green", 0x008000},     {"blue", 0x0000FF},      {"white", 0xFFFFFF},
    {"black", 0x000000},    {"yellow", 0xFFFF00},    {"cyan", 0x00FFFF},      {"magenta", 0xFF00FF},
    {"grey", 0x808080},     {"gray", 0x808080},      {"orange", 0xFFA500},    {"purple", 0x800080},
    {"brown", 0xA52A2A},    {"lime", 0x00FF00},      {"navy", 0x000080},      {"olive", 0x808000},
    {"maroon", 0x800000},   {"teal", 0x008080},      {"silver", 0xC0C0C0},    {"aqua", 0x00FFFF},
    {"fuchsia", 0xFF00FF},  {"darkblue", 0x0000A0},  {"lightblue", 0xADD8E6},
};

// The cast to unsigned char matters: tolower is undefined for negative values, which bytes of
// non-ASCII UTF-8 text can be where char is signed.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Strips one pair of matching quotes and leaves spaces inside them alone. The size test keeps a
// lone quote from counting as both ends.
std::string_view Unquote(std::string_view s) {
  s = Trim(s);
  if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front()) s = s.substr(1, s.size() - 2);
  return s;
}

// The whole string must be a number: "12" passes, while "12px" and an empty string give nullopt.
std::optional<float> ParseFloat(std::string_view s) {
  float v = 0.0f;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

// As ParseFloat, and negative values are refused too, so -1 stays free to mean "no sprite". A
// number too large for int also gives nullopt.
std::optional<int> ParseInt(std::string_view s) {
  int v = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || ptr != s.data() + s.size() || v < 0) return std::nullopt;
  return v;
}

// The tags open at one point of the text. On/off styles are counters, so in <b><b>x</b>y</b> the y
// is still bold; valued styles are stacks, so a closing tag brings back the value outside it.
struct Style {
  std::vector<Color> colors;
  int bold = 0;
  int italic = 0;
  int underline = 0;
  int strike = 0;
  std::vector<std::pair<float, float>> sizes;  // (absolute size, scale)
  std::vector<std::string> links;

  TextRun Run() const {
    TextRun r;
    if (!colors.empty()) {
      r.hasColor = true;
      r.color = colors.back();
    }
    r.bold = bold > 0;
    r.italic = italic > 0;
    r.underline = underline > 0;
    r.strikethrough = strike > 0;
    // Only the innermost size counts: a 50% inside a 50% gives a scale of 0.5, not 0.25.
    if (!sizes.empty()) {
      r.size = sizes.back().first;
      r.sizeScale = sizes.back().second;
    }
    if (!links.empty()) r.link = links.back();
    return r;
  }
};

// Decides whether a character may join the previous run. Sprites never match, not even an
// identical neighbour, so each one keeps a run of its own. Colours are compared only when set.
bool SameStyle(const TextRun& a, const TextRun& b) {
  return a.hasColor == b.hasColor && (!a.hasColor || a.color == b.color) && a.bold == b.bold &&
         a.italic == b.italic && a.underline == b.underline && a.strikethrough == b.strikethrough &&
         a.size == b.size && a.sizeScale == b.sizeScale && a.link == b.link && !a.isSprite() && !b.isSprite();
}

// Invalid means the tag is shown as plain text; the other effects hide it, and Break and Sprite
// also put one visible character in its place.
enum class TagEffect { Invalid, Hidden, Break, Sprite };

struct TagResult {
  TagEffect effect = TagEffect::Invalid;
  int sprite = -1;
  std::string spriteName;
  // color=... on a sprite tag.
  bool hasTint = false;
  Color tint = Color::White();
};

// Returns true even when nothing was open, so a stray closing tag is hidden rather than shown.
template <class T>
bool Pop(std::vector<T>& v) {
  if (!v.empty()) v.pop_back();
  return true;
}

// Stops at zero, so a stray </b> cannot cancel a <b> that comes later.
bool PopCount(int& n) {
  if (n > 0) --n;
  return true;
}

// Splits a tag into its attributes (key, value), at spaces outside quotes;
// values are unquoted, keys lower case. A token without '=' has an empty value.
std::vector<std::pair<std::string, std::string>> TagAttributes(std::string_view tag) {
  std::vector<std::pair<std::string, std::string>> out;
  std::size_t i = 0;
  while (i < tag.size()) {
    while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t')) ++i;
    if (i >= tag.size()) break;
    const std::size_t start = i;
    // Holds the quote character that is open, or 0. A quote of the other kind inside it is
    // ordinary text, and an unclosed quote runs to the end of the tag.
    char quote = 0;
    for (; i < tag.size(); ++i) {
      const char c = tag[i];
      if (quote) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == ' ' || c == '\t') {
        break;
      }
    }
    // For sprite name="big star" the tokens are sprite and name="big star", giving ("sprite", "")
    // and ("name", "big star").
    const std::string_view token = tag.substr(start, i - start);
    const std::size_t eq = token.find('=');
    if (eq == std::string_view::npos) out.emplace_back(Lower(token), std::string());
    else out.emplace_back(Lower(Trim(token.substr(0, eq))), std::string(Unquote(token.substr(eq + 1))));
  }
  return out;
}

// <sprite=N>, <sprite index=N> or <sprite name="x">, each optionally with
// color=... (the sprite's tint); any other attribute makes it plain text.
TagResult SpriteTag(std::string_view tag) {
  // Stays Invalid and is returned on the first bad attribute, so a half-read sprite never gets
  // out.
  TagResult result;
  TagResult sprite;
  sprite.effect = TagEffect::Sprite;
  bool named = false;
  for (const auto& [key, value] : TagAttributes(tag)) {
    if (key == "sprite" || key == "index") {
      // The bare word sprite that opens the index= and name= forms; it selects nothing by itself.
      if (key == "sprite" && value.empty()) continue;
      const auto index = ParseInt(value);
      if (!index) return result;
      sprite.sprite = *index;
      named = true;
    } else if (key == "name") {
      if (value.empty()) return result;
      sprite.spriteName = value;
      named = true;
    } else if (key == "color") {
      Color c;
      if (!RichText::ParseColor(value, c)) return result;
      sprite.hasTint = true;
      sprite.tint = c;
    } else {
      return result;
    }
  }
  // A tag with only a colour names no sprite and is refused.
  return named ? sprite : result;
}

// Applies one tag (the text between '<' and '>') to the style.
TagResult ApplyTag(std::string_view tag, Style& style, bool sprites) {
  TagResult result;
  if (tag.empty()) return result;
  if (tag.front() == '/') {
    const std::string name = Lower(Trim(tag.substr(1)));
    bool ok = false;
    if (name == "color") ok = Pop(style.colors);
    else if (name == "b") ok = PopCount(style.bold);
    else if (name == "i") ok = PopCount(style.italic);
    else if (name == "u") ok = PopCount(style.underline);
    else if (name == "s") ok = PopCount(style.strike);
    else if (name == "size") ok = Pop(style.sizes);
    else if (name == "link") ok = Pop(style.links);
    if (ok) result.effect = TagEffect::Hidden;
    return result;
  }
  const std::size_t eq = tag.find('=');
  const std::size_t space = tag.find(' ');
  // The name ends at the first '=' or space, whichever comes first: "size = 20" gives the name
  // size and the value 20. With neither, both are npos and the whole tag is the name.
  const std::size_t nameEnd = std::min(eq, space);
  const std::string name = Lower(Trim(tag.substr(0, nameEnd)));
  const std::string_view value = eq == std::string_view::npos ? std::string_view() : Unquote(tag.substr(eq + 1));
  if (eq == std::string_view::npos) {
    if (name == "b") ++style.bold;
    else if (name == "i") ++style.italic;
    else if (name == "u") ++style.underline;
    else if (name == "s") ++style.strike;
    else if (name == "br") return TagResult{TagEffect::Break, -1, {}, false, Color::White()};
    else return result;
    result.effect = TagEffect::Hidden;
    return result;
  }
  if (name == "color") {
    Color c;
    if (!RichText::ParseColor(value, c)) return result;
    style.colors.push_back(c);
  } else if (name == "size") {
    if (!value.empty() && value.back() == '%') {
      const auto pct = ParseFloat(value.substr(0, value.size() - 1));
      if (!pct) return result;
      // An absolute size of 0 marks a relative one: 150% is stored as (0, 1.5), while a plain 20
      // is stored as (20, 1).
      style.sizes.emplace_back(0.0f, *pct / 100.0f);
    } else {
      const auto px = ParseFloat(value);
      if (!px) return result;
      style.sizes.emplace_back(*px, 1.0f);
    }
  } else if (name == "link") {
    style.links.emplace_back(value);
  } else if (name == "sprite" && sprites) {
    // The value cut out above is not used here, as a sprite tag can hold several attributes;
    // SpriteTag splits the tag again.
    return SpriteTag(tag);
  } else {
    return result;
  }
  result.effect = TagEffect::Hidden;
  return result;
}

}  // namespace

bool RichText::ParseColor(std::string_view value, Color& out) {
  value = Trim(value);
  // The length test admits only six or eight digits after the '#'.
  if (!value.empty() && value.front() == '#') return Color::TryParseHtml(value, out) && (value.size() == 7 || value.size() == 9);
  const std::string name = Lower(value);
  for (const NamedColor& c : kColors) {
    if (name == c.name) {
      // Unpacks 0xRRGGBB: orange, 0xFFA500, becomes 1.0, 165 / 255 = 0.647 and 0, with full alpha.
      out = Color(static_cast<float>((c.rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((c.rgb >> 8) & 0xFF) / 255.0f,
                  static_cast<float>(c.rgb & 0xFF) / 255.0f, 1.0f);
      return true;
    }
  }
  return false;
}

RichText::Parsed RichText::Parse(std::string_view markup, bool rich, bool sprites) {
  Parsed parsed;
  const std::u32string cps = Utf8::Decode(markup);
  Style style;
  // Adds one visible character, opening a new run when its style differs from the last one. The
  // item's run index is taken after that, so it points at the run that holds the character.
  const auto addVisible = [&](char32_t cp, std::size_t source, TextRun run) {
    if (parsed.runs.empty() || !SameStyle(parsed.runs.back(), run) || run.isSprite()) parsed.runs.push_back(run);
    Utf8::Append(parsed.runs.back().text, cp);
    // A sprite's run carries no text; the placeholder character lives on only in the item.
    if (run.isSprite()) parsed.runs.back().text.clear();
    parsed.items.push_back(Item{cp, source, false, static_cast<int>(parsed.runs.size()) - 1});
  };
  for (std::size_t i = 0; i < cps.size(); ++i) {
    if (rich && cps[i] == U'<') {
      // Another '<' ends the search, so in "a < b <i>" the first bracket is plain text and <i> is
      // still found.
      std::size_t close = i + 1;
      while (close < cps.size() && close - i <= kMaxTagLength && cps[close] != U'>' && cps[close] != U'<') ++close;
      if (close < cps.size() && cps[close] == U'>') {
        const std::string tag = Utf8::Encode(std::u32string_view(cps).substr(i + 1, close - i - 1));
        const TagResult t = ApplyTag(tag, style, sprites);
        if (t.effect != TagEffect::Invalid) {
          // Tag characters stay in the items, without a run, so every source position remains
          // accounted for. A break or sprite then adds a visible item that reuses the index of the
          // '<'.
          for (std::size_t k = i; k <= close; ++k) parsed.items.push_back(Item{cps[k], k, true, -1});
          if (t.effect == TagEffect::Break) {
            addVisible(U'\n', i, style.Run());
          } else if (t.effect == TagEffect::Sprite) {
            TextRun run = style.Run();
            run.sprite = t.sprite;
            run.spriteName = t.spriteName;
            if (t.hasTint) {
              run.hasColor = true;
              run.color = t.tint;
            }
            addVisible(kObjectReplacement, i, run);
          }
          i = close;
          continue;
        }
      }
    }
    // Reached by ordinary characters and by a '<' that opened no valid tag; in the latter case the
    // rest of the would-be tag follows one character at a time.
    addVisible(cps[i], i, style.Run());
  }
  return parsed;
}

std::vector<TextRun> RichText::Runs(std::string_view markup, bool sprites) {
  return Parse(markup, true, sprites).runs;
}

std::string RichText::Strip(std::string_view markup, bool sprites) {
  std::string out;
  for (const Item& item : Parse(markup, true, sprites).items)
    if (!item.markup) Utf8::Append(out, item.cp);
  return out;
}

}  // namespace engine
