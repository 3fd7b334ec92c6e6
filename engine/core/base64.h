#pragma once
// Base64 (RFC 4648, with padding), for binary files carried in text files.
#include <string>
#include <string_view>

namespace engine {

std::string encodeBase64(std::string_view bytes);
// False (and `out` unspecified) for anything but well-formed, padded base64.
bool decodeBase64(std::string_view text, std::string& out);

}  // namespace engine
