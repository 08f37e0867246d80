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

// Keys of Kelvara.ini, "=" included; places and stored instants are numbered
// ("Ort1=" ... "Ort10=", "Zeitpunkt1=" ... "Zeitpunkt9=").
namespace schluessel {
inline constexpr const char* POSITION_LINKS = "Position links=";
inline constexpr const char* POSITION_OBEN = "Position oben=";
inline constexpr const char* VORDERGRUND = "immer im Vordergrund=";
inline constexpr const char* WINKELDARSTELLUNG = "Winkeldarstellung=";
inline constexpr const char* KALENDERDARSTELLUNG = "Kalenderdarstellung=";
inline constexpr const char* MONDPHASENDARSTELLUNG = "Mondphasendarstellung=";
inline constexpr const char* ORTSAUSWAHL = "Ortsauswahl=";
inline constexpr const char* ORT = "Ort";             // + number + "="
inline constexpr const char* ZEITPUNKT = "Zeitpunkt"; // + number + "="
// The ephemeris chosen, after the 26 lines and only when it differs from
// the default: "genau" or "Reihen"; Delta T in seconds or empty for the
// model; refraction "ja" or "nein" ("Ephemeride=genau;;nein").
inline constexpr const char* EPHEMERIDE = "Ephemeride=";
} // namespace schluessel

} // namespace kel
