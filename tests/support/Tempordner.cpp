/*
 * Gives each test a newly created, empty folder under the system temporary folder, named with a
 * random number. Files inside it are written and read as raw bytes by relative name. The
 * destructor deletes the folder and everything in it.
 */
#include "tests/support/Tempordner.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

namespace kel::testhilfe {

namespace fs = std::filesystem;

Tempordner::Tempordner(const std::string& name) {
    std::random_device zufall;
    // A name that is already taken is skipped. After 100 taken names the constructor throws
    // instead of handing out a folder in use.
    for (int versuch = 0; versuch < 100; ++versuch) {
        fs::path p = fs::temp_directory_path() / ("kelvara_" + name + "_" + std::to_string(zufall()));
        // create_directory is false for a folder that already exists: a
        // leftover of another run is never reused.
        if (fs::create_directory(p)) {
            pfad_ = std::move(p);
            return;
        }
    }
    throw std::runtime_error("no fresh temporary folder for " + name);
}

Tempordner::~Tempordner() {
    std::error_code fehler;
    // The error_code overload keeps the destructor from throwing when the removal fails.
    fs::remove_all(pfad_, fehler);
}

void Tempordner::schreiben(const fs::path& name, const std::string& bytes) const {
    const fs::path p = pfad_ / name;
    // This creates intermediate folders, so a name like "unter/datei.bin" works without
    // preparation.
    fs::create_directories(p.parent_path());
    std::ofstream aus(p, std::ios::binary);
    aus << bytes;
    // A failed open or write leaves the stream failed, and that is only reported here as an
    // exception.
    if (!aus.flush()) throw std::runtime_error("cannot write " + p.string());
}

std::string Tempordner::lesen(const fs::path& name) const {
    std::ifstream ein(pfad_ / name, std::ios::binary);
    // A missing file leaves the stream failed, so the iterator range is empty and "" is returned.
    return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

} // namespace kel::testhilfe
