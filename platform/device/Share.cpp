/*
 * Collects a file, subject and text through chained setters, then Open logs the request, stores it
 * in a list shared by all Share objects and passes it to the presenter, if one is set. Open does
 * not clear the builder, so opening twice records two requests.
 */
#include "platform/device/Share.h"

#include "platform/core/Log.h"

namespace platform {

namespace {
struct ShareState {
  std::vector<ShareRequest> requests;
  std::function<void(const ShareRequest&)> presenter;
};
ShareState& S() {
  static ShareState s;
  return s;
}
}  // namespace

Share& Share::AddFile(const std::filesystem::path& file) {
  if (!request_.file.empty())
    Debug::LogWarning("Share: one file per share; " + request_.file.string() + " replaced by " + file.string());
  request_.file = file;
  return *this;
}

Share& Share::SetSubject(std::string subject) {
  request_.subject = std::move(subject);
  return *this;
}

Share& Share::SetText(std::string text) {
  request_.text = std::move(text);
  return *this;
}

void Share::Open() {
  std::error_code ec;
  if (request_.file.empty())
    Debug::LogError("Share: opened without a file");
  else if (!std::filesystem::is_regular_file(request_.file, ec))
    Debug::LogError("Share: file " + request_.file.string() + " does not exist");
  Debug::Log("Share: " + request_.file.string() + " | " + request_.subject + " | " + request_.text);
  S().requests.push_back(request_);
  // The presenter receives the stored entry itself, so the reference lasts only until the list
  // grows or is cleared.
  if (S().presenter) S().presenter(S().requests.back());
}

const std::vector<ShareRequest>& Share::Requests() { return S().requests; }
void Share::ClearRequests() { S().requests.clear(); }
void Share::SetPresenter(std::function<void(const ShareRequest&)> presenter) { S().presenter = std::move(presenter); }

}  // namespace platform
