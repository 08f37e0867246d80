/*
 * Tests the file layer: splitting semicolon fields, reading numbers from them, parsing zone and
 * place lines, loading the zone table with its messages, and reading and writing text files with
 * line ends and code pages. Each fixture test gets its own temporary folder from Ordner. It writes
 * raw bytes there, calls the reader or writer, and compares the result and the collected messages.
 * Zone reads start from a table that holds only the built-in UTC zone, so each expected identifier
 * list shows which lines were taken before a fault stopped reading. The write tests also check
 * that a failed save leaves the old file's bytes and no temporary file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <algorithm>
#include <csignal>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include "app/Zustand.h"
#include "files/Felder.h"
#include "files/Meldungen.h"
#include "files/Textdatei.h"
#include "files/Zeitzonendatei.h"
#include "tests/support/Tempordner.h"
#include "tests/support/Zonen.h"
#include "text/Windows1252.h"

namespace kel {
namespace {

namespace fs = std::filesystem;

// DE reads and prints decimal commas and EN decimal points: Ganzzahlfeld reads "2,5" under DE and
// "2.5" under EN, and places read under DE store "46,95".
const Gebietsschema DE = Gebietsschema::deutsch();
const Gebietsschema EN = Gebietsschema::englisch();

// The expected title and texts are compared byte for byte with what Zeitzonen_lesen collects:
// FEHLT for a missing file, FEHLERHAFT for a faulty one.
const std::string TITEL = "Fehler beim Lesen der Datei Kelvara.dat";
const std::string FEHLT =
    "Die Datei fehlt. Sie wird im gleichen Ordner wie das gestartete Hauptprogramm erwartet. "
    "Das Programm kann ohne diese Datei keine Zeitzonen anzeigen.";
const std::string FEHLERHAFT =
    "Die Datei ist fehlerhaft und konnte nicht vollständig gelesen werden. "
    "Das Programm kann nicht alle Zeitzonen anzeigen.";

// A fresh, empty folder per test, removed afterwards.
class Ordner : public ::testing::Test {
protected:
    // The tests pass plain names such as "Kelvara.dat" and later build the same file as pfad /
    // name, so names here are relative to the test's folder.
    void schreiben(const std::string& name, const std::string& bytes) { ordner.schreiben(name, bytes); }
    std::string lesen(const std::string& name) { return ordner.lesen(name); }
    testhilfe::Tempordner ordner{"dateien"};
    // pfad is initialised after ordner because members are initialised in declaration order; put
    // before ordner, it would ask an unconstructed folder for its path.
    const fs::path pfad = ordner.pfad();
};

// Feld consumes the line: each call returns the text up to the next ';' and removes that text and
// the separator from zeile. "a;;b" gives "a", then the empty field between the two separators,
// then "b". After that zeile is empty, and further calls keep returning empty strings.
TEST(DateiFelder, Feld) {
    std::string zeile = "a;;b";
    EXPECT_EQ(Feld(zeile), "a");
    EXPECT_EQ(Feld(zeile), "");
    EXPECT_EQ(Feld(zeile), "b");
    EXPECT_EQ(zeile, "");
    EXPECT_EQ(Feld(zeile), "");
    EXPECT_EQ(Feld(zeile), "");
    std::string blanks = " x ;y";
    EXPECT_EQ(Feld(blanks), " x "); // fields are not trimmed
}

// Zahlwert reads a leading number and ignores the rest. Blanks inside it are skipped ("1 2.5"
// gives 12.5, "\t-1\n2" gives -12), and 'd' also marks an exponent ("2d2" gives 200). An exponent
// mark without digits is dropped ("1e" gives 1), and a comma ends the number ("51,5" gives 51).
// Text with no number, or an overflowing one ("--5", "1e999"), gives 0.
TEST(DateiFelder, Zahlwert) {
    struct Fall { const char* text; double wert; };
    const Fall faelle[] = {
        {"-7.44", -7.44},     {" 13.4", 13.4},     {"13°24'", 13},     {"1 2.5", 12.5},
        {"\t-1\n2", -12},     {"- 5", -5},         {"+3", 3},          {".5", 0.5},
        {"5.", 5},            {"1.5E3", 1500},     {"2d2", 200},       {"2.5e-1", 0.25},
        {"1e", 1},            {"1e+", 1},          {"7x9", 7},         {"1.2.3", 1.2},
        {"abc", 0},           {"", 0},             {"-", 0},           {".", 0},
        {"--5", 0},           {"1e999", 0},        {"51,5", 51},       {"0.000001", 0.000001},
    };
    // The input is streamed with each failure, so a failing case can be told apart from the
    // others.
    for (const auto& f : faelle) EXPECT_DOUBLE_EQ(Zahlwert(f.text), f.wert) << '"' << f.text << '"';
}

// Ganzzahlfeld rounds halves to even (2.5 to 2, 3.5 to 4, -2.5 to -2) and accepts only results
// inside the signed 16-bit range. "32767.5" fails because it rounds to 32768. Trailing letters,
// empty text, nan and inf fail. w is compared only when the call succeeds.
TEST(DateiFelder, Ganzzahlfeld) {
    struct Fall { const char* text; const Gebietsschema* g; bool ok; int wert; };
    const Fall faelle[] = {
        {"2.5", &EN, true, 2},   {"3.5", &EN, true, 4},   {"-2.5", &EN, true, -2},
        {"2,5", &DE, true, 2},   {"3,5", &DE, true, 4},   {" 7 ", &DE, true, 7},
        {"-32768", &DE, true, -32768}, {"32767", &DE, true, 32767},
        {"32768", &DE, false, 0}, {"-32769", &DE, false, 0}, {"32767.5", &EN, false, 0},
        {"", &DE, false, 0},     {"x", &DE, false, 0},    {"3a", &DE, false, 0},
        {"nan", &EN, false, 0},  {"inf", &EN, false, 0},
    };
    for (const auto& f : faelle) {
        std::int16_t w = 0;
        EXPECT_EQ(Ganzzahlfeld(f.text, *f.g, w), f.ok) << '"' << f.text << '"';
        if (f.ok) { EXPECT_EQ(w, f.wert) << '"' << f.text << '"'; }
    }
}

// Each field gets a distinct value, so a shifted field order shows up as a mismatch. Text after
// the fifteenth field ("Rest;mehr") is ignored.
TEST(DateiFelder, ZeitzoneZerlegenFeldfolge) {
    // Distinct numbers show that every file field lands in its record field.
    std::string zeile = "K;W;1;2;3;4;5;6;S;7;8;9;10;11;12;Rest;mehr";
    Zeitzonendaten z;
    ASSERT_TRUE(Zeitzone_zerlegen(zeile, z, DE));
    EXPECT_EQ(z.Zonenkennung, "K");
    EXPECT_EQ(z.Winterzeitname, "W");
    EXPECT_EQ(z.Grundabstand, 1);
    EXPECT_EQ(z.Winter_Monat, 2);
    EXPECT_EQ(z.Winter_Wochentag, 3);
    EXPECT_EQ(z.Winter_Woche, 4);
    EXPECT_EQ(z.Winter_Stunde, 5);
    EXPECT_EQ(z.Winter_Minute, 6);
    EXPECT_EQ(z.Sommerzeitname, "S");
    EXPECT_EQ(z.Sommerabstand, 7);
    EXPECT_EQ(z.Sommer_Monat, 8);
    EXPECT_EQ(z.Sommer_Wochentag, 9);
    EXPECT_EQ(z.Sommer_Woche, 10);
    EXPECT_EQ(z.Sommer_Stunde, 11);
    EXPECT_EQ(z.Sommer_Minute, 12);

    // u starts with a nonzero Grundabstand, so the equality with UTC_Zone() shows that parsing the
    // UTC line sets that field rather than keeping a leftover value.
    std::string utc = UTC_ZEILE;
    Zeitzonendaten u = Zeitzonendaten{};
    u.Grundabstand = 99;
    ASSERT_TRUE(Zeitzone_zerlegen(utc, u, DE));
    EXPECT_EQ(u, UTC_Zone());
}

using DateiZeitzonen = Ordner;

// Three well-formed 15-field lines reused by the table test. Kolkata leaves the summer name empty
// and sets all its summer fields to zero.
const char* BERLIN = testhilfe::MITTELEUROPA_ZEILE;
const char* LONDON = "Europe/London;WEZ;0;10;0;5;2;0;WESZ;-60;3;0;5;1;0";
const char* KOLKATA = "Asia/Kolkata;IST;-330;0;0;0;0;0;;0;0;0;0;0;0";

// Reading stops at the first bad line and keeps the zones before it. An empty line is faulty even
// at the end of the file, but a sixteenth field is not. A file that fails on its first line, or an
// empty file, leaves only the seeded entry, whose identifier is empty.
TEST_F(DateiZeitzonen, GuteUndFehlerhafteZeilen) {
    struct Fall {
        const char* name;
        std::string inhalt;
        std::vector<std::string> kennungen; // the table afterwards
        bool fehlerhaft;
    };
    const std::string b = BERLIN, l = LONDON, k = KOLKATA;
    const Fall faelle[] = {
        {"drei Zeilen", b + "\r\n" + l + "\r\n" + k + "\r\n", {"Europe/Berlin", "Europe/London", "Asia/Kolkata"}, false},
        {"nur LF, ohne letztes Zeilenende", b + "\n" + l, {"Europe/Berlin", "Europe/London"}, false},
        {"Buchstabe in Feld 7 der vierten Zeile",
         b + "\r\n" + l + "\r\n" + k + "\r\nX;Y;0;10;0;5;x;0;Z;-60;3;0;5;2;0\r\n" + b + "\r\n",
         {"Europe/Berlin", "Europe/London", "Asia/Kolkata"}, true},
        {"14 Felder", b + "\r\nX;Y;0;10;0;5;3;0;Z;-60;3;0;5;2\r\n" + l + "\r\n", {"Europe/Berlin"}, true},
        {"16 Felder", b + ";Rest\r\n", {"Europe/Berlin"}, false},
        {"leere Zeile in der Mitte", b + "\r\n\r\n" + l + "\r\n", {"Europe/Berlin"}, true},
        {"Leerzeile am Ende", b + "\r\n\r\n", {"Europe/Berlin"}, true},
        {"Blanks um die Zahlen", "X;Y; -60 ;10;0;5;3;0;Z;-60 ;3;0;5;2; 0\r\n", {"X"}, false},
        {"ausserhalb 16 Bit", b + "\r\nX;Y;32768;0;0;0;0;0;;0;0;0;0;0;0\r\n", {"Europe/Berlin"}, true},
        // A value that is not finite is no number: the line is faulty, the zones before it stay.
        {"NaN im Grundabstand", b + "\r\nX;Y;nan;0;0;0;0;0;;0;0;0;0;0;0\r\n" + l + "\r\n", {"Europe/Berlin"}, true},
        {"-NaN und Unendlich", b + "\r\n" + l + "\r\nX;Y;0;-nan;0;0;0;0;;inf;0;0;0;0;0\r\n",
         {"Europe/Berlin", "Europe/London"}, true},
        {"Unendlich als 1e400", b + "\r\nX;Y;0;0;0;0;0;1e400;;0;0;0;0;0;0\r\n", {"Europe/Berlin"}, true},
        {"erste Zeile fehlerhaft", "X;Y\r\n" + b + "\r\n", {""}, true},
        {"leere Datei", "", {""}, false},
    };
    for (const auto& f : faelle) {
        schreiben("Kelvara.dat", f.inhalt);
        // The table is seeded with the built-in zone. The expected lists hold no empty identifier
        // once a line is read, so the first good line replaces the seeded entry rather than being
        // appended after it.
        std::vector<Zeitzonendaten> tabelle = {UTC_Zone()};
        Meldungssammler m;
        Zeitzonen_lesen(pfad, tabelle, m, DE);
        std::vector<std::string> kennungen;
        for (const auto& z : tabelle) kennungen.push_back(z.Zonenkennung);
        EXPECT_EQ(kennungen, f.kennungen) << f.name;
        // A faulty file yields exactly one message, however many lines follow the bad one.
        if (f.fehlerhaft) {
            ASSERT_EQ(m.liste.size(), 1u) << f.name;
            EXPECT_EQ(m.liste[0].first, TITEL);
            EXPECT_EQ(m.liste[0].second, FEHLERHAFT);
        } else {
            EXPECT_TRUE(m.liste.empty()) << f.name;
        }
        // A file that yields nothing leaves exactly the built-in zone.
        if (f.kennungen == std::vector<std::string>{""}) { EXPECT_EQ(tabelle[0], UTC_Zone()) << f.name; }
    }
}

// No zone file is written, so the folder is empty; the reader reports the missing-file text and
// leaves the seeded table as it was.
TEST_F(DateiZeitzonen, FehlendeDatei) {
    std::vector<Zeitzonendaten> tabelle = {UTC_Zone()};
    Meldungssammler m;
    Zeitzonen_lesen(pfad, tabelle, m, DE);
    ASSERT_EQ(m.liste.size(), 1u);
    EXPECT_EQ(m.liste[0].first, TITEL);
    EXPECT_EQ(m.liste[0].second, FEHLT);
    ASSERT_EQ(tabelle.size(), 1u);
    EXPECT_EQ(tabelle[0], UTC_Zone());
}

// Under EN, "2.5" and "3.5" round half to even, to 2 and 4. The names' single code-page bytes come
// back as the UTF-8 text compared below.
TEST_F(DateiZeitzonen, HalbeZahlenUndWindows1252) {
    schreiben("Kelvara.dat", "Gr\xE4""fin;Sp\xE4t;2.5;3.5;0;5;3;0;Fr\xFCh;-60;3;0;5;2;0\r\n");
    std::vector<Zeitzonendaten> tabelle = {UTC_Zone()};
    Meldungssammler m;
    Zeitzonen_lesen(pfad, tabelle, m, EN);
    ASSERT_EQ(tabelle.size(), 1u);
    EXPECT_TRUE(m.liste.empty());
    EXPECT_EQ(tabelle[0].Zonenkennung, "Gräfin");
    EXPECT_EQ(tabelle[0].Winterzeitname, "Spät");
    EXPECT_EQ(tabelle[0].Sommerzeitname, "Früh");
    EXPECT_EQ(tabelle[0].Grundabstand, 2);
    EXPECT_EQ(tabelle[0].Winter_Monat, 4);
}

// Ort_zerlegen stores coordinates as locale text and swaps the file's order: the second file field
// is the longitude and the third the latitude, so Bern's -7.44 and 46.95 land in Laenge and
// Breite. A zone outside 1 to zonen becomes "1" (12 with 8 zones, 0, -3), while a zone padded with
// blanks is kept as written. Coordinates with no number become "0". Only a non-numeric zone or a
// missing field fails.
TEST(Ortszeile, Zerlegen) {
    struct Fall {
        const char* zeile;
        std::size_t zonen;
        bool ok;
        Ortsdaten ort; // as stored, German locale
    };
    const Fall faelle[] = {
        {"Bern;-7.44;46.95;12", 8, true, {.Name = "Bern", .Breite = "46,95", .Laenge = "-7,44", .Zone = "1"}},
        {"Bern;-7.44;46.95;12", 12, true, {.Name = "Bern", .Breite = "46,95", .Laenge = "-7,44", .Zone = "12"}},
        {"Berlin; 13.4;52.5;2", 8, true, {.Name = "Berlin", .Breite = "52,5", .Laenge = "13,4", .Zone = "2"}},
        {"Berlin;13°24';52°30';2", 8, true, {.Name = "Berlin", .Breite = "52", .Laenge = "13", .Zone = "2"}},
        // Small numbers as an older version wrote them: read in the short
        // form, with an exponent (the places dialog writes them without).
        {"Nahe Null; 1E-05; 0.00005;1", 8, true,
         {.Name = "Nahe Null", .Breite = "5E-05", .Laenge = "1E-05", .Zone = "1"}},
        {";abc;;1", 8, true, {.Name = "", .Breite = "0", .Laenge = "0", .Zone = "1"}},
        {"Null;0;0;0", 8, true, {.Name = "Null", .Breite = "0", .Laenge = "0", .Zone = "1"}},
        {"Minus;0;0;-3", 8, true, {.Name = "Minus", .Breite = "0", .Laenge = "0", .Zone = "1"}},
        {"Text; 0; 0; 3 ", 8, true, {.Name = "Text", .Breite = "0", .Laenge = "0", .Zone = " 3 "}},
        {"Berlin;-13.4;52.5;x", 8, false, {}},
        {"Berlin;-13.4;52.5", 8, false, {}},
    };
    for (const auto& f : faelle) {
        std::string zeile = f.zeile;
        Ortsdaten ort;
        EXPECT_EQ(Ort_zerlegen(zeile, ort, f.zonen, DE), f.ok) << f.zeile;
        if (f.ok) { EXPECT_EQ(ort, f.ort) << f.zeile; }
    }

    // Under EN the same split keeps decimal points, and a zone equal to the zone count (3 of 3) is
    // still valid.
    std::string zeile = "Paris;-2.35;48.86;3";
    Ortsdaten paris;
    ASSERT_TRUE(Ort_zerlegen(zeile, paris, 3, EN));
    EXPECT_EQ(paris, (Ortsdaten{.Name = "Paris", .Breite = "48.86", .Laenge = "-2.35", .Zone = "3"}));
}

using DateiText = Ordner;

// Zeilen_lesen splits on CRLF, LF or a lone CR, and adds no empty line after a final line end.
// Without a byte-order mark, a file that is well-formed UTF-8 as a whole is read as UTF-8;
// otherwise every byte is read as Windows-1252, as the "gemischt" case and the last case show.
// After a mark, which is dropped, well-formed sequences are read as UTF-8 and a stray byte alone
// as Windows-1252.
TEST_F(DateiText, LesenUndZeilenenden) {
    struct Fall { const char* name; std::string bytes; std::vector<std::string> zeilen; };
    const Fall faelle[] = {
        {"CRLF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"ohne letztes Zeilenende", "a\r\nb", {"a", "b"}},
        {"gemischt und CR allein", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"leere Zeilen", "\r\n\r\nx\r\n\r\n", {"", "", "x", ""}},
        {"leer", "", {}},
        {"Windows-1252", "Fl\xE4" "che \x80 \x84\x93\x96\x9F \xDF\xFF", {"Fläche € „“–Ÿ ßÿ"}},
        // Files edited by hand and saved as UTF-8.
        {"UTF-8 mit BOM", "\xEF\xBB\xBF" "Fl\xC3\xA4" "che\r\n\xE2\x82\xAC\r\n", {"Fläche", "€"}},
        {"UTF-8 ohne BOM", "a=Z\xC3\xBCrich\nb=\xE6\x97\xA5\n", {"a=Zürich", "b=日"}},
        {"nur BOM", "\xEF\xBB\xBF", {}},
        {"BOM, dann ein Windows-1252-Byte", "\xEF\xBB\xBF\xC3\xA4 \xE4", {"ä ä"}},
        // Not well-formed as a whole: Windows-1252 throughout.
        {"gemischt", "\xC3\xA4 \xE4", {"Ã¤ ä"}},
        {"Ersatzzeichen-Folge ohne Bedeutung", "\xED\xA0\x80", {"í\u00A0€"}},
    };
    for (const auto& f : faelle) {
        schreiben("t.txt", f.bytes);
        const auto z = Zeilen_lesen(pfad / "t.txt");
        ASSERT_TRUE(z.has_value()) << f.name;
        EXPECT_EQ(*z, f.zeilen) << f.name;
    }
    // A missing file gives an empty optional, unlike an empty file, which gives an empty vector.
    EXPECT_FALSE(Zeilen_lesen(pfad / "fehlt.txt").has_value());
}

// The writer converts to Windows-1252 and replaces each character outside that code page with '?'.
// It ends every line with CRLF, the last one included, and drops the longer old content. An empty
// last string still gets a line of its own.
TEST_F(DateiText, SchreibenMitCRLFInWindows1252) {
    schreiben("Kelvara.ini", "alter Inhalt, viel l\xE4nger als der neue\r\n");
    ASSERT_TRUE(Zeilen_schreiben(pfad / "Kelvara.ini", {"Mondphasendarstellung=Fläche", "€ und 日", ""}));
    EXPECT_EQ(lesen("Kelvara.ini"), "Mondphasendarstellung=Fl\xE4" "che\r\n\x80 und ?\r\n\r\n");
    // Nothing but the file itself is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(pfad), fs::directory_iterator()), 1);
    // And it reads back as written.
    EXPECT_EQ(*Zeilen_lesen(pfad / "Kelvara.ini"),
              (std::vector<std::string>{"Mondphasendarstellung=Fläche", "€ und ?", ""}));
}

// Each path fails for a different reason, and the reason text returned through the third argument
// is compared exactly. The read-only folder case is replaced when running as root, since root may
// write into it. The fourth row then repeats the folder case, so the table keeps its shape.
TEST_F(DateiText, MisslungenesSchreibenLaesstAlteDateiStehen) {
    const std::string alt = "alt\r\n";
    schreiben("Kelvara.ini", alt);
    schreiben("datei", "x");
    fs::create_directory(pfad / "Ordner.ini");
    const bool root = ::geteuid() == 0;
    if (!root) {
        fs::create_directory(pfad / "nur_lesen");
        fs::permissions(pfad / "nur_lesen", fs::perms::owner_read | fs::perms::owner_exec);
    }
    struct Fall { fs::path datei; const char* grund; };
    const Fall faelle[] = {
        {pfad / "fehlt" / "Kelvara.ini", "der Ordner existiert nicht"},
        {pfad / "datei" / "Kelvara.ini", "ein Teil des Pfades ist kein Ordner"},
        {pfad / "Ordner.ini", "an ihrer Stelle steht ein Ordner"},
        {pfad / (root ? "Ordner.ini" : "nur_lesen/Kelvara.ini"), root ? "an ihrer Stelle steht ein Ordner"
                                                                      : "keine Schreibberechtigung"},
    };
    for (const auto& f : faelle) {
        std::string grund;
        EXPECT_FALSE(Zeilen_schreiben(f.datei, {"neu"}, &grund)) << f.datei;
        EXPECT_EQ(grund, f.grund) << f.datei;
    }

    // A file the user made read-only stays, even for a user who could replace it.
    fs::permissions(pfad / "Kelvara.ini", fs::perms::owner_read | fs::perms::group_read);
    std::string grund;
    EXPECT_FALSE(Zeilen_schreiben(pfad / "Kelvara.ini", {"neu"}, &grund));
    EXPECT_EQ(grund, "die Datei ist schreibgeschützt");
    EXPECT_EQ(lesen("Kelvara.ini"), alt);
    // Write permission is restored so that the size-limit step below fails because of the limit
    // alone.
    fs::permissions(pfad / "Kelvara.ini", fs::perms::owner_read | fs::perms::owner_write);

    // The disk refuses the bytes half-way (here: a file-size limit, which binds
    // root as well): the old file keeps every byte and no temporary file stays.
    struct rlimit vorher {};
    // The old limit and signal handler are saved so both can be put back. SIGXFSZ is ignored
    // because its default action would end the test process, where the test needs a write that
    // fails.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &vorher), 0);
    const auto signal_vorher = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit eng = vorher;
    // Eight bytes are fewer than the new line needs, so the write must stop part-way.
    eng.rlim_cur = 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &eng), 0);
    // Limit and handler are restored right after the call and before any check, so later steps do
    // not run under the narrowed limit.
    const bool ok = Zeilen_schreiben(pfad / "Kelvara.ini", {"eine Zeile, länger als acht Bytes"}, &grund);
    ::setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signal_vorher);
    EXPECT_FALSE(ok);
    EXPECT_EQ(grund, "die Datei wäre zu groß");
    EXPECT_EQ(lesen("Kelvara.ini"), alt);

    // The sorted listing must hold only the entries made above, so no temporary file from any
    // failed write stayed.
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(pfad)) namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    std::vector<std::string> erwartet = {"Kelvara.ini", "Ordner.ini", "datei"};
    if (!root) erwartet.push_back("nur_lesen");
    EXPECT_EQ(namen, erwartet);
}

// Writing through a symbolic link replaces the target's content and leaves the link as a link. The
// target keeps its permission bits, and no extra file appears beside it.
TEST_F(DateiText, SchreibtDurchVerweisUndBehaeltRechte) {
    fs::create_directory(pfad / "ziel");
    schreiben("ziel/echt.ini", "alt\r\n");
    fs::permissions(pfad / "ziel/echt.ini", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("ziel/echt.ini", pfad / "Kelvara.ini");
    ASSERT_TRUE(Zeilen_schreiben(pfad / "Kelvara.ini", {"neu"}));
    EXPECT_TRUE(fs::is_symlink(pfad / "Kelvara.ini"));
    EXPECT_EQ(lesen("ziel/echt.ini"), "neu\r\n");
    EXPECT_EQ(fs::status(pfad / "ziel/echt.ini").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(pfad / "ziel"), fs::directory_iterator()), 1);

    // A link whose target does not exist yet: the target is created.
    fs::create_symlink(pfad / "ziel" / "neu.ini", pfad / "Verweis.ini");
    // A dangling link is followed too: the file is created at the link's target and the link
    // itself stays.
    ASSERT_TRUE(Zeilen_schreiben(pfad / "Verweis.ini", {"erst"}));
    EXPECT_TRUE(fs::is_symlink(pfad / "Verweis.ini"));
    EXPECT_EQ(lesen("ziel/neu.ini"), "erst\r\n");
}

// A save cut short by a crash leaves ".Kelvara.ini.<process>.<n>.neu"; the
// next save removes such files of ended processes, and nothing else.
TEST_F(DateiText, ResteAbgebrochenerSpeicherungenVerschwinden) {
    // A process number no running process can have, so files carrying it count as left by an ended
    // process. The parent's id is one that runs for as long as the test does.
    const std::string tot = std::to_string(2147483646); // beyond any process number
    const std::string lebend = std::to_string(::getppid());
    const std::vector<std::string> reste = {".Kelvara.ini." + tot + ".1.neu", ".Kelvara.ini." + tot + ".17.neu"};
    // Each name here differs from a leftover in one way: a running process, a missing counter, a
    // non-numeric part, an extra suffix, another target, or no leading dot. Each must keep its
    // "fremd" bytes.
    const std::vector<std::string> bleiben = {
        ".Kelvara.ini." + lebend + ".3.neu", // another clock saving right now
        ".Kelvara.ini.12.neu",               // not the pattern
        ".Kelvara.ini.x.1.neu",
        ".Kelvara.ini." + tot + ".1.neu.alt",
        ".Andere.ini." + tot + ".1.neu",     // another target's
        "Kelvara.ini." + tot + ".1.neu",
    };
    for (const auto& n : reste) schreiben(n, "halb");
    for (const auto& n : bleiben) schreiben(n, "fremd");
    // A directory with a matching name must survive too; only files are removed.
    fs::create_directory(pfad / (".Kelvara.ini." + tot + ".2.neu")); // not a file of ours

    ASSERT_TRUE(Zeilen_schreiben(pfad / "Kelvara.ini", {"neu"}));
    EXPECT_EQ(lesen("Kelvara.ini"), "neu\r\n");
    for (const auto& n : reste) EXPECT_FALSE(fs::exists(pfad / n)) << n;
    for (const auto& n : bleiben) EXPECT_EQ(lesen(n), "fremd") << n;
    EXPECT_TRUE(fs::is_directory(pfad / (".Kelvara.ini." + tot + ".2.neu")));
}

TEST(DateiKodierung, UngueltigesUTF8) {
    EXPECT_EQ(UTF8_nach_Windows1252("a\xC3"), "a?");          // cut off
    EXPECT_EQ(UTF8_nach_Windows1252("\xC1\xA4"), "??");       // overlong "d"
    EXPECT_EQ(UTF8_nach_Windows1252("\xF0\x9F\x98\x80"), "?"); // outside the code page
    EXPECT_EQ(UTF8_nach_Windows1252(Windows1252_nach_UTF8("\x81\x8D\x8F\x90\x9D")), "\x81\x8D\x8F\x90\x9D");
}

} // namespace
} // namespace kel
