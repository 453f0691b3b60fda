/*
 * Draws one servant as a slot with portrait, rarity, attribute, tier and level, and passes its
 * clicks to a listener. Both SetData forms lead to FillFromActor, which looks up the actor's row
 * and asks the servant model about ownership; SetByActorData fills from a row alone. Each path
 * loads the portrait asynchronously, and _portraitRequest together with actorKey decides whether
 * an answer still belongs to the slot. Selection is kept in two places, the toggle and the select
 * frame, and SetSelected moves both.
 */
#include "features/servants/ui/slots/UIServantItem.h"

#include <utility>

#include "assets/MirelAddressables.h"
#include "core/playfx/MirelIconCache.h"
#include "data/rows/GameActorData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/servants/model/DataInformation.h"
#include "features/servants/model/ServantMain.h"
#include "features/servants/model/TargetInformation.h"
#include "ui/framework/UiParts.h"
#include "net/connector/records/shared_items.pb.h"
#include "services/StringsFace.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/ResourcePathExtensions.h"

namespace {

// Shared start of both rarity pictures: "hero" gives guardian_grade_bg_hero.png for the back and
// guardian_grade_bg_hero_line.png for the line.
constexpr const char* kRarityPath = "UI/Mirel/Inventory/guardian_grade_bg_";

// Accepts null, so that callers can pass a part's Ref straight through when the slot lacks that
// part.
void Show(engine::SceneObject* object, bool show) {
  if (object) object->SetActive(show);
}
void Show(engine::Image* image, bool show) {
  if (image) image->sceneObject()->SetActive(show);
}
// Sets the sprite and shows the image when there is one, else hides it.
void ShowSprite(engine::Image* image, engine::Sprite* sprite) {
  if (!image) return;
  // A missing sprite leaves the old one on the image, which is then hidden, so the old picture is
  // not seen.
  if (sprite) image->SetSprite(sprite);
  image->sceneObject()->SetActive(sprite != nullptr);
}
// Table rows may carry the word "null" as text; it counts as no rarity, just like the empty
// string.
bool IsRarity(const std::string& rarity) { return !rarity.empty() && rarity != "null"; }
engine::Sprite* Load(const std::string& path) { return MirelAddressables::LoadAsset<engine::Sprite>(path); }

engine::Image* ImagePart(engine::SceneObject& root, const char* name, engine::Color face) {
  engine::SceneObject* part = UiParts::Panel(root.transform(), name, face)->sceneObject();
  engine::RectLayout::Fill().Place(part);
  return part->GetComponent<engine::Image>();
}

}  // namespace

// Builds the slot's parts in code and wires the component to them. The markers are switched off
// here, while the summoned bar is switched off by Init.
UIServantItem* UIServantItem::BuildTemplate(engine::SceneObject& root) {
  auto* slot = root.AddComponent<UIServantItem>();
  slot->_background = ImagePart(root, "Background", UITheme::kCard);
  slot->_rarityBack = ImagePart(root, "RarityBack", UITheme::kCard);
  slot->_portrait = ImagePart(root, "Portrait", UITheme::kField);
  slot->_rarityLine = ImagePart(root, "RarityLine", UITheme::kFrame);
  slot->_gradeFrame = ImagePart(root, "GradeFrame", UITheme::kFrame);
  slot->_attribute = engine::RectLayout::At({0, 1}, {4, -4}, {28, 28})
                         .Place(UiParts::Rect(root.transform(), "Attribute"))
                         ->AddComponent<engine::Image>();
  engine::SceneObject* label = engine::RectLayout{{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 28}, std::nullopt}.Place(
      UiParts::Panel(root.transform(), "LabelBackground", UITheme::kGround)->sceneObject());
  slot->_labelBackground = label;
  slot->_starMark = engine::RectLayout::At({0, 0.5f}, {2, 0}, {14, 14})
                        .Place(UiParts::Panel(label->transform(), "StarMark", UITheme::kFrame)->sceneObject());
  slot->_tierText = UITheme::Typed(UiParts::MarkupLabel(label->transform(), "TierText"));
  engine::RectLayout{{0, 0}, {0.4f, 1}, {0.5f, 0.5f}, {10, 0}, {-10, 0}, std::nullopt}.Place(slot->_tierText.Get());
  slot->_levelText = UITheme::Typed(UiParts::MarkupLabel(label->transform(), "LevelText"));
  engine::RectLayout{{0.4f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, std::nullopt}.Place(slot->_levelText.Get());
  slot->_selectFrame = engine::RectLayout::Fill(-3).Place(UiParts::Panel(root.transform(), "SelectFrame", UITheme::kFrame)->sceneObject());
  slot->_summonedBar = engine::RectLayout{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 12}, std::nullopt}.Place(
      UiParts::Panel(root.transform(), "SummonedBar", UITheme::kFrame)->sceneObject());
  slot->_disableOverlay = engine::RectLayout::Fill().Place(UiParts::Panel(root.transform(), "DisableOverlay", UITheme::kGround)->sceneObject());
  slot->_noticeMark = engine::RectLayout::At({1, 1}, {0, 0}, {14, 14})
                          .Place(UiParts::Panel(root.transform(), "NoticeMark", UITheme::kFrame)->sceneObject());
  slot->_emptyBox = engine::RectLayout::Fill().Place(UiParts::Panel(root.transform(), "EmptyBox", UITheme::kField)->sceneObject());
  slot->_deadBackground = engine::RectLayout::Fill().Place(UiParts::Panel(root.transform(), "DeadBackground", UITheme::kGround)->sceneObject());
  for (engine::SceneObject* marker : {slot->_selectFrame.Get(), slot->_disableOverlay.Get(), slot->_noticeMark.Get(),
                                      slot->_emptyBox.Get(), slot->_deadBackground.Get()}) {
    marker->SetActive(false);
  }
  // The toggle has to exist before Init runs: Init looks it up once and marks itself done, so a
  // toggle added later would never get its listener.
  root.AddComponent<engine::Toggle>();
  slot->Init();
  return slot;
}

std::string UIServantItem::RarityBackPath(const std::string& rarity) { return kRarityPath + rarity + ".png"; }
std::string UIServantItem::RarityLinePath(const std::string& rarity) { return kRarityPath + rarity + "_line.png"; }

// Runs once, however many fill methods call it first. The flag keeps a second call from adding
// another toggle listener, which would report each click twice.
void UIServantItem::Init() {
  if (_isInit) return;
  _isInit = true;
  Show(_summonedBar.Get(), false);
  if (engine::Toggle* toggle = sceneObject()->GetComponent<engine::Toggle>()) {
    // The starting state is set without notice and before the listener is added, so setting up
    // never counts as a click.
    toggle->SetIsOnWithoutNotify(false);
    engine::Ref<UIServantItem> self(this);
    toggle->onValueChanged.Add([self](bool isOn) {
      if (UIServantItem* slot = self.Get()) slot->OnToggle(isOn);
    });
  }
}

// Hands the object to the asset loader, whose portrait requests carry this object's id, and then
// takes the sprite off the image.
void UIServantItem::OnDestroy() {
  MirelAddressables::OnDestroySceneObject(sceneObject());
  if (engine::Image* portrait = _portrait.Get()) portrait->SetSprite(nullptr);
}

// Switching on only informs the listener, which decides whether the slot becomes selected; the
// frame is not touched here. Switching off clears the frame, through a setter that doesn't notify
// and so can't lead back here.
void UIServantItem::OnToggle(bool isOn) {
  if (isOn && _onClickListener) {
    _onClickListener(*this);
    return;
  }
  if (!isOn && IsSelected()) SetSelected(false);
}

// Goes through Init, so whoever gets the toggle from here gets it with the slot's listener
// attached.
engine::Toggle* UIServantItem::Toggle() {
  Init();
  return sceneObject()->GetComponent<engine::Toggle>();
}

bool UIServantItem::isOn() const {
  const auto* toggle = sceneObject()->GetComponent<engine::Toggle>();
  return toggle && toggle->isOn();
}

// Uses the toggle's notifying setter, so turning it on can run the click listener. To change only
// how the slot looks, use SetSelected.
void UIServantItem::SetIsOn(bool value) {
  if (engine::Toggle* toggle = Toggle()) toggle->SetIsOn(value);
}

// Moves toggle and frame together without running the click listener, which makes it fit to be
// called from inside that listener.
void UIServantItem::SetSelected(bool selected) {
  if (engine::Toggle* toggle = Toggle()) toggle->SetIsOnWithoutNotify(selected);
  Show(_selectFrame.Get(), selected);
}

// The frame's own active flag is the record of the selection; a slot without a frame never counts
// as selected.
bool UIServantItem::IsSelected() const {
  const engine::SceneObject* frame = _selectFrame.Get();
  return frame && frame->activeSelf();
}

// Rank 0 or less hides both the star and the number. The text is written in either case, but "0"
// is never seen.
void UIServantItem::ApplyTier(std::int32_t rank) {
  Show(_starMark.Get(), rank >= 1);
  if (engine::Text* tier = _tierText.Get()) {
    tier->sceneObject()->SetActive(rank >= 1);
    tier->SetText(std::to_string(rank));
  }
}

// Judges the text rather than a number: only the empty text and "0" hide the tier. "-1" would be
// shown here, while ApplyTier(-1) hides it.
void UIServantItem::SetTierText(const std::string& text) {
  const bool shown = !text.empty() && text != "0";
  Show(_starMark.Get(), shown);
  if (engine::Text* tier = _tierText.Get()) {
    tier->SetText(text);
    tier->sceneObject()->SetActive(shown);
  }
}

void UIServantItem::SetLevelText(const std::string& text) {
  if (engine::Text* level = _levelText.Get()) {
    level->SetText(text);
    // An empty text hides the label, and any other text brings it back after an earlier fill has
    // hidden it.
    level->sceneObject()->SetActive(!text.empty());
  }
}

void UIServantItem::SetActiveLabel(bool active) { Show(_labelBackground.Get(), active); }
void UIServantItem::SetActiveAttribute(bool active) { Show(_attribute.Get(), active); }
// Changes the picture only; whether the rarity back is visible is set separately by the method
// below.
void UIServantItem::SetBackground(engine::Sprite* sprite) {
  if (engine::Image* back = _rarityBack.Get()) back->SetSprite(sprite);
}
void UIServantItem::SetBackgroundAcrtive(bool active) { Show(_rarityBack.Get(), active); }
void UIServantItem::SetPortraitMaterial(engine::UiMaterial* material) {
  if (engine::Image* portrait = _portrait.Get()) portrait->SetMaterial(material);
}
void UIServantItem::ShowSummonedText(bool show) { Show(_summonedBar.Get(), show); }
void UIServantItem::SetDisableImage(bool show) { Show(_disableOverlay.Get(), show); }
void UIServantItem::SetEmptyImage(bool show) { Show(_emptyBox.Get(), show); }
void UIServantItem::ShowNotice(bool show) { Show(_noticeMark.Get(), show); }
void UIServantItem::ShowDeadIcon(bool show) { Show(_deadBackground.Get(), show); }
void UIServantItem::SetOnClickListener(std::function<void(UIServantItem&)> listener) {
  _onClickListener = std::move(listener);
}
// Reports a click directly, without moving the toggle, and does nothing when no listener is set.
void UIServantItem::OnClickButtonSelect() {
  if (_onClickListener) _onClickListener(*this);
}

// Asks for the row's portrait and takes the answer only if it is still wanted. Both checks are
// needed: the request number drops the answer to an earlier load, and the key drops one that
// arrives after SetData was given an empty servant, which sets actorKey to -1 without starting a
// load. An accepted answer switches the slot on, whether or not it was hidden here.
void UIServantItem::LoadPortrait(const GameActorData& row, bool hideUntilLoaded) {
  if (hideUntilLoaded) sceneObject()->SetActive(false);
  // Two fills in a row take numbers 1 and 2. If the answer to 1 comes last, it no longer matches
  // and can't replace the newer portrait.
  const int request = ++_portraitRequest;
  // Copied out because row is a reference that may be gone by the time the callback runs.
  const std::int32_t key = row.key;
  engine::Ref<UIServantItem> self(this);
  MirelAddressables::LoadAssetAsync<engine::Sprite>(
      sceneObject()->GetInstanceID(), ResourcePathExtensions::GetPortraitIconPath(row),
      [self, request, key](engine::Sprite* sprite) {
        UIServantItem* slot = self.Get();
        // A later fill asked for another portrait: this one is stale.
        if (!slot || slot->_portraitRequest != request || slot->actorKey != key) return;
        engine::Image* portrait = slot->_portrait.Get();
        if (portrait && sprite) portrait->SetSprite(sprite);
        // Without a portrait the slot still shows, so that it can be chosen.
        slot->sceneObject()->SetActive(true);
      });
}

// Fills the slot from a table row alone, for an actor seen apart from any owned servant: the level
// is hidden and the tier is the row's own rank. A null row leaves the slot as it was.
void UIServantItem::SetByActorData(const GameActorData* row, bool useAttribute, bool useOutLine,
                                   bool useRarityBackImage) {
  if (!row) return;
  Init();
  // Must be set before LoadPortrait, whose callback compares it with the requested key.
  actorKey = row->key;
  Show(_portrait.Get(), true);
  Show(_labelBackground.Get(), true);
  Show(_attribute.Get(), useAttribute);
  Show(_rarityBack.Get(), useRarityBackImage);
  Show(_gradeFrame.Get(), true);
  Show(_rarityLine.Get(), useRarityBackImage);
  // The slot stays visible while the portrait loads, unlike in the SetData fills, which hide it
  // until the answer.
  LoadPortrait(*row, false);
  if (engine::Image* attribute = _attribute.Get()) attribute->SetSprite(MirelIconCache::GetAttributeSprite(&row->Attribute.str()));
  if (engine::Text* level = _levelText.Get()) level->sceneObject()->SetActive(false);
  ApplyTier(row->rank);
  Show(_disableOverlay.Get(), false);
  const std::string rarity = row->rarity.str();
  // The line was switched on above if rarity pictures are wanted; ShowSprite hides it again when
  // no sprite is found.
  if (IsRarity(rarity) && _rarityLine.Get() && useRarityBackImage) ShowSprite(_rarityLine.Get(), Load(RarityLinePath(rarity)));
  // With the outline, frame and background follow the row's grade, each hidden if it has no
  // sprite. Without it only the frame is hidden, and the background stays as it is.
  if (useOutLine) {
    ShowSprite(_gradeFrame.Get(), MirelIconCache::GetMonsterGradeDecoSprite(row->grade));
    ShowSprite(_background.Get(), MirelIconCache::GetMonsterGradeSprite(row->grade));
  } else {
    Show(_gradeFrame.Get(), false);
  }
  if (useRarityBackImage && IsRarity(rarity)) ShowSprite(_rarityBack.Get(), Load(RarityBackPath(rarity)));
}

// An empty pointer clears the slot: the key becomes -1 and the main parts are hidden. The slot
// object itself stays as it was.
void UIServantItem::SetData(const std::shared_ptr<Data::Servant::DataInformation>& servant) {
  Init();
  actorKey = servant ? servant->ActorKey : -1;
  const bool shown = servant != nullptr;
  Show(_portrait.Get(), shown);
  Show(_attribute.Get(), shown);
  Show(_labelBackground.Get(), shown);
  Show(_rarityBack.Get(), shown);
  if (!servant) return;
  FillFromActor(servant->ActorKey, servant->Rank, servant->Level);
}

// Unlike the servant form, a null record hides the parts but keeps actorKey, so the slot still
// names its last servant.
void UIServantItem::SetData(const KVNF::ThumbnailMonster* record, bool /*viewSlot*/, bool useOutLine) {
  Init();
  const bool shown = record != nullptr;
  Show(_portrait.Get(), shown);
  Show(_attribute.Get(), shown);
  Show(_labelBackground.Get(), shown);
  Show(_rarityBack.Get(), shown);
  Show(_rarityLine.Get(), useOutLine && shown);
  if (!record) return;
  FillFromActor(record->actor_key(), record->rank(), record->level());
}

// Common end of both SetData forms. Returns false, with nothing changed, when the table has no row
// for the key. The rank and level come from the caller, since the row holds only the actor's own
// rank.
bool UIServantItem::FillFromActor(std::int32_t key, std::int32_t rank, std::int32_t level) {
  const auto row = GameActorData::Find(key);
  if (!row) return false;
  actorKey = row->key;
  // Hides the slot until the portrait answers, so the previous servant's picture is not shown
  // beside the new texts.
  LoadPortrait(*row, true);
  ApplyRarity(row->rarity.str());
  if (engine::Image* attribute = _attribute.Get()) attribute->SetSprite(MirelIconCache::GetAttributeSprite(&row->Attribute.str()));
  const Data::Servant::TargetInformation* target = Data::Servant::Main::Information();
  // Without target information nobody counts as owner, and the level reads "-".
  const bool owned = target && target->IsOwnedByActorKey(key);
  if (engine::Text* label = _levelText.Get()) {
    // An owned servant of level 7 reads "Lv7" if the format text is "Lv{0}"; one not owned reads
    // "-", whatever level was passed in.
    label->SetText(owned ? CompositeFormat::Format(StringsFace::Text("smUI_info_level_text02"), {level}) : "-");
  }
  ApplyTier(rank);
  Show(_disableOverlay.Get(), false);
  // A slot filled again starts out unselected, and the click listener is not told.
  SetSelected(false);
  return true;
}

void UIServantItem::ApplyRarity(const std::string& rarity) {
  // No load is tried for an empty or "null" rarity; both sprites stay null and both images end up
  // hidden.
  engine::Sprite* back = IsRarity(rarity) ? Load(RarityBackPath(rarity)) : nullptr;
  engine::Sprite* line = IsRarity(rarity) ? Load(RarityLinePath(rarity)) : nullptr;
  ShowSprite(_rarityBack.Get(), back);
  if (engine::Image* image = _rarityLine.Get()) {
    if (back) image->SetSprite(line);
    // The line follows the back, not its own sprite: without a back picture, the line is hidden as
    // well.
    image->sceneObject()->SetActive(back != nullptr);
  }
}
