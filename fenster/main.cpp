#include <QApplication>
#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "app/Befehlszeile.h"
#include "app/Programmordner.h"
#include "fenster/Anzeige.h"
#include "fenster/Programm.h"
#include "fenster/Programmstil.h"
#include "fenster/Sprache.h"
#include "text/Uebersetzung.h"

int main(int argc, char* argv[]) {
    // The interface language first: the command line's help speaks it too.
    const kel::Programmumgebung umgebung = kel::Programmumgebung_lesen();
    kel::Sprache_laden(umgebung.hilfesprache, kel::Uebersetzungsdateien_der_Uhr(umgebung));
    // Before the toolkit: --help and --version need no display and no folder.
    const kel::Aufruf aufruf = kel::Befehlszeile_lesen(std::vector<std::string>(argv + 1, argv + argc));
    switch (aufruf.art) {
    case kel::Aufruf::hilfe:
    case kel::Aufruf::version:
        std::cout << aufruf.text;
        return std::cout.flush() ? 0 : 1;
    case kel::Aufruf::fehler:
        std::cerr << "kelvara: " << aufruf.text << "\n" << kel::Uebersetzt("Befehlszeile", "(Hilfe: kelvara --help)")
                  << "\n";
        return 2;
    case kel::Aufruf::starten:
        break;
    }
    QApplication app(argc, argv);
    kel::Sprache_anwenden();
    // The desktop entry's name: a Wayland compositor matches the window to
    // its menu entry and icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kelvara.Kelvara"));
    // QApplication takes the C library's locale from the environment. The
    // program's numbers never depend on it, but a "," decimal point must not
    // reach any C library call either.
    std::setlocale(LC_NUMERIC, "C");
    kel::Programmstil_setzen();
    kel::Programm programm;
    programm.starten();
    programm.anzeige().show();
    return QApplication::exec();
}
