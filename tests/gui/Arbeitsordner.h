#pragma once
// A program folder of its own for one test: a temporary folder holding the
// shipped zone file, made the working directory (where a clock started by
// the composition root reads and writes) until the test ends.
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace kel::testhilfe {

class Arbeitsordner {
public:
    Arbeitsordner() : vorher_(QDir::currentPath()) {
        bereit_ = ordner_.isValid() && QDir::setCurrent(ordner_.path()) &&
                  QFile::copy(QString(KELVARA_DATA_DIR) + "/Kelvara.dat", filePath("Kelvara.dat"));
    }
    ~Arbeitsordner() { QDir::setCurrent(vorher_); }
    Arbeitsordner(const Arbeitsordner&) = delete;
    Arbeitsordner& operator=(const Arbeitsordner&) = delete;

    // The folder exists, is the working directory and holds Kelvara.dat.
    bool bereit() const { return bereit_; }
    QString path() const { return ordner_.path(); }
    QString filePath(const QString& name) const { return ordner_.filePath(name); }

private:
    QTemporaryDir ordner_;
    QString vorher_;
    bool bereit_ = false;
};

} // namespace kel::testhilfe
