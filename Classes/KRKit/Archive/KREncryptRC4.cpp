/*
 * Enciphers text with RC4 and carries the result as Base64. Because the cipher combines each byte
 * with a key stream by exclusive or, one function serves both directions; only the order of the
 * Base64 step differs. The cipher's state is rebuilt from the key on each call, so calls share
 * nothing.
 */
#include "KRKit/Archive/KREncryptRC4.h"

#include <array>
#include <cstdint>
#include <numeric>
#include <utility>

#include "KRKit/Archive/KRBase64Encode.h"

namespace korvane {

std::string KREncryptRC4::encrypt(std::string plain, std::string_view key) {
    return KRBase64Encode::encode(KREncryptRC4RC4(std::move(plain), key));
}

std::string KREncryptRC4::decrypt(std::string_view cipher, std::string_view key) {
    return KREncryptRC4RC4(KRBase64Encode::decode(cipher), key);
}

std::string KREncryptRC4RC4(std::string bytes, std::string_view key) {
    // Also guards the remainder by key.size() below against a zero divisor.
    if (key.empty()) return {};

    std::array<unsigned char, 256> state;
    std::iota(state.begin(), state.end(), 0);
    // Eight-bit arithmetic wraps at 256, which keeps each sum a valid index into the state.
    std::uint8_t mixed = 0;
    for (std::size_t place = 0; place < state.size(); ++place) {
        mixed += state[place] + key[place % key.size()];
        KREncryptRC4Swap(state.data(), static_cast<unsigned>(place), mixed);
    }

    std::uint8_t i = 0;
    std::uint8_t j = 0;
    for (char& byte : bytes) {
        // The index advances before it is used, so the first byte works with state[1]; changing
        // this would make existing archives unreadable.
        j += state[++i];
        KREncryptRC4Swap(state.data(), i, j);
        byte ^= state[static_cast<std::uint8_t>(state[i] + state[j])];
    }
    return bytes;
}

void KREncryptRC4Swap(unsigned char* state, unsigned first, unsigned second) {
    std::swap(state[first], state[second]);
}

} // namespace korvane
