/*
 * Checks the SHA-256 hex digest and the one-line checksum format, both writing and reading it.
 * SHA256_hex is compared against fixed lower-case digests. Pruefsummenzeile must write the digest,
 * two spaces, the name and a newline. Pruefsummenzeile_lesen is fed accepted and rejected variants
 * of such a line for one expected file name.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/Pruefsumme.h"

namespace kel {
namespace {

// The published test vectors, and lengths around the padding's block edge
// (55 bytes fit one block, 56 need two), checked against sha256sum.
TEST(Pruefsumme, SHA256) {
    // Each case pairs an input with its expected lower-case hex digest. The 1000-byte input of
    // 0xff bytes covers input that is not text.
    const struct {
        std::string eingabe, erwartet;
    } faelle[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
        {std::string(1000, '\xff'), "b4f73dff046400b76728ab32619e3d89e00132653725f660c62ab9fca975b372"},
    };
    for (const auto& f : faelle) {
        // The failure message gives the input's size, because the long inputs would be unreadable.
        EXPECT_EQ(SHA256_hex(f.eingabe), f.erwartet) << f.eingabe.size() << " Bytes";
    }
}

// The line sha256sum writes and reads for one file, and nothing else.
TEST(Pruefsumme, Zeile) {
    const std::string S = SHA256_hex("abc");
    EXPECT_EQ(Pruefsummenzeile("abc", "Kelvara.dat"), S + "  Kelvara.dat\n");
    // Accepted: a missing newline, CRLF, the binary marker '*' and an upper-case digest. Rejected:
    // an extra blank line, another file name, a single space, a short digest, a non-hex character,
    // trailing text and empty input.
    const struct {
        std::string text;
        bool gut;
    } faelle[] = {
        {S + "  Kelvara.dat\n", true},
        {S + "  Kelvara.dat", true},
        {S + "  Kelvara.dat\r\n", true},
        {S + " *Kelvara.dat\n", true},
        {"BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD  Kelvara.dat\n", true},
        {S + "  Kelvara.dat\n\n", false},
        {S + "  Kelvara.txt\n", false},
        {S + " Kelvara.dat\n", false},
        {S.substr(1) + "   Kelvara.dat\n", false},
        {"g" + S.substr(1) + "  Kelvara.dat\n", false},
        {S + "  Kelvara.dat " + S, false},
        {"", false},
    };
    for (const auto& f : faelle) {
        const auto summe = Pruefsummenzeile_lesen(f.text, "Kelvara.dat");
        EXPECT_EQ(summe.has_value(), f.gut) << f.text;
        if (summe) {
            // An accepted line always yields the lower-case S, even when the line holds upper-case
            // hex.
            EXPECT_EQ(*summe, S) << f.text;
        }
    }
}

} // namespace
} // namespace kel
