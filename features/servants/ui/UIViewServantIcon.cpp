/*
 * Builds a servant's card and fills it from either of two sources: an owned-or-not servant object,
 * or a bare actor key looked up in the actor table. Both SetData overloads store the key, register
 * the card with the tutorials where that service exists, and pass the values on to Fill, which
 * draws the shared parts. The stored key is what a tap reports and what a tutorial step is
 * answered with, and 0 stands for an empty card. Separately from filling, the card subscribes to
 * notices while enabled and lights its red dot from the keys it was given.
 */
#include "features/servants/ui/UIViewServantIcon.h"

#include <algorithm>

#include "data/rows/GameActorData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "features/servants/model/DataInformation.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "services/ActorsFace.h"
#include "services/AssetsFace.h"
#include "services/ClientCoreFace.h"
#include "services/HudFace.h"
#include "services/StringsFace.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"
#include "util/EngineEventExtensions.h"
#include "util/UISoundType.h"

namespace {

// Where the card's parts stand (a template's layout may move them): the
// rarity's ground and line under the whole card, the portrait at the left.
constexpr const char* kServantIconLayout =
    "RarityGround: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "RarityLine: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "Portrait: 0 0.5 0 0.5 0 0.5 8 0 64 64\n"
    "NameText: 0 0.5 0.7 1 0 0.5 80 0 -64 0\n"
    "LevelText: 0.7 0.5 1 1 1 0.5 -16 0 0 0\n"
    "RarityText: 0 0 0.7 0.5 0 0.5 80 0 -64 0\n"
    "DeadMark: 0.7 0 1 0.5 1 0.5 -16 0 0 0\n"
    "SelectFrame: 0 0 1 1 0.5 0.5 0 0 8 8\n"
    "RankText: 0.55 0 0.7 0.5 0.5 0.5 0 0 0 0\n"
    "AttributeIcon: 0.5 0 0.5 0 0.5 0 0 24 28 28\n"
    "EquipMark: 1 1 1 1 1 1 -30 -4 26 26\n"
    "EquipMark/Text: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "Reddot: 1 1 1 1 1 1 0 0 14 14\n"
    "CheckMark: 0 1 0 1 0 1 4 -4 20 20\n"
    "DisableCover: 0 0 1 1 0.5 0.5 0 0 0 0\n"
    "EmptyMarker: 0 0 1 1 0.5 0.5 0 0 0 0\n";

// The picture at the path; an image without one keeps what it showed, and
// one that never had a picture stays hidden.
void SetSprite(engine::Image* image, const std::string& path) {
  if (!image) return;
  // An empty path never reaches the loader; it is handled like a picture that was not found.
  engine::Sprite* sprite = path.empty() ? nullptr : AssetsFace::Get().LoadSprite(path);
  if (sprite) image->SetSprite(sprite);
  image->sceneObject()->SetActive(image->sprite() != nullptr);
}

}  // namespace

// Creates the parts under the root and hands their references to the new component. The part names
// must match those in kServantIconLayout, which is why the layout is applied last, once the parts
// exist.
UIViewServantIcon* UIViewServantIcon::BuildTemplate(engine::SceneObject& root) {
  UITheme::Paint(root, UITheme::kCard);
  auto* icon = root.AddComponent<UIViewServantIcon>();
  icon->_button = root.AddComponent<engine::Button>();
  // The order matters: index 0 is the ground and index 1 the line, and Fill picks the picture path
  // by the same index.
  for (std::size_t i = 0; i < icon->_imageRarity.size(); ++i) {
    icon->_imageRarity[i] =
        UiParts::Rect(root.transform(), i == 0 ? "RarityGround" : "RarityLine")->AddComponent<engine::Image>();
  }
  icon->_imagePortrait = UiParts::Rect(root.transform(), "Portrait")->AddComponent<engine::Image>();
  engine::SceneObject* grade = UiParts::Rect(root.transform(), "GradeImage");
  icon->_gradeImage = grade->AddComponent<engine::Image>();
  // Hidden from the start, and no method of this class turns it on.
  grade->SetActive(false);
  icon->_nameText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "NameText"));
  icon->_levelText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "LevelText"));
  icon->_rarityText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "RarityText"));
  engine::SceneObject* frame = UiParts::Panel(root.transform(), "SelectFrame", UITheme::kFrame)->sceneObject();
  frame->SetActive(false);
  icon->_selectFrame = frame;
  engine::SceneObject* dead = UiParts::Rect(root.transform(), "DeadMark");
  UiParts::SetText(dead->AddComponent<engine::Text>(), StringsFace::Text("smUI_info_DEAD"));
  icon->_deadMark = dead;
  icon->_rankText = UITheme::Typed(UiParts::MarkupLabel(root.transform(), "RankText"));
  icon->_imageAttribute = UiParts::Rect(root.transform(), "AttributeIcon")->AddComponent<engine::Image>();
  // Makes a panel that starts hidden, so a new card shows none of these marks until SetData or the
  // matching setter switches one on.
  const auto mark = [&root](const char* name, engine::Color face) {
    engine::SceneObject* object = UiParts::Panel(root.transform(), name, face)->sceneObject();
    object->SetActive(false);
    return object;
  };
  icon->_equipMark = mark("EquipMark", UITheme::kField);
  UiParts::SetText(UITheme::Typed(UiParts::MarkupLabel(icon->_equipMark.Get()->transform(), "Text")), "E");
  icon->_redDot = mark("Reddot", UITheme::kFrame);
  icon->_checkMark = mark("CheckMark", UITheme::kFrame);
  icon->_disableCover = mark("DisableCover", UITheme::kGround);
  icon->_emptyMarker = mark("EmptyMarker", UITheme::kField);
  engine::Ref<UIViewServantIcon> self(icon);
  // The listener asks the reference on each click instead of keeping a raw pointer, so a click
  // that finds no card does nothing.
  EngineEventExtensions::AddListener(
      icon->_button.Get(),
      [self] {
        if (UIViewServantIcon* cell = self.Get()) cell->Click();
      },
      UISoundType::ButtonClick);
  std::string error;
  // A layout that cannot be applied is only logged; the caller still gets the card.
  if (!engine::RectLayout::ApplyAll(*root.transform(), kServantIconLayout, &error)) engine::Log::Warning("Servant", "{}", error);
  return icon;
}

void UIViewServantIcon::SetData(const std::shared_ptr<Data::Servant::DataInformation>& servant) {
  // Set before the registration and before the early return, so that an emptied card answers with
  // 0 and no longer with its former servant.
  _actorKey = servant ? servant->ActorKey : 0;
  // Cards can also be built where no tutorials service is installed, so its presence is checked
  // before use.
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    TutorialsFace::Get().RegisterDynamicTarget(*sceneObject(), *this, *this, kTutorialTag);
  }
  // An empty card stays in place with its empty marker; the rest keeps what it showed.
  if (engine::SceneObject* empty = _emptyMarker.Get()) empty->SetActive(servant == nullptr);
  if (!servant) return;
  sceneObject()->SetActive(true);
  // The name is written through WithoutMarkup here, so that tags inside a servant's name appear as
  // plain characters.
  UiParts::SetText(UiParts::WithoutMarkup(_nameText.Get()), servant->ViewName());
  Fill(servant->Rarity(), servant->Portrait(), servant->Rank, servant->Level, servant->IsOwned, servant->IsDead(), servant->Attribute(),
       ActorsFace::Get().IsEquippedSummonStoneActor(servant->ActorKey));
}

void UIViewServantIcon::SetData(std::int32_t actorKey) {
  _actorKey = actorKey;
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    TutorialsFace::Get().RegisterDynamicTarget(*sceneObject(), *this, *this, kTutorialTag);
  }
  const auto row = GameActorData::Find(actorKey);
  // Without a row there is nothing to draw, so the parts keep their former look.
  if (!row) return;
  sceneObject()->SetActive(true);
  UiParts::SetText(_nameText.Get(), StringsFace::Text(row->NameKey()));
  if (engine::SceneObject* empty = _emptyMarker.Get()) empty->SetActive(false);
  // The extension is added only to a real path: "UI/Mirel/Portrait/wolf" becomes
  // "UI/Mirel/Portrait/wolf.png", while an empty one stays empty, since ".png" alone would pass
  // SetSprite's empty check and be looked up.
  const std::string portrait = row->portraitIcon.str().empty() ? std::string() : row->portraitIcon.str() + ".png";
  // The zeros hide the rank and level labels, and the false flags switch off the dead and summoned
  // marks that an earlier servant may have left on.
  Fill(row->rarity.str(), portrait, 0, 0, false, false, row->Attribute.str(), false);
}

// Draws everything the two SetData overloads have in common. Each must set the name and the empty
// marker itself, because Fill touches neither.
void UIViewServantIcon::Fill(const std::string& rarity, const std::string& portrait, int rank, int level, bool owned,
                             bool dead, const std::string& attribute, bool summoned) {
  SetSprite(_imageRarity[0].Get(), RarityGroundPath(rarity));
  SetSprite(_imageRarity[1].Get(), RarityLinePath(rarity));
  SetSprite(_imagePortrait.Get(), portrait);
  UiParts::SetText(_rarityText.Get(), StringsFace::Text(rarity));
  if (engine::SceneObject* mark = _deadMark.Get()) mark->SetActive(dead);
  SetRank(rank);
  if (engine::Text* label = _levelText.Get()) {
    // Level 0 hides the label altogether, so the "-" of a servant not owned is seen only when its
    // level is not 0.
    label->sceneObject()->SetActive(level != 0);
    UiParts::SetText(label, owned ? CompositeFormat::Format(StringsFace::Text("smUI_info_level_text02"), {level})
                                  : std::string("-"));
  }
  if (engine::Image* element = _imageAttribute.Get()) {
    engine::Sprite* sprite = ClientCoreFace::Get().GetAttributeSprite(attribute);
    if (sprite) element->SetSprite(sprite);
    // Unlike SetSprite, this hides the icon when no picture is found, so a reused card never shows
    // the former servant's element.
    element->sceneObject()->SetActive(sprite != nullptr);
  }
  // The enable flag is consulted only here; a direct call to SetEquip afterwards overrides it,
  // which the list uses in its maze mode.
  SetEquip(summoned && _isEnableEquipIcon);
}

void UIViewServantIcon::SetRank(int rank) {
  // Kept even when there is no label, so Rank() answers either way.
  _rank = rank;
  if (engine::Text* label = _rankText.Get()) {
    label->sceneObject()->SetActive(rank != 0);
    UiParts::SetText(label, std::to_string(rank));
  }
}

void UIViewServantIcon::SetRedDot(bool on) {
  if (engine::SceneObject* dot = _redDot.Get()) dot->SetActive(on);
}

void UIViewServantIcon::SetViewCheck(bool on) {
  if (engine::SceneObject* check = _checkMark.Get()) check->SetActive(on);
}

void UIViewServantIcon::SetDisable(bool on) {
  if (engine::SceneObject* cover = _disableCover.Get()) cover->SetActive(on);
}

void UIViewServantIcon::SetEquip(bool on) {
  if (engine::SceneObject* mark = _equipMark.Get()) mark->SetActive(on);
}

void UIViewServantIcon::OnEnable() {
  engine::Ref<UIViewServantIcon> self(this);
  // The final true asks for a first call at once, so a card shown again catches up with notices
  // that changed while it was hidden.
  _noticeToken = HudFace::Get().SubscribeNoticeInfo(
      [self] {
        if (UIViewServantIcon* icon = self.Get()) icon->RefreshRedDot();
      },
      true);
}

void UIViewServantIcon::OnDisable() {
  if (_noticeToken) HudFace::Get().UnsubscribeNoticeInfo(_noticeToken);
  // Zero means no subscription, so a second disable does not unsubscribe the same token again.
  _noticeToken = 0;
}

void UIViewServantIcon::RefreshRedDot() {
  // Without keys the dot is left alone, so a state set by hand through SetRedDot survives notice
  // changes.
  if (_checkRedDotKey.empty()) return;
  HudFace& hud = HudFace::Get();
  // One key above zero is enough; with values 0 and 1 the dot is lit, with 0 and 0 it goes out.
  SetRedDot(std::any_of(_checkRedDotKey.begin(), _checkRedDotKey.end(),
                        [&hud](const std::string& key) { return hud.GetNoticeValue(key) > 0; }));
}

bool UIViewServantIcon::IsRedDot() const {
  const engine::SceneObject* dot = _redDot.Get();
  // Reads the dot object's own state instead of a separate flag, so it agrees with whatever
  // SetRedDot last did.
  return dot && dot->activeSelf();
}

void UIViewServantIcon::SetSelect(bool selected) {
  if (engine::SceneObject* frame = _selectFrame.Get()) frame->SetActive(selected);
}

// The rarity goes into the file name as it stands: "hero" gives
// "UI/Mirel/Inventory/guardian_grade_bg_hero.png", and the line's path adds "_line" before the
// extension.
std::string UIViewServantIcon::RarityGroundPath(const std::string& rarity) {
  return "UI/Mirel/Inventory/guardian_grade_bg_" + rarity + ".png";
}

std::string UIViewServantIcon::RarityLinePath(const std::string& rarity) {
  return "UI/Mirel/Inventory/guardian_grade_bg_" + rarity + "_line.png";
}

TutorialDynamicValue UIViewServantIcon::GetTutorialDynamicItemValue(int valueType, const std::string& /*tagId*/) {
  return valueType == kKeyInt ? _actorKey : -1;
}

void UIViewServantIcon::Click() {
  // An empty card has key 0 and stays silent. The callback is checked too, because calling an
  // empty std::function throws.
  if (_actorKey != 0 && OnClickIcon) OnClickIcon(_actorKey);
}
