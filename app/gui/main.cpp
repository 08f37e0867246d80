#include <QApplication>

#include "app/Anwendung.h"
#include "app/gui/Anzeige.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    kel::Anwendung anwendung;
    kel::Anzeige anzeige(anwendung);
    anzeige.Form_Load();
    anzeige.show();
    return QApplication::exec();
}
