#include "core/login/UISymbolPanel.h"

#include <string>

#include "data/rows/GameDimensionData.h"
#include "engine/ui/Text.h"
#include "util/GameStringService.h"

void UISymbolPanel::Set(int dimensionKey) {
  if (GameDimensionData::ConstPtr row = GameDimensionData::Find(dimensionKey)) {
    std::string text = GameStringService::Text(row->abbreviation.str());
    std::erase_if(text, [](char c) { return c == '[' || c == ']'; });
    if (TeamAbbreviationText) TeamAbbreviationText->SetText(text);
  }
  if (TeamNextText) TeamNextText->SetText(GameStringService::Text("unionRanking_ui_03"));
}
