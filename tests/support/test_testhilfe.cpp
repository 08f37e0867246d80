// The shared test helpers: a wrong answer here would let other tests pass
// or leave folders behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/Tempordner.h"
#include "tests/support/Uhrzeit.h"

namespace kel::testhilfe {
namespace {

namespace fs = std::filesystem;

TEST(Testhilfe, UhrzeitSekunden) {
    struct Fall { const char* text; int sekunden; };
    // The valid cases cover both ends of the day. Each invalid case breaks exactly one rule: hour
    // 24, minute 60, second 60, wrong length, wrong separators, a non-digit.
    const Fall faelle[] = {
        {"00:00:00", 0},       {"23:59:59", 86399}, {"12:34:56", 45296},
        {"24:00:00", -1},      {"12:60:00", -1},    {"12:00:60", -1},
        {"--:--:--", -1},      {"", -1},            {"1:02:03", -1},
        {"12:34:567", -1},     {"12.34.56", -1},    {"1a:00:00", -1},
    };
    for (const auto& f : faelle) EXPECT_EQ(Uhrzeit_Sekunden(f.text), f.sekunden) << f.text;
}

TEST(Testhilfe, TempordnerIstFrischUndVerschwindet) {
    fs::path gemerkt;
    {
        // Two folders made with the same name must still get different paths, since the random
        // suffix differs.
        Tempordner a("hilfe"), b("hilfe");
        EXPECT_NE(a.pfad(), b.pfad());
        ASSERT_TRUE(fs::is_directory(a.pfad()));
        EXPECT_TRUE(fs::is_empty(a.pfad()));
        // The bytes include CR LF, a non-ASCII byte and an embedded NUL (appended as a char, so it
        // is not cut off). This shows the binary mode stores them unchanged, six bytes in all.
        const std::string bytes = std::string("a\r\n\xE4", 4) + '\0' + "z";
        a.schreiben("unter/datei.bin", bytes);
        EXPECT_EQ(a.lesen("unter/datei.bin"), bytes);
        EXPECT_EQ(fs::file_size(a / "unter/datei.bin"), bytes.size());
        EXPECT_EQ(a.lesen("fehlt"), "");
        gemerkt = a.pfad();
    }
    // Leaving the block destroys both folders, and the remembered path must be gone with its
    // subfolder and file.
    EXPECT_FALSE(fs::exists(gemerkt));
}

} // namespace
} // namespace kel::testhilfe
