#pragma once
// Stored key-value settings (text, integer and float values), kept in one SQLite database file.
// Every Set is its own committed transaction: a crash at any instant loses no acknowledged write.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Settings {
 public:
  // An empty path keeps the settings in memory only (tests).
  explicit Settings(const std::filesystem::path& databaseFile);
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  // Absent keys, and keys holding another kind of value, read as the default.
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  void SetString(std::string_view key, std::string_view value);
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  std::vector<std::string> Keys() const;
  // The kind of value a key holds: "string", "int", "float", or "" when absent.
  std::string KindOf(std::string_view key) const;
  const std::filesystem::path& File() const { return file_; }

 private:
  struct Impl;
  std::filesystem::path file_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
