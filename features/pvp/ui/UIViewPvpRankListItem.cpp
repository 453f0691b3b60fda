/*
 * Builds one row of a recycled ranking list and refills it for each entry it is given. Build makes
 * the object and its widgets, hands them to the row component and wires the tap last. Set writes
 * every widget anew from the entry and keeps the id and name that a later tap passes to the chat
 * service's profile popup. Text reads the widgets back, so it reports what the row shows rather
 * than what the entry held.
 */
#include "features/pvp/ui/UIViewPvpRankListItem.h"

#include "data/rows/GameDimensionData.h"
#include "data/rows/GamePvpData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingListItem.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/pvp_ranking.pb.h"
#include "services/ChatFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/controls/UICountryLangueageIcon.h"
#include "ui/widgets/controls/UIGradeIcon.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"

namespace UI::PVP {

namespace {

engine::RichTextLabel* Plain(engine::RichTextLabel* label) { return UiParts::WithoutMarkup(label); }

}  // namespace

// The component must be filled in before InitControl runs, because the tap is attached through
// _clickButton. The widgets stand on one line, their x offsets rising from -275 for the place to
// 282 for the streak.
engine::SceneObject* UIViewPvpRankListItem::Build(engine::Transform* parent) {
  engine::Button* button = UiParts::Button(parent, kTemplateName, {600, 48}, {0, 0}, UITheme::VioletPanel(0.5f));
  engine::SceneObject* root = button->sceneObject();
  root->AddComponent<engine::RecyclingListItem>();
  auto* row = root->AddComponent<UIViewPvpRankListItem>();
  row->_clickButton = button;
  engine::Transform* t = root->transform();
  row->_rankingNumber.Build(t, -275);
  row->_dimensionLabel = UiParts::RichLabel(t, "_dimensionLabel", {80, 40}, {-205, 0}, 14);
  row->_languageIcon = UICountryLangueageIcon::On(*UiParts::Rect(t, "_languageIcon", {50, 30}, {-140, 0}));
  row->_levelLabel = UiParts::RichLabel(t, "_levelLabel", {60, 40}, {-85, 0}, 16);
  row->_nickname = Plain(UiParts::RichLabel(t, "_nickname", {140, 40}, {20, 0}, 18));
  row->_gradeIcon = UIGradeIcon::On(*UiParts::Rect(t, "_gradeIcon", {36, 36}, {110, 0}));
  row->_gradeName = UiParts::RichLabel(t, "_gradeName", {80, 40}, {170, 0}, 16);
  row->_ratingLabel = UiParts::RichLabel(t, "_ratingLabel", {70, 40}, {235, 0}, 16);
  row->_winStreakBlock = UiParts::Rect(t, "_winStreakBlock", {40, 40}, {282, 0});
  row->_winStreakLabel = UiParts::RichLabel(row->_winStreakBlock->transform(), "_winStreakLabel", {40, 40}, {0, 0}, 14);
  row->InitControl();
  return root;
}

void UIViewPvpRankListItem::InitControl() {
  // The handler holds a Ref instead of the bare pointer and asks it at each tap, so a tap that
  // comes after the row has gone does nothing.
  engine::Ref<UIViewPvpRankListItem> self(this);
  if (engine::Button* button = _clickButton.Get()) {
    button->onClick.Add([self] {
      if (const UIViewPvpRankListItem* row = self.Get()) row->OpenProfile();
    });
  }
}

void UIViewPvpRankListItem::Set(const KVNF::RankingInfo& info, int defaultGrade) {
  UiParts::SetText(_nickname.Get(), info.name());
  // N0 asks for grouped digits without decimals, so a score of 12345 reads 12,345.
  UiParts::SetText(_ratingLabel.Get(), CompositeFormat::Format("{0:N0}", {info.score()}));
  // A recycled row shows nothing of the entry it showed before.
  _profileId.clear();
  // The name is kept apart from the user info, so an entry without that part can still open a
  // profile by name.
  _profileName = info.name();
  UiParts::SetText(_dimensionLabel.Get(), "");
  UiParts::SetText(_levelLabel.Get(), "");
  if (UICountryLangueageIcon* icon = _languageIcon.Get()) icon->SetUnknown();
  // Dimension, language, level and profile id come from this optional part alone. Without it the
  // blanks set above stay.
  if (info.has_user_info()) {
    const KVNF::RankExtraInfo_User& user = info.user_info();
    const GameDimensionData::ConstPtr dimension = GameDimensionData::Find(user.dimension());
    UiParts::SetText(_dimensionLabel.Get(), dimension ? StringsFace::Text(dimension->desc) : std::string());
    if (UICountryLangueageIcon* icon = _languageIcon.Get()) {
      icon->SetData(user.has_culture(), user.culture().continent(), user.culture().language());
    }
    UiParts::SetText(_levelLabel.Get(), "Lv." + std::to_string(user.level()));
    // The id joins character and account as one text, so char_id 12 and aid 34 give 12@34.
    _profileId = CompositeFormat::Format("{0}@{1}", {user.char_id(), user.aid()});
  }
  // A grade of 0 counts as none: with defaultGrade 5 an entry of grade 0 shows as 5, while one of
  // grade 3 stays 3.
  const int grade = info.user_pvp().rank_grade() != 0 ? info.user_pvp().rank_grade() : defaultGrade;
  if (UIGradeIcon* icon = _gradeIcon.Get()) icon->SetGrade(grade);
  const GamePvpData::Ptr rating = GamePvpData::Find(grade);
  UiParts::SetText(_gradeName.Get(), rating ? StringsFace::Text(rating->name) : "-");
  const int streak = info.user_pvp().repeat_win_count();
  UiParts::Show(_winStreakBlock.Get(), streak > 0);
  // With no streak the label keeps its old number, which stays out of sight because its block is
  // hidden.
  if (streak > 0) UiParts::SetText(_winStreakLabel.Get(), std::to_string(streak));
  // The entry counts places from 0 and the row from 1, so rank 0 is shown as place 1.
  _rankingNumber.Set(info.rank() + 1);
}

void UIViewPvpRankListItem::OpenProfile() const {
  // Either the id or the name is enough to open the popup; only a row with neither ignores the
  // tap.
  if (_profileId.empty() && _profileName.empty()) return;
  ChatFace::Get().ShowUserInfoPopup(_profileId, _profileName);
}

std::string UIViewPvpRankListItem::Text() const {
  // Looks at the label's own active flag, not at its parents. That is why the streak, which is
  // hidden through its block, is tested separately below.
  const auto shown = [](const engine::Ref<engine::RichTextLabel>& label) {
    return label.Get() && label->sceneObject()->activeSelf() ? label->text() : std::string();
  };
  std::string text = shown(_rankingNumber._rankedLabel) + shown(_rankingNumber._unrankedLabel) + "  " + shown(_nickname);
  if (!shown(_levelLabel).empty()) text += "  " + shown(_levelLabel);
  text += "  " + shown(_gradeName) + "  " + shown(_ratingLabel);
  if (_winStreakBlock.Get() && _winStreakBlock->activeSelf()) text += "  x" + shown(_winStreakLabel);
  return text;
}

}  // namespace UI::PVP
