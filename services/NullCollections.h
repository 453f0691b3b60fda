/*
 * Declares the do-nothing version of CollectionsFace, which callers reach through
 * CollectionsFace::Null() and use by virtual calls.
 */
#pragma once

#include "services/AbsentSubsystem.h"
#include "services/CollectionsFace.h"

// No collections: a popup gets no pictorial section.
class NullCollections final : public CollectionsFace {
 public:
  // The node is neither read nor changed, so a null pointer does no harm here.
  void AddPictorialCostumeSection(Shortcut::Popup::UIPopupOpen* node, std::int32_t costumeGroupKey) override;
  void SendSkillListReq(int contentType, bool getPCstat) override;
  void OpenPictorialBookPanel() override;
  void OpenCollectionPanel() override;
  void OpenConstellationPanel() override;
  void OpenStampPanel() override;

 private:
  AbsentSubsystem absent_{kFaceName};
};
