/*
 * Builds the object tree of the team-select window in code and hands the parts to the components
 * that use them. Build makes the window with its symbol panel, lists, toggles, legend and globe,
 * and also stores the two cell builders in it for making further list cells. Each list's content
 * first gets one cell as a template, which the window later looks up by object name. The names
 * given here therefore have to match the strings the window searches for.
 */
#include "core/login/UITeamSelectTemplate.h"

#include <string>

#include "core/login/MirelEarthModel.h"
#include "core/login/UIAllianceItem.h"
#include "core/login/UICongestionItem.h"
#include "core/login/UISymbolPanel.h"
#include "core/login/UITeamInfoItem.h"
#include "core/login/UITeamSelectWnd.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "core/login/HiddenPart.h"
#include "ui/framework/UiParts.h"

namespace {

using engine::SceneObject;
using engine::Transform;

// The lists show about six dimensions and six info rows; more scroll.
constexpr engine::Vector2 kAllianceListSize{560, 540};
// Six cells of 90 fill the list's height of 540, and 20 units of width stay free beside them.
constexpr engine::Vector2 kAllianceCellSize{540, 90};
constexpr engine::Vector2 kInfoListSize{520, 360};
// Here 360 / 60 gives the six info rows.
constexpr engine::Vector2 kInfoCellSize{500, 60};
constexpr engine::Vector2 kModelViewSize{480, 640};

// The background is the toggle's off look, so it is shown only when the toggle starts off. The
// window finds "Label" and "Background" by name and switches the background from then on.
engine::Toggle* MakeToggle(const std::string& name, Transform* parent, bool on) {
  SceneObject* o = UiParts::Rect(parent, name);
  UiParts::MarkupLabel(o->transform(), "Label");
  UiParts::Show(UiParts::Rect(o->transform(), "Background"), !on);
  engine::Toggle* toggle = o->AddComponent<engine::Toggle>();
  // The start state is set silently, which is why the background above is matched to it by hand.
  toggle->SetIsOnWithoutNotify(on);
  return toggle;
}

// A list's scroll area with its cell template in the content.
template <class Cell>
engine::ScrollRect* ListWithTemplate(Transform* parent, const std::string& name, engine::Vector2 size,
                                     Cell* (*build)(Transform*)) {
  engine::ScrollRect* scroll = UiParts::ScrollArea(parent, name, size);
  // The returned cell can be ignored, since it stays in the content and the window finds it there.
  build(UiParts::ContentOf(scroll));
  return scroll;
}

}  // namespace

UIAllianceItem* UITeamSelectTemplate::BuildAllianceCell(Transform* content) {
  // The object name is the one the window passes to its MakeList; under another name the window
  // would have no dimension list.
  SceneObject* o = HiddenPart(UiParts::Rect(content, "UIAllianceItem", kAllianceCellSize));
  Transform* t = o->transform();
  SceneObject* nonSelected = UiParts::Button(t, "NonSelected")->sceneObject();
  SceneObject* selected = HiddenPart(UiParts::Rect(t, "Selected"));
  auto* item = o->AddComponent<UIAllianceItem>();
  item->_nonSelected = nonSelected;
  item->_selected = selected;
  // Both looks get the same parts in the same order, so index 0 of each array belongs to the
  // unselected look and index 1 to the selected one.
  for (SceneObject* look : {nonSelected, selected}) {
    Transform* l = look->transform();
    item->_allianceTitleTextArray.emplace_back(UiParts::MarkupLabel(l, "Title"));
    item->_peopleCountTextArray.emplace_back(UiParts::MarkupLabel(l, "PeopleCount"));
    item->_status_greenImageArray.emplace_back(HiddenPart(UiParts::Image(l, "StatusGreen")));
    item->_status_orangeImageArray.emplace_back(HiddenPart(UiParts::Image(l, "StatusOrange")));
    item->_status_redImageArray.emplace_back(HiddenPart(UiParts::Image(l, "StatusRed")));
    item->_status_grayImageArray.emplace_back(HiddenPart(UiParts::Image(l, "StatusGray")));
    item->_bestChoiceIconArray.emplace_back(HiddenPart(UiParts::Rect(l, "BestChoice")));
    item->_joindMarks.emplace_back(HiddenPart(UiParts::Rect(l, "JoinMark")));
  }
  // Cells wake when first shown; their button is bound now.
  item->InitControl();
  return item;
}

UITeamInfoItem* UITeamSelectTemplate::BuildInfoCell(Transform* content) {
  SceneObject* o = HiddenPart(UiParts::Rect(content, "UITeamInfoItem", kInfoCellSize));
  auto* item = o->AddComponent<UITeamInfoItem>();
  item->OrderText = UiParts::MarkupLabel(o->transform(), "OrderText");
  item->NameText = UiParts::MarkupLabel(o->transform(), "NameText");
  item->uiCountryLangueageIcon = UiParts::Rect(o->transform(), "UICountryLangueageIcon");
  item->OrderBgImage = UiParts::Image(o->transform(), "OrderBg");
  return item;
}

UITeamSelectWnd* UITeamSelectTemplate::Build(Transform* parent) {
  // The root is hidden while parts are attached and is switched on only at the end, when the
  // fields that Start reads are set.
  SceneObject* root = HiddenPart(UiParts::Rect(parent, "UITeamSelectWnd"));
  auto* wnd = root->AddComponent<UITeamSelectWnd>();
  Transform* r = root->transform();

  SceneObject* symbol = UiParts::Rect(r, "UISymbolPanel");
  auto* symbolPanel = symbol->AddComponent<UISymbolPanel>();
  symbolPanel->TeamNextText = UiParts::MarkupLabel(symbol->transform(), "TeamNextText");
  symbolPanel->TeamAbbreviationText = UiParts::MarkupLabel(symbol->transform(), "TeamAbbreviationText");
  wnd->_uiSymbolPanel = symbolPanel;

  wnd->_infoScrollRect = ListWithTemplate(r, "InfoScrollRect", kInfoListSize, &BuildInfoCell);
  wnd->_allianceScrollRect = ListWithTemplate(r, "AllianceScrollRect", kAllianceListSize, &BuildAllianceCell);
  // List cells come from the same functions as the templates, so they have the same parts and the
  // same bound button.
  wnd->infoCellTemplate = &BuildInfoCell;
  wnd->allianceCellTemplate = &BuildAllianceCell;
  // The order matters: the window reads entry 0 alone to choose between cultures and rankers. With
  // these start states it opens on the cultures.
  wnd->_uiTeamInfoToggles = {MakeToggle("CultureToggle", r, true), MakeToggle("RankerToggle", r, false)};
  wnd->_nextButton = UiParts::Button(r, "NextButton");
  wnd->_nextBtnTitleText = UiParts::MarkupLabel(wnd->_nextButton->transform(), "Title");
  wnd->_backButton = UiParts::Button(r, "BackButton");
  wnd->_closeButton = UiParts::Button(r, "CloseButton");
  // It stays hidden until there is a dimension to describe, so an empty dimension list never shows
  // it.
  SceneObject* desc = HiddenPart(UiParts::Rect(r, "TeamDesc"));
  wnd->_teamDesc = desc;
  wnd->_teamDescTitleText = UiParts::MarkupLabel(desc->transform(), "TitleText");
  wnd->_teamDescText = UiParts::MarkupLabel(desc->transform(), "DescText");
  wnd->_teamTitleText = UiParts::MarkupLabel(r, "TeamTitleText");
  wnd->_nationText = UiParts::MarkupLabel(r, "NationText");
  wnd->_uiCountryLangueageIcon = UiParts::Rect(r, "UICountryLangueageIcon");
  wnd->_uiModelViewPanel = UiParts::Rect(r, "UIActorModelViewPanel", kModelViewSize);

  SceneObject* legend = UiParts::Rect(r, "UICongestionItem");
  auto* congestion = legend->AddComponent<UICongestionItem>();
  congestion->titleText = UiParts::MarkupLabel(legend->transform(), "Title");
  congestion->marginTitleText = UiParts::MarkupLabel(legend->transform(), "Margin");
  congestion->congestionTitleText = UiParts::MarkupLabel(legend->transform(), "Congestion");
  congestion->saturationTitleText = UiParts::MarkupLabel(legend->transform(), "Saturation");
  congestion->limitTitleText = UiParts::MarkupLabel(legend->transform(), "Limit");

  SceneObject* earth = SceneObject::Create("MirelEarthModel", r);
  auto* model = earth->AddComponent<MirelEarthModel>();
  model->_rotateTarget = SceneObject::Create("Globe", earth->transform())->transform();
  // Both arrays grow together, so an area number picks the off and on object of the same area.
  // They hang under the globe and turn with it.
  for (int i = 0; i < MirelEarthModel::kAreaCount; ++i) {
    const std::string code = model->_areaStrArray[static_cast<std::size_t>(i)];
    model->_offAreaArray.emplace_back(SceneObject::Create("off_" + code, model->_rotateTarget));
    model->_onAreaArray.emplace_back(SceneObject::Create("on_" + code, model->_rotateTarget));
  }
  wnd->_earthModel = model;

  // Start runs at the next frame, builds the controls from these fields and hides the window
  // again.
  root->SetActive(true);
  return wnd;
}
