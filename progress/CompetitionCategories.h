#pragma once
// The three competition categories, by number (the carrier's categoryNumber and the index of a
// competition's stars): the trunks that enter each one, and the text that tells a player in the
// wrong trunks what to wear. An opponent of a category wears its `trunks`.
#include <array>
#include <string_view>

namespace torvaline {

constexpr int kCategoryCount = 3;

struct CategoryTrunks {
  const char* trunks;                   // the category's own trunks recipe
  std::array<const char*, 3> variants;  // further recipes that enter too; unused entries are null
  const char* wrongPantText;
};

// 0 men's physique, 1 men's classic physique, 2 men's bodybuilding.
inline constexpr std::array<CategoryTrunks, kCategoryCount> kCategoryTrunks = {{
    {"G8M_SwimShort_Recipe",
     {"G8M_SwimShort_Ananas_Recipe", "G8M_SwimShort_Dots_Recipe", "G8M_SwimShort_Military_Recipe"},
     "You need to wear swimshort!"},
    {"G8M_MensPhysique", {nullptr, nullptr, nullptr}, "You need to wear men's physique trunk!"},
    {"G8M_Tanga_Recipe", {nullptr, nullptr, nullptr}, "You need to wear bodybuilding trunk!"},
}};

// Whether trunks of that recipe enter the category; false for a category outside 0 to 2.
inline bool TrunksEnter(int category, std::string_view worn) {
  if (category < 0 || category >= kCategoryCount) return false;
  const CategoryTrunks& c = kCategoryTrunks[static_cast<size_t>(category)];
  if (worn == c.trunks) return true;
  for (const char* v : c.variants)
    if (v && worn == v) return true;
  return false;
}

}  // namespace torvaline
