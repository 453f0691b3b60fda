/*
 * Builds and drives one row of a scrolling stamp list. Build makes the row's panels, labels and
 * toggle in code and leaves it blank; Set then fills it from a stamp type row and a list position.
 * The equipped mark, the red dot and the selected background keep their state in their scene
 * objects, so the setters switch those objects and the getters read them back. Toggle changes go
 * out through one stored listener, along with the position given last.
 */
#include "features/collections/stamp/UIStampScrollItem.h"

#include "data/rows/GameStampTypeData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "features/collections/stamp/UIStampPanel.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "ui/widgets/display/UITheme.h"
#include "util/CompositeFormat.h"

namespace {

void UIStampScrollItemShow(const engine::Ref<engine::SceneObject>& object, bool on) {
  if (engine::SceneObject* o = object.Get()) o->SetActive(on);
}

// A missing object counts as not shown, so the getters below answer false on a row whose parts are
// gone.
bool Shown(const engine::Ref<engine::SceneObject>& object) {
  const engine::SceneObject* o = object.Get();
  return o && o->activeSelf();
}

// The small icon of a stamp type: its icon path with "_s.png" for ".png".
std::string SmallIconPath(std::string path) {
  // Only the first ".png" is replaced, and its four characters make room for the longer ending:
  // "a/b.png" becomes "a/b_s.png". A path without ".png", an empty one included, comes back
  // unchanged.
  const std::string::size_type at = path.find(".png");
  if (at != std::string::npos) path.replace(at, 4, "_s.png");
  return path;
}
}  // namespace

UIStampScrollItem* UIStampScrollItem::Build(engine::Transform* parent, engine::ToggleGroup* group, float y) {
  engine::Image* back = UiParts::Panel(parent, "StampItem", {400, 110}, {0, y}, UITheme::BlueGreyPanel(0.15f));
  auto* cell = back->sceneObject()->AddComponent<UIStampScrollItem>();
  engine::Transform* t = back->sceneObject()->transform();
  cell->selectImage = UiParts::Panel(t, "SelectImage", {400, 110}, {0, 0}, UITheme::BlueGreyPanel(0.35f))->sceneObject();
  cell->ImageStampIcon._image = UiParts::Panel(t, "ImageStampIcon", {80, 80}, {-140, 0}, UITheme::BlueGreyPanel(0.5f));
  cell->TextStampTitle = UiParts::RichLabel(t, "TextStampTitle", {240, 40}, {40, 20}, 26);
  cell->TextStampLevel = UiParts::RichLabel(t, "TextStampLevel", {240, 30}, {40, -25}, 20);
  engine::Image* equipped = UiParts::Panel(t, "acStampEquipped", {26, 26}, {170, 35}, UITheme::BlueGreyPanel(0.8f));
  equipped->SetColor(engine::Color(0.95f, 0.8f, 0.3f, 1.0f));
  cell->acStampEquipped = equipped->sceneObject();
  engine::Image* dot = UiParts::Panel(t, "ImageRedDot", {16, 16}, {185, 45}, UITheme::BlueGreyPanel(0.8f));
  dot->SetColor(engine::Color(0.9f, 0.15f, 0.15f, 1.0f));
  cell->ImageRedDot = dot->sceneObject();
  // The three marks start hidden, so a fresh row answers false to IsActiveBg, IsEquipped and
  // HasNotice until a setter says otherwise.
  for (auto* o : {cell->selectImage.Get(), cell->acStampEquipped.Get(), cell->ImageRedDot.Get()}) o->SetActive(false);
  auto* toggle = back->sceneObject()->AddComponent<engine::Toggle>();
  // The toggle is switched off silently and before it joins the group, so building a row reports
  // no change.
  toggle->SetIsOnWithoutNotify(false);
  if (group) toggle->SetGroup(group);
  cell->_toggle = toggle;
  const engine::Ref<UIStampScrollItem> self(cell);
  // The handler reads the index and the listener when the change happens, not when it is added. A
  // row that is Set again therefore reports its new position, and a listener may be added after
  // Build. Changes before that are dropped.
  toggle->onValueChanged.Add([self](bool on) {
    UIStampScrollItem* c = self.Get();
    if (c && c->_valueChangedListener) c->_valueChangedListener(c->_index, on);
  });
  return cell;
}

void UIStampScrollItem::Set(const GameStampTypeData& row, int index) {
  // The position is stored before the tutorial registration below, because
  // GetTutorialDynamicItemValue answers with it.
  _index = index;
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    // The step's tap goes to the row's own control.
    engine::SceneObject* tap = _toggle ? _toggle->sceneObject() : sceneObject();
    TutorialsFace::Get().RegisterDynamicTarget(*tap, *this, *this, kTutorialTag);
  }
  stampKey = row.stampType;
  ImageStampIcon.LoadSpriteAsync(SmallIconPath(row.iconPath.str()), nullptr);
  UiParts::Write(TextStampTitle.Get(), row.Name.str());
  // A stamp the panel does not list, or no panel at all, reads as "Lv. 1"; a listed stamp of level
  // 3 reads as "Lv. 3". The level is looked up only here, so the row needs another Set to show a
  // later one.
  int level = 1;
  if (const UIStampPanel* window = UIStampPanel::GetDefault()) {
    if (const KVNF::StampInfo* listed = window->ListedStamp(stampKey)) level = listed->stamplvl();
  }
  UiParts::SetText(TextStampLevel.Get(), CompositeFormat::Format("Lv. {0}", {level}));
}

void UIStampScrollItem::SetEquipped(bool on) { UIStampScrollItemShow(acStampEquipped, on); }
void UIStampScrollItem::SetNotice(bool on) { UIStampScrollItemShow(ImageRedDot, on); }
bool UIStampScrollItem::IsActiveBg() const { return Shown(selectImage); }
void UIStampScrollItem::SetActiveBg(bool on) { UIStampScrollItemShow(selectImage, on); }
bool UIStampScrollItem::IsEquipped() const { return Shown(acStampEquipped); }
bool UIStampScrollItem::HasNotice() const { return Shown(ImageRedDot); }

bool UIStampScrollItem::isOn() const {
  const engine::Toggle* toggle = _toggle.Get();
  return toggle && toggle->isOn();
}

// This is the plain setter, not the silent one that Build uses, so a change made from code can
// reach the listener just as a tap does.
void UIStampScrollItem::SetIsOn(bool on) {
  if (engine::Toggle* toggle = _toggle.Get()) toggle->SetIsOn(on);
}

void UIStampScrollItem::OnDestroy() {
  ImageStampIcon.Release();
  engine::Behaviour::OnDestroy();
}
