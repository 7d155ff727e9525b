// A plain text with the links the engine finds in it shown as links. The
// window opens them (web links in the system's handler, page links here, or
// a notice that the page is gone); a click on one does not reach the row or
// button around it.
import { memo, useMemo, type MouseEvent } from 'react';

import { useEngine } from '../core/engineContext';
import { findLinksInText } from './pageTree';
import '../styles/linkedText.css';

const keepFromRow = (event: MouseEvent) => event.stopPropagation();

export const LinkedText = memo(function LinkedText({ text }: { text: string }) {
  const engine = useEngine();
  const pieces = useMemo(() => findLinksInText(engine, text), [engine, text]);

  return (
    <>
      {pieces.map((piece, index) =>
        piece.kind === 'text' ? (
          piece.text
        ) : (
          <a
            key={index}
            className="linked-text__link"
            href={piece.kind === 'url' ? piece.href : piece.text}
            onClick={keepFromRow}
          >
            {piece.text}
          </a>
        ),
      )}
    </>
  );
});
