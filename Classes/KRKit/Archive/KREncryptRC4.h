#pragma once

#include <string>
#include <string_view>

namespace korvane {

/// The cipher of the archive format. It keeps a save from being edited by hand, and is no protection for secrets.
class KREncryptRC4 {
public:
    /// The Base64 text of the cipher bytes.
    static std::string encrypt(std::string plain, std::string_view key);
    static std::string decrypt(std::string_view cipher, std::string_view key);
};

/// RC4 over the bytes; applying it twice restores them. An empty key gives no bytes.
std::string KREncryptRC4RC4(std::string bytes, std::string_view key);
/// Exchanges two bytes of the cipher's state.
void KREncryptRC4Swap(unsigned char* state, unsigned first, unsigned second);

} // namespace korvane
