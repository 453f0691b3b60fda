#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/CompositeFormat.h"
#include "util/DebugStreamWriter.h"
#include "util/MemberValue.h"
#include "util/TypeMembers.h"

// The client's logging facade: console lines go to the engine log while
// bEnableLog is on; file lines are buffered per file and appended (UTF-16)
// five seconds of scaled frame time after a buffer's first line, in one
// folder per run ("yyyy-MMdd-HH" of the client core's Now) under rootName:
// one common "AllLog.txt" and one "id-<name>.txt" per name.
//
// Texts registered with AddSensitiveText (the session's senders register
// each access token and user id they send) are masked in every line before
// it is written anywhere. Names become file names only after unsafe
// characters are replaced, so a name cannot leave the log folder. File
// errors are logged, never thrown. Main thread only.
class MirelDebug {
 public:
  using Args = std::vector<CompositeFormat::Arg>;
  enum class LogType { Log, Warning, Error };

  static inline bool bEnableLog = true;
  static inline bool bStackTrace = true;
  static inline bool bOnlyWriteControlID = false;
  static inline bool bWriteTextFile = true;
  static inline bool bEnableIDLog = true;
  static inline int current_log_level = 0;
  static constexpr int LOG_LEVEL0 = 0, LOG_LEVEL1 = 1, LOG_LEVEL2 = 2;

  static void SetEnableLog(bool value) { bEnableLog = value; }
  static void SetWriteText(bool value, int logLevel) {
    bWriteTextFile = value;
    current_log_level = logLevel;
  }
  static void SetLogOnlyMe(bool value) { bOnlyWriteControlID = value; }

  // ---- console ----
  static void Log(std::string_view message);
  static void LogFormat(std::string_view format, const Args& args);
  static void LogWarning(std::string_view message);
  static void LogWarningFormat(std::string_view format, const Args& args);
  static void LogError(std::string_view message);
  static void LogErrorFormat(std::string_view format, const Args& args);

  // ---- files; engineLogConsole also sends the text to the engine log ----
  static void LogWrite(bool engineLogConsole, int log_level, std::string_view message);
  static void LogWriteActor(bool engineLogConsole, std::optional<std::string_view> nickname, int log_level,
                            std::string_view message);
  static void LogFormatWrite(bool engineLogConsole, int log_level, std::string_view format, const Args& args);
  static void LogFormatWriteActor(bool engineLogConsole, std::optional<std::string_view> nickname, int log_level,
                                  std::string_view format, const Args& args);
  static void LogWarningWrite(bool engineLogConsole, int log_level, std::string_view message);
  static void LogWarningWriteActor(bool engineLogConsole, std::optional<std::string_view> nickname, int log_level,
                                   std::string_view message);
  static void LogWarningFormatWrite(bool engineLogConsole, int log_level, std::string_view format, const Args& args);
  static void LogWarningFormatWriteActor(bool engineLogConsole, std::optional<std::string_view> nickname,
                                         int log_level, std::string_view format, const Args& args);
  static void LogErrorWrite(std::string_view message);
  static void LogErrorWriteActor(std::optional<std::string_view> nickname, std::string_view message);
  static void LogErrorFormatWrite(std::string_view format, const Args& args);
  static void LogErrorFormatWriteActor(std::optional<std::string_view> nickname, std::string_view format,
                                       const Args& args);
  static void LogException(std::string_view msg);
  // A name of none writes nothing; "" is "no name".
  static void WriteData(std::string_view msg, int logLevel, std::optional<std::string_view> nickname, LogType type);

  // ---- folder and buffers ----
  // The parent of the per-run folders; the data folder's "log" folder
  // unless set.
  static std::filesystem::path rootName();
  static void SetRootName(std::filesystem::path root);
  static const std::string& writeDataPath() { return writeDataPath_; }
  // Sets up this run's folder while file logging is on; with it off it
  // does nothing. Until a folder is set, file lines are dropped.
  static void Clear();
  // Per frame: counts each buffer down by the frame's (scaled) time step, so
  // the count-down pauses while game time stands still, and flushes the ones
  // at or below zero.
  static void UpdateStreamWriter();
  static void UpdateStreamWriter(float deltaTime);
  static void ClearAll();
  static DebugStreamWriter& GetStreamWriter(const std::string& filepath);
  static void RemoveStreamWriter(DebugStreamWriter& writer);
  static int BufferCount() { return static_cast<int>(lstStreamWriter_.size()); }

  // Logs every listed field of a record to the engine log, eleven to a
  // line, each line headed "[n] prefix"; nothing while bEnableLog is off.
  template <class T>
  static void LogIExtensible(const T* extensible, std::string_view prefix);

  // ---- other ----
  static void HandleException(std::string_view, std::string_view, LogType) {}
  // "{Class}" of the caller's caller; "{NoClass}" when it cannot be told.
  static std::string CurrentClass();
  // year x 365 + month x 30 + day of a "yyyy-MMdd" text.
  static int GetDayByYMD(std::string_view ymd);

  // Texts that must never reach a log (access tokens, user ids); shorter
  // than four characters are ignored.
  static void AddSensitiveText(std::string text);
  static void ClearSensitiveTexts() { sensitive_.clear(); }
  static std::string Mask(std::string_view text);

 private:
  static void Console(LogType type, std::string_view text);
  static void WriteAllLog(LogType type, const std::string& time, const std::string& name, const std::string& msg);
  static void AppendPerName(const std::string& name, LogType type, const std::string& time, const std::string& msg);
  static std::string FileNameOf(const std::string& name);
  static void Flush(DebugStreamWriter& writer);

  static inline std::string writeDataPath_;
  static inline std::optional<std::filesystem::path> rootName_;
  static inline std::map<std::string, DebugStreamWriter*> dicStreamWriter_;
  static inline std::vector<std::unique_ptr<DebugStreamWriter>> lstStreamWriter_;
  static inline std::vector<std::string> sensitive_;
};

template <class T>
void MirelDebug::LogIExtensible(const T* extensible, std::string_view prefix) {
  if (!bEnableLog) return;
  int lineNo = 0;
  std::string line = CompositeFormat::Format("[{0}] {1}", {lineNo, std::string(prefix)});
  if (!extensible) {
    Console(LogType::Log, line);
    return;
  }
  int count = 0;
  const auto* members = TypeMembers::Of<T>();
  if (members) {
    for (const auto& m : *members) {
      if (m.isProperty) continue;
      line += CompositeFormat::Format("{0} => {1} / ", {m.name, MemberValues::Text(m.get(extensible))});
      if (++count > 10) {
        Console(LogType::Log, line);
        line = CompositeFormat::Format("[{0}] {1}", {++lineNo, std::string(prefix)});
        count = 0;
      }
    }
  }
  if (count > 0) Console(LogType::Log, line);
}
