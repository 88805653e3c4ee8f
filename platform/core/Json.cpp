#include "platform/core/Json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/core/Log.h"

namespace platform {

Json FloatToJson(float v) {
  if (!std::isfinite(v)) return Json(0.0);
  // The shortest float text, read back as a double, prints as that same short text.
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  *r.ptr = '\0';
  return Json(std::strtod(buf, nullptr));
}

namespace detail {
void LogMismatches(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& n : names) list += (list.empty() ? "" : ", ") + n;
  Debug::LogWarning("JSON: member(s) that do not fit their field, read as missing: " + list);
}
}  // namespace detail

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) {
    if (error) *error = "text is not valid JSON";
    return std::nullopt;
  }
  return j;
}

}  // namespace platform
