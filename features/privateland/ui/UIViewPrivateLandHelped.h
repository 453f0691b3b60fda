#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "features/privateland/ui/ContextPopupPrivateLandHelped.h"
#include "net/connector/records/housing_exchange.pb.h"
#include "ui/framework/BaseUIView.h"
#include "ui/framework/IUIContext.h"
#include "ui/framework/OptionAttribute.h"

namespace engine {
class RecyclingListItem;
class RichTextLabel;
class SceneObject;
}  // namespace engine

class UICommonLoopListView;

namespace UI::Common::PopupWindow {

class UIViewHelpedItem;

// The helped-log section: who helped which crop of the land during the
// last week, one row per day, newest first, in a recycling list. Main
// thread only.
class UIViewPrivateLandHelped : public Core::UI::BaseUIView<UIViewPrivateLandHelped>,
                                public Core::UI::IUIContext<ContextPopupPrivateLandHelped> {
 public:
  static constexpr const char* kBuilder = "UIViewPrivateLandHelped";
  static Core::UI::OptionAttribute ViewOption() {
    return {.Path = "GUI/Templates/Common/Popup/Contents/UIViewPrivateLandHelped",
            .Layer = Core::UI::Layer::None,
            .OpenMode = Core::UI::OpenMode::Single,
            .isPool = false};
  }
  static void BuildTemplate(engine::SceneObject& root);

  struct Helper {
    std::string Times;
    std::string HelperName;
    std::string CropName;
  };
  struct HelpedData {
    std::string DateTimes;
    std::vector<Helper> Helpers;
  };
  static constexpr std::int64_t kDaysShown = 7;
  // The day groups of the records as seen at `nowSeconds` (seconds since
  // 1970-01-01 UTC): newest first, records of more than a week before
  // today's date left out.
  static std::vector<HelpedData> Group(std::vector<KVNF::Housing_info_helped_user> records, std::int64_t nowSeconds);

  void OnSetContext(const std::shared_ptr<ContextPopupPrivateLandHelped>& context) override;
  const std::vector<HelpedData>& Groups() const { return _groups; }
  // The day rows shown, in list order.
  std::vector<engine::Ref<UIViewHelpedItem>> Rows() const;
  void RefreshHelpedItem(engine::RecyclingListItem* item, int index);

  engine::Ref<engine::RichTextLabel> _titleDate, _titleNickname, _titleCrop, _emptyLabel;
  engine::Ref<UICommonLoopListView> _content;
  engine::Ref<engine::SceneObject> _emptyMarker;

 protected:
  void Awake() override;

 private:
  std::vector<HelpedData> _groups;
};

}  // namespace UI::Common::PopupWindow
