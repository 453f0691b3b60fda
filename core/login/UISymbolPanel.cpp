/*
 * Looks up a dimension's static row and shows its localized abbreviation without square brackets,
 * next to a fixed caption.
 */
#include "core/login/UISymbolPanel.h"

#include <string>

#include "data/rows/GameDimensionData.h"
#include "engine/ui/Text.h"
#include "services/StringsFace.h"

void UISymbolPanel::Set(int dimensionKey) {
  // Without a row the abbreviation keeps its earlier text.
  if (GameDimensionData::ConstPtr row = GameDimensionData::Find(dimensionKey)) {
    std::string text = StringsFace::Text(row->abbreviation.str());
    std::erase_if(text, [](char c) { return c == '[' || c == ']'; });
    if (TeamAbbreviationText) TeamAbbreviationText->SetText(text);
  }
  if (TeamNextText) TeamNextText->SetText(StringsFace::Text("unionRanking_ui_03"));
}
