#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine
namespace KVNF {
class LoginPCSlot;
class LoginSlotData;
class TextItem;
}  // namespace KVNF

// The stat summary block of the user info popup: combat score, hit points,
// attack, defence, magic attack and magic defence of a character, and a
// button that opens the status detail popup (whose owner hides the block
// while it is shown).
class UIActorInfoSummary : public engine::Behaviour {
 public:
  struct ActorInfoSummaryData {
    int Opposition = 0;
    std::string NickName;
    std::string Klass;
    std::int32_t FP = 0, HP = 0, AP = 0, DP = 0, MAP = 0, MDP = 0;
  };
  // The status detail popup as its owner hands it over: toggles it (true
  // when now shown), hides it, and tells whether it is shown.
  struct StatusPopup {
    std::function<bool()> toggle;
    std::function<void()> hide;
    std::function<bool()> isShown;
  };

  static constexpr int kStatHp = 8, kStatMagicAttack = 46, kStatMagicDefence = 47;

  static UIActorInfoSummary* Build(engine::SceneObject& parent);

  void SetActorInfo(const KVNF::LoginPCSlot* slot, const KVNF::LoginSlotData* slotData);
  void Refresh();
  void ShowDetailStatBtn(bool bShow);
  void RegistDetailStatusPopup(StatusPopup popup, std::function<void(bool)> OnChangePopupState);
  void OnClickDetailStatButton();
  // A stat line's value through its stat view row's number pattern; 0
  // without a row or for a text that is no whole number.
  static int GetValueByViewData(const KVNF::TextItem* item);
  const ActorInfoSummaryData& Data() const { return actorInfoSummaryData; }

  engine::Ref<engine::Text> acFPText, acHPText, acAPText, acDPText, acMAPText, acMDPText, acFPTitle;
  engine::Ref<engine::Button> acDetailStatButton;

 protected:
  void OnDisable() override;

 private:
  void Init();

  ActorInfoSummaryData actorInfoSummaryData;
  StatusPopup uiActorStatusInfoPopup;
  std::function<void(bool)> OnActorStatusInfoPopupState;
  bool isInit = false;
  bool isLoaded = false;
  bool isOnActorStatusInfoPopupState = false;
};
