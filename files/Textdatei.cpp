#include "files/Textdatei.h"

#include "text/Uebersetzung.h"
#include "text/Windows1252.h"

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kel {

namespace {

// Well-formed UTF-8 with at least one multi-byte sequence: plain ASCII says
// nothing, and a Windows-1252 text with umlauts is almost never well-formed.
bool ist_UTF8(std::string_view text) {
    bool mehrbyte = false;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = UTF8_Laenge(text, i);
        if (n == 0) return false;
        mehrbyte = mehrbyte || n > 1;
        i += n;
    }
    return mehrbyte;
}

// UTF-8 as it stands; a byte that starts no well-formed sequence (possible
// only after a byte-order mark) is taken as Windows-1252.
std::string UTF8_bereinigen(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = UTF8_Laenge(text, i);
        if (n == 0) {
            s += Windows1252_nach_UTF8(text.substr(i, 1));
            ++i;
        } else {
            s += text.substr(i, n);
            i += n;
        }
    }
    return s;
}

} // namespace

std::optional<std::vector<std::string>> Zeilen_lesen(const std::filesystem::path& datei) {
    // Only a regular file (or a link to one) is a data file: a folder of that
    // name cannot be read and counts as missing.
    std::error_code fehler;
    if (!std::filesystem::is_regular_file(datei, fehler)) return std::nullopt;
    std::string inhalt;
    try {
        std::ifstream ein(datei, std::ios::binary);
        if (!ein) return std::nullopt;
        inhalt.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
        if (ein.bad()) return std::nullopt;
    } catch (const std::ios_base::failure&) {
        return std::nullopt;
    }

    static constexpr std::string_view BOM = "\xEF\xBB\xBF";
    bool utf8 = false;
    if (std::string_view(inhalt).substr(0, 3) == BOM) {
        inhalt.erase(0, 3);
        utf8 = true;
    } else {
        utf8 = ist_UTF8(inhalt);
    }
    const auto dekodieren = [utf8](std::string_view t) { return utf8 ? UTF8_bereinigen(t) : Windows1252_nach_UTF8(t); };

    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < inhalt.size(); ++i) {
        const char c = inhalt[i];
        if (c != '\n' && c != '\r') continue;
        zeilen.push_back(dekodieren(std::string_view(inhalt).substr(anfang, i - anfang)));
        if (c == '\r' && i + 1 < inhalt.size() && inhalt[i + 1] == '\n') ++i;
        anfang = i + 1;
    }
    if (anfang < inhalt.size()) zeilen.push_back(dekodieren(std::string_view(inhalt).substr(anfang)));
    return zeilen;
}

namespace {

// The message's words for the common reasons; the system's own text otherwise.
std::string Fehlertext(int nummer) {
    switch (nummer) {
    case EACCES:
    case EPERM: return Uebersetzt("Textdatei", "keine Schreibberechtigung");
    case ENOENT: return Uebersetzt("Textdatei", "der Ordner existiert nicht");
    case ENOTDIR: return Uebersetzt("Textdatei", "ein Teil des Pfades ist kein Ordner");
    case EISDIR: return Uebersetzt("Textdatei", "an ihrer Stelle steht ein Ordner");
    case EROFS: return Uebersetzt("Textdatei", "das Dateisystem ist schreibgeschützt");
    case ENOSPC:
    case EDQUOT: return Uebersetzt("Textdatei", "auf dem Datenträger ist kein Platz mehr");
    case EFBIG: return Uebersetzt("Textdatei", "die Datei wäre zu groß");
    case ELOOP: return Uebersetzt("Textdatei", "zu viele symbolische Verweise");
    case EIO: return Uebersetzt("Textdatei", "Ein-/Ausgabefehler des Datenträgers");
    default: return std::generic_category().message(nummer);
    }
}

bool scheitern(std::string* grund, std::string text) {
    if (grund) *grund = std::move(text);
    return false;
}

// The file a symbolic link finally points to; the path itself otherwise.
bool Ziel_aufloesen(std::filesystem::path& pfad, std::string* grund) {
    for (int schritt = 0; schritt < 40; ++schritt) {
        struct stat st {};
        if (::lstat(pfad.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
        std::error_code fehler;
        const std::filesystem::path verweis = std::filesystem::read_symlink(pfad, fehler);
        if (fehler) return scheitern(grund, Fehlertext(fehler.value()));
        pfad = verweis.is_absolute() ? verweis : pfad.parent_path() / verweis;
    }
    return scheitern(grund, Fehlertext(ELOOP));
}

bool alles_schreiben(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Whether `name` is a temporary file of a save of `ziel`:
// "." + the target's name + "." + process number + "." + counter + ".neu".
// Gives the process number.
std::optional<long> Zwischendatei_Prozess(std::string_view name, std::string_view ziel) {
    const std::string anfang = "." + std::string(ziel) + ".";
    constexpr std::string_view ENDE = ".neu";
    if (name.size() <= anfang.size() + ENDE.size() || name.substr(0, anfang.size()) != anfang ||
        name.substr(name.size() - ENDE.size()) != ENDE)
        return std::nullopt;
    const std::string_view mitte = name.substr(anfang.size(), name.size() - anfang.size() - ENDE.size());
    const std::size_t punkt = mitte.find('.');
    if (punkt == std::string_view::npos) return std::nullopt;
    const auto ziffern = [](std::string_view t) {
        return !t.empty() && t.size() <= 18 && t.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!ziffern(mitte.substr(0, punkt)) || !ziffern(mitte.substr(punkt + 1))) return std::nullopt;
    return std::stol(std::string(mitte.substr(0, punkt)));
}

// A save cut short by a crash or a power cut leaves its temporary file
// behind. The next save removes those of the same target, and only those
// whose process has ended: another clock may be saving right now. A process
// this machine cannot see (a clock on another machine sharing the folder, or
// in another container) may be alive all the same: its file goes only once
// it is a day old.
void Reste_entfernen(const std::filesystem::path& ordner, const std::string& ziel) {
    std::error_code fehler;
    for (std::filesystem::directory_iterator it(ordner, fehler), ende; !fehler && it != ende; it.increment(fehler)) {
        const std::optional<long> prozess = Zwischendatei_Prozess(it->path().filename().string(), ziel);
        if (!prozess) continue;
        const bool laeuft = *prozess == ::getpid() || (*prozess > 0 && *prozess <= INT32_MAX &&
                                                        (::kill(static_cast<pid_t>(*prozess), 0) == 0 || errno == EPERM));
        if (laeuft) continue;
        struct stat st {};
        // Only plain files: a link or folder of that name is not ours.
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        constexpr std::time_t TAG = 24 * 60 * 60;
        if (std::time(nullptr) - st.st_mtime > TAG) ::unlink(it->path().c_str());
    }
}

bool ersetzen(const std::filesystem::path& datei, std::string_view bytes, std::string* grund, bool verweis_folgen) {
    std::filesystem::path ziel = datei;
    if (verweis_folgen && !Ziel_aufloesen(ziel, grund)) return false;

    struct stat alt {};
    const bool vorhanden = ::lstat(ziel.c_str(), &alt) == 0;
    if (vorhanden) {
        if (S_ISLNK(alt.st_mode)) return scheitern(grund, Uebersetzt("Textdatei", "sie ist ein symbolischer Verweis"));
        if (S_ISDIR(alt.st_mode)) return scheitern(grund, Fehlertext(EISDIR));
        if (!S_ISREG(alt.st_mode)) return scheitern(grund, Uebersetzt("Textdatei", "sie ist keine gewöhnliche Datei"));
        // Read-only is a decision of the user: kept even where the system
        // would let us replace the file (root, or a writable folder).
        if ((alt.st_mode & 0222) == 0 || ::access(ziel.c_str(), W_OK) != 0)
            return scheitern(grund, Uebersetzt("Textdatei", "die Datei ist schreibgeschützt"));
    } else if (errno != ENOENT) {
        return scheitern(grund, Fehlertext(errno));
    }

    std::filesystem::path ordner = ziel.parent_path();
    if (ordner.empty()) ordner = ".";
    Reste_entfernen(ordner, ziel.filename().string());
    static unsigned zaehler = 0;
    std::filesystem::path neu;
    int fd = -1;
    for (int versuch = 0; versuch < 100 && fd < 0; ++versuch) {
        neu = ordner / ("." + ziel.filename().string() + "." + std::to_string(::getpid()) + "." +
                        std::to_string(++zaehler) + ".neu");
        fd = ::open(neu.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return scheitern(grund, Fehlertext(errno));
    }
    if (fd < 0) return scheitern(grund, Fehlertext(EEXIST));

    const auto aufgeben = [&](int nummer) {
        if (fd >= 0) ::close(fd);
        ::unlink(neu.c_str());
        return scheitern(grund, Fehlertext(nummer));
    };
    if (vorhanden) {
        // The new file keeps the old one's permissions and, where allowed, its owner.
        (void)::fchmod(fd, alt.st_mode & 07777);
        if (::fchown(fd, alt.st_uid, alt.st_gid) != 0) { /* only root may give a file away */ }
    } else if (::geteuid() == 0) {
        // Root writing into a user's folder: the file is the folder owner's,
        // or the user could neither replace nor delete it later.
        struct stat o {};
        if (::stat(ordner.c_str(), &o) == 0 && o.st_uid != 0 && ::fchown(fd, o.st_uid, o.st_gid) != 0)
            return aufgeben(errno);
    }
    if (!alles_schreiben(fd, bytes)) return aufgeben(errno);
    if (::fsync(fd) != 0) return aufgeben(errno);
    const int geschlossen = ::close(fd);
    fd = -1;
    if (geschlossen != 0) return aufgeben(errno);
    if (::rename(neu.c_str(), ziel.c_str()) != 0) return aufgeben(errno);

    // The rename itself reaches the disk with the folder. The new file is in
    // place either way, but without that it may not survive a power cut:
    // the user is not told a failure, the terminal is told the truth.
    const int ofd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int fehler = ofd < 0 ? errno : ::fsync(ofd) != 0 ? errno : 0;
    if (ofd >= 0) ::close(ofd);
    if (fehler != 0 && fehler != EINVAL)
        std::cerr << "Kelvara: "
                  << Einsetzen(Uebersetzt("Textdatei", "%1 ist geschrieben, aber der Ordner %2 konnte nicht auf die "
                                                       "Platte gebracht werden (%3); nach einem Stromausfall kann die "
                                                       "alte Fassung zurück sein."),
                               {ziel.string(), ordner.string(), Fehlertext(fehler)})
                  << "\n";
    return true;
}

} // namespace

bool Datei_ersetzen(const std::filesystem::path& datei, std::string_view bytes, std::string* grund) {
    return ersetzen(datei, bytes, grund, true);
}

bool Datei_ersetzen_ohne_Verweis(const std::filesystem::path& datei, std::string_view bytes, std::string* grund) {
    return ersetzen(datei, bytes, grund, false);
}

bool Zeilen_schreiben(const std::filesystem::path& datei, const std::vector<std::string>& zeilen, std::string* grund) {
    std::string bytes;
    for (const auto& z : zeilen) {
        bytes += UTF8_nach_Windows1252(z);
        bytes += "\r\n";
    }
    return Datei_ersetzen(datei, bytes, grund);
}

} // namespace kel
