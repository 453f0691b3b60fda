/*
 * Turns a selected skill into the texts, times, icon and movie of the description panel. SetData
 * on the panel passes the item to the Context, which compares it with what it holds and raises a
 * refresh flag only when something differs. Refresh then copies the Context into the labels and
 * clears the flag. The flag takes effect only after Start has set IsInit, so data that comes
 * earlier is drawn by Start. The movie is tracked by its own key, apart from the redraw.
 */
#include "combat/ui/skillsetting/UISkillSetSelectDescriptionPanel.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

#include "combat/ui/skillsetting/UIDownloadableMoviePlayer.h"
#include "combat/ui/skillsetting/UISkillSetListItemContext.h"
#include "core/MirelPlayer.h"
#include "data/rows/GameSkillCPControlLevelData.h"
#include "data/rows/GameSkillData.h"
#include "data/rows/GameSkillSPControlData.h"
#include "data/strings/GameStringData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/shared_items.pb.h"
#include "net/session/model/DEZExtensions.h"
#include "services/ClientCoreFace.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/ExtensionSceneObject.h"

namespace {

constexpr float kMilliseconds = 0.001f;

void SetLabel(const engine::Ref<engine::RichTextLabel>& label, const std::string& text) {
  if (engine::RichTextLabel* l = label.Get()) l->SetText(text);
}

// The first learned CP entry whose level row sets `column` of the skill.
bool FirstCPValue(const KVNF::Skill& skill, int key, const std::string& column, float& value) {
  // Entries are tried in their stored order and the first match wins. Without a match `value` is
  // left untouched, so the caller can load it with a default first.
  for (const auto& entry : skill.consolidation()) {
    if (UISkillSetSelectDescriptionPanel::Context::TryGetCPValueForOnlySkillBase(key, entry.key(), entry.level(), 0,
                                                                                  column, value)) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool UISkillSetSelectDescriptionPanel::Context::TryGetCPValueForOnlySkillBase(int skillBaseKey, int skillCpNum,
                                                                              int skillCpLevel, int cpbuffBaseKey,
                                                                              const std::string& cpColumnName,
                                                                              float& outValue) {
  (void)cpbuffBaseKey;  // every caller asks for the base skill itself
  // Rows are keyed by skill, CP number and CP level, so skill 31 with CP 1 at level 2 looks up
  // 31_1_2.
  const GameSkillCPControlLevelData::Ptr row =
      GameSkillCPControlLevelData::Find(NullableString(fmt::format("{}_{}_{}", skillBaseKey, skillCpNum, skillCpLevel)));
  if (!row) return false;
  // `column` points at the name inside the row instead of copying it, so an Entry must not outlive
  // the row.
  struct Entry {
    int subSkill, buff;
    const NullableString* column;
    float value;
  };
  // The row's three numbered column groups are put into one array, so a single loop can test them
  // in order.
  const std::array<Entry, 3> entries = {Entry{row->cpSubSkillBaseKey01, row->cpbuffBaseKey01, &row->cpColumnName01, row->cpValue01},
                                        Entry{row->cpSubSkillBaseKey02, row->cpbuffBaseKey02, &row->cpColumnName02, row->cpValue02},
                                        Entry{row->cpSubSkillBaseKey03, row->cpbuffBaseKey03, &row->cpColumnName03, row->cpValue03}};
  for (const Entry& e : entries) {
    // A nonzero sub-skill or buff key means the value belongs to something other than the base
    // skill, even when the column name matches. outValue is written only on a match.
    if (e.subSkill != 0 || e.buff != 0 || e.column->str() != cpColumnName) continue;
    outValue = e.value;
    return true;
  }
  return false;
}

int UISkillSetSelectDescriptionPanel::Context::MaxSkillLevel() {
  // The maximum is the number of level rows of the skill, counted once per key and then kept. A
  // count of zero is kept too, and changes to the rows after the first call do not show.
  auto it = maxLevels_.find(Key);
  if (it != maxLevels_.end()) return it->second;
  return maxLevels_[Key] = GameSkillSPControlData::GetCount(Key);
}

void UISkillSetSelectDescriptionPanel::Context::SetData(UISkillSetListItemContext& item) {
  const int key = item.SkillKey;
  auto owned = MirelPlayer::haveSkillDataDic.find(key);
  if (owned != MirelPlayer::haveSkillDataDic.end() && owned->second) {
    IsHaveSkill = true;
    // An equal record returns with canRefresh_ as it was, so a refresh still waiting for Start is
    // not lost.
    if (Skill && DEZExtensions::SkillEquals(Skill.get(), *owned->second)) return;
    Skill = owned->second;
    CurSkillLevel = Skill->level();
  } else {
    Skill = nullptr;
    IsHaveSkill = false;
    // An unowned skill is shown as level 1.
    CurSkillLevel = 1;
    // Without a record there is no level or CP entry to compare, so the key alone decides whether
    // anything changed.
    if (Key == key) return;
  }
  Key = key;
  canRefresh_ = true;
  const GameSkillData::Ptr row = item.SkillData;
  // A missing row gives empty texts and zero times instead of keeping those of the previous skill.
  AttributeStr = row ? std::string(row->Attribute.str()) : std::string();
  SkillName = row ? StringsFace::Text(row->skillNameString.str()) : std::string();
  CastingTime = row ? static_cast<float>(row->skillCastingTime) : 0.0f;
  CoolTime = row ? static_cast<float>(row->skillCoolTime) : 0.0f;
  // The row's times are loaded first and a learned CP entry replaces them, it does not add to
  // them. This has to come before the scaling, since CP values are in milliseconds too: 2000
  // replaced by 1200 becomes 1.2 seconds.
  if (Skill) {
    FirstCPValue(*Skill, key, "skillCastingTime", CastingTime);
    FirstCPValue(*Skill, key, "skillCoolTime", CoolTime);
  }
  CastingTime *= kMilliseconds;
  CoolTime *= kMilliseconds;
  const NullableString tooltip = row ? row->skillToolTip : NullableString();
  GameStringData::Consolidation consolidation;
  if (Skill) {
    // The tooltip gets the learned CP entries as pairs of key and level.
    for (const auto& entry : Skill->consolidation()) consolidation.emplace_back(entry.key(), entry.level());
  }
  // Without a record: the plain tooltip of the key.
  SkillDesc = Skill ? GameStringData::GetSkillTooltipText(key, Skill->level(), &consolidation, tooltip, false)
                    : GameStringData::GetSkillTooltipText(0, 0, nullptr, tooltip, false);
}

UISkillSetSelectDescriptionPanel* UISkillSetSelectDescriptionPanel::Build(engine::Transform* parent) {
  engine::SceneObject* object = UiParts::Rect(parent, "UISkillSetSelectDescriptionPanel");
  // Kept inactive until the labels, the icon and the movie player are all in place.
  object->SetActive(false);
  auto* panel = object->AddComponent<UISkillSetSelectDescriptionPanel>();
  // The texts in one column with the element icon before the name; the
  // movie beside them.
  panel->attributeImage = UiParts::Image(object->transform(), "Attribute", {40, 40}, {-180, 0});
  panel->nameText = UiParts::RichLabel(object->transform(), "Name", {300, 40}, {0, 0});
  panel->curLvText = UiParts::RichLabel(object->transform(), "CurLv", {300, 40}, {0, -40});
  panel->maxLvText = UiParts::RichLabel(object->transform(), "MaxLv", {300, 40}, {0, -80});
  panel->castingTimeText = UiParts::RichLabel(object->transform(), "CastingTime", {300, 40}, {0, -120});
  panel->coolTimeText = UiParts::RichLabel(object->transform(), "CoolTime", {300, 40}, {0, -160});
  panel->skillDescText = UiParts::RichLabel(object->transform(), "Desc", {300, 60}, {0, -210});
  panel->moviePlayer = UIDownloadableMoviePlayer::Build(object->transform());
  engine::RectTransform* movie = engine::RectTransform::Of(panel->moviePlayer.Get());
  movie->SetSizeDelta({320, 180});
  movie->SetAnchoredPosition({400, -100});
  object->SetActive(true);
  return panel;
}

// Setting IsInit opens the gate in IsCanRefresh, and data that was set before this point is drawn
// now.
void UISkillSetSelectDescriptionPanel::Start() {
  context_.IsInit = true;
  if (context_.IsCanRefresh()) Refresh();
}

void UISkillSetSelectDescriptionPanel::OnDisable() {
  // Forgetting the key makes the next PlayMovie start the clip again, even for the same skill.
  movieKey_ = -1;
  if (UIDownloadableMoviePlayer* player = moviePlayer.Get()) player->ClearMovieData();
}

void UISkillSetSelectDescriptionPanel::SetData(UISkillSetListItemContext& item) {
  context_.SetData(item);
  if (context_.IsCanRefresh()) {
    Refresh();
  } else {
    // Unchanged data still has to reach PlayMovie: after the panel was disabled the texts are
    // current but the movie was cleared. With the same movie key the call does nothing.
    PlayMovie();
  }
}

void UISkillSetSelectDescriptionPanel::Refresh() {
  context_.ClearRefresh();
  // Counts the redraws, so a caller can tell a redraw from a skipped one.
  ++redraws_;
  SetLabel(curLvText, fmt::format("Lv.{}", context_.CurSkillLevel));
  SetLabel(maxLvText, std::to_string(context_.MaxSkillLevel()));
  SetLabel(nameText, context_.SkillName);
  // The general format: seven significant digits, so that 1500 ms reads 1.5.
  SetLabel(castingTimeText, fmt::format("{:.7g}s", context_.CastingTime));
  SetLabel(coolTimeText, fmt::format("{:.1f}s", context_.CoolTime));
  // A cool time of zero hides the label, and the next skill with a cool time shows it again.
  if (coolTimeText) Core::ExtensionSceneObject::SetShown(coolTimeText->sceneObject(), context_.CoolTime > 0.0f);
  SetLabel(skillDescText, context_.SkillDesc);
  if (engine::Image* image = attributeImage.Get()) {
    engine::Sprite* sprite = ClientCoreFace::Get().GetAttributeSprite(context_.AttributeStr);
    if (sprite) image->SetSprite(sprite);
    // Without a sprite the icon is hidden, so the previous skill's element does not stay visible.
    Core::ExtensionSceneObject::SetShown(image->sceneObject(), sprite != nullptr);
  }
  PlayMovie();
}

void UISkillSetSelectDescriptionPanel::PlayMovie() {
  if (context_.Key == movieKey_) return;
  // Recorded before the player is looked up, so the key counts as handled even when there is no
  // player.
  movieKey_ = context_.Key;
  UIDownloadableMoviePlayer* player = moviePlayer.Get();
  if (!player) return;
  // The player is enabled and activated before it is asked to play, and a running clip is stopped
  // first.
  player->SetEnabled(true);
  player->sceneObject()->SetActive(true);
  if (player->IsPlaying()) player->StopMovie();
  player->PlayMovieBySkillKey(movieKey_);
}
