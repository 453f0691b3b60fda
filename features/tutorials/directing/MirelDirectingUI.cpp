/*
 * Turns a directing request into a running view: the record is built with its model path
 * completed, the record's kind gives a view name, and the manager opens the view of that name,
 * which receives the record and is then shown. Views are opened by their registered names, so
 * Register has to come before the first request.
 */
#include "features/tutorials/directing/MirelDirectingUI.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "features/tutorials/directing/DirectingPackageModel.h"
#include "features/tutorials/directing/UIDirectingCostumePackageOpen.h"
#include "features/tutorials/directing/UIDirectingPackageOpen.h"
#include "features/tutorials/directing/UIDirectingSummonPackageOpen.h"
#include "services/AssetsFace.h"
#include "ui/framework/Manager.h"
#include "ui/framework/ViewTemplates.h"

using Core::UI::ViewTemplates;

DirectingData MirelDirectingUI::CreateDirectingData(
    DirectingView view, const std::string& path, bool useSkip, int intParam, int intParam2,
    const std::string& context, bool isShowSkipText, std::function<void(const std::string&)> closeEvent,
    std::function<void(const std::string&, engine::SceneObject*)> onLoadedEvent) {
  DirectingData data;
  data.view = view;
  data.path = CheckVaildPath(path);
  data.useSkip = useSkip;
  data.intParam = intParam;
  data.intParam2 = intParam2;
  data.context = context;
  data.isShowSkipText = isShowSkipText;
  data.closeEvent = std::move(closeEvent);
  data.onLoadedEvent = std::move(onLoadedEvent);
  return data;
}

std::string MirelDirectingUI::CheckVaildPath(const std::string& path) {
  // The extension is looked for anywhere in the path, not just at its end: "box/gold" gains it,
  // "box/gold.template" stays.
  if (path.empty() || path.find(AssetsFace::TemplateExtension) != std::string::npos) return path;
  return path + AssetsFace::TemplateExtension;
}

const char* MirelDirectingUI::ViewName(DirectingView view) {
  switch (view) {
    case DirectingView::PackageOpen:
      return UIDirectingPackageOpen::kViewName;
    case DirectingView::CostumePackageOpen:
      return UIDirectingCostumePackageOpen::kViewName;
    case DirectingView::SummonPackageOpen:
      return UIDirectingSummonPackageOpen::kViewName;
  }
  // A value that matches no case falls back to the package view.
  return UIDirectingPackageOpen::kViewName;
}

IDirectingUI* MirelDirectingUI::ShowDirectUI(const DirectingData& data, engine::SceneObject* parent,
                                             std::function<void()> onLoadCompleted) {
  Core::UI::BaseUIView<void>* opened = Core::UI::Manager::Open(ViewName(data.view), parent);
  // The cast gives null both when nothing opened and when the opened view is not a directing view,
  // so one check covers both.
  auto* view = dynamic_cast<IDirectingUI*>(opened);
  if (!view) return nullptr;
  // The record goes in before Show, because showing starts the course that works on it.
  view->SetData(data);
  view->Show(std::move(onLoadCompleted));
  return view;
}

void MirelDirectingUI::Register() {
  ViewTemplates::RegisterView<UIDirectingPackageOpen>();
  ViewTemplates::RegisterView<UIDirectingCostumePackageOpen>();
  ViewTemplates::RegisterView<UIDirectingSummonPackageOpen>();
  ViewTemplates::Register<DirectingPackageModel>();
}
