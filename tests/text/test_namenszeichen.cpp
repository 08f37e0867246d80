/*
 * Checks two text rules. First, each of the 256 bytes maps to a character under
 * Windows1252_Zeichen and back to the same byte under Windows1252_Byte, while characters outside
 * that set have no byte. Second, Namenszeichen_von sorts a character into zulaessig, Trenner,
 * Steuerzeichen or fremd, and im_Namen_zulaessig is true exactly for zulaessig.
 */
#include <gtest/gtest.h>

#include "text/Namenszeichen.h"
#include "text/Windows1252.h"

namespace kel {
namespace {

TEST(Windows1252, JedesByteHinUndZurueck) {
    for (unsigned b = 0; b < 256; ++b) {
        // Getting every byte back means no two bytes map to the same character.
        const auto zurueck = Windows1252_Byte(Windows1252_Zeichen(static_cast<unsigned char>(b)));
        ASSERT_TRUE(zurueck.has_value()) << b;
        EXPECT_EQ(*zurueck, b);
    }
    // Byte 0x80 yields the euro sign, so the code point 0x80 itself is not what that byte stands
    // for.
    EXPECT_EQ(Windows1252_Zeichen(0x80), U'€');
    EXPECT_EQ(Windows1252_Zeichen(0xE4), U'ä');
    EXPECT_FALSE(Windows1252_Byte(U'Ω'));
    EXPECT_FALSE(Windows1252_Byte(0x80)); // the C1 control without a byte
    EXPECT_FALSE(Windows1252_Byte(0x1F600));
}

// The one rule both dialogs and the settings writer follow.
TEST(Namenszeichen, WasEinNameHaltenKann) {
    struct Fall { char32_t c; Namenszeichen erwartet; };
    // Within 0x80–0x9F the cases split: 0x81 and 0x9D count as control characters, while 0x80 and
    // 0x9F are foreign. 0xA0 and ÿ, at the top of that byte range, are allowed.
    const Fall faelle[] = {
        {U'A', Namenszeichen::zulaessig},       {U' ', Namenszeichen::zulaessig},
        {U'=', Namenszeichen::zulaessig},       {U'?', Namenszeichen::zulaessig},
        {U'ä', Namenszeichen::zulaessig},       {U'€', Namenszeichen::zulaessig},
        {U'„', Namenszeichen::zulaessig},       {0xA0, Namenszeichen::zulaessig},
        {U'ÿ', Namenszeichen::zulaessig},       {U';', Namenszeichen::Trenner},
        {U'\t', Namenszeichen::Steuerzeichen},  {U'\r', Namenszeichen::Steuerzeichen},
        {U'\n', Namenszeichen::Steuerzeichen},  {0x00, Namenszeichen::Steuerzeichen},
        {0x7F, Namenszeichen::Steuerzeichen},   {0x81, Namenszeichen::Steuerzeichen},
        {0x9D, Namenszeichen::Steuerzeichen},   {0x80, Namenszeichen::fremd},
        {0x9F, Namenszeichen::fremd},           {U'Ω', Namenszeichen::fremd},
        {U'Ĳ', Namenszeichen::fremd},           {0x1F600, Namenszeichen::fremd},
    };
    for (const auto& f : faelle) {
        // The cast prints the failing code point as a number, since a char32_t cannot be streamed
        // as a character.
        EXPECT_EQ(Namenszeichen_von(f.c), f.erwartet) << static_cast<unsigned>(f.c);
        // The yes/no check must agree with the finer classification, so Trenner, Steuerzeichen and
        // fremd all count as not allowed.
        EXPECT_EQ(im_Namen_zulaessig(f.c), f.erwartet == Namenszeichen::zulaessig) << static_cast<unsigned>(f.c);
    }
}

} // namespace
} // namespace kel
