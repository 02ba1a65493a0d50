#pragma once
// Whether a text is Base64 as the game writes it: the RFC 4648 alphabet, padded to a multiple of four.
#include <string_view>

bool IsBase64Text(std::string_view text);
