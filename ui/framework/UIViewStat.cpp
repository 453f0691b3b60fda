/*
 * Fills one stat row: picks a colour for the whole row, then writes the localised name and the
 * formatted value.
 */
#include "ui/framework/UIViewStat.h"

#include "data/strings/GameStringData.h"
#include "ui/framework/ExtensionRichTextLabel.h"
#include "util/CompositeFormat.h"

namespace UI::Common::StateDetails {

UIViewStat* UIViewStat::Set(const StatDetailsItem& stat, int index) {
  (void)index;
  // Only design type 2 is highlighted; other types get the normal colour.
  const engine::Color colour = stat.ValueDesignType == 2 ? highlightTextColor : normalTextColor;
  if (engine::RichTextLabel* name = _nameText.Get()) {
    name->SetColor(colour);
    name->SetText(ExtensionRichTextLabel::Localised(stat.Name));
  }
  if (engine::RichTextLabel* value = _valueText.Get()) {
    value->SetColor(colour);
    // Without a format the plain value is shown; otherwise the format is localised first and the
    // value put into that pattern.
    value->SetText(stat.ValueFormat.empty()
                       ? CompositeFormat::Format("{0}", {stat.Value})
                       : GameStringData::InsertValueAtPatternString(
                             NullableString(ExtensionRichTextLabel::Localised(stat.ValueFormat)), stat.Value, true));
  }
  // Returned so that the caller can chain on the row.
  return this;
}

}  // namespace UI::Common::StateDetails
