/*
 * Keeps the launcher's string table inside the program as JSON text, so it can be shown before
 * anything has been downloaded. The scene template copies the text into the launcher, and
 * LauncherStringTable is the class that parses such a table into entries found by key. A lookup
 * there takes the text of the current language and turns to the English one when that is empty.
 */
#include "launcher/LauncherStringAsset.h"

// The texts of the launcher scene's string table, in English; the other
// languages fall back to them until they are authored.
std::string_view LauncherStringAsset::Text() {
  // Keys must be unique, because the parser lets a later entry replace an earlier one with the
  // same key. An entry whose English text is also empty is shown as "E!" and its key, and a key
  // that is absent as "W!" and the key. A line break is written as two backslashes and an n: the
  // raw literal keeps all three characters, JSON reading leaves one backslash and the n, and
  // Unescape makes the newline. Marks such as {0} come out of the lookup unfilled, so a
  // translation needs the same marks as the English text.
  static constexpr std::string_view kText = R"JSON({
 "stringData_launcher": [
  {
   "key": "msg_touch_to_start",
   "kor": "",
   "eng": "Touch to start",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "msg_failed_version_check",
   "kor": "",
   "eng": "The build version could not be read.",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "msg_download_version",
   "kor": "",
   "eng": "Checking the version...",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "msg_parse_version",
   "kor": "",
   "eng": "Version received.",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "msg_err_parse_version",
   "kor": "",
   "eng": "The version information could not be read.",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "must_update",
   "kor": "",
   "eng": "This version must be updated.",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "need_update",
   "kor": "",
   "eng": "A new version is available.",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "msg_update",
   "kor": "",
   "eng": "Update",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "ui_continue",
   "kor": "",
   "eng": "Continue",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "ui_notice",
   "kor": "",
   "eng": "Notice",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "msg_downloadable",
   "kor": "",
   "eng": "The servers are under maintenance.\\nYou can download the patch now.",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "msg_maintenance",
   "kor": "",
   "eng": "The servers are under maintenance.",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "ui_viewnotice",
   "kor": "",
   "eng": "View notice",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "ui_quit",
   "kor": "",
   "eng": "Quit",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "ui_retry",
   "kor": "",
   "eng": "Retry",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "ui_download",
   "kor": "",
   "eng": "Download",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "msg_processing_meta",
   "kor": "",
   "eng": "Comparing files...",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "msg_prepair_download",
   "kor": "",
   "eng": "Preparing the download...",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "msg_disk_full",
   "kor": "",
   "eng": "There is not enough free space.",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "msg_ltewarning_total_download",
   "kor": "",
   "eng": "Download {0} of data ({1} now, {2} later)?",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "msg_ltewarning_download",
   "kor": "",
   "eng": "Download {0} of data?",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "msg_network_error",
   "kor": "",
   "eng": "A download failed. Please check the network.",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "msg_apply_patch",
   "kor": "",
   "eng": "Applying the patch...",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "msg_download_completed",
   "kor": "",
   "eng": "Download completed.",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "msg_download_db_crc",
   "kor": "",
   "eng": "Checking the game data...",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "msg_download_db_file",
   "kor": "",
   "eng": "Downloading the game data...",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "msg_uncompress_game_db",
   "kor": "",
   "eng": "Unpacking the game data...",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "msg_prepair_sound",
   "kor": "",
   "eng": "Preparing the sound...",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "msg_prepair_filedb",
   "kor": "",
   "eng": "Preparing the files...",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "msg_completed",
   "kor": "",
   "eng": "Ready",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "msg_need_download",
   "kor": "",
   "eng": "Download {0} of data?",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  },
  {
   "key": "msg_lefttime",
   "kor": "",
   "eng": "Time left",
   "jpn": "",
   "chn": "",
   "twn": "",
   "brpt": ""
  }
 ]
})JSON";
  // The view points at a literal with static storage, so it stays valid for the whole run and
  // callers may keep it without copying. Calling this again costs nothing and gives the same text.
  // A caller that wants to change the text needs its own string, as the view is read-only.
  return kText;
}
