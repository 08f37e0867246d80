#include <chrono>
#include <clocale>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>

#include "app/Almanach.h"
#include "app/Hilfesprache.h"
#include "app/Programmordner.h"
#include "app/Zustand.h"
#include "places/Zonenwahl.h"
#include "text/Uebersetzung.h"

#ifdef KELVARA_UEBERSETZUNG
#include <QFileInfo>
#include <QString>
#include <QTranslator>

namespace {

// The English texts, read by Qt Core's translator from the clock's .qm; the
// almanac needs no application object for it.
QTranslator* uebersetzung = nullptr;

std::string uebersetzen(const char* kontext, const char* text) {
    const QString s = uebersetzung->translate(kontext, text);
    return s.isEmpty() ? std::string(text) : s.toStdString();
}

void sprache_laden(const kel::Programmumgebung& u, const kel::Programmordner& ordner) {
    const std::string programmordner = u.programmdatei.empty() ? std::string() : u.programmdatei.parent_path().string();
    for (const std::string& d : kel::Uebersetzungsdateien(u.hilfesprache, {ordner.daten.string(), programmordner})) {
        static QTranslator t;
        if (QFileInfo::exists(QString::fromStdString(d)) && t.load(QString::fromStdString(d))) {
            uebersetzung = &t;
            kel::Uebersetzer_setzen(uebersetzen);
            return;
        }
    }
}

} // namespace
#endif

int main(int argc, char* argv[]) {
    // Like any terminal program, and like the window under its toolkit: the
    // C library's locale comes from the environment. No number text follows
    // it; the names and the separator come from the locale value below.
    std::setlocale(LC_ALL, "");
    std::vector<std::string> argumente(argv + 1, argv + argc);
    // The names and the separator follow the locale, the value words the
    // interface language (LANGUAGE=en on a German desktop: English words and
    // names, the German decimal comma).
    const auto g = kel::Oberflaechengebiet(
        kel::Gebiet_aus_Umgebung(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")),
        kel::Englische_Oberflaeche(kel::Systemsprache(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                                      std::getenv("LC_MESSAGES"), std::getenv("LANG"))));
    const double jetzt = kel::Systemzeit_JD(
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
    try {
        // The clock's folder rule, only reading: a checkout's data/, a folder
        // of the user's with Kelvara.dat, or the installed clock's files.
        const kel::Programmumgebung umgebung = kel::Programmumgebung_lesen();
        const kel::Programmordner ordner = kel::Programmordner_finden(umgebung);
#ifdef KELVARA_UEBERSETZUNG
        sprache_laden(umgebung, ordner);
#endif
        return kel::Almanach(argumente, ordner.ordner.string(), g, jetzt, std::cout, std::cerr, kel::Systemzone_lesen());
    } catch (const std::exception& e) {
        // No working directory, no memory: a message instead of an abort.
        std::cerr << "kelvara-almanach: " << e.what() << "\n";
        return 1;
    }
}
