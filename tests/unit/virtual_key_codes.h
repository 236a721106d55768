#pragma once

#include <cstdint>

// The Windows virtual-key codes of the keys the layouts type, written out as the
// system defines them. The tests take their expectations from here and not from
// the program's own table, so a wrong code in that table fails them. The codes of
// digit and letter keys are the ASCII codes of the digit or capital letter, which
// is how the layout descriptions in the tests spell them ("!E A 9").
namespace virtual_key_codes {

inline constexpr std::uint8_t kControl = 0x11;
inline constexpr std::uint8_t kAlt = 0x12;
inline constexpr std::uint8_t kLeft = 0x25;
inline constexpr std::uint8_t kUp = 0x26;
inline constexpr std::uint8_t kRight = 0x27;
inline constexpr std::uint8_t kDown = 0x28;
inline constexpr std::uint8_t kKey0 = 0x30;
inline constexpr std::uint8_t kKeyA = 0x41;
inline constexpr std::uint8_t kKeyE = 0x45;
inline constexpr std::uint8_t kKeyJ = 0x4A;
inline constexpr std::uint8_t kKeyV = 0x56;

}  // namespace virtual_key_codes
