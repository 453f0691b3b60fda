/*
 * Fills the tooltip section of one skill. Both SetData forms reduce their input to a skill key and
 * an orb key and pass them to Fill, which needs both rows before it writes any text and shows the
 * section. Set is a shorter way in that writes only icon, name and description. Icons load
 * asynchronously: LoadIcon numbers its requests so that only the newest may set the image, and
 * ReleaseIcon gives the shown sprite back.
 */
#include "features/tooltips/detail/UIItemTooltipSkillItem.h"

#include <string>

#include "assets/MirelAddressables.h"
#include "data/rows/GameSkillData.h"
#include "data/rows/GameSkillSPControlOrb.h"
#include "data/strings/GameStringData.h"
#include "data/strings/TooltipSkill.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/tooltips/detail/TextItemIDType.h"
#include "fmt/format.h"
#include "net/session/model/DEZExtensions.h"
#include "net/session/model/KVNFCopyClassInvenItem.h"
#include "services/StringsFace.h"
#include "ui/framework/UiParts.h"
#include "util/CompositeFormat.h"
#include "util/ResourcePathExtensions.h"

namespace {

constexpr int kPassiveSection = 2;

}  // namespace

engine::SceneObject* UIItemTooltipSkillItem::Build(engine::Transform* parent, const char* name) {
  engine::SceneObject* section = UiParts::Rect(parent, name, {520, 150});
  // Starts hidden; a Fill that finds its rows turns it on.
  section->SetActive(false);
  auto* item = section->AddComponent<UIItemTooltipSkillItem>();
  engine::Transform* t = section->transform();
  item->SkillTitle = UiParts::MarkupLabel(t, "SkillTitle", {500, 30}, {0, 55});
  item->SkillIcon = UiParts::Image(t, "SkillIcon", {64, 64}, {-220, 0});
  item->SkillName = UiParts::MarkupLabel(t, "SkillName", {300, 30}, {0, 20});
  item->SkillDesc = UiParts::MarkupLabel(t, "SkillDesc", {420, 60}, {40, -30});
  engine::SceneObject* cool = UiParts::Rect(t, "SkillCooltimeObj", {160, 30}, {170, 20});
  item->SkillCooltimeObj = cool;
  item->SkillCooltime = UiParts::MarkupLabel(cool->transform(), "SkillCooltime", {160, 30});
  return section;
}

// An item that is null or has no skill property leaves the section untouched, neither hidden nor
// cleared. A property with id 3001 and value 2 becomes orb key "3001_2".
void UIItemTooltipSkillItem::SetData(const KVNFCopyClass::InvenItem* item) {
  if (!item) return;
  const KVNF::TextItem* skill = DEZExtensions::Find(
      &item->record().property(), static_cast<int>(Define::Inventory::TextItemIDType::Skill));
  if (!skill) return;
  Fill(skill->string_id(), fmt::format("{}_{}", skill->string_id(), skill->fvalue()));
}

void UIItemTooltipSkillItem::SetData(int skillKey, int level) { Fill(skillKey, fmt::format("{}_{}", skillKey, level)); }

void UIItemTooltipSkillItem::Fill(int skillKey, const std::string& orbKey) {
  GameSkillData::Ptr skill = GameSkillData::Find_Single(skillKey);
  GameSkillSPControlOrb::Ptr orb = GameSkillSPControlOrb::Find_Single(orbKey);
  // Both rows are checked before the first write, so a miss never leaves a half-filled section.
  if (!skill || !orb) return;
  const GameSkillData row = *skill;
  const int orbLevel = orb->skillLevel;
  // Section 2 reads as passive, and any other value as active.
  const std::string kind =
      StringsFace::Text(row.skillSectionKey == kPassiveSection ? "skUI_skTabPassive" : "smUI_ActiveSkill");
  UiParts::SetText(SkillTitle, fmt::format("{} {}", kind, StringsFace::Text("skUI_skillText")));
  UiParts::SetText(SkillName, fmt::format("{} Lv{}", StringsFace::Text(row.skillNameString.str()), orbLevel));
  LoadIcon(row);
  TooltipSkill record{skillKey, orbLevel, {}};
  UiParts::SetText(SkillDesc, GameStringData::GetSkillTooltipText(&record, row.skillToolTip));
  const bool hasCoolTime = row.skillCoolTime > 0;
  // .NET "0.0": a half rounds away from zero (1250 ms reads 1.3 s).
  if (hasCoolTime) {
    UiParts::SetText(SkillCooltime, CompositeFormat::Format("{0:0.0} s", {row.skillCoolTime * 0.001f}));
  }
  // Set both ways on each fill, because the section is reused and a skill without a cool time must
  // hide what the previous one showed.
  UiParts::Show(SkillCooltime.Get(), hasCoolTime);
  UiParts::Show(SkillCooltimeObj, hasCoolTime);
  ShowSelf(true);
}

// Leaves kind, cool-down and visibility as they are, so the caller has to see to those.
void UIItemTooltipSkillItem::Set(const GameSkillData& skillData) {
  LoadIcon(skillData);
  UiParts::SetText(SkillName, StringsFace::Text(skillData.skillNameString.str()));
  UiParts::SetText(SkillDesc, StringsFace::Text(skillData.skillToolTip.str()));
}

void UIItemTooltipSkillItem::LoadIcon(const GameSkillData& skillData) {
  // The image is emptied first, so the callback never overwrites a sprite that still has to be
  // released.
  ReleaseIcon();
  // If requests 1 and 2 are both under way, the counter stands at 2, and sprite 1 is given back
  // whichever lands first.
  const int request = ++_iconRequest;
  engine::Ref<UIItemTooltipSkillItem> self(this);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(
      GetInstanceID(), ResourcePathExtensions::GetSkillThumbnailPath(skillData), [self, request](engine::Sprite* sprite) {
        if (!self || !sprite) return;
        // A fill that came after this request owns the icon now: the
        // sprite it would have shown is given back, not left loaded.
        if (request != self->_iconRequest) {
          MirelAddressables::ReleaseAsset(sprite);
          return;
        }
        if (engine::Image* icon = self->SkillIcon.Get()) icon->SetSprite(sprite);
      });
}

// Gives back whatever sprite the image holds, so only sprites loaded by LoadIcon may be put there.
void UIItemTooltipSkillItem::ReleaseIcon() {
  engine::Image* icon = SkillIcon.Get();
  if (!icon) return;
  if (engine::Sprite* sprite = icon->sprite()) MirelAddressables::ReleaseAsset(sprite);
  icon->SetSprite(nullptr);
}

void UIItemTooltipSkillItem::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(GetInstanceID());
  ReleaseIcon();
}
