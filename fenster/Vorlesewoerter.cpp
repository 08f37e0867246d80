/*
 * Keeps screen-reader words as hidden child labels named by Wortquelle. Whatever rewrites those
 * labels' texts changes the words that Vorlesewort later reads back.
 */
#include "fenster/Vorlesewoerter.h"

#include <QLabel>
#include <QWidget>

#include "app/Vorlesenamen.h"

namespace kel {

void Vorlesewoerter_anlegen(QWidget* fenster, const std::vector<std::string>& woerter) {
    for (const std::string& wort : woerter) {
        auto* l = new QLabel(QString::fromStdString(wort), fenster);
        l->setObjectName(QString::fromStdString(Wortquelle(wort)));
        l->hide();
    }
}

std::string Vorlesewort(const QWidget* fenster, const std::string& wort) {
    // Only direct children are searched, so a label of that name inside a nested widget is not
    // taken.
    const auto* l =
        fenster->findChild<QLabel*>(QString::fromStdString(Wortquelle(wort)), Qt::FindDirectChildrenOnly);
    return l ? l->text().toStdString() : wort;
}

} // namespace kel
