/*
 * Sends log messages to the console at once and to text files through buffers kept per file path.
 * A file line passes the filters of WriteData, is added to AllLog.txt and to a per-name file by
 * WriteAllLog, and reaches the disk when UpdateStreamWriter finds the buffer's time used up or
 * ClearAll runs. Clear has to run first with file logging on, as it sets the folder without which
 * lines are dropped. Both routes mask the registered sensitive texts in the message.
 */
#include "util/MirelDebug.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "services/ActorsFace.h"
#include "services/ClientCoreFace.h"
#include "util/DateTime.h"

namespace {

// The client core's cached local time (MirelHelper.Now); the wall clock
// when there is none.
DateTime ClientNow() {
  const std::optional<std::int64_t> ticks = ClientCoreFace::Get().NowTicks();
  return ticks ? DateTime(*ticks, DateTime::Kind::Local) : DateTime::Now();
}

const char* TypeName(MirelDebug::LogType t) {
  switch (t) {
    case MirelDebug::LogType::Warning: return "Warning";
    case MirelDebug::LogType::Error: return "Error";
    default: return "Log";
  }
}

// Lists at most 32 frames and leaves out the two innermost, which without inlining are this
// function and its caller.
std::string StackTraceText() {
  void* frames[32];
  int n = backtrace(frames, 32);
  char** symbols = backtrace_symbols(frames, n);
  std::string out;
  for (int i = 2; symbols && i < n; ++i) {
    out += symbols[i];
    out += '\n';
  }
  // The strings lie in the same allocation as the array, so one free releases them all.
  std::free(symbols);
  return out;
}

// Removes every backslash-n pair (two characters) from a name.
std::string WithoutEscapedNewlines(std::string_view name) {
  std::string out;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '\\' && i + 1 < name.size() && name[i + 1] == 'n') {
      ++i;
      continue;
    }
    out += name[i];
  }
  return out;
}

}  // namespace

// ---- console ----

void MirelDebug::Console(LogType type, std::string_view text) {
  std::string masked = Mask(text);
  switch (type) {
    // The text is an argument and not the format, so braces in it are not read as placeholders.
    case LogType::Warning: engine::Log::Warning("MirelDebug", "{}", masked); break;
    case LogType::Error: engine::Log::Error("MirelDebug", "{}", masked); break;
    default: engine::Log::Info("MirelDebug", "{}", masked); break;
  }
}

void MirelDebug::Log(std::string_view m) {
  if (bEnableLog) Console(LogType::Log, m);
}
// Formatting happens only after the switch is checked, so a disabled log does not pay for it.
void MirelDebug::LogFormat(std::string_view f, const Args& a) {
  if (bEnableLog) Console(LogType::Log, CompositeFormat::Format(f, a));
}
void MirelDebug::LogWarning(std::string_view m) {
  if (bEnableLog) Console(LogType::Warning, m);
}
void MirelDebug::LogWarningFormat(std::string_view f, const Args& a) {
  if (bEnableLog) Console(LogType::Warning, CompositeFormat::Format(f, a));
}
void MirelDebug::LogError(std::string_view m) {
  if (bEnableLog) Console(LogType::Error, m);
}
void MirelDebug::LogErrorFormat(std::string_view f, const Args& a) {
  if (bEnableLog) Console(LogType::Error, CompositeFormat::Format(f, a));
}

// ---- file writers ----

void MirelDebug::LogWrite(bool console, int level, std::string_view m) {
  // The console flag alone decides here; bEnableLog is not consulted.
  if (console) Console(LogType::Log, m);
  // An empty name means a line that belongs to nobody and is still written, whereas a missing one
  // makes WriteData drop the line.
  if (bWriteTextFile) WriteData(m, level, "", LogType::Log);
}
void MirelDebug::LogWriteActor(bool console, std::optional<std::string_view> nick, int level, std::string_view m) {
  if (console) Console(LogType::Log, m);
  if (bWriteTextFile) WriteData(m, level, nick, LogType::Log);
}
void MirelDebug::LogFormatWrite(bool console, int level, std::string_view f, const Args& a) {
  LogWrite(console, level, CompositeFormat::Format(f, a));
}
void MirelDebug::LogFormatWriteActor(bool console, std::optional<std::string_view> nick, int level, std::string_view f,
                                     const Args& a) {
  LogWriteActor(console, nick, level, CompositeFormat::Format(f, a));
}
void MirelDebug::LogWarningWrite(bool console, int level, std::string_view m) {
  if (console) Console(LogType::Warning, m);
  if (bWriteTextFile) WriteData(m, level, "", LogType::Warning);
}
void MirelDebug::LogWarningWriteActor(bool console, std::optional<std::string_view> nick, int level,
                                      std::string_view m) {
  if (console) Console(LogType::Warning, m);
  if (bWriteTextFile) WriteData(m, level, nick, LogType::Warning);
}
void MirelDebug::LogWarningFormatWrite(bool console, int level, std::string_view f, const Args& a) {
  LogWarningWrite(console, level, CompositeFormat::Format(f, a));
}
void MirelDebug::LogWarningFormatWriteActor(bool console, std::optional<std::string_view> nick, int level,
                                            std::string_view f, const Args& a) {
  LogWarningWriteActor(console, nick, level, CompositeFormat::Format(f, a));
}
// Goes to the files only, at level 0, so it is kept unless current_log_level is negative.
void MirelDebug::LogErrorWrite(std::string_view m) {
  if (bWriteTextFile) WriteData(m, 0, "", LogType::Error);
}
void MirelDebug::LogErrorWriteActor(std::optional<std::string_view> nick, std::string_view m) {
  if (bWriteTextFile) WriteData(m, 0, nick, LogType::Error);
}
void MirelDebug::LogErrorFormatWrite(std::string_view f, const Args& a) { LogErrorWrite(CompositeFormat::Format(f, a)); }
void MirelDebug::LogErrorFormatWriteActor(std::optional<std::string_view> nick, std::string_view f, const Args& a) {
  LogErrorWriteActor(nick, CompositeFormat::Format(f, a));
}
void MirelDebug::LogException(std::string_view msg) {
  if (bWriteTextFile) WriteData(CompositeFormat::Format("{0}, {1}", {"LogError", std::string(msg)}), 0, "", LogType::Log);
}

void MirelDebug::WriteData(std::string_view msg, int logLevel, std::optional<std::string_view> nickname, LogType type) {
  // Higher levels are more detailed: with a current level of 2, a line of level 2 is kept and one
  // of level 3 dropped.
  if (current_log_level < logLevel) return;
  if (!nickname) return;
  if (writeDataPath_.empty()) return;  // no folder for this run yet
  std::string time = ClientNow().Format("HH:mm:ss.ffff");
  WriteAllLog(type, time, WithoutEscapedNewlines(*nickname), Mask(msg));
}

void MirelDebug::WriteAllLog(LogType type, const std::string& time, const std::string& name, const std::string& msg) {
  DebugStreamWriter& all = GetStreamWriter(writeDataPath_ + "/AllLog.txt");
  if (!name.empty()) {
    // Restricts named lines to the controlled actor. Without such an actor the line is dropped;
    // with one whose display name is unknown it is kept. Unnamed lines are not affected.
    if (bOnlyWriteControlID) {
      ActorsFace& actors = ActorsFace::Get();
      if (!actors.HasControlActor()) return;
      const std::optional<std::string> displayName = actors.ControlActorDisplayName();
      if (displayName && *displayName != name) return;
    }
    all.sb += CompositeFormat::Format("{0}[{1}] : {2} - {3}\n", {TypeName(type), time, name, msg});
    if (bEnableIDLog) AppendPerName(name, type, time, msg);
    return;
  }
  all.sb += CompositeFormat::Format("{0}[{1}] : {2}\n", {TypeName(type), time, msg});
  // Ends up in "id-None_ID.txt", whatever bEnableIDLog says.
  AppendPerName("None_ID", type, time, msg);
}

void MirelDebug::AppendPerName(const std::string& name, LogType type, const std::string& time, const std::string& msg) {
  // Only these per-name files get stack traces, and here the time leads the line, while in
  // AllLog.txt the type does.
  DebugStreamWriter& w = GetStreamWriter(writeDataPath_ + "/" + FileNameOf(name));
  if (bStackTrace) {
    w.sb += CompositeFormat::Format("\n{0}[{1}] : {2}{3}\n", {time, TypeName(type), msg + "\n", StackTraceText()});
  } else {
    w.sb += CompositeFormat::Format("{0}[{1}] : {2}\n", {time, TypeName(type), msg});
  }
}

// "id-<name>.txt" with the name reduced to characters that are safe in a
// file name (names come from other players): separators, dots, control and
// shell characters become "_", and the name is cut to 64 bytes. A name that
// had to change gets the hash of its own text before ".txt", so that two
// names that reduce alike ("a/b" and "a.b") keep files of their own.
std::string MirelDebug::FileNameOf(const std::string& name) {
  std::string safe;
  for (unsigned char c : name) {
    // Bytes from 0x80 up are kept so that names in UTF-8 stay readable.
    bool ok = c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
              c == '-' || c == ' ';
    safe += ok ? static_cast<char>(c) : '_';
  }
  if (safe.size() > 64) {
    // If a three-byte character starts at byte 63, byte 64 is a continuation byte, so the cut
    // moves back to 63 and drops that character whole.
    std::size_t cut = 64;
    while (cut > 0 && (static_cast<unsigned char>(safe[cut]) & 0xC0) == 0x80) --cut;  // whole characters only
    safe.resize(cut);
  }
  if (safe == name) return "id-" + safe + ".txt";
  std::uint32_t hash = 2166136261u;  // FNV-1a, the same on every run
  // Runs over the original name, not the reduced one, and wraps at 32 bits.
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  return fmt::format("id-{}-{:08x}.txt", safe, hash);
}

// ---- folder and buffers ----

std::filesystem::path MirelDebug::rootName() { return rootName_ ? *rootName_ : engine::Paths::DataDir() / "log"; }

// An empty path restores the default root. The change shows at the next Clear, since open buffers
// and writeDataPath_ keep their folder.
void MirelDebug::SetRootName(std::filesystem::path root) {
  if (root.empty()) {
    rootName_.reset();
  } else {
    rootName_ = std::move(root);
  }
}

// Fixes the folder for the coming lines, named after the current hour, such as "2024-0315-09". It
// stays in use when the hour changes, until the next call. Buffers already open keep their old
// path.
void MirelDebug::Clear() {
  // With file logging off no line is ever written, so no folder is made.
  if (!bWriteTextFile) return;
  std::filesystem::path folder = rootName() / ClientNow().Format("yyyy-MMdd-HH");
  std::string error;
  if (!engine::Files::MakeDirs(folder, &error)) engine::Log::Error("MirelDebug", "log folder: {}", error);
  writeDataPath_ = folder.string();
}

void MirelDebug::UpdateStreamWriter() { UpdateStreamWriter(engine::Time::deltaTime()); }

void MirelDebug::UpdateStreamWriter(float deltaTime) {
  // Runs backwards because RemoveStreamWriter erases the entry, which shifts only the later ones.
  // The test comes before the decrement, so an empty list ends at once without wrapping the
  // unsigned index.
  for (std::size_t i = lstStreamWriter_.size(); i-- > 0;) {
    DebugStreamWriter& w = *lstStreamWriter_[i];
    // The time is not extended here when lines are added, so a busy buffer is written out too.
    w.duration -= deltaTime;
    if (w.duration <= 0.0f) RemoveStreamWriter(w);
  }
}

// Writes out all buffers without waiting for their time; the loop ends because each removal
// shortens the list.
void MirelDebug::ClearAll() {
  while (!lstStreamWriter_.empty()) RemoveStreamWriter(*lstStreamWriter_.back());
}

DebugStreamWriter& MirelDebug::GetStreamWriter(const std::string& filepath) {
  auto it = dicStreamWriter_.find(filepath);
  if (it != dicStreamWriter_.end()) return *it->second;
  // The list owns the writers and the map only points at them. Holding them by unique_ptr keeps
  // their addresses fixed while the list grows; a returned reference is valid until
  // RemoveStreamWriter takes that writer.
  lstStreamWriter_.push_back(std::make_unique<DebugStreamWriter>(filepath));
  DebugStreamWriter* w = lstStreamWriter_.back().get();
  dicStreamWriter_[filepath] = w;
  return *w;
}

void MirelDebug::Flush(DebugStreamWriter& writer) {
  std::string error;
  // Reported straight to the engine log, so a failed write does not add new lines to the buffers.
  if (!writer.Write(&error)) engine::Log::Error("MirelDebug", "log lines lost: {}", error);
}

// The order matters: the map entry is found through the writer's own path, and erasing from the
// list destroys the writer, so the reference must not be used afterwards. The writer goes even if
// its write failed.
void MirelDebug::RemoveStreamWriter(DebugStreamWriter& writer) {
  Flush(writer);
  dicStreamWriter_.erase(writer.filePath);
  auto it = std::find_if(lstStreamWriter_.begin(), lstStreamWriter_.end(),
                         [&](const std::unique_ptr<DebugStreamWriter>& w) { return w.get() == &writer; });
  if (it != lstStreamWriter_.end()) lstStreamWriter_.erase(it);
}

// ---- other ----

std::string MirelDebug::CurrentClass() {
  void* frames[4];
  int n = backtrace(frames, 4);
  if (n <= 0) return "{NoClass}";
  // Without inlining, frame 0 is this function, 1 its caller and 2 the caller of that one, whose
  // class is wanted; a shorter stack gives its outermost frame.
  int index = std::min(n - 1, 2);
  char** symbols = backtrace_symbols(frames, n);
  std::string symbol = symbols ? symbols[index] : "";
  std::free(symbols);
  // "binary(mangled+0x12) [0x...]": demangle and keep the qualifier.
  std::size_t open = symbol.find('('), plus = symbol.find('+', open);
  // Nothing between the parenthesis and the plus means that the frame has no symbol name.
  if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return "{NoClass}";
  std::string mangled = symbol.substr(open + 1, plus - open - 1);
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  std::size_t paren = name.find('(');
  // "ns::Foo::Bar(int)" loses its parameters here and the function name below, giving "{ns::Foo}".
  // A function without any scope has no class to report.
  if (paren != std::string::npos) name.resize(paren);
  std::size_t scope = name.rfind("::");
  if (scope == std::string::npos) return "{NoClass}";
  name.resize(scope);
  // Template functions demangle with their return type in front, as in "void ns::Foo", which is
  // cut off here.
  std::size_t space = name.rfind(' ');
  if (space != std::string::npos) name.erase(0, space + 1);
  return "{" + name + "}";
}

// Counts 365 days to a year and 30 to a month, so the result is an approximate day number:
// "2024-0315" gives 738760 + 90 + 15 = 738865. Text that is too short or has a non-digit in those
// places throws; the character at index 4 and anything after the day are not looked at.
int MirelDebug::GetDayByYMD(std::string_view ymd) {
  auto number = [&](std::size_t at, std::size_t len) {
    if (ymd.size() < at + len) throw std::invalid_argument("GetDayByYMD: not yyyy-MMdd: " + std::string(ymd));
    int v = 0;
    for (char c : ymd.substr(at, len)) {
      if (c < '0' || c > '9') throw std::invalid_argument("GetDayByYMD: not yyyy-MMdd: " + std::string(ymd));
      v = v * 10 + (c - '0');
    }
    return v;
  };
  return number(0, 4) * 365 + number(5, 2) * 30 + number(7, 2);
}

void MirelDebug::AddSensitiveText(std::string text) {
  // Very short texts would match inside ordinary words. This also keeps out the empty text, which
  // would match at every position and keep the loop in Mask from ending.
  if (text.size() < 4) return;
  if (std::find(sensitive_.begin(), sensitive_.end(), text) == sensitive_.end()) sensitive_.push_back(std::move(text));
}

std::string MirelDebug::Mask(std::string_view text) {
  std::string out(text);
  for (const std::string& secret : sensitive_) {
    for (std::size_t at = 0; (at = out.find(secret, at)) != std::string::npos;) {
      out.replace(at, secret.size(), "***");
      // Continues behind the inserted stars, so the replacement is never searched again.
      at += 3;
    }
  }
  return out;
}
