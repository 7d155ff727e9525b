// engine/notes/markdown_inline.h
//
// The inline markup of one Markdown line taken out, for the plain text that
// task rows preview and the task editor lists links from. In this order:
//   1. a backslash before a character of the escape set is an escape: the
//      pair is set aside and comes back as the bare character at the very
//      end, so nothing escaped is read as markup;
//   2. an image ![alt](target) or ![alt](target "title") becomes its alt;
//   3. a link [text](target) or [text](target "title") becomes the target
//      when the target is a page link URL, the text is empty or the text is
//      the target; else "text target" when targets are kept and the target
//      is not empty; else the text;
//   4. an autolink <http://…>, <https://…> or <mailto:…> (any case)
//      becomes the URL;
//   5. bold **x** and __x__ (x neither beginning nor ending with white
//      space; a __ pair with a word character outside it stays) become x;
//   6. strike-through ~~x~~ becomes x;
//   7. italic *x* and _x_ (x without the delimiter, neither beginning nor
//      ending with white space, the pair touching no word character and no
//      other delimiter outside) become x;
//   8. a code span (a run of backticks, text without backticks, a run of
//      backticks) becomes its text.
// Each step reads the result of the one before, left to right, the way a
// global regular-expression replace does, and never rescans what it wrote.
// "Word character" is an ASCII letter, digit or "_"; white space is what
// JavaScript's \s matches. Bold and strike-through do not reach across a
// line terminator (a lone CR, U+2028, U+2029).
// Linear in the length of the line. Stateless.
#pragma once

#include <string>
#include <string_view>

namespace wrenfield::notes {

// The characters a backslash escapes: \ ` * _ { } [ ] ( ) # + - . ! > ~ | <
bool isEscapableInPlainText(char c);

std::string removeInlineMarkup(std::string_view line, bool keepTargets);

}  // namespace wrenfield::notes
