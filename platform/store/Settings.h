#pragma once
// Stored key-value settings (text, integer and float values), kept in one SQLite database file.
// Every Set is its own committed transaction: a crash at any instant loses no acknowledged write.
// Reads come from a copy held in memory, loaded when the file is opened; writes go to the file
// first, then to that copy. Changes made by another process show after the file is reopened.
// Not thread-safe: one thread (the game's) uses a store.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Settings {
 public:
  // An empty path keeps the settings in memory only (tests). A file that cannot be opened, is not
  // a database or fails its check is moved aside (settings.db.corrupt-<UTC time>) and a fresh one
  // is started; if no file can be used at all the values live in memory. Both are logged.
  explicit Settings(const std::filesystem::path& databaseFile);
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  // Absent keys, and keys holding another kind of value, read as the default.
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  // A write that does not reach the file is logged and still kept in memory, so the game goes on.
  // Setting a key of another kind replaces its value and kind. A NaN float is refused (logged).
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  std::vector<std::string> Keys() const;  // sorted by bytes
  // The kind of value a key holds: "string", "int", "float", or "" when absent.
  std::string KindOf(std::string_view key) const;
  const std::filesystem::path& File() const { return file_; }

  // False when the values live in memory only (asked for, or no file could be used).
  bool IsPersistent() const;
  // What went wrong while opening the file (the logged line), or "" when it opened cleanly.
  const std::string& OpenReport() const;
  // How many writes since opening did not reach the file.
  int WriteErrors() const;

 private:
  struct Impl;
  std::filesystem::path file_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
