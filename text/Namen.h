#pragma once
// The texts the program keeps its view choices in, and the keys of the
// settings file. The state holds the choices as these texts and compares them
// exactly; any other text falls back to the second choice of its pair.
namespace kel {

namespace ansicht {
inline constexpr const char* DEZIMAL = "dezimal";
inline constexpr const char* SEXAGESIMAL = "sexagesimal";
inline constexpr const char* GREGORIANISCH = "gregorianisch";
inline constexpr const char* JULIANISCH = "julianisch";
inline constexpr const char* WINKEL = "Winkel";
inline constexpr const char* FLAECHE = "Fläche";
inline constexpr const char* JA = "ja";
inline constexpr const char* NEIN = "nein";
} // namespace ansicht

} // namespace kel
