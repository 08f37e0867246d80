#pragma once
// Zones the tests share.
#include "places/Zeitzone.h"

namespace kel::testhilfe {

// Central Europe since 1996: last Sunday of March 2:00 to last Sunday of
// October 3:00, one hour east of UT, one hour of summer time; the line of
// the shipped Kelvara.dat (with the English names), and the record it reads
// to under the German interface.
inline constexpr const char* MITTELEUROPA_ZEILE = "Europe/Berlin;MEZ;-60;10;0;5;3;0;MESZ;-60;3;0;5;2;0;CET;CEST";
Zeitzonendaten Mitteleuropa();

} // namespace kel::testhilfe
