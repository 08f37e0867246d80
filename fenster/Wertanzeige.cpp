/*
 * Gives value labels an accessibility object of their own. The first Wertanzeige constructed
 * registers a factory with Qt's accessibility, and that factory answers only for Wertanzeige
 * objects. The object it builds reports the caption as the name and the label's text as the value,
 * and also as a read-only text interface with per-character geometry. zeigen changes the text and
 * sends a text-update event with the old and new text. It does so only while accessibility is
 * active and the text really changes.
 */
#include "fenster/Wertanzeige.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QStyle>
#include <algorithm>

namespace kel {

namespace {

// The accessibility object of a value label: the name is the caption, the
// value and the text are the label's text. Qt's own object for a label knows
// only a name, which would be either the caption or the value.
class Wertzugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit Wertzugang(Wertanzeige* w) : QAccessibleWidget(w, QAccessible::StaticText) {}

    // Hands out the text interface this class also implements; every other interface type is
    // answered by the base.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return wert();
        // An empty accessible name falls back to the value, so a label without a caption is
        // announced by what it shows.
        if (t == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? wert() : name;
        }
        return QAccessibleWidget::text(t);
    }

    // The text interface: the value, read-only, with no selection and no cursor.
    void selection(int, int* anfang, int* ende) const override { *anfang = *ende = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int anfang, int ende) const override {
        const QString w = wert();
        // Offsets are clamped to the text, and a negative end means up to the end. Example: for
        // "17:03", text(3, -1) gives "03" and text(-2, 2) gives "17".
        anfang = std::clamp(anfang, 0, static_cast<int>(w.size()));
        ende = std::clamp(ende < 0 ? static_cast<int>(w.size()) : ende, anfang, static_cast<int>(w.size()));
        return w.mid(anfang, ende - anfang);
    }
    int characterCount() const override { return static_cast<int>(wert().size()); }

    // The x position is measured from where the text begins by its alignment, using the label's
    // font. The character is vertically centred in the contents rectangle and the result is mapped
    // to screen coordinates. An offset outside the text gives an empty rectangle.
    QRect characterRect(int stelle) const override {
        const QString w = wert();
        if (stelle < 0 || stelle >= w.size()) return {};
        const QFontMetrics fm(label()->font());
        const int x = textanfang() + fm.horizontalAdvance(w.left(stelle));
        const QRect innen = label()->contentsRect();
        const int y = innen.top() + (innen.height() - fm.height()) / 2;
        const QRect r(x, y, fm.horizontalAdvance(w.mid(stelle, 1)), fm.height());
        return r.translated(label()->mapToGlobal(QPoint(0, 0)));
    }

    // Walks the characters from the text's start, adding up each one's advance, and compares x
    // only. A point left or right of the text, or any point on an empty label, gives -1.
    int offsetAtPoint(const QPoint& punkt) const override {
        const QPoint p = label()->mapFromGlobal(punkt);
        const QString w = wert();
        const QFontMetrics fm(label()->font());
        int x = textanfang();
        for (int k = 0; k < w.size(); ++k) {
            const int breite = fm.horizontalAdvance(w.mid(k, 1));
            if (p.x() >= x && p.x() < x + breite) return k;
            x += breite;
        }
        return -1;
    }

    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* anfang, int* ende) const override {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
    QString wert() const { return label()->text(); }

    // Where the text begins inside the label, by its alignment.
    int textanfang() const {
        const QRect innen = label()->contentsRect();
        const int breite = QFontMetrics(label()->font()).horizontalAdvance(wert());
        const Qt::Alignment a = QStyle::visualAlignment(label()->layoutDirection(), label()->alignment());
        // Example: contents from 0 to 99 (width 100) and text 40 wide. Right alignment starts the
        // text at 60, centred alignment at 30.
        if (a & Qt::AlignRight) return innen.right() + 1 - breite;
        if (a & Qt::AlignHCenter) return innen.left() + (innen.width() - breite) / 2;
        return innen.left();
    }
};

QAccessibleInterface* Wertzugang_bauen(const QString& klasse, QObject* objekt) {
    // Qt asks the factory by class name; for any other class it returns null, leaving that object
    // to Qt's other factories.
    if (klasse != QLatin1String(Wertanzeige::staticMetaObject.className())) return nullptr;
    auto* w = qobject_cast<Wertanzeige*>(objekt);
    return w ? new Wertzugang(w) : nullptr;
}

} // namespace

Wertanzeige::Wertanzeige(QWidget* parent) : QLabel(parent) {
    // The static's initialiser runs on the first construction only, so the factory is installed
    // once per process.
    static const bool eingerichtet = [] {
        QAccessible::installFactory(Wertzugang_bauen);
        return true;
    }();
    (void)eingerichtet;
    setTextFormat(Qt::PlainText);
}

void Wertanzeige::zeigen(const QString& text) {
    // Only an active assistive technology hears of the change; Qt itself
    // sends nothing for a label that has a name of its own.
    if (!QAccessible::isActive()) {
        setText(text);
        return;
    }
    // The old text is needed for the event; an unchanged value returns before anything is set or
    // sent.
    const QString alt = QLabel::text();
    if (alt == text) return;
    setText(text);
    QAccessibleTextUpdateEvent ereignis(this, 0, alt, text);
    QAccessible::updateAccessibility(&ereignis);
}

} // namespace kel
