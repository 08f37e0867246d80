#include <gtest/gtest.h>

#include "app/Hilfesprache.h"

#include <string>
#include <vector>

namespace kel {
namespace {

// Which language decides, read as gettext reads it, and which help folders
// it gives: German pages alone for German, else English before German.
TEST(Hilfesprache, ErsteGesetzteVariableEntscheidet) {
    const std::vector<std::string> DEUTSCH = {"hilfe"};
    const std::vector<std::string> ENGLISCH = {"hilfe/en", "hilfe"};
    struct Fall {
        const char* language;
        const char* lc_all;
        const char* lc_messages;
        const char* lang;
        const char* sprache;
        bool deutsch;
    } const faelle[] = {
        // LANG alone: the usual desktop.
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de_DE.UTF-8", true},
        {nullptr, nullptr, nullptr, "en_AU.UTF-8", "en_AU.UTF-8", false},
        {nullptr, nullptr, nullptr, "fr_FR.UTF-8", "fr_FR.UTF-8", false},
        // LC_MESSAGES before LANG, LC_ALL before both; empty counts as unset.
        {nullptr, nullptr, "en_US.UTF-8", "de_DE.UTF-8", "en_US.UTF-8", false},
        {nullptr, "de_CH.UTF-8", "en_US.UTF-8", "en_GB.UTF-8", "de_CH.UTF-8", true},
        {nullptr, "", "", "de_AT.UTF-8", "de_AT.UTF-8", true},
        // LANGUAGE before everything, its first entry; empty entries skipped.
        {"en", "de_DE.UTF-8", nullptr, "de_DE.UTF-8", "en", false},
        {"de:en", nullptr, nullptr, "en_US.UTF-8", "de", true},
        {":en_GB:de", nullptr, nullptr, "de_DE.UTF-8", "en_GB", false},
        {"", nullptr, nullptr, "de_DE.UTF-8", "de_DE.UTF-8", true},
        {":", nullptr, nullptr, "de_DE.UTF-8", "de_DE.UTF-8", true},
        // Nothing set, or the C locale: the program's own German.
        {nullptr, nullptr, nullptr, nullptr, "", true},
        {nullptr, "C.UTF-8", nullptr, "de_DE.UTF-8", "C.UTF-8", true},
        {nullptr, nullptr, nullptr, "C", "C", true},
        {"POSIX", nullptr, nullptr, "en_US.UTF-8", "POSIX", true},
        {nullptr, nullptr, nullptr, "C@euro", "C@euro", true},
        // Under the C locale, or none, gettext ignores LANGUAGE.
        {"en", "C", nullptr, "de_DE.UTF-8", "C", true},
        {"en_GB", nullptr, nullptr, nullptr, "", true},
        // A language merely starting with C is no C locale.
        {nullptr, nullptr, nullptr, "ca_ES.UTF-8", "ca_ES.UTF-8", false},
        {nullptr, nullptr, nullptr, "cs_CZ.UTF-8", "cs_CZ.UTF-8", false},
    };
    for (const Fall& f : faelle) {
        const std::string sprache = Systemsprache(f.language, f.lc_all, f.lc_messages, f.lang);
        EXPECT_EQ(sprache, f.sprache) << (f.language ? f.language : "-") << " " << (f.lang ? f.lang : "-");
        EXPECT_EQ(Englische_Oberflaeche(sprache), !f.deutsch) << f.sprache;
        EXPECT_EQ(Hilfeordner(sprache), f.deutsch ? DEUTSCH : ENGLISCH) << f.sprache;
        // The translation is looked for under an English interface only,
        // first among the shipped data, then beside the program.
        const std::vector<std::string> qm = Uebersetzungsdateien(sprache, {"/usr/share/kelvara", "", "/opt/bin"});
        if (f.deutsch) EXPECT_TRUE(qm.empty()) << f.sprache;
        else
            EXPECT_EQ(qm, (std::vector<std::string>{"/usr/share/kelvara/uebersetzungen/kelvara_en.qm",
                                                    "/opt/bin/uebersetzungen/kelvara_en.qm"}));
    }
}

} // namespace
} // namespace kel
