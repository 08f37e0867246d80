<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Almanach</name>
    <message>
        <source>Aufruf: kelvara-almanach [Optionen]
Zeigt die Werte der Uhr für einen Zeitpunkt, je Zeile als &quot;Name: Text&quot;.
Liest Kelvara.dat und Kelvara.ini aus dem Programmordner der Uhr: dem aktuellen Ordner,
wenn er Kelvara.dat enthält; bei installiertem Programm sonst ~/.config/kelvara
($XDG_CONFIG_HOME/kelvara), wenn dort Kelvara.dat liegt, sonst den installierten Daten.
Zahlen der Optionen immer mit &quot;.&quot;.

  --jd JD                 Julianisches Datum in UT (Vorgabe: jetzt)
  --datum ZEIT            Zeitpunkt nach ISO 8601 statt --jd (mit --kalender J julianisch):
                          2026-06-21T12:00:00Z, 2026-06-21T14:00+02:00, 20260621T120000Z;
                          ohne Abstand Ortszeit (2026-06-21T14:00), ein Datum allein 0 Uhr
  --laenge GRAD           geographische Länge, westlich positiv (-180 bis 180)
  --breite GRAD           geographische Breite, nördlich positiv (-90 bis 90)
  --ortsname TEXT         Name des Ortes
  --zone N|NAME           Zeitzone Nummer N aus Kelvara.dat oder ihr Name (Europe/Berlin);
                          ohne: die des Ortes aus Kelvara.ini, sonst die des Systems
  --format json           die Werte als Zahlen unter festen Schlüsseln (siehe man)
  --zone-line &quot;...&quot;       eine Zeitzone im Format von Kelvara.dat (15 Felder)
  --kalender G|J|A        gregorianisch, julianisch oder automatisch
  --winkel dezimal|sexagesimal
  --phase Winkel|Fläche
  --json                  ein JSON-Objekt statt Zeilen
  --ereignisse VON BIS    statt der Werte eines Zeitpunkts die Ereignisse der Ortstage
                          VON bis BIS (einschließlich), Kalenderdaten nach ISO 8601 wie
                          2027-01-01, vor Jahr 1 und nach 9999 mit Vorzeichen: -000584-03-01;
                          bei --kalender J julianische Daten
  --arten LISTE           Ereignisarten, mit Kommas: phasen, jahreszeiten, finsternisse,
                          sonne, mond, ostern (Vorgabe: alle)
  --format json|csv|ics   Ausgabe der Ereignisse (Vorgabe: json); ics für Kalenderprogramme
  --genau                 Werte und Ereignisse aus der genauen Ephemeride (Swiss Ephemeris,
                          Dateien aus $SE_EPHE_PATH oder /usr/share/libswe/ephe); dazu die
                          Schlüssel Quelle und DeltaT (Sekunden)
  --verbose               nennt auf stderr den gelesenen Programmordner
  --help                  diese Hilfe
  --version               Version und Lizenz

Beispiele:
  kelvara-almanach --ereignisse 2027-01-01 2027-12-31 --arten phasen --format ics &gt; mondphasen.ics
  kelvara-almanach --ereignisse 2027-03-01 2027-03-31 --arten sonne --format csv --laenge -13.4 --breite 52.5 --zone 209

Status: 0 gut, 2 bei einem falschen Argument (auch einer Zahl wie nan oder inf und
einem Namen, der kein UTF-8 ist), 3 wenn sich die Werte nicht berechnen lassen.

Programmordner: </source>
        <translation>Usage: kelvara-almanach [options]
Shows the clock&apos;s values for one instant, one line &quot;name: text&quot; each.
Reads Kelvara.dat and Kelvara.ini from the clock&apos;s program folder: the current folder
when it holds Kelvara.dat; for an installed program otherwise ~/.config/kelvara
($XDG_CONFIG_HOME/kelvara) when Kelvara.dat lies there, else the installed data.
Numbers of the options always with &quot;.&quot;.

  --jd JD                 Julian day in UT (default: now)
  --datum TIME            instant in ISO 8601 instead of --jd (Julian with --kalender J):
                          2026-06-21T12:00:00Z, 2026-06-21T14:00+02:00, 20260621T120000Z;
                          without an offset local time (2026-06-21T14:00), a date alone 0:00
  --laenge DEG            geographic longitude, west positive (-180 to 180)
  --breite DEG            geographic latitude, north positive (-90 to 90)
  --ortsname TEXT         name of the place
  --zone N|NAME           time zone number N of Kelvara.dat or its name (Europe/Berlin);
                          without: the place&apos;s from Kelvara.ini, else the system&apos;s
  --format json           the values as numbers under fixed keys (see man)
  --zone-line &quot;...&quot;       a time zone in the format of Kelvara.dat (15 fields)
  --kalender G|J|A        Gregorian, Julian or automatic
  --winkel dezimal|sexagesimal
                          decimal or sexagesimal angles
  --phase Winkel|Fläche   moon phase as angle or as area
  --json                  one JSON object instead of lines
  --ereignisse FROM TO    instead of the values of one instant the events of the local days
                          FROM to TO (inclusive), calendar dates in ISO 8601 such as
                          2027-01-01, before year 1 and after 9999 with a sign: -000584-03-01;
                          Julian dates with --kalender J
  --arten LIST            kinds of events, with commas: phasen (phases), jahreszeiten
                          (seasons), finsternisse (eclipses), sonne (sun), mond (moon),
                          ostern (Easter) (default: all)
  --format json|csv|ics   output of the events (default: json); ics for calendar programs
  --genau                 values and events from the precise ephemeris (Swiss Ephemeris,
                          files from $SE_EPHE_PATH or /usr/share/libswe/ephe); with the
                          keys Quelle (source) and DeltaT (seconds)
  --verbose               names the program folder read on stderr
  --help                  this help
  --version               version and licence

Examples:
  kelvara-almanach --ereignisse 2027-01-01 2027-12-31 --arten phasen --format ics &gt; moonphases.ics
  kelvara-almanach --ereignisse 2027-03-01 2027-03-31 --arten sonne --format csv --laenge -13.4 --breite 52.5 --zone 209

Status: 0 good, 2 for a wrong argument (also a number such as nan or inf and a
name that is not UTF-8), 3 when the values cannot be computed.

Program folder: </translation>
    </message>
    <message>
        <source>Option --ereignisse braucht zwei Daten: VON BIS</source>
        <translation>option --ereignisse needs two dates: FROM TO</translation>
    </message>
    <message>
        <source>unbekannte Option: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>--jd und --datum schließen einander aus</source>
        <translation>--jd and --datum exclude each other</translation>
    </message>
    <message>
        <source>%1: keine Zahl: %2</source>
        <translation>%1: not a number: %2</translation>
    </message>
    <message>
        <source>--jd: außerhalb von -10246840.4999999 bis 13688960.4999885: %1</source>
        <translation>--jd: outside -10246840.4999999 to 13688960.4999885: %1</translation>
    </message>
    <message>
        <source>--laenge: außerhalb von -180 bis 180: %1</source>
        <translation>--laenge: outside -180 to 180: %1</translation>
    </message>
    <message>
        <source>--breite: außerhalb von -90 bis 90: %1</source>
        <translation>--breite: outside -90 to 90: %1</translation>
    </message>
    <message>
        <source>--zone: keine Zeilennummer und kein Zonenname wie Europe/Berlin: %1</source>
        <translation>--zone: neither a line number nor a zone name such as Europe/Berlin: %1</translation>
    </message>
    <message>
        <source>--kalender: erwartet G, J oder A: %1</source>
        <translation>--kalender: expects G, J or A: %1</translation>
    </message>
    <message>
        <source>--arten: erwartet eine Liste aus phasen, jahreszeiten, finsternisse, sonne, mond, ostern: %1</source>
        <translation>--arten: expects a list of phasen, jahreszeiten, finsternisse, sonne, mond, ostern: %1</translation>
    </message>
    <message>
        <source>--format: erwartet json, csv oder ics: %1</source>
        <translation>--format: expects json, csv or ics: %1</translation>
    </message>
    <message>
        <source>--winkel: erwartet dezimal oder sexagesimal: %1</source>
        <translation>--winkel: expects dezimal or sexagesimal: %1</translation>
    </message>
    <message>
        <source>--phase: erwartet Winkel oder Fläche: %1</source>
        <translation>--phase: expects Winkel or Fläche: %1</translation>
    </message>
    <message>
        <source>%1: kein gültiger UTF-8-Text</source>
        <translation>%1: not valid UTF-8 text</translation>
    </message>
    <message>
        <source>--zone und --zone-line schließen einander aus</source>
        <translation>--zone and --zone-line exclude each other</translation>
    </message>
    <message>
        <source>--arten gehört zu --ereignisse</source>
        <translation>--arten belongs to --ereignisse</translation>
    </message>
    <message>
        <source>--format csv und ics gehören zu --ereignisse</source>
        <translation>--format csv and ics belong to --ereignisse</translation>
    </message>
    <message>
        <source>--json und --format schließen einander aus</source>
        <translation>--json and --format exclude each other</translation>
    </message>
    <message>
        <source>--ereignisse schließt --jd, --datum und --json aus</source>
        <translation>--ereignisse excludes --jd, --datum and --json</translation>
    </message>
    <message>
        <source>--datum: kein Zeitpunkt wie 2026-06-21T12:00:00Z, 2026-06-21T14:00+02:00, 2026-06-21 oder 20260621T120000Z: %1</source>
        <translation>--datum: not an instant such as 2026-06-21T12:00:00Z, 2026-06-21T14:00+02:00, 2026-06-21 or 20260621T120000Z: %1</translation>
    </message>
    <message>
        <source>--datum: außerhalb der Zeitpunkte der Uhr: %1</source>
        <translation>--datum: outside the instants of the clock: %1</translation>
    </message>
    <message>
        <source>--ereignisse: kein Datum wie 2027-01-01: %1</source>
        <translation>--ereignisse: not a date such as 2027-01-01: %1</translation>
    </message>
    <message>
        <source>--ereignisse: außerhalb der Jahre der Uhr (-32767 bis 32766)</source>
        <translation>--ereignisse: outside the years of the clock (-32767 to 32766)</translation>
    </message>
    <message>
        <source>--ereignisse: BIS liegt vor VON</source>
        <translation>--ereignisse: TO lies before FROM</translation>
    </message>
    <message>
        <source>--format ics: iCalendar kennt nur die Jahre 0 bis 9999</source>
        <translation>--format ics: iCalendar holds the years 0 to 9999 only</translation>
    </message>
    <message>
        <source>--zone: keine Zeitzone %1 (Kelvara.dat hat %2)</source>
        <translation>--zone: no time zone %1 (Kelvara.dat has %2)</translation>
    </message>
    <message>
        <source>--zone: Kelvara.dat kennt keine Zeitzone %1</source>
        <translation>--zone: Kelvara.dat has no time zone %1</translation>
    </message>
    <message>
        <source>aus Kelvara.ini</source>
        <translation>from Kelvara.ini</translation>
    </message>
    <message>
        <source>aus --zone</source>
        <translation>from --zone</translation>
    </message>
    <message>
        <source>aus --zone-line</source>
        <translation>from --zone-line</translation>
    </message>
    <message>
        <source>die des Systems</source>
        <translation>the system&apos;s</translation>
    </message>
    <message>
        <source>Vorgabe, das System nennt keine Zone aus Kelvara.dat</source>
        <translation>default, the system names no zone of Kelvara.dat</translation>
    </message>
    <message>
        <source>--zone-line: keine gültige Zeitzonenzeile: %1</source>
        <translation>--zone-line: not a valid time zone line: %1</translation>
    </message>
    <message>
        <source>Ort %1 hat Koordinaten außerhalb der Erde (Länge %2, Breite %3); --laenge und --breite geben gültige an</source>
        <translation>place %1 has coordinates outside the globe (longitude %2, latitude %3); --laenge and --breite give valid ones</translation>
    </message>
    <message>
        <source>Zeitzone %1 (Zeile %2, %3)</source>
        <translation>time zone %1 (line %2, %3)</translation>
    </message>
    <message>
        <source>--genau: dieses Programm ist ohne die genaue Ephemeride gebaut; die Werte kommen aus den Reihen der Uhr</source>
        <translation>--genau: this program is built without the precise ephemeris; the values come from the clock&apos;s series</translation>
    </message>
    <message>
        <source>(Hilfe: kelvara-almanach --help)</source>
        <translation>(help: kelvara-almanach --help)</translation>
    </message>
    <message>
        <source>Programmordner %1</source>
        <translation>program folder %1</translation>
    </message>
    <message>
        <source>%1: die Werte lassen sich für diesen Zeitpunkt und Ort nicht berechnen</source>
        <translation>%1: the values cannot be computed for this instant and place</translation>
    </message>
    <message>
        <source>Option %1 braucht einen Wert</source>
        <translation>option %1 needs a value</translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <source>unerwartetes Argument: %1</source>
        <translation>unexpected argument: %1</translation>
    </message>
    <message>
        <source>Option %1 braucht einen Wert</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>unbekannte Option: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 die Kelvara-Entwickler
Lizenz GPLv3+: GNU GPL Version 3 oder neuer &lt;https://www.gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie dürfen sie verändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.
</source>
        <translation>Copyright (C) 2026 the Kelvara developers
Licence GPLv3+: GNU GPL version 3 or later &lt;https://www.gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</translation>
    </message>
    <message>
        <source>(Hilfe: kelvara --help)</source>
        <translation>(help: kelvara --help)</translation>
    </message>
    <message>
        <source>Aufruf: kelvara [Optionen]
Astronomische Uhr mit Kalender und Mondkalender.

  -h, --help     diese Hilfe
  --version      Version und Lizenz
Dazu die Optionen von Qt, etwa -platform NAME, -style NAME, -reverse.

Die Uhr liest Kelvara.dat (Zeitzonen), Kelvara.ini (Einstellungen) und Kelvara.txt
(eigene Beschriftungen) aus ihrem Programmordner und speichert dort Kelvara.ini:
  1. dem aktuellen Ordner, wenn er Kelvara.dat enthält;
  2. ebenso, wenn das Programm nicht installiert ist (gestartet aus dem Bauordner);
  3. sonst $XDG_CONFIG_HOME/kelvara, ohne diese Variable ~/.config/kelvara; beim ersten
     Start angelegt, mit einer Kopie der installierten Kelvara.dat.

Die Sprache: Deutsch, wenn die erste gesetzte von LANGUAGE, LC_ALL, LC_MESSAGES, LANG
mit &quot;de&quot; beginnt oder das C-Gebietsschema nennt, sonst Englisch; LANGUAGE=en kelvara
startet die Uhr englisch.

Status: 0 gut, 2 bei einer unbekannten Option.
Mehr: man kelvara, in der Uhr F1.
</source>
        <translation>Usage: kelvara [options]
Astronomical clock with calendar and lunar calendar.

  -h, --help     this help
  --version      version and licence
And the options of Qt, such as -platform NAME, -style NAME, -reverse.

The clock reads Kelvara.dat (time zones), Kelvara.ini (settings) and Kelvara.txt
(own captions) from its program folder and saves Kelvara.ini there:
  1. the current folder when it holds Kelvara.dat;
  2. the same when the program is not installed (started from the build folder);
  3. otherwise $XDG_CONFIG_HOME/kelvara, without that variable ~/.config/kelvara; created
     at the first start, with a copy of the installed Kelvara.dat.

The language: German when the first set of LANGUAGE, LC_ALL, LC_MESSAGES, LANG
begins with &quot;de&quot; or names the C locale, else English; LANGUAGE=de kelvara
starts the clock in German.

Status: 0 good, 2 for an unknown option.
More: man kelvara, F1 in the clock.
</translation>
    </message>
</context>
<context>
    <name>Dateien</name>
    <message>
        <source>Fehler beim Lesen der Datei %1</source>
        <translation>Error reading the file %1</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben der Datei %1</source>
        <translation>Error writing the file %1</translation>
    </message>
</context>
<context>
    <name>Einstellungsdatei</name>
    <message>
        <source>Die Datei fehlt. Das Programm startet mit seinen Standardwerten.</source>
        <translation>The file is missing. The program starts with its default values.</translation>
    </message>
    <message>
        <source>Die Datei ist inkompatibel oder fehlerhaft und konnte nicht vollständig gelesen werden. Das Programm startet mit seinen Standardwerten. Wenn Sie die Inhalte dieser Datei erhalten wollen, so editieren Sie diese Datei, bevor Sie einen Neustart des Programms durchführen. Kann der Fehler nicht beseitigt werden, so löschen Sie diese Datei und starten danach das Programm mit seinen Standardwerten.</source>
        <translation>The file is incompatible or faulty and could not be read completely. The program starts with its default values. If you want to keep the contents of this file, edit the file before you restart the program. If the fault cannot be mended, delete the file and then start the program with its default values.</translation>
    </message>
    <message>
        <source>Die Koordinaten eines Ortes liegen außerhalb von -180 bis 180 Grad Länge oder -90 bis 90 Grad Breite. Der Ort bleibt erhalten und kann im Ortsdialog berichtigt werden; bis dahin rechnet die Uhr für ihn mit Länge 0 und Breite 0.</source>
        <translation>The coordinates of a place lie outside -180 to 180 degrees of longitude or -90 to 90 degrees of latitude. The place is kept and can be corrected in the places dialog; until then the clock computes it with longitude 0 and latitude 0.</translation>
    </message>
    <message>
        <source>Die Einstellungen wurden nicht gespeichert (%1). Eine bisherige Datei ist unverändert geblieben.</source>
        <translation>The settings were not saved (%1). An existing file has been left unchanged.</translation>
    </message>
    <message>
        <source>Hinweis zur Datei %1</source>
        <translation>Note on the file %1</translation>
    </message>
    <message>
        <source>Die Einstellungen wurden gespeichert. Ein Name enthielt Zeichen, die die Datei nicht aufnehmen kann; sie wurden in der Datei ersetzt: &quot;;&quot; durch &quot;,&quot;, Zeilenumbrüche und Steuerzeichen durch Leerzeichen, andere Zeichen durch &quot;?&quot;.</source>
        <translation>The settings were saved. A name held characters the file cannot take; they were replaced in the file: &quot;;&quot; by &quot;,&quot;, line breaks and control characters by blanks, other characters by &quot;?&quot;.</translation>
    </message>
    <message>
        <source>die abgelehnte Datei konnte nicht als %1 aufbewahrt werden</source>
        <translation>the rejected file could not be kept as %1</translation>
    </message>
    <message>
        <source>die abgelehnte Datei konnte nicht als %1 aufbewahrt werden: %2</source>
        <translation>the rejected file could not be kept as %1: %2</translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
</context>
<context>
    <name>Ephemeridenschalter</name>
    <message>
        <source>dieses Programm ist ohne die genaue Ephemeride gebaut; die Reihen der Uhr rechnen</source>
        <translation>this program is built without the precise ephemeris; the clock&apos;s series compute</translation>
    </message>
</context>
<context>
    <name>Genauigkeit</name>
    <message>
        <source>analytisch (%1), ohne Ephemeridendatei</source>
        <translation>analytical (%1), without an ephemeris file</translation>
    </message>
    <message>
        <source>Reihen der Uhr, außerhalb der Ephemeride</source>
        <translation>clock&apos;s series, outside the ephemeris</translation>
    </message>
    <message>
        <source>keine Ephemeridendatei für diesen Zeitpunkt in %1 (Paket swe-basic-data: 1800 bis 2399, swe-standard-data: -5400 bis 5400); die Werte kommen aus der analytischen Theorie der Bibliothek</source>
        <translation>no ephemeris file for this instant in %1 (package swe-basic-data: 1800 to 2399, swe-standard-data: -5400 to 5400); the values come from the library&apos;s analytical theory</translation>
    </message>
    <message>
        <source>der Zeitpunkt liegt außerhalb der Ephemeride, oder die Bibliothek meldete einen Fehler; die Werte kommen aus den Reihen der Uhr</source>
        <translation>the instant lies outside the ephemeris, or the library reported an error; the values come from the clock&apos;s series</translation>
    </message>
</context>
<context>
    <name>Hilfeansicht</name>
    <message>
        <source>Die Hilfedatei „%1“ wurde nicht gefunden.

Gesucht in:</source>
        <translation>The help file “%1” was not found.

Looked for in:</translation>
    </message>
    <message>
        <source>(keinem Ordner)</source>
        <translation>(no folder)</translation>
    </message>
    <message>
        <source>Hilfe zu Kelvara</source>
        <translation>Kelvara help</translation>
    </message>
</context>
<context>
    <name>Infodialog</name>
    <message>
        <source>
Programmname: %1
Version: %2
letzte Änderung: %3
Autor: Berend Talsky
Programmiersprache: C++</source>
        <translation>
Program name: %1
Version: %2
Last change: %3
Author: Berend Talsky
Programming language: C++</translation>
    </message>
</context>
<context>
    <name>Orte</name>
    <message>
        <source>Westliche Längen positiv, östliche negativ: München -11,58</source>
        <translation>West longitudes positive, east ones negative: Munich -11.58</translation>
    </message>
    <message>
        <source>Zone suchen</source>
        <translation>Search zone</translation>
    </message>
</context>
<context>
    <name>Programmordner</name>
    <message>
        <source>weder XDG_CONFIG_HOME noch HOME gesetzt</source>
        <translation>neither XDG_CONFIG_HOME nor HOME is set</translation>
    </message>
    <message>
        <source>%1 ist %2; sie bleibt unberührt, und die Zeitzonendatei wird nicht erneuert</source>
        <translation>%1 is %2; it is left alone, and the time zone file is not renewed</translation>
    </message>
    <message>
        <source>%1: nicht lesbar</source>
        <translation>%1: not readable</translation>
    </message>
    <message>
        <source>%1: keine Datei</source>
        <translation>%1: not a file</translation>
    </message>
    <message>
        <source>%1: eigene Fassung bleibt; die mitgelieferten Zeitzonen (%2) werden nicht übernommen</source>
        <translation>%1: own version kept; the shipped time zones (%2) are not taken over</translation>
    </message>
    <message>
        <source>%1: nicht erneuert (%2); die bisherige Fassung bleibt</source>
        <translation>%1: not renewed (%2); the previous version stays</translation>
    </message>
    <message>
        <source>als root gestartet; %1 wäre neu anzulegen und gehörte dann root, nicht dem Besitzer von %2</source>
        <translation>started as root; %1 would have to be created and would then belong to root, not to the owner of %2</translation>
    </message>
    <message>
        <source>%1: kein Ordner</source>
        <translation>%1: not a folder</translation>
    </message>
    <message>
        <source>Einstellungen werden nicht gespeichert</source>
        <translation>Settings are not saved</translation>
    </message>
    <message>
        <source>Die Uhr legt keinen Konfigurationsordner an (%1). Sie liest ihre Dateien aus %2 und speichert nichts. Starten Sie sie als der Benutzer, dem der Ordner gehören soll.</source>
        <translation>The clock creates no configuration folder (%1). It reads its files from %2 and saves nothing. Start it as the user who is to own the folder.</translation>
    </message>
    <message>
        <source>Konfigurationsordner nicht eingerichtet</source>
        <translation>Configuration folder not set up</translation>
    </message>
    <message>
        <source>Der Konfigurationsordner für Kelvara ließ sich nicht einrichten (%1). Die Uhr liest und speichert ihre Dateien deshalb im aktuellen Ordner %2.</source>
        <translation>The configuration folder for Kelvara could not be set up (%1). The clock therefore reads and saves its files in the current folder %2.</translation>
    </message>
</context>
<context>
    <name>Pruefsumme</name>
    <message>
        <source>ein symbolischer Verweis</source>
        <translation>a symbolic link</translation>
    </message>
    <message>
        <source>ein Ordner</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>eine benannte Pipe</source>
        <translation>a named pipe</translation>
    </message>
    <message>
        <source>keine gewöhnliche Datei</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>eine Datei von %1 Bytes, keine Prüfsummenzeile</source>
        <translation>a file of %1 bytes, not a checksum line</translation>
    </message>
    <message>
        <source>nicht lesbar (%1)</source>
        <translation>not readable (%1)</translation>
    </message>
    <message>
        <source>eine wachsende Datei, keine Prüfsummenzeile</source>
        <translation>a growing file, not a checksum line</translation>
    </message>
</context>
<context>
    <name>Textdatei</name>
    <message>
        <source>keine Schreibberechtigung</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>der Ordner existiert nicht</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>ein Teil des Pfades ist kein Ordner</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>an ihrer Stelle steht ein Ordner</source>
        <translation>a folder stands in its place</translation>
    </message>
    <message>
        <source>das Dateisystem ist schreibgeschützt</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>auf dem Datenträger ist kein Platz mehr</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>die Datei wäre zu groß</source>
        <translation>the file would be too large</translation>
    </message>
    <message>
        <source>zu viele symbolische Verweise</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>Ein-/Ausgabefehler des Datenträgers</source>
        <translation>input/output error of the disk</translation>
    </message>
    <message>
        <source>sie ist ein symbolischer Verweis</source>
        <translation>it is a symbolic link</translation>
    </message>
    <message>
        <source>sie ist keine gewöhnliche Datei</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>die Datei ist schreibgeschützt</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>%1 ist geschrieben, aber der Ordner %2 konnte nicht auf die Platte gebracht werden (%3); nach einem Stromausfall kann die alte Fassung zurück sein.</source>
        <translation>%1 is written, but the folder %2 could not be flushed to the disk (%3); after a power cut the old version may be back.</translation>
    </message>
</context>
<context>
    <name>Zeitspeicher</name>
    <message>
        <source>Der Name wird in Kelvara.ini gespeichert: „;“, Zeilenumbrüche und Zeichen außerhalb von Windows-1252 sind darin nicht möglich.</source>
        <translation>The name is saved in Kelvara.ini: “;”, line breaks and characters outside Windows-1252 are not possible there.</translation>
    </message>
    <message>
        <source>Eingabe mit Return abschließen</source>
        <translation>Finish the entry with Return</translation>
    </message>
    <message>
        <source>Gespeicherten Stand aus Kelvara.ini zurückholen</source>
        <translation>Bring back the state saved in Kelvara.ini</translation>
    </message>
</context>
<context>
    <name>Zeitzonendatei</name>
    <message>
        <source>Die Datei fehlt. Sie wird im gleichen Ordner wie das gestartete Hauptprogramm erwartet. Das Programm kann ohne diese Datei keine Zeitzonen anzeigen.</source>
        <translation>The file is missing. It is expected in the same folder as the started main program. Without this file the program cannot show any time zones.</translation>
    </message>
    <message>
        <source>Die Datei ist fehlerhaft und konnte nicht vollständig gelesen werden. Das Programm kann nicht alle Zeitzonen anzeigen.</source>
        <translation>The file is faulty and could not be read completely. The program cannot show all time zones.</translation>
    </message>
</context>
</TS>
