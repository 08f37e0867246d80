#pragma once
// F1 opens the help at the topic of the window the key was pressed in, in
// every window of the program, as desktop users expect. One application-wide
// filter, so no window needs code of its own for it.
#include <QObject>
#include <functional>

#include "app/Fenster.h"

class QWidget;

namespace kel {

class Hilfetaste : public QObject {
public:
    // `thema` gives the help topic of a top-level window (1 main window,
    // 2 places, 3 time memory, 4 the pictures), 0 for a window where F1
    // means nothing.
    Hilfetaste(Hilfefenster& hilfe, std::function<int(const QWidget*)> thema, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    Hilfefenster& hilfe_;
    std::function<int(const QWidget*)> thema_;
};

} // namespace kel
