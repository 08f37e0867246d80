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
        const kel::Programmordner ordner = kel::Programmordner_finden(kel::Programmumgebung_lesen());
        return kel::Almanach(argumente, ordner.ordner.string(), g, jetzt, std::cout, std::cerr, kel::Systemzone_lesen());
    } catch (const std::exception& e) {
        // No working directory, no memory: a message instead of an abort.
        std::cerr << "kelvara-almanach: " << e.what() << "\n";
        return 1;
    }
}
