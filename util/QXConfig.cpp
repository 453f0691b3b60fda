#include "util/QXConfig.h"

#include "engine/io/Paths.h"
#include "engine/io/Prefs.h"

namespace QXUT {

std::string QXConfig::DataPath() { return engine::Paths::DataDir().string(); }

bool QXConfig::useStageEditorDataPath() {
  std::string key = "UseStageEditorDataPath" + DataPath();
  engine::Prefs& prefs = engine::Prefs::Instance();
  if (prefs.HasKey(key)) useStageEditorDataPath_ = prefs.GetInt(key) != 0;
  return useStageEditorDataPath_;
}

void QXConfig::SetuseStageEditorDataPath(bool value) {
  if (value == useStageEditorDataPath_) return;
  useStageEditorDataPath_ = value;
  engine::Prefs::Instance().SetInt("UseStageEditorDataPath" + DataPath(), value ? 1 : 0);
}

std::string QXConfig::stageEditorDataPath() {
  if (stageEditorDataPath_.empty()) {
    std::string key = "StageEditorDataPath" + DataPath();
    engine::Prefs& prefs = engine::Prefs::Instance();
    stageEditorDataPath_ = prefs.HasKey(key) ? prefs.GetString(key) : DataPath();
  }
  return stageEditorDataPath_;
}

void QXConfig::SetstageEditorDataPath(std::string value) {
  if (value == stageEditorDataPath_) return;
  stageEditorDataPath_ = value;
  engine::Prefs::Instance().SetString("StageEditorDataPath" + DataPath(), value);
}

void QXConfig::Reset() {
  useStageEditorDataPath_ = false;
  stageEditorDataPath_.clear();
}

}  // namespace QXUT
