// engine/notes/markdown_escape.h
//
// One plain (non-code) text run of the description editor as Markdown
// source, so that the editor kit's Markdown reader gives back the same
// text. The kit's writer puts text out nearly as it stands, so the editor
// passes every such run through this before the writer joins the runs.
//
// The kit's reader takes a backslash escape before exactly the characters
// that the plain text undoes (markdown_inline.h), so every escape made here
// reads back as its character in the editor and in previews alike. Escapes
// go only where a character could be read as markup, to keep the source
// readable:
// - "\" before a character the reader unescapes, before a line feed and at
//   the end of the run;
// - "`", "[" and "]" everywhere;
// - "*" unless a space or tab stands on both sides within the run;
// - "_" unless an ASCII letter or digit stands on both sides (the reader
//   opens no emphasis inside a word);
// - "~" unless it stands between two characters of the run that are not
//   "~" (only "~~" is strike-through);
// - "<" when the next character of the run is neither white space nor one
//   that the writer already escapes "<" before: the writer puts a backslash
//   before every "<" followed by an ASCII letter, "/", "!" or "?" and
//   doubles the backslashes right before it, so those, with the
//   backslashes before them, are left to the writer;
// - at the start of a line (the run's start when `lineStart`, and after
//   every line feed inside the run), after white space: ">"; "*"; one to
//   six "#" before white space or the end; "-" or "+" before white space or
//   the end; the "." or ")" after digits, before white space or the end;
//   the first "-" of a thematic break (three or more "-", white space
//   between); and, after a line feed, a "|" that would start a table row.
// What no escape can keep: white space at the ends of the paragraph, and a
// line of "=" after a line feed, which underlines the line before it as a
// heading (the reader has no escape for "=").
// Code text must not come here: code spans and blocks take no escapes.
// Linear in the length of the text. Stateless.
#pragma once

#include <string>
#include <string_view>

namespace wrenfield::notes {

std::string escapeMarkdownText(std::string_view text, bool lineStart);

}  // namespace wrenfield::notes
