/*
 * Builds one ranking row in code and fills it from a ranking record. Build creates the parts,
 * stores references to them and wires the toggle last. SetBase is the entry point for data: it
 * resets the row, picks the own or normal look, then hands the grade and the user details to
 * SetGrade and SetUser. The reset also drops the detail callback, so a listener has to be set
 * after each SetBase, not before it. A tap travels from the toggle through OnClickDetailButton to
 * that listener.
 */
#include "features/pvp/ui/UIPvPRankingItem.h"

#include "data/rows/GameDimensionData.h"
#include "data/rows/GamePvpData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "features/pvp/model/MirelPvpDataContext.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICountryLangueageIcon.h"
#include "ui/widgets/controls/UIGradeIcon.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"

engine::SceneObject* UIPvPRankingItem::Build(engine::Transform* parent) {
  engine::SceneObject* root = UiParts::Rect(parent, kTemplateName, {540, 48}, {0, 0});
  auto* item = root->AddComponent<UIPvPRankingItem>();
  engine::Transform* t = root->transform();
  item->_normalBackground = UiParts::Panel(t, "_normalBackground", {540, 48}, {0, 0}, UITheme::VioletPanel(0.5f))->sceneObject();
  // Kept as an image because it serves twice: as the background of the player's own row and as the
  // toggle's graphic.
  engine::Image* mine = UiParts::Panel(t, "_myBackground", {540, 48}, {0, 0}, UITheme::kWineButton);
  item->_myBackground = mine->sceneObject();
  item->_selectMark = UiParts::Panel(t, "_selectMark", {8, 44}, {-266, 0}, UITheme::kWineButton)->sceneObject();
  auto* toggle = root->AddComponent<engine::Toggle>();
  toggle->SetGraphic(mine);
  item->_toggle = toggle;
  item->_rankingNumber.Build(t, -235);
  item->_gradeIcon = UIGradeIcon::On(*UiParts::Rect(t, "_gradeIcon", {36, 36}, {-185, 0}));
  item->_gradeName = UiParts::RichLabel(t, "_gradeName", {70, 40}, {-130, 0}, 14);
  item->_dimensionLabel = UiParts::RichLabel(t, "_dimensionLabel", {70, 40}, {-60, 0}, 14);
  item->_myDimensionLabel = UiParts::RichLabel(t, "_myDimensionLabel", {70, 40}, {-60, 0}, 14);
  item->_languageIcon = UICountryLangueageIcon::On(*UiParts::Rect(t, "_languageIcon", {40, 30}, {-5, 0}));
  item->_levelLabel = UiParts::RichLabel(t, "_levelLabel", {50, 40}, {45, 0}, 14);
  item->_nameLabel = UiParts::WithoutMarkup(UiParts::RichLabel(t, "_nameLabel", {120, 40}, {135, 0}, 16));
  item->_scoreLabel = UiParts::RichLabel(t, "_scoreLabel", {60, 40}, {225, 0}, 14);
  item->_winStreakBlock = UiParts::Rect(t, "_winStreakBlock", {30, 40}, {260, 0});
  item->_winStreakLabel =
      UiParts::RichLabel(item->_winStreakBlock->transform(), "_winStreakLabel", {30, 40}, {0, 0}, 12);
  // Has to come after _toggle is assigned: InitControl attaches nothing when the toggle is
  // missing.
  item->InitControl();
  return root;
}

void UIPvPRankingItem::InitControl() {
  // The listener holds a Ref instead of the bare pointer, so a tap that arrives after the row is
  // gone finds null and does nothing.
  engine::Ref<UIPvPRankingItem> self(this);
  if (engine::Toggle* toggle = _toggle.Get()) {
    toggle->onValueChanged.Add([self](bool on) {
      UIPvPRankingItem* item = self.Get();
      if (!item || !on) return;
      // The entry turns back off so that the next tap runs it again.
      if (engine::Toggle* t = item->_toggle.Get()) t->SetIsOnWithoutNotify(false);
      item->OnClickDetailButton();
    });
  }
}

void UIPvPRankingItem::OnClickDetailButton() {
  if (_onClickDetail) _onClickDetail();
}

void UIPvPRankingItem::SetBase(const KVNF::RankingInfo* info, int grade) {
  if (!info) {
    // Only the visibility changes here. The texts, the callback and _rankIndex keep the values of
    // the previous entry, since Reset is not reached.
    sceneObject()->SetActive(false);
    return;
  }
  // Rows can be filled repeatedly, and some fields below are written only when the record has
  // them. Without the reset, such a field would still show the previous entry.
  Reset();
  const bool own = MirelPvpDataContext::Instance().ranking.IsMyRanking(*info);
  // Runs for every filled entry, with false for other players, and before the texts are written. A
  // callback that reads the labels at this point sees the placeholders from Reset.
  if (_onMyRanking) _onMyRanking(own);
  UiParts::Show(_myBackground.Get(), own);
  UiParts::Show(_selectMark.Get(), own);
  UiParts::Show(_normalBackground.Get(), !own);
  UiParts::Show(_dimensionLabel.Get(), !own);
  UiParts::Show(_myDimensionLabel.Get(), own);
  sceneObject()->SetActive(true);
  // The record's rank counts from 0 and the shown place from 1, so rank 0 appears as place 1.
  // RankIndex() keeps returning the raw 0.
  _rankingNumber.Set(info->rank() + 1);
  SetGrade(*info, grade);
  // Without user info the name, level, dimension and language keep their placeholders.
  if (info->has_user_info()) SetUser(*info);
  _rankIndex = info->rank();
  const int streak = info->has_user_pvp() ? info->user_pvp().repeat_win_count() : 0;
  UiParts::Show(_winStreakBlock.Get(), streak > 0);
  if (streak > 0) UiParts::WriteFormat(_winStreakLabel.Get(), "pvpUI_winningStreak", {streak});
  // N0 groups the digits and drops decimals, so 1234567 reads like 1,234,567.
  UiParts::SetText(_scoreLabel.Get(), CompositeFormat::Format("{0:N0}", {info->score()}));
}

void UIPvPRankingItem::Reset() {
  _rankingNumber.Set(0);
  UiParts::SetText(_gradeName.Get(), "-");
  UiParts::SetText(_scoreLabel.Get(), "-");
  UiParts::SetText(_nameLabel.Get(), "-");
  UiParts::SetText(_levelLabel.Get(), "");
  UiParts::SetText(_dimensionLabel.Get(), "");
  UiParts::SetText(_myDimensionLabel.Get(), "");
  if (UICountryLangueageIcon* icon = _languageIcon.Get()) icon->SetUnknown();
  if (UIGradeIcon* icon = _gradeIcon.Get()) icon->SetGrade(0);
  UiParts::Show(_winStreakBlock.Get(), false);
  _onClickDetail = nullptr;
}

// The record's own grade wins and 0 counts as having none. With a fallback of 7, an own grade of
// 12 shows 12, while 0 or a record without PvP data shows 7. If no data row exists for the result,
// the name becomes "-" but the icon still gets the number.
void UIPvPRankingItem::SetGrade(const KVNF::RankingInfo& info, int grade) {
  const int own = info.has_user_pvp() ? info.user_pvp().rank_grade() : 0;
  const int shown = own != 0 ? own : grade;
  if (UIGradeIcon* icon = _gradeIcon.Get()) icon->SetGrade(shown);
  const GamePvpData::Ptr row = GamePvpData::Find(shown);
  UiParts::SetText(_gradeName.Get(), row ? StringsFace::Text(row->name) : "-");
}

void UIPvPRankingItem::SetUser(const KVNF::RankingInfo& info) {
  const KVNF::RankExtraInfo_User& user = info.user_info();
  const GameDimensionData::ConstPtr dimension = GameDimensionData::Find(user.dimension());
  const std::string dimensionText = dimension ? StringsFace::Text(dimension->desc) : std::string();
  // Both labels get the same text; SetBase has already decided which of the two is visible.
  UiParts::SetText(_dimensionLabel.Get(), dimensionText);
  UiParts::SetText(_myDimensionLabel.Get(), dimensionText);
  if (UICountryLangueageIcon* icon = _languageIcon.Get()) {
    // An unset protobuf message reads as its default instance, so culture() can be called even
    // when has_culture() is false; the flag tells the icon which case it is.
    icon->SetData(user.has_culture(), user.culture().continent(), user.culture().language());
  }
  UiParts::SetText(_levelLabel.Get(), "Lv." + std::to_string(user.level()));
  UiParts::SetText(_nameLabel.Get(), info.name());
}

std::string UIPvPRankingItem::Text() const {
  // A missing or switched-off label counts as empty, so the line holds only what the row displays.
  const auto shown = [](const engine::Ref<engine::RichTextLabel>& label) {
    return label.Get() && label->sceneObject()->activeSelf() ? label->text() : std::string();
  };
  std::string text = shown(_rankingNumber._rankedLabel) + shown(_rankingNumber._unrankedLabel) + "  " + shown(_nameLabel);
  if (!shown(_levelLabel).empty()) text += "  " + shown(_levelLabel);
  text += "  " + shown(_gradeName) + "  " + shown(_scoreLabel);
  // SetBase hides the streak through its block and leaves the label's own active flag alone, so
  // the block has to be checked as well.
  if (_winStreakBlock.Get() && _winStreakBlock->activeSelf()) text += "  " + shown(_winStreakLabel);
  return text;
}
