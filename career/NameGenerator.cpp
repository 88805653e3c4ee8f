#include "career/NameGenerator.h"

#include "platform/core/AssetLoad.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/ui/Text.h"

namespace Debug = platform::Debug;
namespace Random = platform::Random;

namespace torvaline {

void NameGenerator::LoadTables(const std::string& path) {
  auto tables = platform::Assets::Load<NameTables>(path);
  // Replaces whatever the tables held, so loading twice does not double the names.
  FirstNames = tables->FirstNames;
  LastNames = tables->LastNames;
}

std::string NameGenerator::GenerateNameString() {
  auto draw = [](const std::vector<std::string>& table, const char* what) {
    if (table.empty()) {
      Debug::LogError(std::string("NameGenerator: the ") + what + " table is empty");
      return std::string();
    }
    return table[static_cast<size_t>(Random::Range(0, static_cast<int>(table.size())))];
  };
  std::string given = draw(FirstNames, "given-name");
  std::string surname = draw(LastNames, "surname");
  // The space is added only between two names: an empty surname table gives "James", with no
  // trailing space.
  if (given.empty() || surname.empty()) return given + surname;
  return given + " " + surname;
}

void NameGenerator::GenerateName() {
  if (platform::Text* t = NameText.get()) t->text = GenerateNameString();
}

}  // namespace torvaline
