#pragma once
// A pair of arrow buttons, up above down, that reports each click as one step
// up or down. It keeps no value of its own: a held button repeats, and every
// repetition is one more step. With keyboard focus the arrow keys step too.
#include <QAbstractButton>
#include <QWidget>

namespace kel {

class Pfeiltasten : public QWidget {
    Q_OBJECT
public:
    explicit Pfeiltasten(QWidget* parent = nullptr);

    QAbstractButton* hoch() const { return hoch_; }
    QAbstractButton* runter() const { return runter_; }

    // What a screen reader says: `name` for the pair ("Tag"), and for each
    // arrow the name with its direction ("Tag aufwärts", "Tag abwärts").
    void benennen(const QString& name, const QString& aufwaerts, const QString& abwaerts);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // One click (or one repetition of a held button): true for up.
    void schritt(bool hoch);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void anordnen();

    QAbstractButton* hoch_;
    QAbstractButton* runter_;
};

} // namespace kel
