/*
 * Computes SHA-256 in memory and reads sha256sum-style lines, so file contents can be matched
 * against a stored checksum. SHA256_hex feeds whole 64-byte blocks to block, pads the rest into
 * one or two final blocks and prints the state as hex. Pruefsummendatei_lesen inspects the path
 * without following links or blocking, reads at most one line's worth of bytes and passes them to
 * Pruefsummenzeile_lesen.
 */
#include "files/Pruefsumme.h"

#include "text/Uebersetzung.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kel {

namespace {

// The 64 round constants of SHA-256, one per round of block, in the standard's order.
constexpr std::array<std::uint32_t, 64> K = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Every call here passes n between 2 and 25, so neither shift reaches 32 bits.
constexpr std::uint32_t rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// Compresses one 64-byte block into the state h: the block's 16 big-endian words are expanded to
// 64, 64 rounds run on a copy, and the copy is added back word by word, with every sum wrapping
// modulo 2^32.
void block(std::array<std::uint32_t, 8>& h, const unsigned char* p) {
    std::array<std::uint32_t, 64> w{};
    for (std::size_t i = 0; i < 16; ++i)
        w[i] = static_cast<std::uint32_t>(p[4 * i]) << 24 | static_cast<std::uint32_t>(p[4 * i + 1]) << 16 |
               static_cast<std::uint32_t>(p[4 * i + 2]) << 8 | static_cast<std::uint32_t>(p[4 * i + 3]);
    for (std::size_t i = 16; i < 64; ++i) {
        const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    std::array<std::uint32_t, 8> v = h;
    for (std::size_t i = 0; i < 64; ++i) {
        const std::uint32_t S1 = rotr(v[4], 6) ^ rotr(v[4], 11) ^ rotr(v[4], 25);
        const std::uint32_t ch = (v[4] & v[5]) ^ (~v[4] & v[6]);
        const std::uint32_t t1 = v[7] + S1 + ch + K[i] + w[i];
        const std::uint32_t S0 = rotr(v[0], 2) ^ rotr(v[0], 13) ^ rotr(v[0], 22);
        const std::uint32_t maj = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
        const std::uint32_t t2 = S0 + maj;
        v[7] = v[6];
        v[6] = v[5];
        v[5] = v[4];
        v[4] = v[3] + t1;
        v[3] = v[2];
        v[2] = v[1];
        v[1] = v[0];
        v[0] = t1 + t2;
    }
    for (std::size_t i = 0; i < 8; ++i) h[i] += v[i];
}

} // namespace

std::string SHA256_hex(std::string_view bytes) {
    // The standard's initial state, set afresh on each call, so nothing carries from one call to
    // the next.
    std::array<std::uint32_t, 8> h = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                      0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t rest = bytes.size();
    for (; rest >= 64; rest -= 64, p += 64) block(h, p);
    // The last bytes, a 1 bit, zeros, and the length in bits in the last 8 bytes.
    std::array<unsigned char, 128> ende{};
    for (std::size_t i = 0; i < rest; ++i) ende[i] = p[i];
    ende[rest] = 0x80;
    // The 0x80 byte and the 8-byte length need 9 bytes after the rest: a rest of 55 fits one
    // block, a rest of 56 needs two, and an empty input gives one block with 0x80 first and length
    // 0.
    const std::size_t laenge = rest + 9 <= 64 ? 64 : 128;
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    // The bit length is stored big-endian, its lowest byte last.
    for (std::size_t i = 0; i < 8; ++i) ende[laenge - 1 - i] = static_cast<unsigned char>(bits >> (8 * i));
    for (std::size_t i = 0; i < laenge; i += 64) block(h, ende.data() + i);

    const char* const hex = "0123456789abcdef";
    std::string o;
    // Each state word gives 8 hex digits, high nibble first, so the result is always 64
    // characters.
    for (const std::uint32_t x : h)
        for (int s = 28; s >= 0; s -= 4) o += hex[(x >> s) & 0xF];
    return o;
}

std::string Pruefsummenzeile(std::string_view bytes, std::string_view name) {
    return SHA256_hex(bytes) + "  " + std::string(name) + "\n";
}

namespace {

// The longest line: the checksum, two marks, the name and CR LF.
std::size_t hoechstens(std::string_view name) { return 64 + 2 + name.size() + 2; }
// The shortest line: the same without any line end.
std::size_t mindestens(std::string_view name) { return 64 + 2 + name.size(); }

} // namespace

std::optional<std::string> Pruefsummenzeile_lesen(std::string_view text, std::string_view name) {
    if (text.ends_with("\r\n")) text.remove_suffix(2);
    else if (text.ends_with('\n')) text.remove_suffix(1);
    // The size test comes first, so text[64], text[65] and substr(66) are reached only on a text
    // of exactly the right length.
    if (text.size() != mindestens(name) || text[64] != ' ' || (text[65] != ' ' && text[65] != '*') ||
        text.substr(66) != name)
        return std::nullopt;
    std::string summe(text.substr(0, 64));
    // Upper-case hex digits are folded to lower case so the result compares equal with SHA256_hex;
    // any other character rejects the line.
    for (char& c : summe) {
        if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
        else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return std::nullopt;
    }
    return summe;
}

Pruefsummendatei Pruefsummendatei_lesen(const std::filesystem::path& datei, std::string_view name) {
    using Art = Pruefsummendatei::Art;
    const auto fremd = [](std::string grund) { return Pruefsummendatei{Art::fremd, "", std::move(grund)}; };
    // Used for both the lstat and the fstat result: no value for a regular file of a possible line
    // size, otherwise a foreign entry with its reason.
    const auto art_von = [&](const struct stat& st) -> std::optional<Pruefsummendatei> {
        if (S_ISLNK(st.st_mode)) return fremd(Uebersetzt("Pruefsumme", "ein symbolischer Verweis"));
        if (S_ISDIR(st.st_mode)) return fremd(Uebersetzt("Pruefsumme", "ein Ordner"));
        if (S_ISFIFO(st.st_mode)) return fremd(Uebersetzt("Pruefsumme", "eine benannte Pipe"));
        if (!S_ISREG(st.st_mode)) return fremd(Uebersetzt("Pruefsumme", "keine gewöhnliche Datei"));
        const auto groesse = static_cast<std::uintmax_t>(st.st_size);
        if (groesse > hoechstens(name) || groesse < mindestens(name))
            return fremd(Einsetzen(Uebersetzt("Pruefsumme", "eine Datei von %1 Bytes, keine Prüfsummenzeile"), {std::to_string(groesse)}));
        return std::nullopt;
    };

    struct stat st {};
    // Only a missing entry counts as absent; any other lstat failure is reported with the system's
    // message.
    if (::lstat(datei.c_str(), &st) != 0)
        return errno == ENOENT ? Pruefsummendatei{} : fremd(Einsetzen(Uebersetzt("Pruefsumme", "nicht lesbar (%1)"), {std::generic_category().message(errno)}));
    if (auto f = art_von(st)) return *f;
    // The name may have changed since: the open neither follows a link nor
    // waits for a writer, and what it opened is looked at again.
    const int fd = ::open(datei.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return fremd(Einsetzen(Uebersetzt("Pruefsumme", "nicht lesbar (%1)"), {std::generic_category().message(errno)}));
    struct stat offen {};
    std::optional<Pruefsummendatei> f;
    if (::fstat(fd, &offen) != 0) f = fremd(Einsetzen(Uebersetzt("Pruefsumme", "nicht lesbar (%1)"), {std::generic_category().message(errno)}));
    else f = art_von(offen);
    std::string text;
    if (!f) {
        // One byte more than the longest line is requested, so a file that grew past it since the
        // size check is noticed.
        text.resize(hoechstens(name) + 1);
        std::size_t gelesen = 0;
        while (gelesen < text.size()) {
            const ssize_t n = ::read(fd, text.data() + gelesen, text.size() - gelesen);
            // An interrupted read is retried; an error or end of file ends the loop with what was
            // read so far.
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            gelesen += static_cast<std::size_t>(n);
        }
        text.resize(gelesen);
        // It grew while being read.
        if (gelesen > hoechstens(name)) f = fremd(Uebersetzt("Pruefsumme", "eine wachsende Datei, keine Prüfsummenzeile"));
    }
    ::close(fd);
    if (f) return *f;
    // A regular file whose text is no valid line still counts as Datei, with an empty checksum.
    return {Art::Datei, Pruefsummenzeile_lesen(text, name).value_or(""), ""};
}

} // namespace kel
