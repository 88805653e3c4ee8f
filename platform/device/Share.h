#pragma once
// The sharing plug-in: hands one file with a subject and a text to the device's share sheet.
// This device has no share sheet: opening one records the request, writes a log line and hands
// it to the presenter (the terminal front end prints the file's path).
//
//   Share().AddFile(path).SetSubject("...").SetText("...").Open();
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct ShareRequest {
  std::filesystem::path file;
  std::string subject;
  std::string text;
};

class Share {
 public:
  // One file per share: a second file replaces the first (with a log line).
  Share& AddFile(const std::filesystem::path& file);
  Share& SetSubject(std::string subject);
  Share& SetText(std::string text);
  // Opens the share sheet with what was added. A missing file is logged and still shared.
  void Open();

  static const std::vector<ShareRequest>& Requests();
  static void ClearRequests();
  // Called with every request opened; none by default.
  static void SetPresenter(std::function<void(const ShareRequest&)> presenter);

 private:
  ShareRequest request_;
};

}  // namespace platform
