/*
 * Shared helpers for the window forms. They cover the form font, field names of the form
 * "stamm(i)", setters that touch a widget only when its value differs (so no repaint or change
 * signal fires needlessly), building a widget tree from a table of controls, cleaning names to
 * their allowed characters with a validator that enforces this while typing, a readable warning
 * color, and the system clock.
 */
#include "fenster/Formular.h"

#include <QDateTime>
#include <QFrame>
#include <QGroupBox>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>

#include "app/Lesbarkeit.h"
#include "app/Zustand.h"
#include "fenster/Pfeiltasten.h"
#include "fenster/Wertanzeige.h"
#include "text/Namenszeichen.h"

namespace kel {

QFont Formschrift() {
    QFont f(QString::fromUtf8(FORMSCHRIFT_FAMILIE));
    f.setPointSize(FORMSCHRIFT_PUNKTE);
    return f;
}

void Formschrift_setzen(QWidget* w) { w->setFont(Formschrift()); }

QString Feldname(const char* stamm, int index) { return Feldname(QString::fromUtf8(stamm), index); }

// Reads the index back from such a name: "Art(4)" with stamm "Art" takes one character from
// position 4 and gives 4. A missing prefix, a missing ")" or a non-number such as "Art()" gives
// -1.
int Feldindex(const QString& name, const QString& stamm) {
    if (!name.startsWith(stamm + "(") || !name.endsWith(")")) return -1;
    bool ok = false;
    const int i = name.mid(stamm.size() + 1, name.size() - stamm.size() - 2).toInt(&ok);
    return ok ? i : -1;
}

void Vorlesename_setzen(QWidget* w, const QString& name) {
    if (w->accessibleName() != name) w->setAccessibleName(name);
}

void setzen(QLabel* l, const QString& text) {
    if (l->text() == text) return;
    // A Wertanzeige receives new text through zeigen, not through setText.
    if (auto* w = qobject_cast<Wertanzeige*>(l))
        w->zeigen(text);
    else
        l->setText(text);
}

void setzen(QLineEdit* e, const QString& text) {
    if (e->text() != text) e->setText(text);
}

void setzen(QLineEdit* e, const std::string& text) { setzen(e, QString::fromStdString(text)); }

void Titel_setzen(QGroupBox* g, const QString& titel) {
    if (g->title() != titel) g->setTitle(titel);
}

void sichtbar_setzen(QWidget* w, bool sichtbar) {
    // Acts only when the widget's own hidden flag disagrees: a hidden widget asked to be visible
    // is shown. isHidden, unlike isVisible, ignores hidden parents, so a child under a hidden
    // frame is not set again on every call.
    if (w->isHidden() == sichtbar) w->setVisible(sichtbar);
}

void Vorgabe_setzen(QPushButton* k) {
    if (!k->isDefault()) k->setDefault(true);
}

namespace {

QWidget* bauen(const Steuerelement& s, QWidget* e) {
    const QString text = QString::fromUtf8(s.text);
    switch (s.art) {
    case Steuerart::Rahmen: return new QGroupBox(text, e);
    // Plain labels: no text interaction, so a click reaches the frame and a
    // new value costs no more than a repaint.
    case Steuerart::Wert: return new Wertanzeige(e);
    case Steuerart::Text:
    case Steuerart::Quelle: {
        auto* l = new QLabel(text, e);
        l->setTextFormat(Qt::PlainText);
        // A source only holds a caption the window reads.
        if (s.art == Steuerart::Quelle) l->hide();
        return l;
    }
    case Steuerart::Option: return new QRadioButton(text, e);
    case Steuerart::Knopf: {
        // Return belongs to the fields, not to a button that happens to have the focus.
        auto* k = new QPushButton(text, e);
        k->setAutoDefault(false);
        return k;
    }
    case Steuerart::Behaelter: {
        auto* f = new QFrame(e);
        f->setFrameShape(QFrame::NoFrame);
        return f;
    }
    case Steuerart::Pfeile: return new Pfeiltasten(e);
    case Steuerart::Eingabe: return new QLineEdit(text, e);
    case Steuerart::Kasten: {
        auto* l = new QLabel(text, e);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setAlignment(Qt::AlignCenter);
        return l;
    }
    }
    // Reached only for a kind none of the cases above names.
    return nullptr;
}

} // namespace

std::map<std::string, QWidget*> Formular_bauen(QWidget* wurzel, const std::vector<Steuerelement>& tabelle,
                                                const Eigenbau& eigen) {
    // The root is stored under the empty name, so table entries with an empty parent hang directly
    // on it.
    std::map<std::string, QWidget*> w{{"", wurzel}};
    for (const Steuerelement& s : tabelle) {
        // A parent must come earlier in the table than its children; otherwise at throws
        // std::out_of_range. A repeated name replaces the map entry, and later children then
        // attach to the newer widget.
        QWidget* e = w.at(s.eltern);
        // A widget from the custom builder takes precedence; a null result falls back to the
        // standard kinds.
        QWidget* neu = eigen ? eigen(s, e) : nullptr;
        if (!neu) neu = bauen(s, e);
        neu->setObjectName(QString::fromUtf8(s.name));
        neu->setGeometry(Twipsrechteck(wurzel, s.links, s.oben, s.breite, s.hoehe));
        w[s.name] = neu;
    }
    return w;
}

QString Namen_bereinigen(const QString& name, bool* zulaessig) {
    QString rein;
    rein.reserve(name.size());
    bool alle = true;
    for (qsizetype k = 0; k < name.size();) {
        // A high surrogate followed by a low one is one character, so it is kept or dropped as a
        // pair of UTF-16 units.
        const bool paar = name[k].isHighSurrogate() && k + 1 < name.size() && name[k + 1].isLowSurrogate();
        const qsizetype n = paar ? 2 : 1;
        // A lone surrogate is no character at all; it goes as well.
        const char32_t c = paar ? QChar::surrogateToUcs4(name[k], name[k + 1]) : name[k].unicode();
        if ((paar || !name[k].isSurrogate()) && im_Namen_zulaessig(c))
            rein += name.mid(k, n);
        else
            alle = false;
        k += n;
    }
    // zulaessig is false as soon as anything was dropped.
    if (zulaessig) *zulaessig = alle;
    return rein;
}

QValidator::State Namenspruefer::validate(QString& text, int& pos) const {
    bool zulaessig = true;
    const QString rein = Namen_bereinigen(text, &zulaessig);
    if (!zulaessig) {
        // The cursor keeps its place among the characters that stay.
        pos = static_cast<int>(std::min(Namen_bereinigen(text.left(pos)).size(), rein.size()));
        text = rein;
        if (abgewiesen_) abgewiesen_();
    }
    // Always acceptable, because the text has already been cleaned in place; the rejection is
    // reported only through abgewiesen_.
    return Acceptable;
}

void Hinweis_faerben(QWidget* w) {
    QPalette p = w->palette();
    const QColor grund = p.color(QPalette::Window);
    // The dark red is passed through lesbar together with the window background before it becomes
    // the text color.
    const Rgb rot = lesbar({0xB0, 0, 0}, {grund.red(), grund.green(), grund.blue()});
    p.setColor(QPalette::WindowText, QColor(rot.r, rot.g, rot.b));
    w->setPalette(p);
}

double Systemzeit_lesen() {
    // Milliseconds since the epoch become seconds before Systemzeit_JD converts them.
    return Systemzeit_JD(static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0);
}

Uhr Uhr_oder_System(Uhr uhr) { return uhr ? std::move(uhr) : Uhr(Systemzeit_lesen); }

} // namespace kel
