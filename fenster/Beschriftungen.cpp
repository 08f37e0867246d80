/*
 * Lists every caption of the given windows as a pair of functions, one reading the text and one
 * writing it, and runs each through the caption file's lines. Stellen walks each window, its child
 * widgets and its actions. It records each object together with the kind of text taken from it, so
 * an object reached twice, or a window listed twice, still gives one caption.
 * Beschriftungen_anwenden writes back only the texts that change, then rewrites the further
 * strings. Beschriftungen_sammeln reads the same captions in the same order without changing any.
 */
#include "fenster/Beschriftungen.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>
#include <functional>
#include <set>
#include <utility>

namespace kel {

namespace {

// Qt's internal widgets and actions have no name or a name starting with "qt_", and they are never
// captions.
bool eigenes_objekt(const QObject* o) {
    const QString name = o->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

struct Stelle {
    std::function<QString()> lesen;
    std::function<void(const QString&)> setzen;
};

// The captions of the windows, each once. A menu's caption is the text of
// its menu action, so a named menu and a named menu action are one caption.
std::vector<Stelle> Stellen(const QList<QWidget*>& fenster) {
    std::vector<Stelle> stellen;
    // Keyed by object and kind: a named top-level window yields both its title and its text, while
    // the same object met a second time yields nothing new.
    std::set<std::pair<const QObject*, int>> gesehen;
    enum { TITEL, TEXT };
    const auto neu = [&](const QObject* o, int art) { return gesehen.insert({o, art}).second; };

    const auto aktion = [&](QAction* a) {
        if (!neu(a, TEXT)) return;
        stellen.push_back({[a] { return a->text(); }, [a](const QString& t) { a->setText(t); }});
    };
    const auto widget = [&](QWidget* w) {
        // A menu counts only through its menu action's text. Because aktion marks that action as
        // seen, the later findChildren<QAction*> pass does not add it again, and the popup window
        // never gets a title of its own.
        if (auto* m = qobject_cast<QMenu*>(w)) {
            if (eigenes_objekt(m)) aktion(m->menuAction());
            return;
        }
        if (!eigenes_objekt(w)) return;
        if (w->isWindow() && neu(w, TITEL))
            stellen.push_back({[w] { return w->windowTitle(); }, [w](const QString& t) { w->setWindowTitle(t); }});
        if (!neu(w, TEXT)) return;
        if (auto* g = qobject_cast<QGroupBox*>(w))
            stellen.push_back({[g] { return g->title(); }, [g](const QString& t) { g->setTitle(t); }});
        else if (auto* l = qobject_cast<QLabel*>(w))
            stellen.push_back({[l] { return l->text(); }, [l](const QString& t) { l->setText(t); }});
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            stellen.push_back({[b] { return b->text(); }, [b](const QString& t) { b->setText(t); }});
    };

    for (QWidget* f : fenster) {
        if (!f) continue;
        widget(f);
        // findChildren searches recursively, so child windows and the controls nested inside them
        // are covered too.
        for (QWidget* w : f->findChildren<QWidget*>()) widget(w);
        for (QAction* a : f->findChildren<QAction*>())
            if (eigenes_objekt(a)) aktion(a);
    }
    return stellen;
}

} // namespace

void Beschriftungen_anwenden(const std::vector<Beschriftungszeile>& zeilen, const QList<QWidget*>& fenster,
                             const std::vector<std::string*>& weitere) {
    // With no lines there is nothing to replace, so the windows are not even walked.
    if (zeilen.empty()) return;
    for (const Stelle& s : Stellen(fenster)) {
        const QString alt = s.lesen();
        const std::string neu = Beschriftung_ersetzen(zeilen, alt.toStdString());
        if (neu != alt.toStdString()) s.setzen(QString::fromStdString(neu));
    }
    // A pointer listed twice is rewritten only once, so no line is applied to its own result.
    std::set<std::string*> gesehen;
    for (std::string* t : weitere)
        if (t && gesehen.insert(t).second) *t = Beschriftung_ersetzen(zeilen, *t);
}

void Beschriftungen_lesen(const std::filesystem::path& ordner, const QList<QWidget*>& fenster,
                          const std::vector<std::string*>& weitere) {
    Beschriftungen_anwenden(Beschriftungsdatei_lesen(ordner), fenster, weitere);
}

QStringList Beschriftungen_sammeln(const QList<QWidget*>& fenster) {
    QStringList liste;
    for (const Stelle& s : Stellen(fenster)) liste << s.lesen();
    return liste;
}

} // namespace kel
