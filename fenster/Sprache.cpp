/*
 * Keeps at most one translation of the clock's own texts and one of Qt's texts in file-scope
 * translators. Sprache_laden always clears both first and then fills them. Sprache_anwenden
 * installs them into the running application, so it only has an effect after a successful
 * Sprache_laden. Sprache_entfernen takes them out of the application, unhooks the core's
 * translator function and frees both.
 */
#include "fenster/Sprache.h"

#include "app/Hilfesprache.h"
#include "app/Programmordner.h"
#include "text/Uebersetzung.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace kel {

namespace {

std::unique_ptr<QTranslator> eigene_;
std::unique_ptr<QTranslator> qt_;

// Handed to the core as its translator. A text the loaded file does not translate, or any text
// while nothing is loaded, comes back unchanged.
std::string uebersetzen(const char* kontext, const char* text) {
    const QString s = eigene_ ? eigene_->translate(kontext, text) : QString();
    return s.isEmpty() ? std::string(text) : s.toStdString();
}

} // namespace

bool Sprache_laden(const std::string& systemsprache, const std::vector<std::string>& dateien) {
    // Clearing comes first, so every return of false leaves German in force, whatever an earlier
    // call had loaded.
    Sprache_entfernen();
    if (!Englische_Oberflaeche(systemsprache)) return false;
    for (const std::string& d : dateien) {
        auto t = std::make_unique<QTranslator>();
        // The first file that exists and loads wins; the later ones are not tried.
        if (QFileInfo::exists(QString::fromStdString(d)) && t->load(QString::fromStdString(d))) {
            eigene_ = std::move(t);
            break;
        }
    }
    if (!eigene_) return false;
    Uebersetzer_setzen(uebersetzen);
    auto qt = std::make_unique<QTranslator>();
    // Qt's own translation is optional: without it the clock's texts are still translated and true
    // is returned.
    if (qt->load(QStringLiteral("qtbase_en"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) qt_ = std::move(qt);
    return true;
}

std::vector<std::string> Uebersetzungsdateien_der_Uhr(const Programmumgebung& u) {
    const Programmordner p = Programmordner_finden(u);
    return Uebersetzungsdateien(u.hilfesprache,
                                {p.daten.string(), u.programmdatei.empty() ? std::string() : u.programmdatei.parent_path().string()});
}

void Sprache_anwenden() {
    if (eigene_) QCoreApplication::installTranslator(eigene_.get());
    if (qt_) QCoreApplication::installTranslator(qt_.get());
}

void Sprache_entfernen() {
    Uebersetzer_setzen(nullptr);
    if (eigene_) QCoreApplication::removeTranslator(eigene_.get());
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    eigene_.reset();
    qt_.reset();
}

} // namespace kel
