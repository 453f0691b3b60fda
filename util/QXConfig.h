#pragma once

#include <string>
#include <string_view>

namespace QXUT {

// Settings of the map and stage editing tool, kept in the preferences per
// project folder (the key followed by the app's data path), and the tool's
// fixed folders and file suffixes.
class QXConfig {
 public:
  static bool useStageEditorDataPath();
  static void SetuseStageEditorDataPath(bool value);
  // The data path itself while nothing is stored.
  static std::string stageEditorDataPath();
  static void SetstageEditorDataPath(std::string value);

  static constexpr int DATA_FORMAT_DATE_V1 = 20180411;
  static constexpr int DATA_FORMAT_DATE_V2 = 20231228;
  static constexpr bool USE_MAP_DATA_V2 = false;
  static constexpr std::string_view TABLES = "Tables";
  static constexpr std::string_view STAGES = "Tables/Stages";
  static constexpr std::string_view POSITION = "Tables/Position";
  static constexpr std::string_view WORLD_LIST = "../Server/Data/world.json";
  static constexpr std::string_view STAGE_EDITOR = "../Server/Stage_Editor";
  static constexpr std::string_view BACKUP = "../BackupData_MapTool";
  static constexpr std::string_view CHAR_SUFFIX = "_char.txt";
  static constexpr std::string_view TRIGGER_PATCH_SUFFIX = "_trigger.pat";
  static constexpr std::string_view RESPAWN_ADDED_SUFFIX = "_respawn.add";
  static constexpr std::string_view ATTENTION_DELETED_SUFFIX = "_attention.del";
  static constexpr std::string_view V2_SUFFIX = "v2txt";
  static constexpr std::string_view COPY_SUFFIX = "copy";
  static constexpr std::string_view DROP_REPORT = "_dropReport_stages.csv";

  // Forgets the remembered values (tests).
  static void Reset();

 private:
  static std::string DataPath();
  static inline bool useStageEditorDataPath_ = false;
  static inline std::string stageEditorDataPath_;
};

}  // namespace QXUT
