#pragma once
// A trousers entry of the earlier save layout. Only SaveData::Pants uses it, and nothing fills it.
#include <string>

namespace torvaline {

class ClothData {
 public:
  std::string type;
  std::string name;
  int price = 0;
  bool megvette = false;  // bought

  ClothData() = default;
  ClothData(std::string _type, std::string _name, int _price, bool _megvette)
      : type(std::move(_type)), name(std::move(_name)), price(_price), megvette(_megvette) {}

  template <class V>
  void Visit(V& v) {
    v("type", type);
    v("name", name);
    v("price", price);
    v("megvette", megvette);
  }
};

}  // namespace torvaline
