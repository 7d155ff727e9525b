// engine/notes/markdown_plain_text.h
//
// A task description's Markdown read as one line of plain text, for the
// row preview and the task editor's link list:
//   1. the text is split into lines at line feeds (a carriage return right
//      before one is dropped);
//   2. a line that begins, after optional white space, with ``` or ~~~
//      opens or closes a code fence and is dropped; lines inside a fence
//      are kept as they are;
//   3. outside fences a thematic break (three or more of one of - * _,
//      white space between allowed, nothing else) is dropped; every other
//      line loses one block marker at its start (after optional white
//      space): a heading's one to six "#" and white space, a quote's ">"
//      and an optional white-space character, a bullet (- * +) and white
//      space with an optional task box ([ ] [x] [X]) and white space, or an
//      ordered marker of one to nine digits, "." or ")", and white space;
//      then its inline markup goes (markdown_inline.h);
//   4. the lines are joined with spaces, every run of white space becomes
//      one space, and the ends are trimmed.
// `keepTargets` keeps a link's target after its text (the link list needs
// the URL). White space is what JavaScript's \s matches. Linear in the
// length of the text. Stateless.
#pragma once

#include <string>
#include <string_view>

namespace wrenfield::notes {

std::string markdownPlainText(std::string_view text, bool keepTargets);

}  // namespace wrenfield::notes
