#pragma once
// SHA-256 of a byte string, as lower-case hex (what sha256sum prints). Used to
// recognise a copy of a shipped file the user has not edited.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kel {

std::string SHA256_hex(std::string_view bytes);

// sha256sum's line for the file `name` with content `bytes`:
// 64 hex digits, two blanks, the name, a line feed.
std::string Pruefsummenzeile(std::string_view bytes, std::string_view name);

// The checksum of such a line for `name`, in lower case: 64 hex digits, a
// blank, a blank or "*" (binary mode), the name, and an optional LF or CRLF;
// nothing else. No value for any other text.
std::optional<std::string> Pruefsummenzeile_lesen(std::string_view text, std::string_view name);

// What stands at the path of a checksum file for `name`.
struct Pruefsummendatei {
    enum class Art {
        fehlt,  // nothing of that name
        Datei,  // a plain file of a checksum line's size
        fremd   // a link, a FIFO, a folder, a file of another size: not the program's
    };
    Art art = Art::fehlt;
    std::string summe;  // Datei: the checksum, "" when the file holds no valid line
    std::string grund;  // fremd: what it is, in words
};

// Looks at `datei` without following a link and without waiting: a FIFO or
// device is recognised before it would be read, and a plain file is read
// only up to the length a checksum line for `name` can have.
Pruefsummendatei Pruefsummendatei_lesen(const std::filesystem::path& datei, std::string_view name);

} // namespace kel
