#pragma once
// Stored key-value settings (text, integer and float values), kept in one SQLite database file.
// Every Set is its own committed transaction: a crash at any instant loses no acknowledged write.
// A write that does not reach the file (a full disk) stays pending and is stored again, in one
// transaction, with the next write: the file only ever holds a state the game really had.
// Two processes may open a fresh data folder at once (the game and the prefs command): the file
// is created and checked inside one transaction, so neither judges the other's table foreign.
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
  // How the store may treat its file. Play (the game, `prefs set`) creates a missing file and
  // moves a damaged one aside; Inspect (`prefs get`, `prefs list`) only reads: it never creates,
  // moves or writes a file, and its writes stay in memory.
  enum class Access { Play, Inspect };

  // An empty path keeps the settings in memory only (tests). A file that is not a database, holds
  // other tables or fails its check is moved aside (settings.db.corrupt-<UTC time>) and a fresh
  // one is started; one that cannot be written, or not opened to write (a full disk, an I/O
  // error), is read and left alone, with no file left beside it; one that cannot even be read
  // (locked, unreadable, no descriptor left) is left alone and the values live in memory.
  // Each is logged and told by OpenReport() and WhyNotPersistent().
  explicit Settings(const std::filesystem::path& databaseFile, Access access = Access::Play);
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  // Absent keys, and keys holding another kind of value, read as the default.
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  // A write that does not reach the file is logged and still kept in memory, so the game goes on;
  // it goes to the file with the next write that does.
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

  // True when writes reach the file.
  bool IsPersistent() const;
  // Why writes do not reach the file, in a few words for a player ("the file is read-only", "the
  // file is locked by another program", ...); "" when they do.
  const std::string& WhyNotPersistent() const;
  // True when the values held are the file's (opened to play, or read from a file that cannot be
  // written, or no file yet under Inspect); false when the file could not be read.
  bool HoldsStoredValues() const;
  // What went wrong while opening the file (the logged line), or "" when it opened cleanly.
  const std::string& OpenReport() const;
  // Where a damaged file was moved aside when the store opened, or "".
  const std::filesystem::path& MovedAside() const;
  // How many writes since opening did not reach the file.
  int WriteErrors() const;
  // Writes made while a Batch lives reach the file together when the outermost batch ends, or
  // none of them does (a process killed before the end loses the whole batch, never a part; a
  // batch that fails to store stays pending whole). So a purchase that writes an inventory and
  // the record cannot be half stored. Reads see every write at once, as ever; a batch on a store
  // that is not persistent changes nothing.
  class Batch {
   public:
    explicit Batch(Settings& settings);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Settings& settings_;
  };

  // Folds the write-ahead log into the file. Writes never do it (it costs two disk syncs); the
  // engine calls it when a scene loads, closing the store does it too, and a log grown long is
  // folded on a thread of the store's own while the game goes on.
  void Checkpoint();

 private:
  struct Impl;
  std::filesystem::path file_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
