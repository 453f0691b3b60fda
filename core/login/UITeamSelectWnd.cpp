/*
 * Runs the window in which the player picks a dimension: it builds its controls once, keeps one
 * selected index and draws the details from that index and the two toggles. Start registers the
 * network handler, calls InitControl and hides the window. A click on a cell reaches
 * OnSelectedAlliance, which stores the index and lets RefreshTeamInfo refill the info list,
 * symbol, story and globe. SendTeamSelect asks for confirmation and then stores the key in the
 * dimension manager, while a server answer arrives separately in On_sc_dimension_select_res.
 */
#include "core/login/UITeamSelectWnd.h"

#include "core/MirelDimensionManager.h"
#include "services/HudFace.h"
#include "services/WidgetsFace.h"
#include "services/InputCameraFace.h"
#include "core/login/MirelEarthModel.h"
#include "core/login/MirelLoginScene.h"
#include "core/login/UILoginStartReady.h"
#include "core/login/UISymbolPanel.h"
#include "data/rows/GameDimensionData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "net/connector/records/movement.pb.h"
#include "net/session/MirelNetwork.h"
#include "ui/framework/RecyclingRows.h"
#include "util/CompositeFormat.h"
#include "services/UIFrameworkFace.h"
#include "services/StringsFace.h"
#include "services/PlatformFace.h"
#include "ui/framework/UiParts.h"
#include "util/EngineEventExtensions.h"

namespace {


// Skips a missing text, so a window without some of its labels can still be built.
void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

const MirelNetworkMethodTable<UITeamSelectWnd>& UITeamSelectWnd::NetworkMethods() {
  // Built on the first call and shared by later ones, as a function-local static.
  static const MirelNetworkMethodTable<UITeamSelectWnd> table = {
      MIREL_NETWORK_METHOD(UITeamSelectWnd, On_sc_dimension_select_res, AGENTTYPE::FIELD, false),
  };
  return table;
}

void UITeamSelectWnd::Start() {
  // Paired with RemoveMethod in OnDestroy; a registration has to end before the window object
  // does.
  MirelNetwork::AssignMethod(this);
  // InitControl ends by activating the window, so the hiding has to come after it.
  InitControl();
  // The cut-scene content shows the window again when it is ready.
  sceneObject()->SetActive(false);
}

void UITeamSelectWnd::OnDestroy() {
  MirelNetwork::RemoveMethod(this);
  // Either list can be null, when its template or builder was missing.
  if (_uiSelectAllianceScrollView) _uiSelectAllianceScrollView->Free();
  if (_uiTeamInfoScrollView) _uiTeamInfoScrollView->Free();
}

// Makes a recycling list around the template found by name in the scroll area's content. The
// result is null when the content, the template or the builder is missing, so callers test a list
// before using it.
template <class T>
std::unique_ptr<UICommonScrollView<T>> UITeamSelectWnd::MakeList(engine::ScrollRect* scrollRect,
                                                                 const char* templateName,
                                                                 std::function<T*(engine::Transform*)> builder,
                                                                 std::function<void(int, T*)> filler) {
  engine::Transform* content = UiParts::ContentOf(scrollRect);
  engine::Transform* cellTemplate = content ? content->Find(templateName) : nullptr;
  if (!cellTemplate || !builder) return nullptr;
  return RecyclingRows::Vertical<T>(
      scrollRect, cellTemplate->sceneObject(), std::move(filler),
      {.clone = [builder = std::move(builder)](engine::Transform* parent) -> engine::SceneObject* {
        // A further cell is made by the builder, not copied from the template; a failed build is
        // passed on as null.
        T* cell = builder(parent);
        return cell ? cell->sceneObject() : nullptr;
      }});
}

// The dimension is looked up anew at each call instead of being kept as a pointer. Callers have to
// handle null, as with an empty dimension list.
const DimensionData* UITeamSelectWnd::SelectedDimension() const {
  return MirelDimensionManager::MakeInstance()->GetDimensionByIndex(_selectedTeamIndex);
}

// Only the first toggle decides. When it is off or missing the rankers are shown, even if the
// second toggle is off too.
bool UITeamSelectWnd::ShowsCultures() const { return _uiTeamInfoToggles[0] && _uiTeamInfoToggles[0]->isOn(); }

// This has to choose the same list as UpdateTeamInfoScrollView, or the number of rows would not
// fit their content.
int UITeamSelectWnd::InfoCount(const DimensionData* dimension) const {
  if (!dimension) return 0;
  return static_cast<int>(ShowsCultures() ? dimension->lstCultureData.size() : dimension->lstRankerData.size());
}

void UITeamSelectWnd::InitControl() {
  if (IsBuilt()) return;
  // This resize is also what makes IsBuilt true, so a second call returns early and adds no second
  // set of listeners.
  _uiTeamInfoTogleBackImgs.resize(_uiTeamInfoToggles.size());
  SetText(_nextBtnTitleText, StringsFace::Text("demension_UI_select"));
  SetText(_teamTitleText, StringsFace::Text("unionRanking_ui_03"));
  SetText(_nationText, StringsFace::Text("charCreate_UI_culture"));
  if (engine::SceneObject* icon = _uiCountryLangueageIcon.Get()) WidgetsFace::Get().SetCountryLanguageIconToDevice(*icon);
  deviceCultureShown = true;

  for (std::size_t j = 0; j < _uiTeamInfoToggles.size(); ++j) {
    engine::Toggle* toggle = _uiTeamInfoToggles[j];
    if (!toggle) continue;
    engine::Transform* t = toggle->sceneObject()->transform();
    if (engine::Transform* label = t->Find("Label")) {
      if (auto* text = label->sceneObject()->GetComponent<engine::Text>()) {
        text->SetText(StringsFace::Text(j == 0 ? "charCreate_UI_member" : "charCreate_UI_pvpranker"));
      }
    }
    engine::Transform* background = t->Find("Background");
    _uiTeamInfoTogleBackImgs[j] = background ? background->sceneObject() : nullptr;
    engine::Ref<engine::SceneObject> back = _uiTeamInfoTogleBackImgs[j];
    // Turning a toggle off only brings its background back. The sound and the refresh belong to
    // turning on, so switching from one toggle to the other refreshes once.
    toggle->onValueChanged.Add([this, back](bool on) {
      if (back) back->SetActive(!on);
      if (!on) return;
      EngineEventExtensions::Play(UISoundType::ButtonClick);
      RefreshTeamInfo();
    });
  }

  _uiTeamInfoScrollView = MakeList<UITeamInfoItem>(
      _infoScrollRect.Get(), "UITeamInfoItem", infoCellTemplate,
      [this](int index, UITeamInfoItem* cell) { UpdateTeamInfoScrollView(index, cell); });
  _uiSelectAllianceScrollView = MakeList<UIAllianceItem>(
      _allianceScrollRect.Get(), "UIAllianceItem", allianceCellTemplate,
      [this](int index, UIAllianceItem* cell) { UpdateAllianceItem(index, cell); });

  // The button leads to SendTeamSelect; OnClickNextButton is a separate entry that only calls the
  // listener set from outside.
  if (_nextButton) _nextButton->onClick.Add(this, &UITeamSelectWnd::SendTeamSelect);
  auto leave = [] { InputCameraFace::Get().Stop(); };
  if (_backButton) _backButton->onClick.Add(leave);
  if (_closeButton) _closeButton->onClick.Add(leave);

  if (_uiSelectAllianceScrollView) _uiSelectAllianceScrollView->MakeList(MirelDimensionManager::MakeInstance()->DimensionCount());
  // The index starts at 0, so the first dimension is described before any click. Without
  // dimensions the info list gets zero rows.
  const DimensionData* dimension = SelectedDimension();
  if (_uiTeamInfoScrollView) _uiTeamInfoScrollView->MakeList(InfoCount(dimension));
  if (dimension && _uiSymbolPanel) _uiSymbolPanel->Set(dimension->key);
  ShowTeamDescPopup(dimension);
  if (engine::SceneObject* modelView = _uiModelViewPanel.Get()) WidgetsFace::Get().ShowModelViewRoot(*modelView, true);
  sceneObject()->SetActive(true);
}

// Binds a recycled cell to another dimension. Each mark is set again, also when it is false,
// because the cell may still show those of the dimension it held before.
void UITeamSelectWnd::UpdateAllianceItem(int index, UIAllianceItem* target) {
  if (!target) return;
  const DimensionData* dimension = MirelDimensionManager::MakeInstance()->GetDimensionByIndex(index);
  if (!dimension) return;
  target->SetData(*dimension, index == _selectedTeamIndex, index);
  target->SetCongestion(dimension->status);
  target->SetBestChoice(dimension->recommandData.isRecommnaded);
  target->SetPeopleCount(dimension->population);
  target->SetJoinMark(MirelDimensionManager::MakeInstance()->IsLoginedDimension(dimension->key));
  // Assigned, not added, so a cell that is bound many times still has one handler.
  target->_onClickItemEvent = [this](int i) { OnSelectedAlliance(i); };
}

void UITeamSelectWnd::OnSelectedAlliance(int index) {
  // Stored first, because RefreshTeamInfo below reads it. The loop only clears the other cells;
  // the selected look is not set here.
  _selectedTeamIndex = index;
  // Cells out of view take their look from the selection when they are bound.
  if (_uiSelectAllianceScrollView) {
    for (UIAllianceItem* cell : _uiSelectAllianceScrollView->GetPhysicsArray()) {
      if (cell && cell->sceneObject()->activeSelf() && cell->arrayIndex() != index) cell->SetNonSelected();
    }
  }
  EngineEventExtensions::Play(UISoundType::SelectTab);
  RefreshTeamInfo();
}

void UITeamSelectWnd::RefreshTeamInfo() {
  const DimensionData* dimension = SelectedDimension();
  // The list is made anew because the cultures and rankers of a dimension can differ in number.
  // Without a dimension it becomes empty, while symbol and description keep what they showed.
  if (_uiTeamInfoScrollView) _uiTeamInfoScrollView->MakeList(InfoCount(dimension));
  if (dimension && _uiSymbolPanel) _uiSymbolPanel->Set(dimension->key);
  ShowTeamDescPopup(dimension);
}

void UITeamSelectWnd::UpdateTeamInfoScrollView(int index, UITeamInfoItem* target) {
  const DimensionData* dimension = SelectedDimension();
  if (!dimension || !target || index < 0) return;
  const auto i = static_cast<std::size_t>(index);
  if (ShowsCultures()) {
    // The index is checked against the list chosen at this moment; a row past its end is left
    // unchanged.
    if (i < dimension->lstCultureData.size()) target->Set(dimension->lstCultureData[i]);
  } else if (i < dimension->lstRankerData.size()) {
    target->Set(dimension->lstRankerData[i]);
  }
}

void UITeamSelectWnd::ShowTeamDescPopup(const DimensionData* dimesionData) {
  if (!dimesionData) return;
  if (_teamDesc) _teamDesc->SetActive(true);
  SetText(_teamDescTitleText, dimesionData->title);
  // The title comes from the dimension itself, but story and globe area need the static row.
  // Without one, both stay as they were.
  if (GameDimensionData::ConstPtr row = GameDimensionData::Find(dimesionData->key)) {
    SetText(_teamDescText, StringsFace::Text(row->story.str()));
    if (_earthModel) _earthModel->SetArea(row->continent_earth.str());
  }
}

std::string UITeamSelectWnd::PlainTitle(const std::string& title) {
  std::string name = title;
  const std::string close = "</color>";
  // The closing tags go first: "<color=#00FF00>Ninth</color>" becomes "<color=#00FF00>Ninth". The
  // cut through the first '>' then leaves "Ninth". The search goes on at the erased position,
  // since the following text has moved there.
  for (std::size_t at = name.find(close); at != std::string::npos; at = name.find(close, at)) name.erase(at, close.size());
  if (const std::size_t gt = name.find('>'); gt != std::string::npos) name.erase(0, gt + 1);
  return name;
}

void UITeamSelectWnd::SendTeamSelect() {
  const DimensionData* dimension = SelectedDimension();
  if (!dimension) return;
  // A full dimension takes no new characters, whichever way it was chosen
  // (the first entry is selected before any click).
  if (dimension->status == DimensionData::Status::FULL) {
    HudFace::Get().OpenTopMessageByKey("charCreate_UI_create_usermax");
    return;
  }
  // Key and title are copied because the confirm callback runs later; it uses neither the
  // dimension pointer nor this window.
  const int key = dimension->key;
  const std::string title = dimension->title;
  // The title's own colour is removed before the highlight is put on, so the tags do not nest.
  const std::string colored = CompositeFormat::Format("<color=#FF6854>{0}</color>", {PlainTitle(title)});
  const std::string message = CompositeFormat::Format(StringsFace::Text("demension_UI_select_msg"), {colored});
  UIFrameworkFace& ui = UIFrameworkFace::Get();
  ui.SetPopupWindowsVisible(true);
  ui.OpenSectionPopup(message, [key, title] {
    // The choice is stored only here, after the player confirms. The panel, if there is one, gets
    // the title with its own colour tags, unlike the message.
    MirelDimensionManager::MakeInstance()->SetManualSelectedDimensionKey(key);
    if (MirelLoginScene* login = MirelLoginScene::Current()) {
      if (UILoginStartReady* panel = login->StartReadyUI()) panel->SetSelectedServerText(title);
    }
    InputCameraFace::Get().Stop();
  });
  EngineEventExtensions::Play(UISoundType::ButtonClick);
}

void UITeamSelectWnd::OnClickNextButton() {
  if (_onClickNextButtonListener) _onClickNextButtonListener();
}

void UITeamSelectWnd::On_sc_dimension_select_res(AGENTTYPE, std::int64_t, const KVNF::sc_dimension_select_res& res) {
  // Done before the result is looked at, so the indicator also stops when the selection failed.
  UIFrameworkFace::Get().StopIndicator();
  if (res.result() == 0) {
    InputCameraFace::Get().GotoTimePoint("finishSelect", nullptr);
    return;
  }
  UIFrameworkFace::MessageBox box;
  box.text = CompositeFormat::Format("Occur Error, Select the Dimension : result : {0}", {res.result()});
  UIFrameworkFace::Get().Show(std::move(box));
}
