#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "net/connector/records/skill.pb.h"
#include "net/session/MirelNetworkMethod.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/framework/UICommonScrollView.h"
#include "ui/hud/target/BuffIconAttribute.h"
#include "services/MirelPlayerOpposition.h"

namespace engine {
class Button;
class ScrollRect;
class SceneObject;
}  // namespace engine


class UICatagoryTab;
class UIBuffDetailItem;

// The buffs of one actor in three tabs (buffs, debuffs, passives): one line
// per buff key, the instance with the most time left, with the number of
// instances. A selected line opens the detail tab with the buff's whole
// tooltip, after asking the server for its current values where the
// tooltip needs them. While open it follows the shown actor's buffs.
class UIBuffDetailWnd : public Core::UI::BaseUIView<UIBuffDetailWnd> {
 public:
  static constexpr const char* kTemplatePath = "GUI/Templates/UIBuffDetailWnd";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "UIBuffDetailWnd", .Path = kTemplatePath, .Layer = Core::UI::Layer::Hud,
            .OpenMode = Core::UI::OpenMode::Single, .isPool = false};
  }
  // "#B9BABC"
  static constexpr engine::Color kUncheckedTextColor{185.0f / 255.0f, 186.0f / 255.0f, 188.0f / 255.0f, 1.0f};
  static const std::vector<std::string>& TabBuffTypes();
  static void BuildTemplate(engine::SceneObject& root);
  // Opens (or takes) the window and shows the actor's buffs on the tab.
  static UIBuffDetailWnd* Open(std::int64_t ownerId, const std::vector<BuffIconAttribute>& buffs, int tabIndex);

  UIBuffDetailWnd();
  ~UIBuffDetailWnd() override;

  void SetData(std::int64_t ownerId, const std::vector<BuffIconAttribute>& lstBuff, int tabIndex);
  void AddBuff(std::int64_t owner_aid, int buffKey, std::int64_t buffId, float time_out, int buffEffectCount,
               MirelPlayerOpposition opposition);
  void UpdateBuff(std::int64_t owner_aid, std::int64_t buffId, float time_out, int buffEffectCount);
  void RemoveBuff(std::int64_t owner_aid, std::int64_t buffId);
  void RemoveAllBuff();
  void Refresh();
  void SelectTab(int tabIndex);
  void OnChangeCatagoryTab(int tab);
  void OnUpdateListItem(int index, UIBuffDetailItem* item);
  void OnClickBuffItem(int index);
  void On_sc_variable_buff_info_list_res(AGENTTYPE agent, std::int64_t context,
                                         const KVNF::sc_variable_buff_info_list_res& msg);
  static const MirelNetworkMethodTable<UIBuffDetailWnd>& NetworkMethods();

  std::int64_t OwnerAID() const { return _owner_aid; }
  const std::vector<BuffIconAttribute>& CurrentLines() const { return _lstCurrentBuff; }
  int SelectedIndex() const { return _curSelectedItemIndex; }
  int SelectedTab() const { return _curSelectedTab; }
  const std::vector<int>& RequestedKeys() const { return _lstReqBuffKey; }

  engine::Ref<engine::ScrollRect> acBuffListScrollView;
  engine::Ref<engine::SceneObject> acBuffDetailItemObj;
  engine::Ref<engine::Button> acCloseButton;
  engine::Ref<UICatagoryTab> _uiCatagoryTab;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // The buff packets of the frame are in: the marked changes are drawn.
  void LateUpdate() override { Refresh(); }

 private:
  void InitControl();
  void Listen(bool on);
  void RebuildCurrentTab();
  void OpenDetail(int buffKey, std::optional<std::vector<KVNF::Client_Buff_Info_Variable>> values, int count);
  static void CloseDetail();
  const BuffIconAttribute* LineOfKey(int buffKey) const;

  std::unique_ptr<UICommonScrollView<UIBuffDetailItem>> _uiScrollView;
  std::vector<BuffIconAttribute> _lstBuff;
  std::vector<BuffIconAttribute> _lstCurrentBuff;
  engine::Ref<UIBuffDetailItem> _curSelectedItem;
  int _curSelectedItemIndex = -1;
  int _curSelectedTab = 0;
  BuffIconAttribute _clickedBuffIconAttri;
  std::int64_t _owner_aid = 0;
  bool _isRefresh = false;
  bool _isAssignNetwork = false;
  bool _isInit = false;
  std::vector<int> _lstReqBuffKey;
  struct Listeners;
  std::unique_ptr<Listeners> _listeners;
};
