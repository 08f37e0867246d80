// The reader of the zone file's checksum file: the line reader on the input
// as it stands, and the file reader on the input written as a plain file.
// A line is accepted only in sha256sum's form for the name, the checksum read
// is 64 lower-case hex digits, the file reader agrees with the line reader
// for a plain file, and a written line reads back to its checksum.
#include <string>
#include <string_view>

#include "files/Pruefsumme.h"
#include "fuzz/Fuzzhilfe.h"

using namespace kel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    constexpr std::string_view NAME = "Kelvara.dat";

    const auto summe = Pruefsummenzeile_lesen(text, NAME);
    if (summe) {
        fuzz::pruefen(summe->size() == 64 && summe->find_first_not_of("0123456789abcdef") == std::string::npos,
                      "Pruefsumme nicht hexadezimal");
        fuzz::pruefen(text.size() <= 64 + 2 + NAME.size() + 2, "Pruefsummenzeile zu lang angenommen");
    }
    const std::string zeile = Pruefsummenzeile(text, NAME);
    fuzz::pruefen(Pruefsummenzeile_lesen(zeile, NAME) == SHA256_hex(text), "Pruefsummenzeile liest sich anders");

    const std::filesystem::path datei = fuzz::Unterordner("pruefsumme") / "Kelvara.dat.sha256";
    fuzz::Datei_schreiben(datei, text);
    const Pruefsummendatei d = Pruefsummendatei_lesen(datei, NAME);
    if (d.art == Pruefsummendatei::Art::Datei) fuzz::pruefen(d.summe == summe.value_or(""), "Datei und Zeile uneins");
    else fuzz::pruefen(d.art == Pruefsummendatei::Art::fremd && !summe, "gueltige Zeile abgelehnt");
    return 0;
}
