#include "app/gui/Anzeige.h"

#include <QDateTime>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/gui/Systemgebiet.h"
#include "calendar/Kalender.h"

namespace kel {

double Systemzeit_lesen() {
    return Systemzeit_JD(static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
}

Anzeige::Anzeige(Anwendungszustand& zustand, std::function<double()> uhr, QWidget* parent)
    : QMainWindow(parent), z_(zustand), uhr_(uhr ? std::move(uhr) : std::function<double()>(Systemzeit_lesen)) {
    setObjectName("Anzeige");
    aufbauen();
    connect(&timer_, &QTimer::timeout, this, &Anzeige::Timer1_Timer);
}

void Anzeige::aufbauen() {
    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);

    auto feld = [this](const char* name, QGridLayout* raster, int zeile, int spalte_nr) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromUtf8(name));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        raster->addWidget(l, zeile, spalte_nr);
        labels_[name] = l;
        return l;
    };

    frame13_ = new QGroupBox(mitte);
    frame13_->setObjectName("Frame(13)");
    auto* r13 = new QGridLayout(frame13_);
    feld("Ortszeit", r13, 0, 0);
    spalte->addWidget(frame13_);

    frame20_ = new QGroupBox(mitte);
    frame20_->setObjectName("Frame(20)");
    auto* r20 = new QGridLayout(frame20_);
    r20->addWidget(new QLabel("UTC", frame20_), 0, 0);
    feld("UTC", r20, 1, 0);
    r20->addWidget(new QLabel("Julianisches Datum", frame20_), 0, 1);
    feld("Julianisches_Datum", r20, 1, 1);
    spalte->addWidget(frame20_);

    setCentralWidget(mitte);
}

QLabel* Anzeige::Feld(const std::string& name) const {
    const auto it = labels_.find(name);
    return it == labels_.end() ? nullptr : it->second;
}

void Anzeige::Form_Load() {
    // There is no development folder on this platform: the program folder is
    // always the working directory the clock was started from.
    Grundzustand(z_, Systemgebiet(), QDir::currentPath().toStdString());
    setWindowTitle(QString("%1 Version %2").arg(PRODUKTNAME, VERSION));
    z_.JD_Anzeige = uhr_();
    z_.Zonenoffset = 0;
    z_.Kalenderart = KALENDER_GREGORIANISCH;
    z_.gregorianisch_gilt = true;
    timer_.setInterval(200);
    update();
    timer_.start();
}

void Anzeige::update() { Timer1_Timer(); }

void Anzeige::Timer1_Timer() {
    kel::Timer1_Timer(z_, uhr_(), beschriftungen_, felder_);
    anzeigen();
}

void Anzeige::anzeigen() {
    for (const auto& [name, mitglied] : Feldliste()) {
        if (QLabel* l = Feld(name)) {
            const QString text = QString::fromStdString(felder_.*mitglied);
            if (l->text() != text) l->setText(text);
        }
    }
    frame20_->setTitle(QString::fromStdString(felder_.Frame20));
    frame13_->setTitle(QString::fromStdString(felder_.Frame13));
}

} // namespace kel
