#include <QApplication>

#include "app/Zustand.h"
#include "app/gui/Anzeige.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    kel::Anwendungszustand zustand;
    kel::Anzeige anzeige(zustand);
    anzeige.Form_Load();
    anzeige.show();
    return QApplication::exec();
}
