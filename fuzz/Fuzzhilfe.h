#pragma once
// What the fuzz harnesses share: a scratch folder for the data files they
// hand to the readers, the check that a folder was left as it was, and the
// way a harness reports a broken promise (abort: libFuzzer keeps the input).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>

namespace kel::fuzz {

// A folder of its own for this process under $TMPDIR, else /dev/shm, else the
// temporary folder. It is removed at a normal exit; libFuzzer ends a timed
// run with _Exit, so tools/fuzz.sh points TMPDIR at a folder it removes itself.
inline const std::filesystem::path& Arbeitsordner() {
    static const std::filesystem::path ordner = [] {
        std::error_code f;
        std::filesystem::path basis = "/dev/shm";
        const char* tmpdir = std::getenv("TMPDIR");
        if (tmpdir && *tmpdir) basis = tmpdir;
        else if (!std::filesystem::is_directory(basis, f)) basis = std::filesystem::temp_directory_path();
        std::string muster = (basis / "kelvara-fuzz-XXXXXX").string();
        if (!mkdtemp(muster.data())) std::abort();
        std::atexit([] { std::error_code e; std::filesystem::remove_all(Arbeitsordner(), e); });
        return std::filesystem::path(muster);
    }();
    return ordner;
}

// A sub-folder of the scratch folder, created on first use.
inline std::filesystem::path Unterordner(const char* name) {
    const std::filesystem::path p = Arbeitsordner() / name;
    std::filesystem::create_directories(p);
    return p;
}

inline void Datei_schreiben(const std::filesystem::path& datei, std::string_view inhalt) {
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    aus.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
}

inline std::string Datei_lesen(const std::filesystem::path& datei) {
    std::ifstream ein(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

// Name -> size and content of every entry: what "left as it was" compares.
inline std::map<std::string, std::string> Ordnerinhalt(const std::filesystem::path& ordner) {
    std::map<std::string, std::string> inhalt;
    for (const auto& e : std::filesystem::directory_iterator(ordner))
        inhalt[e.path().filename().string()] = e.is_regular_file() ? Datei_lesen(e.path()) : std::string("<ordner>");
    return inhalt;
}

[[noreturn]] inline void Befund(const char* was) {
    std::fprintf(stderr, "Befund: %s\n", was);
    std::abort();
}

inline void pruefen(bool gut, const char* was) {
    if (!gut) Befund(was);
}

// Well-formed UTF-8 (no overlong forms, surrogates or values beyond U+10FFFF).
inline bool ist_UTF8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t n;
        char32_t c;
        if (b < 0x80) { ++i; continue; }
        if ((b & 0xE0) == 0xC0) { n = 2; c = b & 0x1F; }
        else if ((b & 0xF0) == 0xE0) { n = 3; c = b & 0x0F; }
        else if ((b & 0xF8) == 0xF0) { n = 4; c = b & 0x07; }
        else return false;
        if (i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k) {
            const auto f = static_cast<unsigned char>(s[i + k]);
            if ((f & 0xC0) != 0x80) return false;
            c = (c << 6) | (f & 0x3F);
        }
        static constexpr char32_t KLEINSTER[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < KLEINSTER[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += n;
    }
    return true;
}

} // namespace kel::fuzz
