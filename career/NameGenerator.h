#pragma once
// The opponents' names: a given name and a surname drawn uniformly from two tables, which are data
// (the asset at NameTables::kResourcePath).
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Fwd.h"

namespace platform {
class Text;
}

namespace torvaline {

// {"FirstNames": ["James", ...], "LastNames": ["Smith", ...]}: common English given names and
// surnames, most common first.
struct NameTables {
  static constexpr const char* kResourcePath = "Names/OpponentNames";
  std::vector<std::string> FirstNames;
  std::vector<std::string> LastNames;
  template <class V>
  void Visit(V& v) {
    v("FirstNames", FirstNames);
    v("LastNames", LastNames);
  }
};

class NameGenerator : public platform::Component {
 public:
  std::vector<std::string> FirstNames;
  std::vector<std::string> LastNames;
  platform::Handle<platform::Text> NameText;

  // Fills both tables from the names asset.
  void LoadTables(const std::string& path = NameTables::kResourcePath);
  // A given name, one space, a surname; each index is drawn over its table's own length. A table
  // left empty (logged) gives no name of its kind.
  std::string GenerateNameString();
  void GenerateName();
};

}  // namespace torvaline
