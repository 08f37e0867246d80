#pragma once
// How the file readers report a problem: a titled message with an OK button.
// The program shows message boxes; tests and the almanac collect or print.
#include <string>
#include <utility>
#include <vector>

namespace kel {

class Meldungen {
public:
    virtual ~Meldungen() = default;
    virtual void zeigen(const std::string& titel, const std::string& text) = 0;
};

// Collects the messages, in order (tests, and callers that report later).
class Meldungssammler : public Meldungen {
public:
    void zeigen(const std::string& titel, const std::string& text) override { liste.emplace_back(titel, text); }
    std::vector<std::pair<std::string, std::string>> liste;
};

} // namespace kel
