/*
 * Shows each message as a modal box with only an OK button, over whatever window is active at that
 * moment.
 */
#include "fenster/Meldungsfenster.h"

#include <QApplication>
#include <QMessageBox>

namespace kel {

void Meldungsfenster::zeigen(const std::string& titel, const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(titel), QString::fromStdString(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    // exec() blocks until the box is dismissed, so the caller continues only after the user has
    // closed the message.
    box.exec();
}

} // namespace kel
