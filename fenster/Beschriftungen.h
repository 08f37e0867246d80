#pragma once
// The caption file applied to the windows: every caption of the program's own
// windows and controls (window titles, group box titles, label and button
// texts, menus, menu items and commands on a menu bar) goes through the
// file's lines. Only objects with a name of their own count: Qt's internal
// widgets and actions (no name, or a name starting with "qt_") are no
// captions, and a menu's popup window has no title of its own.
#include <QList>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "files/Beschriftungen.h"

class QWidget;

namespace kel {

// Applies `zeilen` to every caption of the windows in `fenster`, their child
// windows included, and to the further captions in `weitere` (texts the
// program keeps outside a widget, UTF-8). Every caption is run through the
// lines exactly once, also when a window is listed twice; only captions that
// change are written back.
void Beschriftungen_anwenden(const std::vector<Beschriftungszeile>& zeilen, const QList<QWidget*>& fenster,
                             const std::vector<std::string*>& weitere = {});

// Reads `ordner`/Kelvara.txt and applies it as above; without the file
// nothing changes and nothing is reported.
void Beschriftungen_lesen(const std::filesystem::path& ordner, const QList<QWidget*>& fenster,
                          const std::vector<std::string*>& weitere = {});

// Every caption the two functions above would consider, in a fixed order
// (checks that a caption file covers a window).
QStringList Beschriftungen_sammeln(const QList<QWidget*>& fenster);

} // namespace kel
