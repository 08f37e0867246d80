#pragma once
// The places dialog: ten places with name, coordinates and time zone, the
// choice of the place the clock uses, applied or discarded as a whole. The
// rules are the table's (places/Ortstabelle.h); the dialog hands it every
// input and copies its texts into the widgets. The rows' zone status is the
// application object's, where the clock reads the selected row's offset.
#include <QDialog>
#include <QString>
#include <array>
#include <string>

#include "app/Anwendung.h"
#include "app/Fenster.h"
#include "places/Ortstabelle.h"

class QButtonGroup;
class QComboBox;
class QStringListModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGridLayout;
class QScrollArea;
class QVBoxLayout;
class QShowEvent;
class QSpinBox;

namespace kel {

class Orte : public QDialog, public Ortsfenster, private Ortsumgebung {
    Q_OBJECT
public:
    explicit Orte(Anwendung& anwendung, QWidget* parent = nullptr);
    ~Orte() override;

    // What the other windows ask of the dialog.
    void Ruecksetzen_Click() override;
    void modal_zeigen() override;
    void Zeitzone_geaendert(int i) override;
    // Evaluates all ten rows' zones at the shown instant and refreshes their
    // labels; every reset runs it.
    void Zeilen_auswerten();

    // Loading: zone count, selection and the rows from the applied place
    // list. Runs by itself on the first use; closing the window runs it again.
    void Form_Load();

    // The buttons.
    void Command1_Click();
    void Hilfe_Click();
    void Uebernehmen_Click();
    void ok_Click();

    // The row whose option button was chosen last; applying makes it Ortsnummer.
    int Ortswahl() const { return m_.Ortswahl(); }
    bool dezimal_anzeigen() const { return m_.dezimal_anzeigen(); }
    const Ortstabelle& Tabelle() const { return m_; }

    // Row controls, i = 1..10.
    QRadioButton* Option1(int i) const { return zeile(i).option; }
    QLineEdit* Ortsname(int i) const { return zeile(i).name; }
    QLineEdit* Ortslaenge(int i) const { return zeile(i).laenge; }
    QLineEdit* Ortsbreite(int i) const { return zeile(i).breite; }
    QLabel* Zeitzonenname(int i) const { return zeile(i).zonenname; }
    QSpinBox* Pointer(int i) const { return zeile(i).pointer; }
    QLabel* Zeitoffset(int i) const { return zeile(i).offset; }
    QLabel* Sommerdatum(int i) const { return zeile(i).sommer; }
    QLabel* Winterdatum(int i) const { return zeile(i).winter; }
    QLabel* Zeitzonenanzahl() const { return zeitzonenanzahl_; }
    QLabel* Hinweis() const { return hinweis_; }
    // Why a typed coordinate is refused; hidden while none is.
    QLabel* Koordinatenhinweis() const { return koordinatenhinweis_; }
    QPushButton* Knopf_Winkeldarstellung() const { return command1_; }
    QPushButton* Knopf_Hilfe() const { return hilfe_; }
    QPushButton* Knopf_Uebernehmen() const { return uebernehmen_; }
    QPushButton* Knopf_Ruecksetzen() const { return ruecksetzen_; }
    QPushButton* Knopf_ok() const { return ok_; }
    // Beside the number box: the zone chosen by its name, with a filter line.
    QComboBox* Zonenwahl(int i) const { return zonenwahl_.at(static_cast<std::size_t>(i - 1)); }
    // Beside the longitude: the side of Greenwich of the applied value.
    QLabel* Laengenseite(int i) const { return laengenseite_.at(static_cast<std::size_t>(i - 1)); }
    QLabel* Laengenhinweis() const { return laengenhinweis_; }
    // After it: the hint when the typed longitude lies far from the row's
    // zone ("westlich positiv?"); empty and hidden otherwise.
    QLabel* Laengenzweifel(int i) const { return laengenzweifel_.at(static_cast<std::size_t>(i - 1)); }
    // Row i's choice list, filtered as the user types `filter`.
    void Zonen_filtern(int i, const QString& filter);
    QStringListModel* Zonenvorschlaege(int i) const { return vorschlaege_.at(static_cast<std::size_t>(i - 1)); }

protected:
    void showEvent(QShowEvent* e) override;

public slots:
    // Esc and the window's close button: the unapplied edits are dropped and
    // the rows reloaded from the place list at once.
    void reject() override;

private:
    struct Zeile {
        QRadioButton* option = nullptr;
        QLineEdit* name = nullptr;
        QLineEdit* laenge = nullptr;
        QLineEdit* breite = nullptr;
        QLabel* zonenname = nullptr;
        QSpinBox* pointer = nullptr;
        QLabel* offset = nullptr;
        QLabel* sommer = nullptr;
        QLabel* winter = nullptr;
    };
    const Zeile& zeile(int i) const { return zeilen_.at(static_cast<std::size_t>(i - 1)); }

    void aufbauen();
    void laden_wenn_noetig();
    // Before the dialog is shown: rows that do not fit the screen scroll.
    void Groesse_anpassen();
    // Copies the table's texts and the rows' zone status into the widgets.
    void anzeigen();
    // Sets row i's zone number, as the number box and the name list do.
    void Zonennummer_setzen(int i, long nummer);
    void Namen_abgewiesen();

    void auswerten(int i) override;
    std::string Systemzone() override;
    void uebernommen() override;

    // Additions around the rows: the zone chosen by name, the default zone of
    // a new place, the side of Greenwich, and what a screen reader says.
    void Zonenwahl_einrichten(int i);
    void Zonenliste_fuellen();
    void Zonenwahl_anzeigen(int i);
    void Vorlesenamen_setzen();

    Anwendung& a_;
    Anwendungszustand& z_;
    std::array<Zeile, 10> zeilen_{};
    QButtonGroup* auswahl_ = nullptr;
    QLabel* zeitzonenanzahl_ = nullptr;
    QLabel* hinweis_ = nullptr;
    QLabel* koordinatenhinweis_ = nullptr;
    QVBoxLayout* aussen_ = nullptr;
    QGridLayout* gitter_ = nullptr;
    QScrollArea* rollbereich_ = nullptr; // only once the rows did not fit
    QPushButton* command1_ = nullptr;
    QPushButton* hilfe_ = nullptr;
    QPushButton* uebernehmen_ = nullptr;
    QPushButton* ruecksetzen_ = nullptr;
    QPushButton* ok_ = nullptr;

    std::array<QComboBox*, 10> zonenwahl_{};
    std::array<QStringListModel*, 10> vorschlaege_{};
    // Hidden labels naming each zone list by row and column: on Linux Qt
    // reports a list's shown entry as its name, and its label as what it is.
    std::array<QLabel*, 10> zonenwahlbeschriftung_{};
    QStringListModel* zonenliste_ = nullptr; // all zones, shown by every row
    std::array<QLabel*, 10> laengenseite_{};
    std::array<QLabel*, 10> laengenzweifel_{};
    QLabel* laengenhinweis_ = nullptr;

    Ortstabelle m_;
};

} // namespace kel
