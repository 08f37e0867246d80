#pragma once
// The precise ephemeris in the window: a checkable item of the view menu, a
// small dialog for Delta T and refraction, and a mark in the main window's
// title while the precise mode is on, naming the source that answered and
// Delta T. A source other than the files is said once per change in the
// title and on stderr, never in a message box per tick.
#include <QObject>
#include <QString>

#include "app/Anwendung.h"

class QAction;
class QCheckBox;
class QDialog;
class QDoubleSpinBox;
class QMainWindow;
class QMenu;
class QTimer;

namespace kel {

class Ephemeridenschalter : public QObject {
public:
    // Adds the items to `ansicht` of `hauptfenster`; the dialog is a child
    // of the main window, so the caption file reaches it.
    Ephemeridenschalter(Anwendung& anwendung, QMainWindow& hauptfenster, QMenu& ansicht);
    ~Ephemeridenschalter() override;

    // Puts the state's choice into effect (after start-up read the
    // settings file, and after every change) and recomputes the window.
    void anwenden();

    QAction* Schalter() const { return schalter_; }
    QAction* Einstellen() const { return einstellen_; }
    QDialog* Dialog() const { return dialog_; }
    // The mark as the title shows it ("" while the series answer).
    QString Marke() const { return marke_; }

private:
    void dialog_oeffnen();
    void dialog_uebernehmen();
    void markieren();

    Anwendung& a_;
    QMainWindow& haupt_;
    QAction* schalter_ = nullptr;
    QAction* einstellen_ = nullptr;
    QDialog* dialog_ = nullptr;
    QCheckBox* deltat_fest_ = nullptr;
    QDoubleSpinBox* deltat_ = nullptr;
    QCheckBox* refraktion_ = nullptr;
    QTimer* takt_ = nullptr;
    QString marke_;
    QString titel_ohne_marke_;
    int gemeldete_art_ = -1; // the source kind last said on stderr
};

} // namespace kel
