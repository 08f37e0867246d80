#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/Almanach.h"
#include "app/Zustand.h"

int main(int argc, char* argv[]) {
    std::vector<std::string> argumente(argv + 1, argv + argc);
    const auto g = kel::Gebiet_aus_Umgebung(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    const double jetzt = kel::Systemzeit_JD(
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count());
    return kel::Almanach(argumente, std::filesystem::current_path().string(), g, jetzt, std::cout, std::cerr);
}
