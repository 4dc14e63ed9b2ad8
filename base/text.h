#pragma once

#include <string>
#include <string_view>

namespace lorelin {

// Every occurrence of `from` in `text` as `to`, from left to right; an empty `from` changes nothing.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

// The text without the blanks (U+0020 only) at both ends.
[[nodiscard]] std::string_view WithoutBlanks(std::string_view text);

// The text with every web address in it as it is without name and password ("https://name:word@host/" becomes
// "https://host/").
[[nodiscard]] std::string WithoutCredentials(std::string_view text);

// A to Z in lower case, everything else as it is.
[[nodiscard]] std::string LowerAscii(std::string_view text);

// Whether a person looks for `a` before `b` in a list of names: without case, umlauts beside their vowels,
// numbers by their size ("Kapitel 2" before "Kapitel 10"). A strict order: different names are never equal.
[[nodiscard]] bool ListedBefore(std::string_view a, std::string_view b);

}  // namespace lorelin
