/*
 * Turns hyperlink tags into blue rich text and records each link's name, index range and character
 * rectangles. Setting the text or dirtying the vertices rebuilds the output from the kept source
 * and clears the link list; the mesh pass then reads the laid-out characters and adds the
 * rectangles. The same list decides whether the object carries a click component.
 */
#include "ui/framework/TextElement.h"

#include <cmath>
#include <regex>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Utf8.h"
#include "ui/framework/TextHyperlinkClick.h"

namespace Core::UI::View::Element {
namespace {

const std::regex& LinkPattern() {
  static const std::regex pattern(R"(<hyperlink=([^>\n\r\s]+)>([\s\S]*?)</hyperlink>)");
  return pattern;
}

// Counts code points, not bytes, because link ranges index the generator's characters.
int CodePoints(const std::string& s) { return static_cast<int>(engine::Utf8::Length(s)); }

}  // namespace

void TextElement::SetText(std::string text) {
  _source = std::move(text);
  BuildOutput();
  engine::Text::SetText(_output);
}

// The flag ends a nested call after the base step, so setting the output from here can't recurse.
void TextElement::SetVerticesDirty() {
  engine::Text::SetVerticesDirty();
  if (_building) return;
  _building = true;
  BuildOutput();
  if (text() != _output) engine::Text::SetText(_output);
  _building = false;
  SyncClickComponent();
}

void TextElement::BuildOutput() {
  _hyperlinks.clear();
  std::string out;
  auto begin = std::sregex_iterator(_source.begin(), _source.end(), LinkPattern());
  std::size_t last = 0;
  for (auto it = begin; it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    out.append(_source, last, static_cast<std::size_t>(m.position(0)) - last);
    out += "<color=blue>";
    HyperlinkData link;
    // Indices count the output's markup: with one character before the link, the 12-character
    // colour tag puts StartIndex at 13, and a one-character link text gives EndIndex 14.
    link.StartIndex = CodePoints(out);
    link.EndIndex = link.StartIndex + CodePoints(m[2].str());
    link.Name = m[1].str();
    _hyperlinks.push_back(std::move(link));
    out += m[2].str();
    out += "</color>";
    last = static_cast<std::size_t>(m.position(0) + m.length(0));
  }
  out.append(_source, last, std::string::npos);
  _output = std::move(out);
}

void TextElement::SyncClickComponent() {
  if (!isActiveAndEnabled()) return;
  auto* click = sceneObject()->GetComponent<TextHyperlinkClick>();
  if (_hyperlinks.empty()) {
    if (click) engine::Object::Destroy(click);
  } else if (!click || click->IsDestroying()) {
    // A component already being destroyed counts as missing, so links that return get a new one.
    sceneObject()->AddComponent<TextHyperlinkClick>();
  }
}

void TextElement::OnPopulateMesh(engine::VertexHelper& vh) {
  if (!font()) return;
  engine::Text::OnPopulateMesh(vh);
  if (_hyperlinks.empty()) return;
  const engine::TextGenerator& gen = cachedTextGenerator();
  const auto& chars = gen.characters();
  const auto& lines = gen.lines();
  const float unit = pixelsPerUnit() > 0.0f ? 1.0f / pixelsPerUnit() : 1.0f;
  const int lastChar = static_cast<int>(chars.size()) - 1;
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const engine::UILineInfo& line = lines[li];
    const int first = line.startCharIdx;
    const int end = li + 1 < lines.size() ? lines[li + 1].startCharIdx - 1 : lastChar;
    // Distance from the previous line's bottom to this line's top. Tops 0 and -24 with height 20
    // give -4, and the rectangles then reach 2 further above and below.
    const float gap = li == 0 ? 0.0f : line.topY - (lines[li - 1].topY - lines[li - 1].height);
    for (HyperlinkData& link : _hyperlinks) {
      if (link.EndIndex < first || link.StartIndex > end) continue;
      for (int ci = link.StartIndex; ci <= link.EndIndex && ci <= lastChar; ++ci) {
        const engine::UICharInfo& c = chars[static_cast<std::size_t>(ci)];
        link.Colliders.emplace_back(c.cursorPos.x * unit, (line.topY - line.height - std::fabs(gap) / 2.0f) * unit,
                                    c.charWidth * unit, (line.height + std::fabs(gap)) * unit);
      }
    }
  }
}

void TextElement::Update() {
  if (!HorizontalAutoScroll) return;
  auto* rect = engine::RectTransform::Of(this);
  const float width = rect ? rect->rect().width : 0.0f;
  if (width <= 0.0f) return;
  // Past one full width the offset starts again from zero.
  if (std::fabs(AutoScroll.x) > width) AutoScroll.x = 0.0f;
  AutoScroll.x -= engine::Time::deltaTime();
  SetVerticesDirty();
}

}  // namespace Core::UI::View::Element
