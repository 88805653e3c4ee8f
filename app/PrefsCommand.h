#pragma once
// `torvaline prefs ...`: inspect and edit the stored settings of a data folder.
//   list                every key, sorted by bytes, one per line: KEY KIND VALUE, where KIND is
//                       string|int|float, a text VALUE is a JSON string, and KEY is written bare
//                       unless it holds a space, a quote, a backslash or a control character (or
//                       is empty), when it is a JSON string too
//   get KEY             the value, raw (texts byte for byte), followed by one newline
//   set KEY TEXT        stores a text; set-int KEY N and set-float KEY X store numbers
//   delete KEY
// Exit codes: 0 done, 1 no such key or no save at all (list, get, delete: nothing is created for
// a missing save), 2 usage error (a usage line goes to `err`),
// 3 the settings file could not be used or written (the reason goes to `err`).
// `list` and `get` only read: a damaged or unreadable file is reported (exit 3) and left exactly as
// it was; `set` and `delete` move a damaged file aside, as the game does.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace app {

// `args` are the words after "prefs"; `dataDir` holds settings.db.
int RunPrefsCommand(const std::vector<std::string>& args, const std::filesystem::path& dataDir, std::ostream& out,
                    std::ostream& err);

// `text` as a JSON string literal: quotes, backslashes and control characters (C0, DEL, C1)
// escaped, UTF-8 characters kept as they are, and each byte that is not UTF-8 written as \ufffd.
std::string JsonQuoted(std::string_view text);

}  // namespace app
