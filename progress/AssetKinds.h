#pragma once
// The kinds of data asset the game reads and the members each kind must hold: one table that the
// content check (at start-up, before the save is opened) and the asset reader (Assets::ReadJson,
// through SetReadCheck) both consult, so the two cannot drift. A member left out of a file keeps
// its record's default only when the table does not require it.
//
// Problems are texts without the file name, e.g. "member 'Container' is missing" or
// "item 3: member 'foodName' is not a text".
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/JsonFwd.h"

namespace torvaline {

enum class MemberType { Text, Number, Flag, List, Record };

struct RequiredMember {
  const char* name;
  MemberType type;
};

struct AssetKind {
  const char* name;                          // for messages and tests: "food catalogue"
  std::vector<RequiredMember> members;       // of the file's object
  std::vector<RequiredMember> itemMembers;   // of each entry of its "Items" list (catalogues)
};

// The kind of the asset at a resource path ("Menu/Inventory/Items/Food/FoodDatabase"), or none
// for a path the game does not read as data.
const AssetKind* KindOf(std::string_view path);

// The assets the game names in its code, each of which must be there: the catalogues and
// inventories, the competition media, the avatar data, the animators, the talks, the
// configuration, the name tables, the text gradients and the clips and sprites the code plays
// or shows. Sprites and clips that data names are checked where they are named.
const std::vector<std::string>& NamedAssets();

// What the asset at `path` lacks by its kind's table (nothing for a path of no kind).
std::vector<std::string> MissingMembers(std::string_view path, const platform::Json& asset);

}  // namespace torvaline
