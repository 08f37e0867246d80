#include "fenster/Systemgebiet.h"

#include <QLocale>
#include <cstdlib>

#include "app/Hilfesprache.h"
#include "places/Zonenwahl.h"

namespace kel {

namespace {
std::string ohne_punkt(QString s) {
    if (s.endsWith('.')) s.chop(1);
    return s.toStdString();
}

// Arabic and Persian write "٫"; such a separator becomes "." (or "," where
// "." groups the thousands), so that angles and coordinates stay readable.
std::string dezimaltrenner(const QLocale& l) {
    const QString d = l.decimalPoint();
    if (d == "." || d == ",") return d.toStdString();
    return l.groupSeparator() == "." ? "," : ".";
}
} // namespace

Gebietsschema Systemgebiet() {
    const bool englisch = Englische_Oberflaeche(Systemsprache(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                                              std::getenv("LC_MESSAGES"), std::getenv("LANG")));
    Gebietsschema g = Systemgebiet(QLocale::system());
    // Qt's system locale takes its language from LANGUAGE where that says
    // otherwise than the locale, but its names from the locale (LC_TIME): on
    // a German desktop with LANGUAGE=en they are German ones. Such a locale
    // has the program's German names, which the English interface replaces.
    QString zeit = qEnvironmentVariable("LC_ALL");
    if (zeit.isEmpty()) zeit = qEnvironmentVariable("LC_TIME");
    if (zeit.isEmpty()) zeit = qEnvironmentVariable("LANG");
    if (QLocale(zeit.section('.', 0, 0).section('@', 0, 0)).language() == QLocale::German) {
        const Gebietsschema de = Gebietsschema::deutsch();
        g.tag_kurz = de.tag_kurz;
        g.tag_lang = de.tag_lang;
        g.monat_kurz = de.monat_kurz;
    }
    return Oberflaechengebiet(g, englisch);
}

Gebietsschema Systemgebiet(const QLocale& l) {
    Gebietsschema g = l.language() == QLocale::German ? Gebietsschema::deutsch() : Gebietsschema::englisch();
    g.dezimal = dezimaltrenner(l);
    if (l.language() == QLocale::German || l.language() == QLocale::C) return g;
    for (int i = 0; i < 7; ++i) {
        const int qt_tag = i == 0 ? 7 : i; // Qt counts Monday = 1 ... Sunday = 7
        g.tag_kurz[static_cast<std::size_t>(i)] = ohne_punkt(l.dayName(qt_tag, QLocale::ShortFormat));
        g.tag_lang[static_cast<std::size_t>(i)] = l.dayName(qt_tag, QLocale::LongFormat).toStdString();
    }
    for (int m = 0; m < 12; ++m)
        g.monat_kurz[static_cast<std::size_t>(m)] = ohne_punkt(l.monthName(m + 1, QLocale::ShortFormat));
    return g;
}

} // namespace kel
