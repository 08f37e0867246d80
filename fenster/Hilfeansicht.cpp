#include "fenster/Hilfeansicht.h"

#include "fenster/Formular.h"

#include "fenster/Ressourcen.h"

#include "app/Lesbarkeit.h"
#include "fenster/Bildschirm.h"
#include "fenster/Meldungsfenster.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextTable>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <system_error>
#include <utility>

namespace kel {

namespace {

constexpr const char* TITEL = "Hilfe zu Kelvara";

Rgb rgb(const QColor& c) { return {c.red(), c.green(), c.blue()}; }

} // namespace

Hilfeansicht::Hilfeansicht(std::vector<std::filesystem::path> ordner, Meldungen* meldungen,
                           std::vector<std::string> unterordner, QWidget* parent)
    : QWidget(parent, Qt::Window), unterordner_(std::move(unterordner)), meldungen_(meldungen) {
    // The program folder and the installed data folder may be one and the
    // same; each folder is searched, and named in a message, once.
    for (const auto& o : ordner) {
        std::error_code fehler;
        std::filesystem::path eintrag = std::filesystem::weakly_canonical(std::filesystem::absolute(o, fehler), fehler);
        if (fehler) eintrag = o;
        eintrag = eintrag.lexically_normal();
        if (eintrag.has_relative_path() && eintrag.filename().empty()) eintrag = eintrag.parent_path();
        if (std::find(ordner_.begin(), ordner_.end(), eintrag) == ordner_.end()) ordner_.push_back(eintrag);
    }
    if (!meldungen_) {
        eigene_meldungen_ = std::make_unique<Meldungsfenster>();
        meldungen_ = eigene_meldungen_.get();
    }
    setObjectName("Hilfeansicht");
    setWindowIcon(Fenstersymbol("Hilfe"));
    setWindowTitle(QString::fromUtf8(TITEL));
    // An open help window must not keep the program alive once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    text_ = new QTextBrowser(this);
    text_->setObjectName("Hilfetext");
    // Links go through Verweis_folgen, which finds pages in every folder and
    // reports a missing one instead of showing an empty page.
    text_->setOpenLinks(false);
    text_->setOpenExternalLinks(false);

    zurueck_ = new QPushButton(QString::fromUtf8("Zurück"), this);
    zurueck_->setObjectName("Zurueck");
    vorwaerts_ = new QPushButton(QString::fromUtf8("Vorwärts"), this);
    vorwaerts_->setObjectName("Vorwaerts");
    auto* schliessen = new QPushButton(QString::fromUtf8("Schließen"), this);
    schliessen->setObjectName("Schliessen");
    // The title's first part, kept in a hidden label so that the caption
    // file can translate it: each page sets the title anew from it.
    titelquelle_ = new QLabel(QString::fromUtf8(TITEL), this);
    titelquelle_->setObjectName("Titelquelle");
    titelquelle_->hide();
    zurueck_->setEnabled(false);
    vorwaerts_->setEnabled(false);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(zurueck_);
    knoepfe->addWidget(vorwaerts_);
    knoepfe->addStretch(1);
    knoepfe->addWidget(schliessen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(knoepfe);
    spalte->addWidget(text_, 1);

    connect(text_, &QTextBrowser::anchorClicked, this, &Hilfeansicht::Verweis_folgen);
    connect(text_, &QTextBrowser::backwardAvailable, zurueck_, &QPushButton::setEnabled);
    connect(text_, &QTextBrowser::forwardAvailable, vorwaerts_, &QPushButton::setEnabled);
    connect(text_, &QTextBrowser::sourceChanged, this, &Hilfeansicht::Titel_setzen);
    connect(text_, &QTextBrowser::sourceChanged, this, &Hilfeansicht::Farben_anpassen);
    connect(zurueck_, &QPushButton::clicked, text_, &QTextBrowser::backward);
    connect(vorwaerts_, &QPushButton::clicked, text_, &QTextBrowser::forward);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    resize(660, 720);
}

Hilfeansicht::~Hilfeansicht() = default;

QString Hilfeansicht::Themendatei(int thema) {
    switch (thema) {
    case hilfethema::ORTE: return QStringLiteral("orte.html");
    case hilfethema::ZEITSPEICHER: return QStringLiteral("zeitspeicher.html");
    default: return QStringLiteral("hauptfenster.html");
    }
}

QString Hilfeansicht::Themenanker(int thema) {
    if (thema == hilfethema::BILDER) return QStringLiteral("bilder");
    if (thema == hilfethema::EXPORT) return QStringLiteral("export");
    return {};
}

QString Hilfeansicht::finden(const QString& datei) const {
    // The language first: an English page from the installed data before a
    // German one in the program folder.
    for (const auto& unter : unterordner_)
        for (const auto& ordner : ordner_) {
            const QFileInfo seite(QDir(ordner).filePath(QString::fromStdString(unter) + '/' + datei));
            if (seite.isFile() && seite.isReadable()) return seite.absoluteFilePath();
        }
    return {};
}

void Hilfeansicht::zeigen(int thema) {
    if (!oeffnen(Themendatei(thema), Themenanker(thema))) return;
    // A modal dialog (places, time memory) blocks every window but its own.
    // Help asked for from there must be usable, so it is modal too until it
    // is closed; asked for from the main window it stays modeless beside it.
    QWidget* modal = QApplication::activeModalWidget();
    const Qt::WindowModality art = modal == this ? windowModality()
                                   : modal       ? Qt::ApplicationModal
                                                 : Qt::NonModal;
    if (art != windowModality()) {
        // Modality only takes effect when the window is shown.
        if (isVisible()) hide();
        setWindowModality(art);
    }
    // Never larger than the screen: at 200 % the usual size is taller than many screens.
    if (!isVisible()) in_den_Bildschirm(*this);
    show();
    raise();
    activateWindow();
}

bool Hilfeansicht::oeffnen(const QString& datei, const QString& anker) {
    const QString pfad = finden(datei);
    if (pfad.isEmpty()) {
        fehlt(datei);
        return false;
    }
    QUrl ziel = QUrl::fromLocalFile(pfad);
    if (!anker.isEmpty()) ziel.setFragment(anker);
    text_->setSource(ziel);
    return true;
}

void Hilfeansicht::Verweis_folgen(const QUrl& ziel) {
    const QUrl voll = text_->source().resolved(ziel);
    // Our pages link only to one another; anything else is not opened.
    if (!voll.isLocalFile()) return;
    if (QFileInfo(voll.toLocalFile()).isFile()) {
        text_->setSource(voll);
        return;
    }
    oeffnen(QFileInfo(voll.toLocalFile()).fileName(), voll.fragment());
}

void Hilfeansicht::fehlt(const QString& datei) {
    QString text = QCoreApplication::translate("Hilfeansicht", "Die Hilfedatei „%1“ wurde nicht gefunden.\n\nGesucht in:")
                       .arg(datei);
    for (const auto& unter : unterordner_)
        for (const auto& ordner : ordner_)
            text += '\n' + QDir::toNativeSeparators(QDir(ordner).absoluteFilePath(QString::fromStdString(unter)));
    if (ordner_.empty()) text += '\n' + QCoreApplication::translate("Hilfeansicht", "(keinem Ordner)");
    // The title as the caption file named it, else in the interface's language.
    const QString titel = titelquelle_->text() != QString::fromUtf8(TITEL)
                              ? titelquelle_->text()
                              : QCoreApplication::translate("Hilfeansicht", "Hilfe zu Kelvara");
    meldungen_->zeigen(titel.toStdString(), text.toStdString());
}

void Hilfeansicht::Farben_anpassen() {
    const QPalette& p = text_->palette();
    QTextCursor c(text_->document());
    c.beginEditBlock();
    for (QTextBlock b = text_->document()->begin(); b.isValid(); b = b.next()) {
        // What the block stands on: a table cell's colour, the block's own, or the page's.
        QColor grund = p.color(QPalette::Base);
        if (b.blockFormat().hasProperty(QTextFormat::BackgroundBrush)) grund = b.blockFormat().background().color();
        const QTextCursor am_block(b);
        if (QTextTable* t = am_block.currentTable()) {
            const QTextCharFormat zelle = t->cellAt(am_block).format();
            if (zelle.hasProperty(QTextFormat::BackgroundBrush)) grund = zelle.background().color();
        }
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            QTextCharFormat format = f.charFormat();
            const bool verweis = format.isAnchor() && !format.anchorHref().isEmpty();
            const bool eigene_schrift = format.hasProperty(QTextFormat::ForegroundBrush);
            const bool eigener_grund = format.hasProperty(QTextFormat::BackgroundBrush);
            if (!verweis && !eigene_schrift && !eigener_grund && grund == p.color(QPalette::Base)) continue;
            const QColor hinten = eigener_grund ? format.background().color() : grund;
            const QColor vorn = eigene_schrift ? format.foreground().color()
                                : verweis      ? p.color(QPalette::Link)
                                               : p.color(QPalette::Text);
            const Rgb l = lesbar(rgb(vorn), rgb(hinten));
            if (eigene_schrift && QColor(l.r, l.g, l.b) == vorn) continue;
            QTextCharFormat neu;
            neu.setForeground(QColor(l.r, l.g, l.b));
            c.setPosition(f.position());
            c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            c.mergeCharFormat(neu);
        }
    }
    c.endEditBlock();
}

void Hilfeansicht::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // A desktop switching between light and dark: the page is read anew
    // and shaded for the new palette, once the text has it too (the window
    // learns of the change before its children).
    if ((e->type() == QEvent::PaletteChange || e->type() == QEvent::ApplicationPaletteChange) &&
        !text_->source().isEmpty() && !neu_schattieren_) {
        neu_schattieren_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                neu_schattieren_ = false;
                text_->reload();
                Farben_anpassen();
            },
            Qt::QueuedConnection);
    }
}

void Hilfeansicht::Titel_setzen() {
    const QString seite = text_->documentTitle();
    const QString titel = titelquelle_->text();
    setWindowTitle(seite.isEmpty() ? titel : titel + QString::fromUtf8(" – ") + seite);
}

} // namespace kel
