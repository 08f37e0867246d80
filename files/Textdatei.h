#pragma once
// The text-file service of the data files: 8-bit text in Windows-1252 on
// disk, UTF-8 in the program.
//
// Reading accepts CRLF, LF and a lone CR as line ends; a line end at the very
// end of the file does not start a further (empty) line. A file edited by
// hand and saved as UTF-8 is read as such: one that starts with the UTF-8
// byte-order mark, or one that is well-formed UTF-8 and holds at least one
// multi-byte sequence. Everything else is Windows-1252.
//
// Writing ends every line with CRLF, always in Windows-1252, and replaces the
// file as a whole without ever leaving it half written: the bytes go to a
// temporary file in the target's folder, which is flushed to disk and then
// renamed over the old file. A symbolic link is followed and its target
// replaced. On any failure the old file stays as it was and the temporary
// file is removed.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kel {

// The file's lines, decoded to UTF-8; no value when the file cannot be opened
// or read. An empty file gives an empty list.
std::optional<std::vector<std::string>> Zeilen_lesen(const std::filesystem::path& datei);

// Writes the lines (UTF-8) as Windows-1252 with CRLF, replacing the file.
// Characters that Windows-1252 lacks are written as "?". False when the file
// could not be written; the old file then stays as it was, and `grund` (when
// given) says why, in words for a message.
bool Zeilen_schreiben(const std::filesystem::path& datei, const std::vector<std::string>& zeilen,
                      std::string* grund = nullptr);

// Replaces the file's content with `bytes`, as above. A target that is a
// folder or another non-regular file, or a file without any write
// permission, is refused (the latter also for a user who could override it).
bool Datei_ersetzen(const std::filesystem::path& datei, std::string_view bytes, std::string* grund = nullptr);

} // namespace kel
