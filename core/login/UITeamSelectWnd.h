#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DimensionData.h"
#include "core/login/UIAllianceItem.h"
#include "core/login/UITeamInfoItem.h"
#include "engine/core/Ref.h"
#include "net/session/MirelNetworkMethod.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/framework/UIWindow.h"

namespace KVNF {
class sc_dimension_select_res;
}
namespace engine {
class Button;
class SceneObject;
class ScrollRect;
class Text;
class Toggle;
}  // namespace engine

class MirelEarthModel;
class UISymbolPanel;

// The team (dimension) select window of the dimension-selection cut
// scene: the dimension list with population state, recommendation and the
// account's marks, a globe turned to the chosen dimension's continent, its
// story and symbol, and the culture make-up or PvP rankers of it.
// Confirming stores the manual choice and names it on the start-ready
// panel. Built once, at its first frame, from the dimension manager's list.
class UITeamSelectWnd : public UIWindow {
 public:
  engine::Ref<UISymbolPanel> _uiSymbolPanel;
  // The two lists' scroll areas; each content holds its cell template
  // ("UITeamInfoItem", "UIAllianceItem"), and the list's cells are made
  // like it by the builder.
  engine::Ref<engine::ScrollRect> _infoScrollRect;
  engine::Ref<engine::ScrollRect> _allianceScrollRect;
  std::function<UITeamInfoItem*(engine::Transform* content)> infoCellTemplate;
  std::function<UIAllianceItem*(engine::Transform* content)> allianceCellTemplate;
  std::array<engine::Ref<engine::Toggle>, 2> _uiTeamInfoToggles;
  engine::Ref<engine::Button> _nextButton, _backButton, _closeButton;
  engine::Ref<engine::SceneObject> _teamDesc;
  engine::Ref<engine::Text> _teamTitleText, _teamDescTitleText, _teamDescText, _nextBtnTitleText, _nationText;
  engine::Ref<MirelEarthModel> _earthModel;
  // The device's country-and-language badge (drawn by the common widgets).
  engine::Ref<engine::SceneObject> _uiCountryLangueageIcon;
  // The window's model view (drawn by the common widgets); its root is shown
  // with the window.
  engine::Ref<engine::SceneObject> _uiModelViewPanel;
  // The device's own culture is shown (UICountryLangueageIcon).
  bool deviceCultureShown = false;

  int _SelectedTeamIndex() const { return _selectedTeamIndex; }
  bool IsBuilt() const { return !_uiTeamInfoTogleBackImgs.empty(); }
  // The recycling lists; none before the window is built or without a scroll area.
  UICommonScrollView<UIAllianceItem>* allianceList() const { return _uiSelectAllianceScrollView.get(); }
  UICommonScrollView<UITeamInfoItem>* infoList() const { return _uiTeamInfoScrollView.get(); }
  const std::vector<engine::Ref<engine::SceneObject>>& toggleBackgrounds() const { return _uiTeamInfoTogleBackImgs; }

  static const MirelNetworkMethodTable<UITeamSelectWnd>& NetworkMethods();

  void InitControl();
  void RefreshTeamInfo();
  void ShowTeamDescPopup(const DimensionData* dimesionData);
  void UpdateAllianceItem(int index, UIAllianceItem* target);
  void OnSelectedAlliance(int index);
  void UpdateTeamInfoScrollView(int index, UITeamInfoItem* target);
  void SendTeamSelect();
  void SetOnClickNextButtonListener(std::function<void()> listener) { _onClickNextButtonListener = std::move(listener); }
  void OnClickNextButton();
  void On_sc_dimension_select_res(AGENTTYPE agent, std::int64_t context, const KVNF::sc_dimension_select_res& res);

  // A dimension title without its colour tags.
  static std::string PlainTitle(const std::string& title);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  const DimensionData* SelectedDimension() const;
  bool ShowsCultures() const;
  int InfoCount(const DimensionData* dimension) const;
  template <class T>
  static std::unique_ptr<UICommonScrollView<T>> MakeList(engine::ScrollRect* scrollRect, const char* templateName,
                                                         std::function<T*(engine::Transform*)> builder,
                                                         std::function<void(int, T*)> filler);

  std::unique_ptr<UICommonScrollView<UIAllianceItem>> _uiSelectAllianceScrollView;
  std::unique_ptr<UICommonScrollView<UITeamInfoItem>> _uiTeamInfoScrollView;
  std::vector<engine::Ref<engine::SceneObject>> _uiTeamInfoTogleBackImgs;
  int _selectedTeamIndex = 0;
  std::function<void()> _onClickNextButtonListener;
};
