#pragma once
// SHA-256 of a byte string, as lower-case hex (what sha256sum prints). Used to
// recognise a copy of a shipped file the user has not edited.
#include <string>
#include <string_view>

namespace kel {

std::string SHA256_hex(std::string_view bytes);

} // namespace kel
