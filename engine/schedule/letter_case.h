// engine/schedule/letter_case.h
//
// Lower case for comparing a typed project tag with project names, without
// a locale: the simple one-to-one mappings of the scripts users most often
// name projects in, plus JavaScript's two special cases among them.
//
// Mapped: A-Z; Latin-1 (À-Þ except ×); Latin Extended-A (Ā-ž, with İ
// becoming "i̇" and Ÿ becoming ÿ); Latin Extended Additional (Ḁ-ỿ, with ẞ
// becoming ß); Greek (Ά-Ϋ, with Σ becoming ς at the end of a word, as
// JavaScript's toLowerCase does); Cyrillic (Ѐ-Я and the paired letters up
// to ԯ); Armenian (Ա-Ֆ); fullwidth Ａ-Ｚ. Every other character, ill-formed
// bytes included, stays as it is, on both sides of the comparison alike.
// Stateless.
#pragma once

#include <string>
#include <string_view>

namespace wrenfield::schedule {

std::string lowerCased(std::string_view text);

}  // namespace wrenfield::schedule
