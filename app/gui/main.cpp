#include <QApplication>
#include <clocale>

#include "app/Anwendung.h"
#include "app/gui/Anzeige.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // QApplication took the C library's locale from the environment. The
    // program's number texts never use it; this keeps any C call from
    // writing "," as well.
    std::setlocale(LC_NUMERIC, "C");
    kel::Anwendung anwendung;
    kel::Anzeige anzeige(anwendung);
    anzeige.Form_Load();
    anzeige.show();
    return QApplication::exec();
}
