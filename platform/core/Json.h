#pragma once
// Plain records to and from JSON. A record lists its members once, in declaration order:
//
//   struct Slot { int ID = 0; float weight = 0; std::vector<int> stars;
//     template <class V> void Visit(V& v) { v("ID", ID); v("weight", weight); v("stars", stars); } };
//
// Writing keeps that order; floats are written as the shortest text that reads back the same
// float. Reading matches members by name: a missing member, or one of the wrong type, keeps the
// record's present value, and unknown members are ignored. Nothing here throws to the caller.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

using Json = nlohmann::ordered_json;

template <class T>
concept JsonRecord = requires(T& t) { t.Visit(std::declval<struct JsonProbe&>()); };

struct JsonProbe {
  template <class F>
  void operator()(const char*, F&) {}
};

Json FloatToJson(float v);

template <class T>
Json ToJson(const T& value);

namespace detail {
struct JsonWriter {
  Json& out;
  template <class F>
  void operator()(const char* name, const F& field) {
    out[name] = ToJson(field);
  }
};
}  // namespace detail

template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_same_v<T, float>) {
    return FloatToJson(value);
  } else if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, double> ||
                       std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (requires { value.begin(); typename T::value_type; }) {
    Json arr = Json::array();
    for (const auto& e : value) arr.push_back(ToJson(e));
    return arr;
  } else {
    Json obj = Json::object();
    detail::JsonWriter w{obj};
    const_cast<T&>(value).Visit(w);
    return obj;
  }
}

// Reads `j` into `out`; returns false (leaving `out` as it was) when the type does not fit.
template <class T>
bool FromJson(const Json& j, T& out);

namespace detail {
// While set, members of the wrong type are named here (asset loading reports them).
inline thread_local std::vector<std::string>* jsonMismatches = nullptr;
struct JsonReader {
  const Json& in;
  template <class F>
  void operator()(const char* name, F& field) {
    auto it = in.find(name);
    if (it == in.end()) return;
    if (!FromJson(*it, field) && jsonMismatches) jsonMismatches->push_back(name);
  }
};
}  // namespace detail

template <class T>
bool FromJson(const Json& j, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    if (!j.is_number_integer()) return false;
    out = j.get<T>();
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return false;
    out = static_cast<T>(j.get<double>());
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
  } else if constexpr (std::is_enum_v<T>) {
    if (!j.is_number_integer()) return false;
    out = static_cast<T>(j.get<std::underlying_type_t<T>>());
  } else if constexpr (requires { out.push_back(std::declval<typename T::value_type>()); }) {
    if (!j.is_array()) return false;
    T list;
    for (const auto& e : j) {
      typename T::value_type v{};
      FromJson(e, v);
      list.push_back(std::move(v));
    }
    out = std::move(list);
  } else {
    if (!j.is_object()) return false;
    detail::JsonReader r{j};
    out.Visit(r);
  }
  return true;
}

// Parses text; nullopt (with `error` filled) when it is not JSON.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

template <class T>
std::string ToJsonText(const T& value, int indent = -1) {
  return ToJson(value).dump(indent, ' ', false, Json::error_handler_t::replace);
}

// Parses `text` as a record on top of `out`; false when the text is not a JSON object.
template <class T>
bool FromJsonText(std::string_view text, T& out, std::string* error = nullptr) {
  auto j = ParseJson(text, error);
  if (!j || !j->is_object()) {
    if (j && error) *error = "not a JSON object";
    return false;
  }
  return FromJson(*j, out);
}

}  // namespace platform
