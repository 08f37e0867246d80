#pragma once
// A fresh, empty folder under the system's temporary folder for one test,
// removed with everything in it when the object goes.
#include <filesystem>
#include <string>

namespace kel::testhilfe {

class Tempordner {
public:
    // `name` becomes part of the folder's name, to tell leftovers apart.
    explicit Tempordner(const std::string& name = "kelvara");
    ~Tempordner();
    Tempordner(const Tempordner&) = delete;
    Tempordner& operator=(const Tempordner&) = delete;

    const std::filesystem::path& pfad() const { return pfad_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return pfad_ / name; }

    // The file `name` (relative to the folder; folders on the way are
    // created) with exactly these bytes.
    void schreiben(const std::filesystem::path& name, const std::string& bytes) const;
    // The bytes of the file `name`, "" when it cannot be read.
    std::string lesen(const std::filesystem::path& name) const;

private:
    std::filesystem::path pfad_;
};

} // namespace kel::testhilfe
