#pragma once
// A bare engine with the avatar test data (fixtures/avatar) as the asset root, and avatars whose
// build notices are written down in order.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/avatar/Avatar.h"
#include "platform/scene/Engine.h"
#include "platform/media/SkinnedMeshRenderer.h"

struct AvatarTestScene {
  platform::Engine engine;
  std::filesystem::path oldRoot = platform::Assets::Root();
  // "created:<object>", "updated:<object>", "dna:<object>" in the order they were raised.
  std::vector<std::string> notices;

  AvatarTestScene() { platform::Assets::SetRoot(std::filesystem::path(TORVALINE_TEST_DIR) / "platform/avatar/fixtures"); }
  ~AvatarTestScene() { platform::Assets::SetRoot(oldRoot); }

  platform::Avatar* AddAvatar(std::string name) {
    platform::GameObject* g = engine.CreateObject(name);
    platform::Avatar* a = g->AddComponent<platform::Avatar>();
    a->CharacterCreated.AddListener(g, [this, name](platform::Avatar&) { notices.push_back("created:" + name); });
    a->CharacterUpdated.AddListener(g, [this, name](platform::Avatar&) { notices.push_back("updated:" + name); });
    a->CharacterDnaUpdated.AddListener(g, [this, name](platform::Avatar&) { notices.push_back("dna:" + name); });
    return a;
  }
  int Count(const std::string& notice) const {
    int n = 0;
    for (auto& s : notices) n += s == notice;
    return n;
  }
  void Frame() { engine.Step(1.0f / 60.0f); }
};
