#include "app/gui/Hilfefenster.h"

#include "app/gui/Ressourcen.h"

#include "app/gui/Meldungsfenster.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kel {

namespace {

constexpr const char* TITEL = "Hilfe zu Kelvara";
constexpr const char* UNTERORDNER = "hilfe";

} // namespace

Hilfefenster::Hilfefenster(std::vector<std::filesystem::path> ordner, Meldungen* meldungen, QWidget* parent)
    : QWidget(parent, Qt::Window), ordner_(std::move(ordner)), meldungen_(meldungen) {
    if (!meldungen_) {
        eigene_meldungen_ = std::make_unique<Meldungsfenster>();
        meldungen_ = eigene_meldungen_.get();
    }
    setObjectName("Hilfefenster");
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

    zurueck_ = new QPushButton(QString::fromUtf8("◀ Zurück"), this);
    zurueck_->setObjectName("Zurueck");
    vorwaerts_ = new QPushButton(QString::fromUtf8("Vorwärts ▶"), this);
    vorwaerts_->setObjectName("Vorwaerts");
    auto* schliessen = new QPushButton(QString::fromUtf8("Schließen"), this);
    schliessen->setObjectName("Schliessen");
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

    connect(text_, &QTextBrowser::anchorClicked, this, &Hilfefenster::Verweis_folgen);
    connect(text_, &QTextBrowser::backwardAvailable, zurueck_, &QPushButton::setEnabled);
    connect(text_, &QTextBrowser::forwardAvailable, vorwaerts_, &QPushButton::setEnabled);
    connect(text_, &QTextBrowser::sourceChanged, this, &Hilfefenster::Titel_setzen);
    connect(zurueck_, &QPushButton::clicked, text_, &QTextBrowser::backward);
    connect(vorwaerts_, &QPushButton::clicked, text_, &QTextBrowser::forward);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    resize(660, 720);
}

Hilfefenster::~Hilfefenster() = default;

QString Hilfefenster::Themendatei(int thema) {
    switch (thema) {
    case 2: return QStringLiteral("orte.html");
    case 3: return QStringLiteral("zeitspeicher.html");
    default: return QStringLiteral("hauptfenster.html");
    }
}

QString Hilfefenster::finden(const QString& datei) const {
    for (const auto& ordner : ordner_) {
        const QFileInfo seite(QDir(ordner).filePath(QString::fromUtf8(UNTERORDNER) + '/' + datei));
        if (seite.isFile() && seite.isReadable()) return seite.absoluteFilePath();
    }
    return {};
}

void Hilfefenster::zeigen(int thema) {
    if (!oeffnen(Themendatei(thema), {})) return;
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
    show();
    raise();
    activateWindow();
}

bool Hilfefenster::oeffnen(const QString& datei, const QString& anker) {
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

void Hilfefenster::Verweis_folgen(const QUrl& ziel) {
    const QUrl voll = text_->source().resolved(ziel);
    // Our pages link only to one another; anything else is not opened.
    if (!voll.isLocalFile()) return;
    if (QFileInfo(voll.toLocalFile()).isFile()) {
        text_->setSource(voll);
        return;
    }
    oeffnen(QFileInfo(voll.toLocalFile()).fileName(), voll.fragment());
}

void Hilfefenster::fehlt(const QString& datei) {
    QString text = QString::fromUtf8("Die Hilfedatei „%1“ wurde nicht gefunden.\n\nGesucht in:").arg(datei);
    for (const auto& ordner : ordner_)
        text += '\n' + QDir::toNativeSeparators(QDir(ordner).absoluteFilePath(QString::fromUtf8(UNTERORDNER)));
    if (ordner_.empty()) text += QString::fromUtf8("\n(keinem Ordner)");
    meldungen_->zeigen(TITEL, text.toStdString());
}

void Hilfefenster::Titel_setzen() {
    const QString seite = text_->documentTitle();
    setWindowTitle(seite.isEmpty() ? QString::fromUtf8(TITEL)
                                   : QString::fromUtf8(TITEL) + QString::fromUtf8(" – ") + seite);
}

} // namespace kel
