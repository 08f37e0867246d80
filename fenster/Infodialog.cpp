#include "fenster/Infodialog.h"

#include "fenster/Ressourcen.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Zustand.h"
#include "fenster/Bildschirm.h"

namespace kel {

namespace {
constexpr const char* LETZTE_AENDERUNG = "13.05.2005";
}

QString Infodialog::Text() {
    // Starts with a line break; no break after the last line.
    return QCoreApplication::translate("Infodialog", "\nProgrammname: %1\nVersion: %2\nletzte Änderung: %3\n"
                                                     "Autor: Berend Talsky\nProgrammiersprache: C++")
        .arg(QString::fromUtf8(PRODUKTNAME), QString::fromUtf8(VERSION), QString::fromUtf8(LETZTE_AENDERUNG));
}

Infodialog::Infodialog(QWidget* parent) : QDialog(parent) {
    setObjectName("Infofenster");
    setWindowTitle("Info");
    // The icon is drawn separately; without it the window manager's default stands.
    setWindowIcon(Fenstersymbol("Infofenster"));
    setAttribute(Qt::WA_QuitOnClose, false);

    infotext_ = new QLabel(Text(), this);
    infotext_->setObjectName("Infotext");
    infotext_->setTextFormat(Qt::PlainText);
    infotext_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    command1_ = new QPushButton(QString::fromUtf8("schließen"), this);
    command1_->setObjectName("Command1");
    // The only button: Return presses it, and no other button can become the
    // default by taking the focus.
    command1_->setAutoDefault(false);
    command1_->setDefault(true);
    connect(command1_, &QPushButton::clicked, this, &Infodialog::Command1_Click);

    auto* knopfzeile = new QHBoxLayout;
    knopfzeile->addStretch(1);
    knopfzeile->addWidget(command1_);
    knopfzeile->addStretch(1);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(18, 6, 18, 12);
    spalte->addWidget(infotext_);
    spalte->addSpacing(10);
    spalte->addLayout(knopfzeile);
    spalte->setSizeConstraint(QLayout::SetFixedSize);
}

void Infodialog::modal_zeigen() {
    in_den_Bildschirm(*this);
    exec();
}

void Infodialog::Command1_Click() {
    // Hiding ends exec() as well.
    hide();
}

} // namespace kel
