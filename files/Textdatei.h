#pragma once
// The text-file service of the data files: 8-bit text in Windows-1252 on
// disk, UTF-8 in the program.
//
// Reading accepts CRLF, LF and a lone CR as line ends; a line end at the very
// end of the file does not start a further (empty) line. Writing ends every
// line with CRLF and replaces the file as a whole: the lines go to a
// temporary file in the same folder, which is then renamed over the old one,
// so an interrupted save leaves the old file intact.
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
// could not be written; the old file then stays as it was.
bool Zeilen_schreiben(const std::filesystem::path& datei, const std::vector<std::string>& zeilen);

// The two conversions on their own. Decoding maps the five bytes that
// Windows-1252 leaves undefined (81 8D 8F 90 9D) to the control characters
// of the same number, as Windows does; encoding maps them back. Malformed
// UTF-8 and characters outside Windows-1252 become "?".
std::string Windows1252_nach_UTF8(std::string_view text);
std::string UTF8_nach_Windows1252(std::string_view text);

} // namespace kel
