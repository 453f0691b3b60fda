/*
 * Fills one skill row from a text item: its string_id and fvalue form the key that finds the orb
 * row, and that row together with the skill's own row supplies the texts. BuildTemplate creates
 * the child widgets that SetSkill later writes to, so it has to run first. SetSkill writes the
 * texts at once, while the picture comes through an asynchronous load whose callback swaps the
 * sprite and releases the old one. ShowPair drives two such rows for a before and after view.
 */
#include "features/enchant/enchant/UIEnchantSkill.h"

#include <string>

#include "assets/MirelAddressables.h"
#include "data/rows/GameSkillData.h"
#include "data/rows/GameSkillSPControlOrb.h"
#include "data/strings/GameStringData.h"
#include "data/strings/TooltipSkill.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/ResourcePathExtensions.h"

namespace {

// Compared with skillSectionKey in SetSkill; any other section gets the active caption.
constexpr std::int32_t kPassiveSection = 2;

// 3, not 3.0; 2.5.
std::string Shortest(double value) {
  // std::to_string writes six decimals: 3 becomes "3.000000", is stripped to "3." and then loses
  // its point, while 2.5 ends as "2.5". The point also stops the stripping, so 10 stays "10".
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

}  // namespace

UIEnchantSkill* UIEnchantSkill::BuildTemplate(engine::SceneObject& root) {
  auto* row = root.AddComponent<UIEnchantSkill>();
  engine::Transform* t = root.transform();
  row->_title = UiParts::Rect(t, "title");
  row->_skillTitle = UiParts::RichLabel(row->_title->transform(), "skillTitle");
  row->_skillCooltime = UiParts::RichLabel(row->_title->transform(), "skillCooltime");
  row->_skillIcon = UiParts::Image(t, "skillIcon");
  row->_skillName = UiParts::RichLabel(t, "skillName");
  row->_skillDesc = UiParts::RichLabel(t, "skillDesc");
  return row;
}

void UIEnchantSkill::SetSkill(const KVNF::TextItem* skill, bool isSameLv, bool isShowTitle) {
  if (!skill || isSameLv) {
    sceneObject()->SetActive(false);
    return;
  }
  const std::int32_t key = skill->string_id();
  // The orb table is keyed by skill and value together: key 3001 with value 2.5 looks up
  // "3001_2.5", and with value 2 "3001_2".
  const std::string orbKey = CompositeFormat::Format("{0}_{1}", {std::to_string(key), Shortest(skill->fvalue())});
  const GameSkillData::Ptr skillRow = GameSkillData::Find_Single(key);
  const GameSkillSPControlOrb::Ptr orb = GameSkillSPControlOrb::Find_Single(NullableString(orbKey));
  // Both rows are required before a widget is touched, so a failed lookup hides the row with its
  // former texts still in it.
  if (!skillRow || !orb) {
    sceneObject()->SetActive(false);
    return;
  }
  // The level shown is the orb row's own, which can differ from the value in the key.
  const std::int32_t level = orb->skillLevel;
  const std::string name = StringsFace::Text(skillRow->skillNameString.str());
  const std::int32_t section = skillRow->skillSectionKey;
  const std::int32_t coolTime = skillRow->skillCoolTime;
  UiParts::SetText(_skillName, CompositeFormat::Format("{0} Lv{1}", {name, std::to_string(level)}));
  LoadIcon(*skillRow);
  TooltipSkill record;
  record.key = key;
  record.level = level;
  UiParts::SetText(_skillDesc, GameStringData::GetSkillTooltipText(&record, skillRow->skillToolTip));
  if (isShowTitle) {
    UiParts::SetText(
        _skillTitle,
        CompositeFormat::Format(
            "{0} {1}", {StringsFace::Text(section == kPassiveSection ? "skUI_skTabPassive" : "smUI_ActiveSkill"),
                        StringsFace::Text("skUI_skillText")}));
    // The cool time is in milliseconds: 1500 shows as "1.5 s", and zero or less hides the label.
    if (engine::RichTextLabel* cool = _skillCooltime.Get()) {
      cool->sceneObject()->SetActive(coolTime > 0);
      if (coolTime > 0) cool->SetText(OneDecimal(coolTime / 1000.0) + " s");
    }
  }
  if (engine::SceneObject* title = _title.Get()) title->SetActive(isShowTitle);
  sceneObject()->SetActive(true);
}

void UIEnchantSkill::LoadIcon(const GameSkillData& skillRow) {
  // The row may be gone when the load finishes, so the callback holds a Ref and tests it before
  // use.
  engine::Ref<UIEnchantSkill> self(this);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(
      GetInstanceID(), ResourcePathExtensions::GetSkillThumbnailPath(skillRow), [self](engine::Sprite* sprite) {
        if (!self || !sprite) return;
        engine::Image* icon = self->_skillIcon.Get();
        // With no image to take it, the loaded sprite is released here.
        if (!icon) {
          MirelAddressables::ReleaseAsset(sprite);
          return;
        }
        if (engine::Sprite* old = icon->sprite()) MirelAddressables::ReleaseAsset(old);
        icon->SetSprite(sprite);
      });
}

void UIEnchantSkill::OnDestroy() {
  // Uses the same id that LoadIcon passes when it starts a load.
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  engine::Image* icon = _skillIcon.Get();
  if (!icon) return;
  if (engine::Sprite* sprite = icon->sprite()) MirelAddressables::ReleaseAsset(sprite);
  icon->SetSprite(nullptr);
}

void UIEnchantSkill::ShowPair(engine::SceneObject* skills, const std::vector<engine::Ref<UIEnchantSkill>>& rows,
                              const KVNF::TextItem* before, const KVNF::TextItem* after) {
  const bool both = before && after;
  if (skills) skills->SetActive(both);
  // Either pointer may be null, so the values are compared only when both exist.
  const bool sameLevel = both && before->fvalue() == after->fvalue();
  // With fewer than two rows only the container's visibility has changed.
  if (rows.size() < 2) return;
  if (UIEnchantSkill* row = rows[0].Get()) row->SetSkill(before, false, true);
  if (UIEnchantSkill* row = rows[1].Get()) row->SetSkill(after, sameLevel, false);
}
