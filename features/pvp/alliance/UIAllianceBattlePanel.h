#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "features/pvp/alliance/UIAllianceBattlePanelContext.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/IAttachChild.h"
#include "ui/framework/OptionAttribute.h"
#include "ui/widgets/topbar/UITopBar.h"

namespace engine {
class Button;
class RecyclingListItem;
class RichTextLabel;
class SceneObject;
class Transform;
}  // namespace engine
class UIAllianceBattleMapItem;
class UICommonLoopListView;
class UIScrollViewInvenItem;

namespace google::protobuf {
template <typename Element>
class RepeatedPtrField;
}

namespace KVNF {
class InvenItem;
}

// The alliance battle's window: the opening times, the rules, the war
// maps (only the first open), the rewards of a win, a draw and a defeat,
// and the join button that joins or leaves the queue and follows the
// matching state. Opened from the battle alarm. Main thread only.
class UIAllianceBattlePanel : public Core::UI::BaseUIView<UIAllianceBattlePanel>,
                              public Core::UI::IAttachChild<UI::Common::TopBar::UITopBar> {
 public:
  using AttachTypes = std::tuple<UI::Common::TopBar::UITopBar>;
  static constexpr const char* kTitleKey = "alliance_war";
  static constexpr const char* kTemplatePath = "GUI/Templates/AllianceBattle/UIAllianceBattlePanel";
  static constexpr const char* kBuilder = "UIAllianceBattlePanel";
  static Core::UI::OptionAttribute ViewOption() {
    return {.UIViewName = "alliance_war", .Path = kTemplatePath, .Layer = Core::UI::Layer::Contents};
  }
  static constexpr int kMapCount = UIAllianceBattlePanelContext::kMapCount;
  static void BuildTemplate(engine::SceneObject& root);

  void Show();
  void SetRewardItems(const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& win,
                      const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& draw,
                      const google::protobuf::RepeatedPtrField<KVNF::InvenItem>& lose);
  void SetPlayBtnTitleText(const std::string& text);
  void SetTimeStatusText(const std::string& text);
  // May the player join now (a window runs, not on the war map, content open)?
  static bool IsPlayable();
  UIAllianceBattlePanelContext& Context() { return *_context; }
  // The map entry shown for a map; null while out of view.
  UIAllianceBattleMapItem* MapItem(int index) const;
  UICommonLoopListView* MapListView() const { return _mapListView.Get(); }
  // The top bar the framework hands over: it keeps the window's id as its
  // parent and shows the window's title.
  void OnAttached(UI::Common::TopBar::UITopBar* child) override;
  UI::Common::TopBar::UITopBar* TopBar() const { return _topBar.Get(); }

  engine::Ref<engine::SceneObject> root;
  engine::Ref<engine::RichTextLabel> playStatusText;
  engine::Ref<engine::Button> playBtn;
  engine::Ref<engine::RichTextLabel> playBtnTitleText;
  engine::Ref<engine::RichTextLabel> rewardItemTitleText;
  engine::Ref<UIScrollViewInvenItem> winScrollViewInvenItem, drawScrollViewInvenItem, loseScrollViewInvenItem;
  engine::Ref<engine::RichTextLabel> playDescTitleText;
  engine::Ref<engine::RichTextLabel> playDescText;
  engine::Ref<engine::RichTextLabel> allianceTitleText;
  engine::Ref<UICommonLoopListView> _mapListView;
  // Where the item tooltips of the rewards open.
  engine::Ref<engine::Transform> _tooltipPos;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine PlaceTooltips();

  std::unique_ptr<UIAllianceBattlePanelContext> _context = std::make_unique<UIAllianceBattlePanelContext>(*this);
  engine::Ref<UI::Common::TopBar::UITopBar> _topBar;
};
