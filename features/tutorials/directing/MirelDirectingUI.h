#pragma once

#include <functional>
#include <string>

#include "services/TutorialsFace.h"

class IDirectingUI;

namespace engine {
class SceneObject;
}

// The entry point of the directings: builds the request record of a view
// and opens and starts the view registered for it.
class MirelDirectingUI {
 public:
  static DirectingData CreateDirectingData(DirectingView view, const std::string& path, bool useSkip, int intParam,
                                           int intParam2, const std::string& context, bool isShowSkipText,
                                           std::function<void(const std::string&)> closeEvent,
                                           std::function<void(const std::string&, engine::SceneObject*)> onLoadedEvent);
  // The path with ".template" appended, unless it is empty or already
  // holds ".template" somewhere.
  static std::string CheckVaildPath(const std::string& path);
  // The registered view name of a directing view.
  static const char* ViewName(DirectingView view);
  // Opens the view of the record's kind under `parent` (its layer's canvas
  // when none), gives it the record and shows it; none when no directing
  // view opens.
  static IDirectingUI* ShowDirectUI(const DirectingData& data, engine::SceneObject* parent,
                                    std::function<void()> onLoadCompleted = {});
  // The directing views' classes and templates made known to the view
  // manager and the template registry.
  static void Register();
};
