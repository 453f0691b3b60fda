#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Ref.h"
#include "ui/framework/UIWindow.h"

namespace Data {
class StatText;
}

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

namespace KVNF {
class sc_evolve_summoned_monster_res;
}

namespace Data::Servant {
class DataInformation;
}

struct ServantDetailContext;

namespace Shortcut::Popup {
class UIPopupOpen;
}

// The servant window's rank-up tab: the servant's five main stats now and
// after the next rank, the soul stones and element stones the rank-up costs
// against those held, the level the servant must reach first, and the
// rank-up button, which asks before it sends; a rank-up done opens the
// rank-up presentation (UIPopupRankUpEffect). A servant at the highest rank
// shows that instead of the next column and the costs.
class UIViewDetailEvolution : public UIWindow {
 public:
  // Health, attack, defence, magic attack, magic defence.
  static constexpr int kMainStats = 5;
  static UIViewDetailEvolution* BuildTemplate(engine::SceneObject& root);
  // The line of a main stat (by its string id), -1 for any other stat.
  static int MainStatLine(const Data::StatText& stat);
  // "<color=#bc1212>{0}</color>" when the owned amount is short, else "{0}".
  static std::string NeedText(std::int64_t need, bool isShort);
  // The title key of a main stat line.
  static const char* MainStatTitleKey(int line);
  // Each main stat of `stats` into the label of its line; the other labels
  // are emptied.
  static void DrawMainStats(std::span<const Data::StatText> stats,
                            std::array<engine::Ref<engine::Text>, kMainStats>& labels);

  std::array<engine::Ref<engine::Text>, kMainStats> _currentTexts, _nextTexts;
  engine::Ref<engine::SceneObject> _nextColumn, _resourceGroup, _requireLevelGroup, _reddot;
  // The arrow of each main stat line, from the current value to the next.
  std::array<engine::Ref<engine::SceneObject>, kMainStats> _arrowObjects;
  engine::Ref<engine::Text> _soulStoneNeedText, _attributeStoneNeedText, _requireLevelText, _maxRankText;
  engine::Ref<engine::Button> _rankUpButton;
  engine::Ref<engine::Image> _portrait, _soulStoneIcon, _attributeStoneIcon;
  // The detail area that holds the tab: a successful rank-up goes to its
  // context (the area refreshes what it lists).
  void SetContext(std::shared_ptr<ServantDetailContext> context) { _context = std::move(context); }
  ServantDetailContext* Context() const { return _context.get(); }

  void Set(const std::shared_ptr<Data::Servant::DataInformation>& servant);
  void RefreshReddot();
  // The question before the rank-up; its confirmation sends it.
  void OnClickRankUp();
  // The question's popup, not yet opened: the rank now and next, the
  // question with the servant's name, Cancel and Confirm (none without a
  // servant that can rank up).
  std::shared_ptr<Shortcut::Popup::UIPopupOpen> RankUpQuestion();
  // Sends the rank-up of the servant shown (the question's confirmation).
  void SendRankUp();
  const std::shared_ptr<Data::Servant::DataInformation>& Servant() const { return _servant; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void DrawCosts(Data::Servant::DataInformation& servant);
  void OnRankUpAnswer(const KVNF::sc_evolve_summoned_monster_res& reply);

  std::shared_ptr<Data::Servant::DataInformation> _servant;
  int _noticeToken = 0;
  std::shared_ptr<ServantDetailContext> _context;
};
