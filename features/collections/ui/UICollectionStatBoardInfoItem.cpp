/*
 * Builds a stat row of two labels side by side and fills it. The name goes in by its string key;
 * the value goes through one of two shared patterns, chosen by whether a greatest value was given.
 */
#include "features/collections/ui/UICollectionStatBoardInfoItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RichTextLabel.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"

namespace {

// The two formats every row shares, read once.
const std::string& Single() {
  // The function static copies the text on the first call, so a later change to the string source
  // does not reach the rows.
  static const std::string format = StringsFace::Text("comn_count_orange");
  return format;
}
const std::string& Dual() {
  static const std::string format = StringsFace::Text("comn_rate_orange");
  return format;
}

// When formatting fails, the raw pattern is shown and whatever was written to out is dropped.
std::string Fill(const std::string& pattern, const std::vector<CompositeFormat::Arg>& args) {
  std::string out;
  return CompositeFormat::TryFormat(pattern, args, out) ? out : pattern;
}

}  // namespace

engine::SceneObject* UICollectionStatBoardInfoItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, "StatInfoItem", {300, 36}, {0, 0});
  auto* item = root->AddComponent<UICollectionStatBoardInfoItem>();
  item->_textTitle = UiParts::RichLabel(root->transform(), "TitleText", {150, 36}, {-75, 0}, 20);
  item->_textValue = UiParts::RichLabel(root->transform(), "ValueText", {150, 36}, {75, 0}, 20);
  return root;
}

void UICollectionStatBoardInfoItem::SetStat(const std::string& nameKey, const std::string& value,
                                            const std::optional<std::string>& maxValue) {
  UiParts::Write(_textTitle.Get(), nameKey);
  // A value of 5 with a greatest of 20 passes {5, 20} to the dual pattern; without a greatest,
  // only {5} goes to the single one.
  UiParts::SetText(_textValue.Get(), maxValue ? Fill(Dual(), {value, *maxValue}) : Fill(Single(), {value}));
}
