#include <QApplication>
#include <clocale>

#include "app/gui/Anzeige.h"
#include "app/gui/Programm.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // QApplication takes the C library's locale from the environment. The
    // program's numbers never depend on it, but a "," decimal point must not
    // reach any C library call either.
    std::setlocale(LC_NUMERIC, "C");
    kel::Programm programm;
    programm.starten();
    programm.anzeige().show();
    return QApplication::exec();
}
