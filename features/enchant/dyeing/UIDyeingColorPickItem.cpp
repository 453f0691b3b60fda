/*
 * Builds and fills one cell of a colour list. Build creates the parts in code, SetData puts an
 * entry into them, and a tap leaves through onClick with the cell's index. The cell keeps no
 * record of being selected: its owner passes the selected index to SetData or switches the mark
 * with ShowSelectImage. SetData also copies the entry into Param, from which tutorial queries are
 * answered later.
 */
#include "features/enchant/dyeing/UIDyeingColorPickItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/StringsFace.h"
#include "services/TutorialsFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"
#include "util/MirelUtil.h"

namespace {

// The alpha of 0.45 lets the cell's colour show through the selection panel drawn over it.
const engine::Color kSelectLook(1.0f, 0.85f, 0.2f, 0.45f);
const engine::Color kDefaultLook(0.0f, 0.0f, 0.0f, 0.6f);
const engine::Color kCheckLook(0.2f, 0.85f, 0.35f, 1.0f);

}  // namespace


UIDyeingColorPickItem* UIDyeingColorPickItem::Build(engine::Transform* parent) {
  return Build(*UiParts::Rect(parent, "UIDyeingColorPickItem", {100, 100}));
}

UIDyeingColorPickItem* UIDyeingColorPickItem::Build(engine::SceneObject& root) {
  auto* cell = root.AddComponent<UIDyeingColorPickItem>();
  engine::Transform* t = root.transform();
  cell->colorIcon = UiParts::Image(t, "colorIcon");
  cell->paletteIcon = UiParts::Image(t, "paletteIcon");
  cell->button = root.AddComponent<engine::Button>();
  // The marks lie over the colour and let the taps through to the cell.
  cell->selectImage = UiParts::WithoutTouches(UiParts::Panel(t, "select", kSelectLook))->sceneObject();
  engine::Image* mark = UiParts::WithoutTouches(UiParts::Panel(t, "default", {100, 26}, {0, -37}, kDefaultLook));
  cell->defaultMark = mark->sceneObject();
  cell->defaultCaption = UiParts::WithoutTouches(UiParts::MarkupLabel(mark->transform(), "caption", {100, 26}, {0, 0}));
  cell->checkImage = UiParts::WithoutTouches(UiParts::Panel(t, "check", {24, 24}, {34, 34}, kCheckLook))->sceneObject();
  cell->defaultCaption->SetText(StringsFace::Text("dye_original"));
  // The listener goes through a Ref and tests it at each tap instead of keeping the raw pointer.
  // It reads onClick and index at tap time, so a cell filled again reports its latest entry.
  engine::Ref<UIDyeingColorPickItem> self(cell);
  EngineEventExtensions::AddListener(cell->button->onClick, [self] {
    UIDyeingColorPickItem* picked = self.Get();
    if (picked && picked->onClick) picked->onClick(picked->index);
  }, UISoundType::ItemSelect);
  return cell;
}

// A code that parses to a clear colour keeps its colour.
engine::Color UIDyeingColorPickItem::IconColor(const std::string& code) {
  // The panel sends this same value with ColorPicked, so the colour applied matches the icon
  // tapped.
  engine::Color c = MirelUtil::ToColor(code, engine::Color::White());
  c.a = 1.0f;
  return c;
}

void UIDyeingColorPickItem::SetData(const ColorPickItemParam& param, int selectedIndex) {
  index = param.index;
  if (engine::Image* icon = colorIcon.Get()) {
    icon->SetColor(IconColor(param.hexColorCode));
    icon->sceneObject()->SetActive(!param.isPaletteIcon);
  }
  if (engine::Image* icon = paletteIcon.Get()) icon->sceneObject()->SetActive(param.isPaletteIcon);
  // The comparison uses the index carried by the entry, so it must count the same way as
  // selectedIndex.
  ShowSelectImage(selectedIndex == index);
  if (engine::SceneObject* check = checkImage.Get()) check->SetActive(param.isSetOnColor);
  if (engine::SceneObject* mark = defaultMark.Get()) mark->SetActive(param.isDefaultColor);
  // Param is stored before the registration below, because GetTutorialDynamicItemValue reads the
  // item key from it.
  Param = param;
  if (FaceSlot<TutorialsFace>::IsProvided()) {
    TutorialsFace::Get().RegisterDynamicTarget(*sceneObject(), *this, *this, kTutorialTag);
  }
}

void UIDyeingColorPickItem::ShowSelectImage(bool show) {
  if (engine::SceneObject* select = selectImage.Get()) select->SetActive(show);
}

TutorialDynamicValue UIDyeingColorPickItem::GetTutorialDynamicItemValue(int compareValueType, const std::string& /*value*/) {
  return compareValueType == kKeyInt ? Param.itemKey : -1;
}
