/*
 * Lays out a ranking row, fills it by kind of entry and manages the weapon icons it takes from the
 * asset loader. A fill starts with SetBase or SetCategoryBase, which both call Init; SetPerson,
 * SetGuild or SetDimension then add or override parts, and the click callback must come after the
 * base fill because Init clears it. Icons arrive through callbacks, so a request for the shown
 * symbol carries the _symbolSetting value it was made under, and a later value makes its result
 * stale. One fallback sprite serves all entries of the row and is released in OnDestroy.
 */
#include "features/rankings/ui/UIRankingItem.h"

#include <utility>

#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameDimensionData.h"
#include "data/rows/GameSkillWeaponType.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiMaterial.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "services/AssetsFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/MirelUtil.h"

namespace {

engine::SceneObject* ObjectOf(engine::RichTextLabel* label) { return label ? label->sceneObject() : nullptr; }

// Names and dimensions come from players: plain text, never markup.
void Plain(engine::RichTextLabel* label, const std::string& text) {
  if (!label) return;
  // With rich text off, a name such as "<b>x</b>" appears with its tags as typed.
  label->SetSupportRichText(false);
  label->SetText(text);
}

}  // namespace

engine::SceneObject* UIRankingItem::MakeRow(engine::Transform* parent, const char* name, float x, float y) {
  return UiParts::Panel(parent, name, {860, 46}, {x, y}, UITheme::VioletPanel(0.6f))->sceneObject();
}

void UIRankingItem::Assemble(UIRankingItem& item) {
  engine::Transform* t = item.sceneObject()->transform();
  // Gold, silver, bronze and the plain background.
  static constexpr float kColours[kMedals][3] = {{0.85f, 0.7f, 0.2f}, {0.7f, 0.7f, 0.75f}, {0.7f, 0.45f, 0.25f},
                                                 {0.25f, 0.25f, 0.3f}};
  // The four panels share one spot with the rank label, so at most one of them may be active at a
  // time; SetGradeBackground sees to that.
  for (int i = 0; i < kMedals; ++i) {
    const std::string medal = "_medal" + std::to_string(i);
    engine::Image* image = UiParts::Panel(t, medal.c_str(), {90, 40}, {-380, 0}, UITheme::VioletPanel());
    image->SetColor({kColours[i][0], kColours[i][1], kColours[i][2], 0.9f});
    item._medals[i] = image->sceneObject();
  }
  item._rankLabel = UiParts::RichLabel(t, "_rankLabel", {90, 40}, {-380, 0}, 20);
  engine::SceneObject* back = UiParts::Panel(t, "_symbolBack", {48, 48}, {-300, 0}, UITheme::VioletPanel(0.3f))->sceneObject();
  item._symbolBack = back;
  item._symbolImage = UiParts::Image(back->transform(), "_symbolImage", {45, 45}, {0, 0});
  item._nameLabel = UiParts::RichLabel(t, "_nameLabel", {240, 40}, {-200, 0}, 20);
  // The line is a child of the name label, so hiding the name hides it too, while its own active
  // flag stays on.
  item._nameLine = UiParts::Panel(item._nameLabel->transform(), "_nameLine", {240, 2}, {0, -18}, UITheme::VioletPanel(0.8f))
                       ->sceneObject();
  item._dimensionLabel = UiParts::RichLabel(t, "_dimensionLabel", {180, 40}, {20, 0}, 18);
  item._changeLabel = UiParts::RichLabel(t, "_changeLabel", {110, 40}, {170, 0}, 18);
  // Both arrows stand at the same spot; SetBase shows at most one, by the sign of the gap.
  item._upArrow = UiParts::Rect(t, "_upArrow", {14, 14}, {112, 0});
  item._downArrow = UiParts::Rect(t, "_downArrow", {14, 14}, {112, 0});
  item._scoreLabel = UiParts::RichLabel(t, "_scoreLabel", {140, 40}, {300, 0}, 20);
  engine::Button* detail = UiParts::CaptionButton(t, "_detailButton", {50, 36}, {400, 0}, UITheme::kWineButton,
                                                  "_detailButtonLabel", UITheme::kFontBody);
  item._detailButton = detail;
  // The button's callback holds a Ref, so a press after the row is gone finds null and does
  // nothing.
  engine::Ref<UIRankingItem> self(&item);
  detail->onClick.Add([self] {
    if (UIRankingItem* row = self.Get()) row->OnClickDetailButton();
  });
}

void UIRankingItem::Awake() {
  // The usual fallback of the weapon symbol, asked for at once.
  engine::Ref<UIRankingItem> self(this);
  // Only fills the slot and shows nothing. A fallback that ShowFallbackSymbol has stored in the
  // meantime is kept.
  MirelIconCache::GetWeaponTypeSprite(sceneObject(), kFistIcon, [self](engine::Sprite* sprite) {
    if (UIRankingItem* row = self.Get(); row && !row->emptyWeaponSprite) row->emptyWeaponSprite = sprite;
  });
}

void UIRankingItem::OnDestroy() {
  // Has to run while emptyWeaponSprite is still set: the comparison in there keeps a shown
  // fallback from being released here and again on the next line.
  ReleaseSymbolSprite();
  if (engine::Sprite* fallback = emptyWeaponSprite.Get()) AssetsFace::Get().ReleaseAsset(fallback);
  emptyWeaponSprite = nullptr;
}

// Puts the row in its empty state: dashes, no symbol, no arrows, no detail button and no callback.
// The symbol's sprite stays on the hidden image until ShowWeaponSymbol or HideSymbol releases it.
// Extra columns are not touched here; SetCategoryBase resets those.
void UIRankingItem::Init() {
  for (auto& medal : _medals) UiParts::Show(medal.Get(), false);
  UiParts::Show(_symbolBack.Get(), false);
  UiParts::Show(_symbolImage.Get(), false);
  UiParts::Show(_nameLine.Get(), true);
  UiParts::Show(_upArrow.Get(), false);
  UiParts::Show(_downArrow.Get(), false);
  if (engine::Button* button = _detailButton.Get()) UiParts::Show(button->sceneObject(), false);
  UiParts::SetText(_rankLabel.Get(), "-");
  UiParts::SetText(_nameLabel.Get(), "-");
  UiParts::Show(ObjectOf(_nameLabel.Get()), true);
  UiParts::SetText(_dimensionLabel.Get(), "-");
  // Any place from 3 up selects the plain background, so an empty row shows that one.
  SetGradeBackground(99);
  UiParts::SetText(_changeLabel.Get(), "-");
  if (engine::RichTextLabel* change = _changeLabel.Get()) change->SetAlignment(engine::TextAnchor::MiddleCenter);
  UiParts::Show(ObjectOf(_changeLabel.Get()), true);
  UiParts::SetText(_scoreLabel.Get(), "-");
  _onClickDetailButtonListener = nullptr;
}

// Turns the place into a background index: -1 stays -1, 1 stays 1 and 40 becomes 3. The loop sets
// all four panels, which also switches off the one shown for the previous entry.
void UIRankingItem::SetGradeBackground(long long rank) {
  // A place below 0 is no place: no background shows.
  const int shown = rank < 0 ? -1 : rank < 3 ? static_cast<int>(rank) : 3;
  for (int i = 0; i < kMedals; ++i) UiParts::Show(_medals[i].Get(), i == shown);
}

void UIRankingItem::SetBase(const KVNF::RankingInfo* info) {
  Init();
  if (!info) return;
  SetGradeBackground(info->rank());
  // Places count from 0 in the record and from 1 on screen, so rank 0 is formatted as 1.
  UiParts::SetText(_rankLabel.Get(), UiParts::FormatKey("unionRanking_ui_11", {info->rank() + 1}));
  Plain(_nameLabel.Get(), info->name());
  SetRankColors(info->rank());
  engine::RichTextLabel* change = _changeLabel.Get();
  if (change) change->SetAlignment(engine::TextAnchor::MiddleCenter);
  // Checked first: a type of 1 writes a fixed caption whatever gap_rank holds, and both arrows
  // stay hidden as Init left them.
  if (info->gap_rank_type() == 1) {
    UiParts::Write(change, "unionRanking_ui_prev_season_null");
  } else if (info->gap_rank() == 0) {
    UiParts::SetText(change, "-");
  } else {
    // Left alignment brings the number next to the arrow, which stands at the label's left edge.
    if (change) change->SetAlignment(engine::TextAnchor::MiddleLeft);
    // The sign stays in the text: a gap of -3 shows "-3" with the down arrow, a gap of 2 shows "2"
    // with the up arrow.
    UiParts::SetText(change, std::to_string(info->gap_rank()));
    UiParts::Show(_upArrow.Get(), info->gap_rank() > 0);
    UiParts::Show(_downArrow.Get(), info->gap_rank() < 0);
  }
  UiParts::SetText(_scoreLabel.Get(), CompositeFormat::Format("{0}", {info->score()}));
  // Stays hidden until ShowDimensionOf or SetDimension finds a name for it, so an unknown
  // dimension leaves the column blank.
  UiParts::Show(ObjectOf(_dimensionLabel.Get()), false);
}

void UIRankingItem::SetCategoryBase(const KVNF::RankingInfo* info) {
  Init();
  // Done ahead of the null check, so an empty entry clears the extra columns too.
  for (auto& label : _extraLabels) UiParts::SetText(label.Get(), "-");
  // Init has just shown this label again, so hiding it has to come after that call.
  UiParts::Show(ObjectOf(_changeLabel.Get()), false);
  if (!info) return;
  SetGradeBackground(info->rank());
  UiParts::SetText(_rankLabel.Get(), UiParts::FormatKey("unionRanking_ui_11", {info->rank() + 1}));
  // Digits are grouped here, as in 1,234,567, where SetBase prints 1234567.
  UiParts::SetText(_scoreLabel.Get(), CompositeFormat::Format("{0:N0}", {info->score()}));
  Plain(_nameLabel.Get(), info->name());
  SetRankColors(info->rank());
}

void UIRankingItem::SetRankColors(long long rank) {
  // Places 0 to 2 take the first colour, and so does a negative place; 3 is the first to take the
  // second.
  const std::size_t index = rank < 3 ? 0 : 1;
  const std::pair<engine::RichTextLabel*, const std::vector<engine::Color>*> labels[] = {
      {_rankLabel.Get(), &NumTextRankColors},
      {_dimensionLabel.Get(), &DimensionTextRankColors},
      {_nameLabel.Get(), &NameTextRankColors}};
  for (const auto& [label, colors] : labels) {
    // A colour list too short for the index leaves the label's colour as it was.
    if (label && index < colors->size()) label->SetColor((*colors)[index]);
  }
  const std::pair<engine::RichTextLabel*, const std::vector<engine::Ref<engine::UiMaterial>>*> materials[] = {
      {_dimensionLabel.Get(), &DimensionRankRichTextMaterial}, {_nameLabel.Get(), &NameRankRichTextMaterial}};
  for (const auto& [label, pair] : materials) {
    if (!label || pair->size() < 2) continue;
    if (engine::UiMaterial* material = (*pair)[index].Get()) label->SetMaterial(material);
  }
}

// The shown weapon icon goes back to the loader. The fallback stays held
// for the next entry that needs it and goes back when the row does: handing
// it back while it is kept would leave the row showing a released asset.
void UIRankingItem::ReleaseSymbolSprite() {
  engine::Image* image = _symbolImage.Get();
  if (!image) return;
  engine::Sprite* current = image->sprite();
  // The image lets go of the sprite before the loader gets it back, so it never shows a released
  // asset.
  image->SetSprite(nullptr);
  if (current && current != emptyWeaponSprite.Get()) AssetsFace::Get().ReleaseAsset(current);
}

void UIRankingItem::HideSymbol() {
  // Makes an icon still loading for the earlier entry stale, so it is not put on the image later.
  ++_symbolSetting;
  ReleaseSymbolSprite();
  UiParts::Show(_symbolBack.Get(), false);
  UiParts::Show(_symbolImage.Get(), false);
}

void UIRankingItem::ShowWeaponSymbol(int weaponType) {
  engine::Image* image = _symbolImage.Get();
  if (!image) return;
  // Raised before any branch, so the fallback path reads the same number. If one entry gets 5 and
  // the next fill gets 6, the first one's icon comes back with 5 and is dropped.
  const int setting = ++_symbolSetting;
  ReleaseSymbolSprite();
  UiParts::Show(_symbolBack.Get(), true);
  UiParts::Show(image, true);
  if (engine::RectTransform* rect = engine::RectTransform::Of(image->sceneObject())) rect->SetSizeDelta({45, 45});
  const GameSkillWeaponType::Ptr row = GameSkillWeaponType::Find_Single(weaponType);
  if (!row) {
    engine::Log::Error("Rankings", "NOT FOUND GameSkillWeaponType : {}", weaponType);
    ShowFallbackSymbol(kFistIcon);
    return;
  }
  // The table marks a type without an icon by the text "null", which is a different case from a
  // type with no row at all.
  if (row->iconRes == "null") {
    ShowFallbackSymbol(kNullIcon);
    return;
  }
  engine::Ref<UIRankingItem> self(this);
  MirelIconCache::GetWeaponTypeSprite(sceneObject(), row->iconRes.str(), [self, setting](engine::Sprite* sprite) {
    UIRankingItem* item = self.Get();
    if (!item || !sprite || item->_symbolSetting != setting) return;
    if (engine::Image* shown = item->_symbolImage.Get()) shown->SetSprite(sprite);
  });
}

// A kept fallback wins over the icon asked for: once the fist is held, a type that asks for
// kNullIcon shows the fist as well. The icon name matters only while nothing is held.
void UIRankingItem::ShowFallbackSymbol(const char* icon) {
  if (engine::Sprite* cached = emptyWeaponSprite.Get()) {
    if (engine::Image* image = _symbolImage.Get()) image->SetSprite(cached);
    return;
  }
  engine::Ref<UIRankingItem> self(this);
  const int setting = _symbolSetting;
  MirelIconCache::GetWeaponTypeSprite(sceneObject(), icon, [self, setting](engine::Sprite* sprite) {
    UIRankingItem* row = self.Get();
    if (!row || !sprite) return;
    // Stored before the staleness check, so a fallback that comes too late for its own entry still
    // serves later ones.
    row->emptyWeaponSprite = sprite;
    if (row->_symbolSetting != setting) return;
    if (engine::Image* image = row->_symbolImage.Get()) image->SetSprite(sprite);
  });
}

engine::Sprite* UIRankingItem::ShownSymbol() const {
  const engine::Image* image = _symbolImage.Get();
  return image && image->sceneObject()->activeSelf() ? image->sprite() : nullptr;
}

void UIRankingItem::ShowDimensionOf(int dimension) {
  // An unknown key changes nothing, and the label keeps the state the base fill gave it.
  if (const GameDimensionData::ConstPtr row = GameDimensionData::Find(dimension)) {
    Plain(_dimensionLabel.Get(), StringsFace::Text(row->desc));
    UiParts::Show(ObjectOf(_dimensionLabel.Get()), true);
  }
}

void UIRankingItem::SetPerson(const KVNF::RankingInfo& info) {
  ShowWeaponSymbol(info.user_info().weapontype());
  ShowDimensionOf(info.user_info().dimension());
  if (engine::Button* button = _detailButton.Get()) UiParts::Show(button->sceneObject(), true);
}

void UIRankingItem::SetGuild(const KVNF::RankingInfo& info) {
  HideSymbol();
  const int dimension = info.guild_info().dimension();
  // Dimension 0, which is also what an unset protobuf number normally reads as, is looked up as
  // dimension 1.
  ShowDimensionOf(dimension == 0 ? 1 : dimension);
  if (engine::Button* button = _detailButton.Get()) UiParts::Show(button->sceneObject(), true);
}

void UIRankingItem::SetDimension(const KVNF::RankingInfo& info, long long trophyScore) {
  const GameDimensionData::ConstPtr row = GameDimensionData::Find(static_cast<int>(info.union_info().key()));
  // Returns before anything is changed, so with an unknown key the base fill stays as it is.
  if (!row) return;
  HideSymbol();
  Plain(_dimensionLabel.Get(), StringsFace::Text(row->desc));
  UiParts::Show(ObjectOf(_dimensionLabel.Get()), true);
  // Replaces the score that the base fill wrote, so this has to run after it.
  UiParts::SetText(_scoreLabel.Get(), MirelUtil::GetShortScore(static_cast<double>(trophyScore)));
  if (engine::Button* button = _detailButton.Get()) UiParts::Show(button->sceneObject(), true);
  UiParts::Show(ObjectOf(_nameLabel.Get()), false);
}

void UIRankingItem::SetDimensionText(const std::string& text) {
  // Changes the text only; a label that SetBase has hidden stays hidden.
  Plain(_dimensionLabel.Get(), text.empty() ? "-" : text);
}

void UIRankingItem::SetOnClickDetailButtonListener(std::function<void()> listener) {
  _onClickDetailButtonListener = std::move(listener);
}

void UIRankingItem::OnClickDetailButton() {
  // The button's visibility and the callback are set separately, so a press may find no callback
  // and is then ignored.
  if (_onClickDetailButtonListener) _onClickDetailButtonListener();
}

// Reads the answer back from the panels' active flags and gives -1 when none is on.
int UIRankingItem::ShownMedal() const {
  for (int i = 0; i < kMedals; ++i) {
    if (_medals[i].Get() && _medals[i]->activeSelf()) return i;
  }
  return -1;
}

std::string UIRankingItem::Text() const {
  std::string text;
  std::vector<const engine::RichTextLabel*> labels = {_rankLabel.Get(), _nameLabel.Get(), _dimensionLabel.Get(),
                                                       _changeLabel.Get(), _scoreLabel.Get()};
  for (const auto& extra : _extraLabels) labels.push_back(extra.Get());
  for (const engine::RichTextLabel* shown : labels) {
    // Only the label's own flag counts, so the result does not depend on whether a parent of the
    // row is hidden.
    if (!shown || !shown->sceneObject()->activeSelf()) continue;
    // The separator goes in only after some text, so "-" and "5" give "- | 5" with nothing in
    // front.
    if (!text.empty()) text += " | ";
    text += shown->text();
  }
  return text;
}
