// The name field of a composer, with the phrases the due-date language
// takes from the line marked as the user types: a mirror of the text, its
// phrases in colour by kind, is drawn behind the field, whose own text is
// transparent, so the caret, the selection and every key stay the
// browser's own. The mirror follows the field's horizontal scroll.
import { useLayoutEffect, useRef, type KeyboardEvent, type RefObject } from 'react';

import type { PhraseKind, PhraseSpan } from '../dueLanguage';

export interface ComposerFieldProps {
  text: string;
  spans: readonly PhraseSpan[];
  field: RefObject<HTMLInputElement | null>;
  autoFocus?: boolean;
  onChange(text: string): void;
  onKeyDown?(event: KeyboardEvent<HTMLInputElement>): void;
}

interface Piece {
  readonly text: string;
  readonly kind: PhraseKind | null;
}

// The text cut at the spans' edges (the spans are in order and apart).
function piecesOf(text: string, spans: readonly PhraseSpan[]): Piece[] {
  const pieces: Piece[] = [];
  let at = 0;
  for (const span of spans) {
    if (span.start < at || span.end > text.length) continue;
    if (span.start > at) pieces.push({ text: text.slice(at, span.start), kind: null });
    pieces.push({ text: text.slice(span.start, span.end), kind: span.kind });
    at = span.end;
  }
  if (at < text.length) pieces.push({ text: text.slice(at), kind: null });
  return pieces;
}

export function ComposerField({ text, spans, field, autoFocus = false, onChange, onKeyDown }: ComposerFieldProps) {
  const mirror = useRef<HTMLDivElement>(null);
  const follow = () => {
    if (mirror.current && field.current) mirror.current.style.transform = `translateX(${-field.current.scrollLeft}px)`;
  };
  useLayoutEffect(follow, [text]);

  return (
    <div className="composer-field">
      <div className="composer-field__mirror" aria-hidden="true">
        <div ref={mirror} className="composer-field__mirror-text">
          {piecesOf(text, spans).map((piece, index) =>
            piece.kind === null ? (
              piece.text
            ) : (
              <mark key={index} className={`phrase phrase--${piece.kind}`} data-phrase={piece.kind}>
                {piece.text}
              </mark>
            ),
          )}
        </div>
      </div>
      <input
        ref={field}
        className="composer-field__input"
        aria-label="Task name"
        placeholder="Task name"
        spellCheck={false}
        autoComplete="off"
        data-autofocus={autoFocus ? '' : undefined}
        value={text}
        onChange={(event) => onChange(event.target.value)}
        onKeyDown={onKeyDown}
        onScroll={follow}
        onSelect={follow}
      />
    </div>
  );
}
