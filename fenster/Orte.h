#pragma once
// The places dialog: ten places with name, coordinates and time zone, the
// choice of the place the clock uses, applied or discarded as a whole. The
// rules are the table's (places/Ortstabelle.h); the dialog hands it every
// input and copies its texts into the widgets. The rows' zone status is the
// application object's, where the clock reads the selected row's offset.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "app/Anwendung.h"
#include "app/Fenster.h"
#include "places/Ortstabelle.h"
#include "fenster/Ortsspalten.h"

class QButtonGroup;
class QStringListModel;
class QPushButton;
class QGridLayout;
class QScrollArea;
class QVBoxLayout;
class QShowEvent;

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

    // Row controls, i = 1..10, by the column table (fenster/Ortsspalten.h).
    QWidget* Zelle(int i, int spalte) const;
    QRadioButton* Option1(int i) const { return zelle<QRadioButton>(i, WAHL); }
    QLineEdit* Ortsname(int i) const { return zelle<QLineEdit>(i, NAME); }
    QLineEdit* Ortslaenge(int i) const { return zelle<QLineEdit>(i, LAENGE); }
    QLineEdit* Ortsbreite(int i) const { return zelle<QLineEdit>(i, BREITE); }
    QLabel* Zeitzonenname(int i) const { return zelle<QLabel>(i, ZONENNAME); }
    QSpinBox* Pointer(int i) const { return zelle<QSpinBox>(i, POINTER); }
    QLabel* Zeitoffset(int i) const { return zelle<QLabel>(i, OFFSET); }
    QLabel* Sommerdatum(int i) const { return zelle<QLabel>(i, SOMMER); }
    QLabel* Winterdatum(int i) const { return zelle<QLabel>(i, WINTER); }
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
    QComboBox* Zonenwahl(int i) const { return zelle<QComboBox>(i, ZONENWAHL); }
    // Beside the longitude: the side of Greenwich of the applied value.
    QLabel* Laengenseite(int i) const { return zelle<QLabel>(i, SEITE); }
    QLabel* Laengenhinweis() const { return laengenhinweis_; }
    // After it: the hint when the typed longitude lies far from the row's
    // zone ("westlich positiv?"); empty and hidden otherwise.
    QLabel* Laengenzweifel(int i) const { return zelle<QLabel>(i, ZWEIFEL); }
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
    template <class W>
    W* zelle(int i, int spalte) const {
        return static_cast<W*>(Zelle(i, spalte));
    }

    // Building, by the tables: the headings, row i's controls, the hints, the buttons.
    void Koepfe_bauen(QGridLayout* gitter);
    void quelle_anlegen(const char* stamm, const char* wort);
    QWidget* Zelle_bauen(int i, const Ortsspalte& s);
    void Zeile_bauen(QGridLayout* gitter, int i);
    void Hinweise_bauen(QGridLayout* gitter);
    void Knoepfe_bauen();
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
    QComboBox* Zonenwahl_einrichten(int i);
    void Zonenliste_fuellen();
    void Zonenwahl_anzeigen(int i);
    void Vorlesenamen_setzen();

    Anwendung& a_;
    Anwendungszustand& z_;
    std::array<std::vector<QWidget*>, 10> zellen_{};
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

    std::array<QStringListModel*, 10> vorschlaege_{};
    // Hidden labels naming each zone list by row and column: on Linux Qt
    // reports a list's shown entry as its name, and its label as what it is.
    std::array<QLabel*, 10> zonenwahlbeschriftung_{};
    QStringListModel* zonenliste_ = nullptr; // all zones, shown by every row
    QLabel* laengenhinweis_ = nullptr;

    Ortstabelle m_;
};

} // namespace kel
