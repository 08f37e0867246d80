#pragma once
// The help viewer: HTML pages of our own, one per topic, read from the help
// folders (German "hilfe", English "hilfe/en") below the given folders.
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Fenster.h"
#include "files/Meldungen.h"

class QLabel;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace kel {

class Hilfeansicht : public QWidget, public Hilfefenster {
    Q_OBJECT
public:
    // `ordner`: where to look, in this order (the program folder first, then
    // the installed data folder). `meldungen` reports a missing page
    // (message boxes by default). `unterordner`: the help folders below
    // each of them, in the order they are tried (Hilfeordner: the English
    // pages first under an English system language); the German pages by default.
    explicit Hilfeansicht(std::vector<std::filesystem::path> ordner, Meldungen* meldungen = nullptr,
                          std::vector<std::string> unterordner = {"hilfe"}, QWidget* parent = nullptr);
    ~Hilfeansicht() override;

    // Shows topic 1 (main window), 2 (places), 3 (time memory) or 4 (the sun
    // and moon pictures) and returns at once; any other number shows topic 1.
    // A missing page is reported and leaves the window as it was.
    void zeigen(int thema) override;

    // The page of a topic, e.g. "hauptfenster.html", and the anchor on it
    // where the topic begins ("" for the top of the page).
    static QString Themendatei(int thema);
    static QString Themenanker(int thema);
    // The page's full path in the first help folder that has it, the help
    // folders tried in their order, each in every folder; empty if none does.
    QString finden(const QString& datei) const;

    QTextBrowser* Text() const { return text_; }

protected:
    void changeEvent(QEvent* e) override;

private:
    // The page's own colours (links, coloured words, marked words) in a shade
    // that reads on what they stand on in the present palette.
    void Farben_anpassen();
    // Follows a link: within the page, to another page beside it, or to a
    // page that only another folder holds.
    void Verweis_folgen(const QUrl& ziel);
    bool oeffnen(const QString& datei, const QString& anker);
    void fehlt(const QString& datei);
    void Titel_setzen();

    std::vector<std::filesystem::path> ordner_;
    std::vector<std::string> unterordner_;
    Meldungen* meldungen_;
    std::unique_ptr<Meldungen> eigene_meldungen_;
    QTextBrowser* text_;
    QLabel* titelquelle_;
    QPushButton* zurueck_;
    QPushButton* vorwaerts_;
    bool neu_schattieren_ = false; // a palette change is waiting to be shown
};

} // namespace kel
