#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"
#include "ui/framework/HyperlinkData.h"

namespace Core::UI::View::Element {

// A plain text that understands "<hyperlink=name>text</hyperlink>": each
// link's text shows in blue, the characters' rectangles are recorded, and a
// tap on one is reported by the link's name (the owner maps names to what
// they open; a name is never opened as an address here). The click
// companion is added and removed with the links.
class TextElement : public engine::Text {
 public:
  std::function<void(const std::string&)> OnCkickHyperlink;
  bool HorizontalAutoScroll = true;
  engine::Vector2 AutoScroll;

  void SetText(std::string text) override;
  void SetVerticesDirty() override;
  const std::string& SourceText() const { return _source; }
  const std::string& OutputText() const { return _output; }
  const std::vector<HyperlinkData>& Hyperlinks() const { return _hyperlinks; }

 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override;
  void Update() override;

 private:
  void BuildOutput();
  void SyncClickComponent();

  std::string _source;
  std::string _output;
  std::vector<HyperlinkData> _hyperlinks;
  bool _building = false;
};

}  // namespace Core::UI::View::Element
