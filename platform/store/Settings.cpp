// Stored settings on SQLite: one table `settings(key, kind, value)` in one file.
//
// Why a killed process loses nothing: the file runs in WAL mode with synchronous=NORMAL. A commit
// appends its pages, with checksums, to the -wal file by write() before sqlite3_step returns, so
// once a Set returns its bytes sit in the kernel's page cache, which outlives the process. On the
// next open SQLite replays every complete commit from the WAL and drops a torn tail by its
// checksums, so the file is never left half-written. NORMAL only skips the fsync per commit (FULL
// would cost a disk flush per Set); that matters for a power cut or OS crash, which may roll back
// the last few commits but still cannot corrupt the file, as the WAL is synced before a checkpoint
// copies it into the database.
//
// Opening: the file is checked, and created when it holds nothing, inside one write transaction,
// and only then switched to WAL; busy answers while another process does the same are retried
// for a while. Only a file SQLite calls damaged or not a database, one that fails the check, or
// one holding other tables is moved aside; a lock, a permission, a missing descriptor or a stray
// path leaves every file as it is. SaveFiles does what is done to the files themselves.
//
// Checkpoints (folding the WAL into the file, two disk syncs) never run inside a write: the
// automatic one is replaced by Checkpoint(), called when a scene loads, by a BackgroundCheckpoint
// on its own thread once the log has grown past kCheckpointPages, and by the close.
//
// A write that fails (a full disk) keeps its key pending: the next write stores it again with
// its own in one transaction, so the file never holds a later change without an earlier one.
#include "platform/store/Settings.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cfloat>
#include <climits>
#include <cmath>
#include <map>
#include <thread>
#include <variant>

#include "platform/core/Log.h"
#include "platform/store/BackgroundCheckpoint.h"
#include "platform/store/SaveFiles.h"

namespace platform {

namespace {

// Another process (the prefs command) holds the write lock only for a single short commit.
constexpr int kBusyTimeoutMs = 250;
// Opening retries busy answers this long: SQLite answers busy at once, without waiting, while
// another connection switches a fresh file to WAL or recovers its log.
constexpr auto kOpenRetryTime = std::chrono::seconds(2);
constexpr auto kOpenRetryPause = std::chrono::milliseconds(2);
// Past this many pages (4 KB each) in the log a write asks the background checkpoint to fold it,
// so a run that never loads a scene still keeps it bounded.
constexpr int kCheckpointPages = 16384;
// Past this many the fold no longer waits for a pause in the writes.
constexpr int kUrgentPages = 4 * kCheckpointPages;
constexpr const char* kMemory = ":memory:";

using Value = std::variant<std::string, int, float>;
constexpr const char* kKinds[] = {"string", "int", "float"};

// What an opening failure means for the file: damaged files are moved aside; one that cannot be
// written is read; a locked one is left alone; anything else (a full disk, unreadable, no
// descriptor) is read when it can be and left alone.
// A file locked by another program is being written: it is not read either.
enum class Failure { None, Damaged, ReadOnly, Locked, Unavailable };

Failure Classify(int rc) {
  switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
      return Failure::Damaged;
    case SQLITE_READONLY:
      return Failure::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Failure::Locked;
    default:
      return Failure::Unavailable;
  }
}

bool IsBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

// A key as it appears in a log line: quoted, and cut short when long.
std::string Shown(std::string_view key) {
  constexpr size_t kMax = 60;
  std::string s = "'";
  s.append(key.substr(0, kMax));
  if (key.size() > kMax) s += "...";
  return s + "'";
}

int BindText(sqlite3_stmt* st, int index, std::string_view text) {
  // An empty view may have a null data pointer, which SQLite would bind as NULL.
  return sqlite3_bind_text64(st, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

std::string ColumnText(sqlite3_stmt* st, int column) {
  auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
  return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(st, column))) : std::string();
}

// Reads a stored value of `kind` into `out`; false when the value does not fit its kind.
bool Decode(const std::string& kind, sqlite3_stmt* st, int column, Value& out) {
  int type = sqlite3_column_type(st, column);
  if (kind == "string" && type == SQLITE_TEXT) {
    out = ColumnText(st, column);
    return true;
  }
  if (kind == "int" && type == SQLITE_INTEGER) {
    sqlite3_int64 v = sqlite3_column_int64(st, column);
    if (v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (kind == "float" && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
    const double v = sqlite3_column_double(st, column);
    if (std::isfinite(v) && std::fabs(v) > FLT_MAX) return false;  // a float never held it
    out = static_cast<float>(v);
    return true;
  }
  return false;
}

}  // namespace

struct Settings::Impl {
  std::string where;  // the file, for log lines
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;
  sqlite3_stmt* eraseAll = nullptr;
  std::map<std::string, Value, std::less<>> values;
  bool persistent = false;
  bool holdsStored = false;
  std::string openReport;
  std::string whyNotPersistent;
  int writeErrors = 0;
  int walPages = 0;  // pages in the log after the last commit
  int batchDepth = 0;  // live Batch objects
  // Keys whose held value (or absence) the file does not have yet, and a DeleteAll not stored.
  std::vector<std::string> dirty;
  bool clearPending = false;
  std::unique_ptr<BackgroundCheckpoint> checkpointer;  // with the file open to play
  std::filesystem::path movedAside;  // where a damaged file went

  ~Impl() { Close(); }

  void Close() {
    checkpointer.reset();  // before the connection it shares the file with closes
    for (sqlite3_stmt** st : {&upsert, &erase, &eraseAll}) {
      sqlite3_finalize(*st);
      *st = nullptr;
    }
    sqlite3_close(db);
    db = nullptr;
  }

  std::string Error(int rc) const { return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc); }

  // Runs `sql` and reads the first column of its first row into `first` (when given).
  int Query(const char* sql, std::string* first = nullptr) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(st);
      if (rc == SQLITE_ROW && first) *first = ColumnText(st, 0);
      while (rc == SQLITE_ROW) rc = sqlite3_step(st);
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }

  // Opens the file to play: creates it when missing, checks it, switches it to WAL, prepares the
  // writes and loads every row. On failure `why` says what broke and the connection is closed.
  Failure OpenToPlay(const std::string& target, std::string& why) {
    Failure f = TryOpen(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, true, why);
    if (f != Failure::None) Close();
    return f;
  }

  // Opens the file only to read its rows; nothing on disk changes.
  Failure OpenToRead(const std::filesystem::path& file, std::string& why) {
    Failure f = TryOpen(SaveFiles::ReadOnlyUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, false, why);
    Close();
    return f;
  }

  Failure TryOpen(const std::string& target, int flags, bool toPlay, std::string& why) {
    values.clear();
    int rc = sqlite3_open_v2(target.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) return Fail(rc, why);
    if (toPlay && sqlite3_db_readonly(db, "main") == 1) {
      why = "the file is read-only";
      return Failure::ReadOnly;
    }
    // Until the file is known to be ours and sound, closing it must neither fold a -wal into it
    // nor delete that -wal: both go aside as they were found.
    Guard(true);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    const auto deadline = std::chrono::steady_clock::now() + kOpenRetryTime;
    Failure f;
    while (true) {
      rc = SQLITE_OK;
      f = CheckAndLoad(toPlay, why, rc);
      if (sqlite3_get_autocommit(db) == 0) Query("ROLLBACK");
      if (f == Failure::None || !IsBusy(rc) || std::chrono::steady_clock::now() >= deadline) break;
      values.clear();
      std::this_thread::sleep_for(kOpenRetryPause);
    }
    if (f != Failure::None || !toPlay) return f;
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&upsert,
         "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&erase, "DELETE FROM settings WHERE key = ?1"},
        {&eraseAll, "DELETE FROM settings"},
    };
    for (auto [st, sql] : statements)
      if ((rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, st, nullptr)) != SQLITE_OK)
        return Fail(rc, why, Failure::Damaged);
    // Our hook replaces the automatic checkpoint, which would run inside a write.
    sqlite3_wal_hook(
        db,
        [](void* self, sqlite3*, const char*, int pages) {
          static_cast<Impl*>(self)->walPages = pages;
          return SQLITE_OK;
        },
        this);
    Guard(false);
    return Failure::None;
  }

  // One attempt: check, create the table when the file holds nothing (in one write transaction,
  // so two processes creating the file at once cannot see each other's half-made state), load
  // the rows, then switch to WAL. `rc` keeps the SQLite answer that ended the attempt.
  Failure CheckAndLoad(bool toPlay, std::string& why, int& rc) {
    std::string check;
    if ((rc = Query("PRAGMA quick_check", &check)) != SQLITE_OK) return Fail(rc, why);
    if (check != "ok") {
      std::replace(check.begin(), check.end(), '\n', ' ');
      why = "integrity check: " + check.substr(0, 300);
      return Failure::Damaged;
    }
    if ((rc = Query(toPlay ? "BEGIN IMMEDIATE" : "BEGIN")) != SQLITE_OK) return Fail(rc, why);
    // Only an empty file, or one holding our table, is ours.
    std::string ours, tables;
    rc = Query("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'settings'", &ours);
    if (rc == SQLITE_OK) rc = ours == "1" ? Load() : Query("SELECT count(*) FROM sqlite_master", &tables);
    if (rc != SQLITE_OK) return Fail(rc, why, Failure::Damaged);
    if (ours != "1" && tables != "0") {
      why = "it holds other tables and no settings";
      return Failure::Damaged;
    }
    if (toPlay && ours != "1")
      rc = Query("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)");
    if (rc == SQLITE_OK) rc = Query("COMMIT");
    if (rc != SQLITE_OK || !toPlay) return rc == SQLITE_OK ? Failure::None : Fail(rc, why);
    std::string mode;
    rc = Query("PRAGMA journal_mode=WAL", &mode);
    if (rc == SQLITE_OK) rc = Query("PRAGMA synchronous=NORMAL");
    if (rc != SQLITE_OK) return Fail(rc, why);
    const char* name = sqlite3_db_filename(db, "main");
    if (mode != "wal" && name && *name)
      Debug::LogWarning("Settings: " + where + " runs in journal mode '" + mode + "' instead of WAL");
    return Failure::None;
  }

  // A plain SQL error means `orElse`: where a statement over the file's tables fails, the file
  // is not ours.
  Failure Fail(int rc, std::string& why, Failure orElse = Failure::Unavailable) {
    why = Error(rc);
    Failure f = Classify(rc);
    return f == Failure::Unavailable && (rc & 0xff) == SQLITE_ERROR ? orElse : f;
  }

  void Guard(bool on) {
    int flag = on ? 1 : 0;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, flag, nullptr);
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &flag);
  }

  int Load() {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM settings", -1, &st, nullptr);
    while (rc == SQLITE_OK || rc == SQLITE_ROW) {
      rc = sqlite3_step(st);
      if (rc != SQLITE_ROW) break;
      std::string key = ColumnText(st, 0), kind = ColumnText(st, 1);
      Value v;
      if (Decode(kind, st, 2, v))
        values.insert_or_assign(std::move(key), std::move(v));
      else
        Debug::LogError("Settings: key " + Shown(key) + " in " + where + " holds a value that is not of its kind '" +
                        kind + "'; it reads as absent");
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }

  void OpenInMemory() {
    std::string why;
    if (TryOpen(kMemory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, true, why) != Failure::None) {
      Debug::LogError("Settings: no in-memory database either (" + why + "); values live in a plain map");
      Close();
    }
  }

  // Marks `key` changed in memory; outside a batch the change goes to the file at once.
  void Changed(std::string_view key, std::string_view what) {
    if (!upsert) return;
    if (std::find(dirty.begin(), dirty.end(), key) == dirty.end()) dirty.emplace_back(key);
    if (batchDepth == 0) Flush(what, key);
  }

  // Writes the held value of `key` (or its absence) inside the open transaction, if any.
  int WriteKey(const std::string& key) {
    auto it = values.find(key);
    sqlite3_stmt* st = it == values.end() ? erase : upsert;
    int rc = BindText(st, 1, key);
    if (it != values.end()) {
      const Value& v = it->second;
      if (rc == SQLITE_OK) rc = sqlite3_bind_text(st, 2, kKinds[v.index()], -1, SQLITE_STATIC);
      if (rc == SQLITE_OK) {
        if (auto* s = std::get_if<std::string>(&v)) rc = BindText(st, 3, *s);
        else if (auto* i = std::get_if<int>(&v)) rc = sqlite3_bind_int(st, 3, *i);
        else rc = sqlite3_bind_double(st, 3, std::get<float>(v));
      }
    }
    return Step(st, rc);
  }

  int Step(sqlite3_stmt* st, int bindRc) {
    int rc = bindRc == SQLITE_OK ? sqlite3_step(st) : bindRc;
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }

  // Stores every change not yet in the file in one transaction. A change that fails stays
  // pending and goes with the next write, so the file only ever holds a state the game had:
  // never a later write without an earlier one. Returns false (logged) when nothing was stored.
  bool Flush(std::string_view what, std::string_view key) {
    if (dirty.empty() && !clearPending) return true;
    const bool several = dirty.size() + (clearPending ? 1 : 0) > 1;
    int rc = several ? Query("BEGIN IMMEDIATE") : SQLITE_OK;
    if (rc == SQLITE_OK && clearPending) rc = Step(eraseAll, SQLITE_OK);
    for (size_t i = 0; rc == SQLITE_OK && i < dirty.size(); ++i) rc = WriteKey(dirty[i]);
    if (rc == SQLITE_OK && several) rc = Query("COMMIT");
    if (rc == SQLITE_OK) {
      dirty.clear();
      clearPending = false;
      if (walPages >= kCheckpointPages && checkpointer) checkpointer->Request(walPages >= kUrgentPages);
      return true;
    }
    const std::string message = Error(rc);
    if (sqlite3_get_autocommit(db) == 0) Query("ROLLBACK");
    ++writeErrors;
    const size_t pending = dirty.size() + (clearPending ? 1 : 0);
    Debug::LogError("Settings: could not " + std::string(what) + " " + (key.empty() ? std::string("a batch") : Shown(key)) +
                    " in " + where + " (" + message + "); it holds in memory, and " +
                    (pending > 1 ? "the " + std::to_string(pending) + " changes not stored go" : "it goes") +
                    " with the next write");
    return false;
  }

  void BeginBatch() { ++batchDepth; }

  void EndBatch() {
    if (batchDepth == 0 || --batchDepth > 0) return;
    Flush("store", "");
  }

  void Checkpoint() {
    if (!persistent || !db || batchDepth > 0) return;
    int logPages = 0, copied = 0;
    if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logPages, &copied) == SQLITE_OK &&
        copied == logPages)
      walPages = 0;
  }

  void Store(std::string_view key, Value v) {
    auto it = values.find(key);
    if (it != values.end())
      it->second = std::move(v);
    else
      values.emplace(std::string(key), std::move(v));
    Changed(key, "store");
  }

  template <class T>
  const T* Find(std::string_view key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
  }

  // Inspect: reads the file when there is one, and never touches it.
  void Inspect(const std::filesystem::path& file) {
    whyNotPersistent = "it is open only to be read";
    if (!SaveFiles::Exists(file)) {
      holdsStored = true;  // nothing stored yet
      return;
    }
    std::string why;
    if (OpenToRead(file, why) == Failure::None) {
      holdsStored = true;
      return;
    }
    values.clear();
    openReport = "Settings: " + where + " could not be read (" + why + "); nothing was changed";
    Debug::LogError(openReport);
  }

  void Opened(const std::filesystem::path& file) {
    persistent = holdsStored = true;
    checkpointer = std::make_unique<BackgroundCheckpoint>(file.string());
  }

  void Play(const std::filesystem::path& file) {
    const SaveFiles::Beside before = SaveFiles::BesideOf(file);
    std::string why;
    Failure f = OpenToPlay(file.string(), why);
    if (f == Failure::None) {
      Opened(file);
      return;
    }
    SaveFiles::RemoveMade(file, before);
    std::string report = "Settings: " + where + " could not be used (" + why + ")";
    if (f != Failure::Damaged && f != Failure::Locked && SaveFiles::Exists(file)) {
      // Read-only, or not openable to write (a full disk, an I/O error, a stray log path): what
      // it holds is still the player's progress, played in memory.
      std::string readWhy;
      Failure r = OpenToRead(file, readWhy);
      if (r == Failure::None) {
        holdsStored = true;
        whyNotPersistent = file.filename().string() + (f == Failure::ReadOnly ? " cannot be written (" : " could not be opened to write (") + why + ")";
        openReport = report + "; its values are read and changes are kept in memory only this run";
        Debug::LogError(openReport);
        return;
      }
      values.clear();
      if (r == Failure::Damaged && f == Failure::ReadOnly) {
        f = Failure::Damaged;
        report += "; reading it: " + readWhy;
      }
    }
    if (f == Failure::Damaged && SaveFiles::Exists(file)) {
      std::string moveError;
      if (auto aside = SaveFiles::MoveAside(file, moveError)) {
        report += "; moved aside to " + aside->string() + " and started a fresh one";
        movedAside = *aside;
        f = OpenToPlay(file.string(), why);
        if (f == Failure::None) Opened(file);
        else report += ", which failed too (" + why + ")";
      } else {
        report += " and could not be moved aside (" + moveError + ")";
      }
    }
    if (!persistent) {
      whyNotPersistent = file.filename().string() + " could not be opened (" + why + ")";
      report += "; settings are kept in memory only this run";
      OpenInMemory();
    }
    openReport = report;
    Debug::LogError(report);
  }
};

Settings::Settings(const std::filesystem::path& databaseFile, Access access)
    : file_(databaseFile), impl_(std::make_unique<Impl>()) {
  Impl& s = *impl_;
  s.where = file_.empty() ? std::string(kMemory) : file_.string();
  if (file_.empty()) {
    s.whyNotPersistent = "no data folder was given";
    s.holdsStored = true;
    s.OpenInMemory();
  } else if (access == Access::Inspect) {
    s.Inspect(file_);
  } else {
    s.Play(file_);
  }
}

Settings::~Settings() = default;
std::string Settings::GetString(std::string_view key, std::string_view d) const {
  const std::string* v = impl_->Find<std::string>(key);
  return v ? *v : std::string(d);
}
int Settings::GetInt(std::string_view key, int d) const {
  const int* v = impl_->Find<int>(key);
  return v ? *v : d;
}
float Settings::GetFloat(std::string_view key, float d) const {
  const float* v = impl_->Find<float>(key);
  return v ? *v : d;
}
void Settings::SetString(std::string_view key, std::string_view v) { impl_->Store(key, std::string(v)); }
void Settings::SetInt(std::string_view key, int v) { impl_->Store(key, v); }
void Settings::SetFloat(std::string_view key, float v) {
  // SQLite would store NaN as NULL, which reads back as nothing.
  if (std::isnan(v)) {
    Debug::LogError("Settings: refused to store NaN in " + Shown(key) + "; it keeps its old value");
    return;
  }
  impl_->Store(key, v);
}
bool Settings::HasKey(std::string_view key) const { return impl_->values.find(key) != impl_->values.end(); }
void Settings::DeleteKey(std::string_view key) {
  Impl& s = *impl_;
  auto it = s.values.find(key);
  if (it != s.values.end()) s.values.erase(it);
  s.Changed(key, "delete");
}
void Settings::DeleteAll() {
  Impl& s = *impl_;
  s.values.clear();
  if (!s.upsert) return;
  s.dirty.clear();
  s.clearPending = true;
  if (s.batchDepth == 0) s.Flush("delete", "every key");
}
std::vector<std::string> Settings::Keys() const {
  std::vector<std::string> k;
  k.reserve(impl_->values.size());
  for (auto& [name, v] : impl_->values) k.push_back(name);
  return k;
}
std::string Settings::KindOf(std::string_view key) const {
  auto it = impl_->values.find(key);
  return it == impl_->values.end() ? "" : kKinds[it->second.index()];
}
bool Settings::IsPersistent() const { return impl_->persistent; }
const std::string& Settings::WhyNotPersistent() const { return impl_->whyNotPersistent; }
bool Settings::HoldsStoredValues() const { return impl_->holdsStored; }
void Settings::Checkpoint() { impl_->Checkpoint(); }

Settings::Batch::Batch(Settings& settings) : settings_(settings) { settings_.impl_->BeginBatch(); }
Settings::Batch::~Batch() { settings_.impl_->EndBatch(); }
const std::string& Settings::OpenReport() const { return impl_->openReport; }
const std::filesystem::path& Settings::MovedAside() const { return impl_->movedAside; }
int Settings::WriteErrors() const { return impl_->writeErrors; }

}  // namespace platform
