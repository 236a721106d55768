#pragma once

#include <string>
#include <string_view>

// Texts that are plain ASCII (the skin's names and keys, exception texts) cross
// between the narrow and the wide strings one character for one.
inline std::wstring widen(std::string_view text) { return {text.begin(), text.end()}; }

inline std::string narrow(std::wstring_view text) {
  std::string result;
  for (const wchar_t c : text) result += static_cast<char>(c);
  return result;
}
