#pragma once
// Start-up time as seen from outside: with the environment variable
// KELVARA_STARTZEIT set, the first paint of the watched window writes the
// wall clock (CLOCK_REALTIME in nanoseconds) to stderr as
// "erstes Bild <ns>"; tools/last_messen.sh subtracts the moment it started
// the process. Without the variable nothing is installed.
class QWidget;

namespace kel {

void Startzeit_melden(QWidget* fenster);

} // namespace kel
