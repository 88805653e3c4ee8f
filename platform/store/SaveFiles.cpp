// The save's files on disk, as the store leaves them when an open fails or a file is damaged.
#include "platform/store/SaveFiles.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <system_error>

#include "platform/core/Log.h"

namespace platform::SaveFiles {

namespace {

std::string UtcStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

std::filesystem::path WithSuffix(std::filesystem::path p, std::string_view suffix) {
  p += std::string(suffix);
  return p;
}

// A log beside `file` that holds something: a regular file with bytes in it.
bool LogHolds(const std::filesystem::path& log) {
  std::error_code ec;
  return std::filesystem::is_regular_file(log, ec) && std::filesystem::file_size(log, ec) > 0 && !ec;
}

}  // namespace

bool Exists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found && !ec;
}

Beside BesideOf(const std::filesystem::path& file) {
  Beside found{};
  for (size_t i = 0; i < found.size(); ++i) found[i] = Exists(WithSuffix(file, kMadeBeside[i]));
  return found;
}

void RemoveMade(const std::filesystem::path& file, const Beside& before) {
  for (size_t i = 0; i < before.size(); ++i) {
    const std::filesystem::path side = WithSuffix(file, kMadeBeside[i]);
    std::error_code ec;
    const bool empty = std::string_view(kMadeBeside[i]) == "-shm" || std::filesystem::file_size(side, ec) == 0;
    if (!before[i] && std::filesystem::symlink_status(side, ec).type() == std::filesystem::file_type::regular && empty)
      std::filesystem::remove(side, ec);
  }
}

std::string ReadOnlyUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (unsigned char c : file.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      uri += buf;
    }
  }
  const bool logBeside = LogHolds(WithSuffix(file, "-wal")) || Exists(WithSuffix(file, "-shm")) ||
                         LogHolds(WithSuffix(file, "-journal"));
  return uri + (logBeside ? "?mode=ro" : "?immutable=1");
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& why) {
  const std::string stamp = ".corrupt-" + UtcStamp();
  std::filesystem::path aside = WithSuffix(file, stamp);
  for (int n = 1; Exists(aside) || Exists(WithSuffix(aside, "-wal")); ++n)
    aside = WithSuffix(file, stamp + "-" + std::to_string(n));
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    why = ec.message();
    return std::nullopt;
  }
  for (const char* side : {"-wal", "-journal", "-shm"}) {
    std::filesystem::path from = WithSuffix(file, side);
    if (!Exists(from)) continue;
    bool keep = std::string_view(side) != "-shm" && std::filesystem::file_size(from, ec) > 0;
    if (keep) std::filesystem::rename(from, WithSuffix(aside, side), ec);
    // A stale log left beside the fresh file would be replayed into it.
    if (!keep || ec) {
      if (ec) Debug::LogError("Settings: could not move " + from.string() + " aside (" + ec.message() + "); removing it");
      std::filesystem::remove(from, ec);
    }
  }
  return aside;
}

}  // namespace platform::SaveFiles
