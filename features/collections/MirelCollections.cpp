#include "features/collections/MirelCollections.h"

#include "engine/assets/TemplateRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "features/collections/constellation/UIConstellationPanel.h"
#include "features/collections/constellation/UIResetContentsPopup.h"
#include "features/collections/stamp/UIStampPanel.h"
#include "features/collections/book/PictorialBookClasses.h"
#include "features/collections/book/UIPictorialBookPanel.h"
#include "features/collections/book/ContextPopupPictorialCostume.h"
#include "features/collections/book/UIViewPictorialCostume.h"
#include "features/collections/book/UIViewPictorialItem.h"
#include "features/collections/book/UIViewPictorialPrivateLandObject.h"
#include "features/collections/book/UIViewPictorialServant.h"
#include "features/collections/ui/UICollectionPanel.h"
#include "features/collections/ui/UICollectionRegistPopup.h"
#include "features/collections/ui/UICollectionStatFilterPopup.h"
#include "features/collections/ui/UICollectionTitleMessage.h"
#include "ui/framework/Manager.h"
#include "ui/framework/UIPopupOpen.h"

namespace {

template <class T>
void RegisterTemplate() {
  engine::TemplateRegistry::Register(T::kBuilder, [](engine::SceneObject& root, const engine::TemplateParams&) {
    root.ReplaceTransform<engine::RectTransform>();
    T::BuildTemplate(root);
  });
}

}  // namespace

MirelCollections::MirelCollections() {
  PictorialBookClasses::RegisterModules();
  pictorial_.Init();
  RegisterTemplate<UIPictorialBookPanel>();
  UIPictorialBookPanel::Register();
  RegisterTemplate<UI::Common::PopupWindow::UIViewPictorialServant>();
  Core::UI::Manager::Register<UI::Common::PopupWindow::UIViewPictorialServant>();
  RegisterTemplate<UI::Common::PopupWindow::UIViewPictorialItem>();
  Core::UI::Manager::Register<UI::Common::PopupWindow::UIViewPictorialItem>();
  RegisterTemplate<UI::Common::PopupWindow::UIViewPictorialCostume>();
  Core::UI::Manager::Register<UI::Common::PopupWindow::UIViewPictorialCostume>();
  RegisterTemplate<UI::Common::PopupWindow::UIViewPictorialPrivateLandObject>();
  Core::UI::Manager::Register<UI::Common::PopupWindow::UIViewPictorialPrivateLandObject>();
  RegisterTemplate<UICollectionPanel>();
  UICollectionPanel::Register();
  RegisterTemplate<UICollectionStatFilterPopup>();
  UICollectionStatFilterPopup::Register();
  RegisterTemplate<UICollectionTitleMessage>();
  UICollectionTitleMessage::Register();
  RegisterTemplate<UICollectionRegistPopup>();
  Core::UI::Manager::Register<UICollectionRegistPopup>();
  RegisterTemplate<UIConstellationPanel>();
  UIConstellationPanel::Register();
  RegisterTemplate<UIResetContentsPopup>();
  UIResetContentsPopup::Register();
  RegisterTemplate<UIStampPanel>();
  UIStampPanel::Register();
  playScene_ = SceneLifecycle::Listen(LifecycleScene::Play, {.end = [this] { collections_.Clear(); }});
}

void MirelCollections::OpenCollectionPanel() {
  collections_.Init();
  UICollectionPanel::Open();
}

void MirelCollections::OpenConstellationPanel() {
  growth_.Init();
  UIConstellationPanel::Open();
}
void MirelCollections::OpenStampPanel() {
  growth_.Init();
  UIStampPanel::Open();
}
void MirelCollections::OpenPictorialBookPanel() { UIPictorialBookPanel::Open(); }

void MirelCollections::AddPictorialCostumeSection(Shortcut::Popup::UIPopupOpen* node, std::int32_t costumeGroupKey) {
  if (node) node->AddContens<UI::Common::PopupWindow::ContextPopupPictorialCostume>()->Set(costumeGroupKey);
}
