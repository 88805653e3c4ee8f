// The shared picture's cache: the user's own folder, private, never reached through a link.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/core/Application.h"
#include "platform/media/Texture2D.h"
#include "tests/TempDir.h"

namespace {

namespace Application = platform::Application;

// XDG_CACHE_HOME and HOME as a case sets them, restored after; the cache folder is found anew.
class CacheEnvironment {
 public:
  CacheEnvironment() {
    for (int i = 0; i < 2; ++i)
      if (const char* v = std::getenv(kNames[i])) saved_[i] = v;
    Application::SetTemporaryCachePath({});
  }
  ~CacheEnvironment() {
    for (int i = 0; i < 2; ++i) {
      if (saved_[i]) ::setenv(kNames[i], saved_[i]->c_str(), 1);
      else ::unsetenv(kNames[i]);
    }
    Application::SetTemporaryCachePath({});
  }
  void Use(const std::filesystem::path& xdg, const std::filesystem::path& home) {
    if (xdg.empty()) ::unsetenv(kNames[0]);
    else ::setenv(kNames[0], xdg.c_str(), 1);
    ::setenv(kNames[1], home.c_str(), 1);
    Application::SetTemporaryCachePath({});
  }

 private:
  static constexpr const char* kNames[] = {"XDG_CACHE_HOME", "HOME"};
  std::optional<std::string> saved_[2];
};

mode_t ModeOf(const std::filesystem::path& p) {
  struct stat st{};
  return ::lstat(p.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

TEST(CacheFolder, IsTheUsersOwnAndPrivate) {
  CacheEnvironment env;
  TempDir dir("torvaline-cache-test");
  env.Use(dir / "xdg", dir / "home");
  EXPECT_EQ(Application::TemporaryCachePath(), dir / "xdg" / "torvaline");
  EXPECT_EQ(ModeOf(dir / "xdg" / "torvaline"), 0700u);

  env.Use({}, dir / "home");
  EXPECT_EQ(Application::TemporaryCachePath(), dir / "home" / ".cache" / "torvaline");
  EXPECT_EQ(ModeOf(dir / "home" / ".cache" / "torvaline"), 0700u);

  // A folder left open to others is closed.
  std::filesystem::create_directories(dir / "open" / "torvaline");
  std::filesystem::permissions(dir / "open" / "torvaline", std::filesystem::perms::all);
  env.Use(dir / "open", dir / "home");
  EXPECT_EQ(Application::TemporaryCachePath(), dir / "open" / "torvaline");
  EXPECT_EQ(ModeOf(dir / "open" / "torvaline"), 0700u);
}

// Someone plants a link where the cache goes, or in it where the picture goes: nothing is
// written through it.
TEST(CacheFolder, APlantedLinkIsNeverFollowed) {
  CacheEnvironment env;
  TempDir dir("torvaline-cache-test");
  std::filesystem::create_directories(dir / "elsewhere");
  std::filesystem::create_directories(dir / "xdg");
  std::filesystem::create_directory_symlink(dir / "elsewhere", dir / "xdg" / "torvaline");
  env.Use(dir / "xdg", dir / "home");
  const std::filesystem::path cache = Application::TemporaryCachePath();
  EXPECT_NE(cache, dir / "xdg" / "torvaline");
  EXPECT_FALSE(cache.empty());
  EXPECT_EQ(ModeOf(cache), 0700u) << cache;
  std::error_code ec;
  std::filesystem::remove_all(cache, ec);

  platform::Texture2D picture(2, 2);
  std::ofstream(dir / "elsewhere" / "target") << "kept";
  std::filesystem::create_symlink(dir / "elsewhere" / "target", dir / "planted.png");
  EXPECT_FALSE(picture.WritePNG(dir / "planted.png"));
  std::ifstream in(dir / "elsewhere" / "target");
  std::string held;
  in >> held;
  EXPECT_EQ(held, "kept");
  EXPECT_TRUE(picture.WritePNG(dir / "plain.png"));
  EXPECT_EQ(ModeOf(dir / "plain.png") & 077, 0u) << "the picture is the player's alone";
}

}  // namespace
