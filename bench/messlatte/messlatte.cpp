// The yardstick: what a plain Qt Widgets window costs that does what the live
// clock's window does on screen, and nothing more. LABELS framed labels in
// rows in a window of the clock's size, the clock's font, a 200 ms timer, and
// on every tick WECHSEL of the labels get a new text of LAENGE characters, the
// mean length of the clock's changing texts.
//
// Usage: kelvara_messlatte LABELS WECHSEL [LAENGE]
// With KELVARA_STARTZEIT set, the window's first paint writes the wall clock
// (CLOCK_REALTIME, nanoseconds) to stderr as "erstes Bild <ns>", as the clock does.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPaintEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

class Fenster : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* e) override {
        if (!gemeldet_ && qEnvironmentVariableIsSet("KELVARA_STARTZEIT")) {
            gemeldet_ = true;
            timespec t{};
            clock_gettime(CLOCK_REALTIME, &t);
            std::fprintf(stderr, "erstes Bild %lld\n", static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
        }
        QWidget::paintEvent(e);
    }

private:
    bool gemeldet_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int anzahl = argc > 1 ? std::atoi(argv[1]) : 45;
    const int wechsel = argc > 2 ? std::atoi(argv[2]) : 12;
    const int laenge = argc > 3 ? std::atoi(argv[3]) : 14;
    if (anzahl < 1 || wechsel < 0 || wechsel > anzahl || laenge < 1 || laenge > 40) {
        std::fprintf(stderr, "Aufruf: %s LABELS WECHSEL [LAENGE]   (0 <= WECHSEL <= LABELS, 1 <= LAENGE <= 40)\n",
                     argv[0]);
        return 2;
    }

    // The clock's window at 96 dpi: 10410 x 5895 twips; its value labels are
    // 1110 x 225 twips (74 x 15 pixels), Arial 8 pt.
    Fenster fenster;
    fenster.setWindowTitle("Messlatte");
    QFont arial("Arial");
    arial.setPointSize(8);
    fenster.setFont(arial);
    fenster.resize(694, 393);
    std::vector<QLabel*> labels;
    const int spalten = 8;
    for (int i = 0; i < anzahl; ++i) {
        auto* l = new QLabel(&fenster);
        l->setTextFormat(Qt::PlainText);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setGeometry(6 + (i % spalten) * 85, 6 + (i / spalten) * 36, 80, 20);
        l->setText(QString("%1").arg(i));
        labels.push_back(l);
    }

    // Texts like the clock's: an angle and a number, different each tick.
    long long takt = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++takt;
        for (int i = 0; i < wechsel; ++i) {
            const long long n = takt * 7 + i;
            QString t = QString("%1°%2'%3''%4 ")
                            .arg(n % 360)
                            .arg(n / 7 % 60, 2, 10, QChar('0'))
                            .arg(n % 60, 2, 10, QChar('0'))
                            .arg(n * 13 % 1000, 3, 10, QChar('0'));
            while (t.size() < laenge) t += QString::number(n);
            t.truncate(laenge);
            labels[static_cast<std::size_t>(i)]->setText(t);
        }
    });
    timer.start(200);
    fenster.show();
    return QApplication::exec();
}
