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
#include "core/login/LoginUiObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/framework/UiParts.h"

namespace {

using engine::SceneObject;
using engine::Transform;

// The lists show about six dimensions and six info rows; more scroll.
constexpr engine::Vector2 kAllianceListSize{560, 540};
constexpr engine::Vector2 kAllianceCellSize{540, 90};
constexpr engine::Vector2 kInfoListSize{520, 360};
constexpr engine::Vector2 kInfoCellSize{500, 60};

engine::Text* Label(const std::string& name, Transform* parent) { return LoginUiObject(name, parent)->AddComponent<engine::Text>(); }

engine::Image* Picture(const std::string& name, Transform* parent) {
  return LoginUiObject(name, parent, false)->AddComponent<engine::Image>();
}

engine::Button* MakeButton(const std::string& name, Transform* parent) {
  SceneObject* o = LoginUiObject(name, parent);
  o->AddComponent<engine::Image>();
  return o->AddComponent<engine::Button>();
}

engine::Toggle* MakeToggle(const std::string& name, Transform* parent, bool on) {
  SceneObject* o = LoginUiObject(name, parent);
  Label("Label", o->transform());
  LoginUiObject("Background", o->transform(), !on);
  engine::Toggle* toggle = o->AddComponent<engine::Toggle>();
  toggle->SetIsOnWithoutNotify(on);
  return toggle;
}

SceneObject* SizedCell(const std::string& name, Transform* content, engine::Vector2 size) {
  SceneObject* o = LoginUiObject(name, content, false);
  engine::RectTransform::Of(o)->SetSizeDelta(size);
  return o;
}

// A list's scroll area with its cell template in the content.
template <class Cell>
engine::ScrollRect* ListWithTemplate(Transform* parent, const std::string& name, engine::Vector2 size,
                                     Cell* (*build)(Transform*)) {
  engine::ScrollRect* scroll = UiParts::ScrollArea(parent, name, size);
  build(UiParts::ContentOf(scroll));
  return scroll;
}

}  // namespace

UIAllianceItem* UITeamSelectTemplate::BuildAllianceCell(Transform* content) {
  SceneObject* o = SizedCell("UIAllianceItem", content, kAllianceCellSize);
  Transform* t = o->transform();
  SceneObject* nonSelected = LoginUiObject("NonSelected", t);
  nonSelected->AddComponent<engine::Image>();
  nonSelected->AddComponent<engine::Button>();
  SceneObject* selected = LoginUiObject("Selected", t, false);
  auto* item = o->AddComponent<UIAllianceItem>();
  item->_nonSelected = nonSelected;
  item->_selected = selected;
  for (SceneObject* look : {nonSelected, selected}) {
    Transform* l = look->transform();
    item->_allianceTitleTextArray.emplace_back(Label("Title", l));
    item->_peopleCountTextArray.emplace_back(Label("PeopleCount", l));
    item->_status_greenImageArray.emplace_back(Picture("StatusGreen", l));
    item->_status_orangeImageArray.emplace_back(Picture("StatusOrange", l));
    item->_status_redImageArray.emplace_back(Picture("StatusRed", l));
    item->_status_grayImageArray.emplace_back(Picture("StatusGray", l));
    item->_bestChoiceIconArray.emplace_back(LoginUiObject("BestChoice", l, false));
    item->_joindMarks.emplace_back(LoginUiObject("JoinMark", l, false));
  }
  // Cells wake when first shown; their button is bound now.
  item->InitControl();
  return item;
}

UITeamInfoItem* UITeamSelectTemplate::BuildInfoCell(Transform* content) {
  SceneObject* o = SizedCell("UITeamInfoItem", content, kInfoCellSize);
  auto* item = o->AddComponent<UITeamInfoItem>();
  item->OrderText = Label("OrderText", o->transform());
  item->NameText = Label("NameText", o->transform());
  item->CountryIcon = LoginUiObject("UICountryLangueageIcon", o->transform());
  item->OrderBgImage = LoginUiObject("OrderBg", o->transform())->AddComponent<engine::Image>();
  return item;
}

UITeamSelectWnd* UITeamSelectTemplate::Build(Transform* parent) {
  SceneObject* root = LoginUiObject("UITeamSelectWnd", parent, false);
  auto* wnd = root->AddComponent<UITeamSelectWnd>();
  Transform* r = root->transform();

  SceneObject* symbol = LoginUiObject("UISymbolPanel", r);
  auto* symbolPanel = symbol->AddComponent<UISymbolPanel>();
  symbolPanel->TeamNextText = Label("TeamNextText", symbol->transform());
  symbolPanel->TeamAbbreviationText = Label("TeamAbbreviationText", symbol->transform());
  wnd->_uiSymbolPanel = symbolPanel;

  wnd->_infoScrollRect = ListWithTemplate(r, "InfoScrollRect", kInfoListSize, &BuildInfoCell);
  wnd->_allianceScrollRect = ListWithTemplate(r, "AllianceScrollRect", kAllianceListSize, &BuildAllianceCell);
  wnd->infoCellTemplate = &BuildInfoCell;
  wnd->allianceCellTemplate = &BuildAllianceCell;
  wnd->_uiTeamInfoToggles = {MakeToggle("CultureToggle", r, true), MakeToggle("RankerToggle", r, false)};
  wnd->_nextButton = MakeButton("NextButton", r);
  wnd->_nextBtnTitleText = Label("Title", wnd->_nextButton->sceneObject()->transform());
  wnd->_backButton = MakeButton("BackButton", r);
  wnd->_closeButton = MakeButton("CloseButton", r);
  SceneObject* desc = LoginUiObject("TeamDesc", r, false);
  wnd->_teamDesc = desc;
  wnd->_teamDescTitleText = Label("TitleText", desc->transform());
  wnd->_teamDescText = Label("DescText", desc->transform());
  wnd->_teamTitleText = Label("TeamTitleText", r);
  wnd->_nationText = Label("NationText", r);
  wnd->_nationIcon = LoginUiObject("UICountryLangueageIcon", r);

  SceneObject* legend = LoginUiObject("UICongestionItem", r);
  auto* congestion = legend->AddComponent<UICongestionItem>();
  congestion->titleText = Label("Title", legend->transform());
  congestion->marginTitleText = Label("Margin", legend->transform());
  congestion->congestionTitleText = Label("Congestion", legend->transform());
  congestion->saturationTitleText = Label("Saturation", legend->transform());
  congestion->limitTitleText = Label("Limit", legend->transform());

  SceneObject* earth = SceneObject::Create("MirelEarthModel", r);
  auto* model = earth->AddComponent<MirelEarthModel>();
  model->_rotateTarget = SceneObject::Create("Globe", earth->transform())->transform();
  for (int i = 0; i < MirelEarthModel::kAreaCount; ++i) {
    const std::string code = model->_areaStrArray[static_cast<std::size_t>(i)];
    model->_offAreaArray.emplace_back(SceneObject::Create("off_" + code, model->_rotateTarget));
    model->_onAreaArray.emplace_back(SceneObject::Create("on_" + code, model->_rotateTarget));
  }
  wnd->_earthModel = model;

  root->SetActive(true);
  return wnd;
}
