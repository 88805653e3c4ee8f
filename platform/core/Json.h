#pragma once
// Plain records to and from JSON. A record lists its members once, in declaration order:
//
//   struct Slot { int ID = 0; float weight = 0; std::vector<int> stars;
//     template <class V> void Visit(V& v) { v("ID", ID); v("weight", weight); v("stars", stars); } };
//
// Writing keeps that order; floats are written as the shortest text that reads back the same
// float. Reading matches members by name: a missing member, or one that does not fit its field,
// keeps the record's present value, and unknown members are ignored. A member fits when it has
// the field's type and its range: a whole number within the integer field's range (100.0 is 100;
// 4294967396 in an int does not fit), a finite number within a float's range. An array keeps the
// elements that fit and drops the others. What did not fit is named ("Money", "Muscles[2].xp"):
// FromJsonText logs it, asset loading reports it. Nothing here throws to the caller.
#include <nlohmann/json.hpp>

#include "platform/core/JsonFwd.h"

#include <cmath>
#include <limits>
#include <utility>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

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
// While set, members that do not fit are named here (asset loading and FromJsonText report them).
inline thread_local std::vector<std::string>* jsonMismatches = nullptr;

// Reads `j` into `field`, naming what did not fit under `where` ("Money", "[2]"): entries the
// nested read added get `where` in front.
template <class F>
bool ReadPart(const Json& j, F& field, const std::string& where) {
  std::vector<std::string>* list = jsonMismatches;
  const size_t before = list ? list->size() : 0;
  const bool ok = FromJson(j, field);
  if (!list) return ok;
  for (size_t i = before; i < list->size(); ++i) {
    std::string& inner = (*list)[i];
    inner = where + (inner.starts_with("[") ? "" : ".") + inner;
  }
  if (!ok) list->push_back(where);
  return ok;
}

struct JsonReader {
  const Json& in;
  template <class F>
  void operator()(const char* name, F& field) {
    auto it = in.find(name);
    if (it != in.end()) ReadPart(*it, field, name);
  }
};

// A JSON number as a whole number of type T, when it is one and T can hold it.
template <class T>
std::optional<T> WholeNumber(const Json& j) {
  using Limits = std::numeric_limits<T>;
  if (j.is_number_unsigned()) {
    const auto v = j.get<uint64_t>();
    if (!std::in_range<T>(v)) return std::nullopt;
    return static_cast<T>(v);
  }
  if (j.is_number_integer()) {
    const auto v = j.get<int64_t>();
    if (!std::in_range<T>(v)) return std::nullopt;
    return static_cast<T>(v);
  }
  if (j.is_number_float()) {
    const double d = j.get<double>();
    // The bounds as doubles: the lowest is exact, one past the highest is a power of two.
    const double past = (static_cast<double>(Limits::max() / 2 + 1)) * 2.0;
    if (!std::isfinite(d) || std::trunc(d) != d || d < static_cast<double>(Limits::lowest()) || d >= past)
      return std::nullopt;
    return static_cast<T>(d);
  }
  return std::nullopt;
}
}  // namespace detail

template <class T>
bool FromJson(const Json& j, T& out) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    auto v = detail::WholeNumber<T>(j);
    if (!v) return false;
    out = *v;
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return false;
    out = static_cast<T>(d);
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
  } else if constexpr (std::is_enum_v<T>) {
    auto v = detail::WholeNumber<std::underlying_type_t<T>>(j);
    if (!v) return false;
    out = static_cast<T>(*v);
  } else if constexpr (requires { out.push_back(std::declval<typename T::value_type>()); }) {
    if (!j.is_array()) return false;
    T list;
    for (size_t i = 0; i < j.size(); ++i) {
      typename T::value_type v{};
      if (detail::ReadPart(j[i], v, "[" + std::to_string(i) + "]")) list.push_back(std::move(v));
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

namespace detail {
void LogMismatches(const std::vector<std::string>& names);
}

// Parses `text` as a record on top of `out`; false when the text is not a JSON object. Members
// that do not fit are left as they were and logged by name.
template <class T>
bool FromJsonText(std::string_view text, T& out, std::string* error = nullptr) {
  auto j = ParseJson(text, error);
  if (!j || !j->is_object()) {
    if (j && error) *error = "not a JSON object";
    return false;
  }
  std::vector<std::string> mismatches;
  std::vector<std::string>* outer = detail::jsonMismatches;
  if (!outer) detail::jsonMismatches = &mismatches;
  const bool ok = FromJson(*j, out);
  if (!outer) {
    detail::jsonMismatches = nullptr;
    if (!mismatches.empty()) detail::LogMismatches(mismatches);
  }
  return ok;
}

}  // namespace platform
