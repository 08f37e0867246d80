#pragma once
// The form kit: what every window of the clock builds its controls with.
// The windows describe their controls in tables (name, kind, caption,
// place in twips); the kit holds, once, what they all share: the form font,
// the way twips become pixels, object names of control arrays, the rule and
// hint for names that go into the settings file, "set only if changed", the
// help topics and the one clock the windows read.
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QValidator>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Steuerelemente.h"
#include "fenster/Masse.h"

class QGroupBox;
class QWidget;

namespace kel {

// ---- The form font ----
// The one font of every form (main window and dialogs); the pictures draw
// with their own sizes of the same face.
inline constexpr const char* FORMSCHRIFT_FAMILIE = "Arial";
inline constexpr int FORMSCHRIFT_PUNKTE = 8;
QFont Formschrift();
// `w` and its children write in the form font.
void Formschrift_setzen(QWidget* w);

// ---- Geometry ----
// A rectangle given in twips (left, top, width, height), in logical pixels of `bezug`.
inline QRect Twipsrechteck(const QWidget* bezug, int links, int oben, int breite, int hoehe) {
    return {px(links, bezug), px(oben, bezug), px(breite, bezug), px(hoehe, bezug)};
}

// ---- Building a table ----
// Builds the controls of `tabelle` in its order (which is the order of the
// focus chain) under `wurzel`: each gets its object name and its place in
// twips, a frame, label, box or button of the kind its row names. `eigen`
// may build a row's control itself (nullptr: the kit's). Returns every
// control by its name.
using Eigenbau = std::function<QWidget*(const Steuerelement&, QWidget* eltern)>;
std::map<std::string, QWidget*> Formular_bauen(QWidget* wurzel, const std::vector<Steuerelement>& tabelle,
                                                const Eigenbau& eigen = {});

// ---- Names ----
// The object name of member `index` of a control array: "Frame(3)".
QString Feldname(const char* stamm, int index);
inline QString Feldname(const QString& stamm, int index) { return stamm + QString("(%1)").arg(index); }
// The index in a control-array name such as "Frame(37)" of array `stamm`, or -1.
int Feldindex(const QString& name, const QString& stamm);
// Gives `w` its object name (UTF-8) and returns it, for building in one expression.
template <class W>
W* benannt(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}
// A screen reader's name, set only when it differs.
void Vorlesename_setzen(QWidget* w, const QString& name);

// ---- Set if changed ----
// Code writes a control's text only when it differs: a change handler then
// runs only on a real change, and a label repaints only when its text did.
// A value label (Wertanzeige) gets the text through its own path.
void setzen(QLabel* l, const QString& text);
void setzen(QLineEdit* e, const QString& text);
void setzen(QLineEdit* e, const std::string& text);
void Titel_setzen(QGroupBox* g, const QString& titel);
// Shows or hides `w` only when that changes (isVisibleTo its window).
void sichtbar_setzen(QWidget* w, bool sichtbar);
// The dialog's default button, set only when it is not yet.
void Vorgabe_setzen(class QPushButton* k);

// ---- Names for the settings file ----
// `name` without the characters a saved name cannot hold (text/Namenszeichen.h);
// `zulaessig` tells whether it held none.
QString Namen_bereinigen(const QString& name, bool* zulaessig = nullptr);

// Drops what a saved name cannot hold, from typed keys, pasted text and
// code alike, keeps the cursor among the characters that stay, and reports
// that something was dropped.
class Namenspruefer : public QValidator {
public:
    Namenspruefer(std::function<void()> abgewiesen, QObject* eltern)
        : QValidator(eltern), abgewiesen_(std::move(abgewiesen)) {}
    State validate(QString& text, int& pos) const override;

private:
    std::function<void()> abgewiesen_;
};

// The hint beside a name field says that characters were dropped, in one
// red that the palette shown can read. It shows from the refusal until the
// window's edit ends (applied, or another entry loaded, or the dialog
// closed); the window decides when that is.
// The hint's red, in the shade `w`'s background lets read; again after a palette change.
void Hinweis_faerben(QWidget* w);

// ---- Help ----
// The topics of the help window, by the window F1 was pressed in.
namespace hilfethema {
inline constexpr int INHALT = 0;       // the help window itself
inline constexpr int UHR = 1;          // the main window
inline constexpr int ORTE = 2;         // the places dialog
inline constexpr int ZEITSPEICHER = 3; // the time-memory dialog
inline constexpr int BILDER = 4;       // the sun and moon pictures
inline constexpr int EXPORT = 5;       // the export of events
} // namespace hilfethema

// ---- The clock ----
// The present instant as a Julian day in UT. The composition root hands
// one clock to every window that reads the time; tests hand in their own.
using Uhr = std::function<double()>;
// The computer's clock.
double Systemzeit_lesen();
// `uhr`, or the computer's clock where none was handed in.
Uhr Uhr_oder_System(Uhr uhr);

} // namespace kel
