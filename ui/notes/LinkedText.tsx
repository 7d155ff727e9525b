// A plain text with the links the engine finds in it shown as links: web
// links open outside the app (the window's link handling sends a target
// _blank link to the system's handler), page links open the page here, or
// tell that it no longer exists. A click on a link does not reach the row
// or button around it.
import { memo, useMemo, type MouseEvent } from 'react';

import { useEngine } from '../core/engineContext';
import { useTodoStore } from '../core/todoProvider';
import { useShellNavigation } from '../shell/shellNavigation';
import { pageView, type ViewRef } from '../shell/viewRef';
import { classifyTarget, findLinksInText } from './pageTree';
import '../styles/linkedText.css';

const kMissingPage = 'That page no longer exists';

// Outside the main window (a view drawn on its own) page links have nowhere to open.
function useGo(): ((view: ViewRef) => void) | null {
  try {
    return useShellNavigation().go;
  } catch {
    return null;
  }
}

export const LinkedText = memo(function LinkedText({ text }: { text: string }) {
  const engine = useEngine();
  const { notify } = useTodoStore();
  const go = useGo();
  const pieces = useMemo(() => findLinksInText(engine, text), [engine, text]);

  const openPage = (event: MouseEvent<HTMLAnchorElement>) => {
    event.preventDefault();
    event.stopPropagation();
    if (event.button !== 0) return;
    const target = classifyTarget(engine, event.currentTarget.getAttribute('href'));
    if (target.kind === 'page') go?.(pageView(target.pageId));
    else if (target.kind === 'missing-page') notify(kMissingPage);
  };

  return (
    <>
      {pieces.map((piece, index) =>
        piece.kind === 'text' ? (
          piece.text
        ) : piece.kind === 'url' ? (
          <a
            key={index}
            className="linked-text__link"
            href={piece.href}
            target="_blank"
            rel="noreferrer"
            onClick={(event) => event.stopPropagation()}
          >
            {piece.text}
          </a>
        ) : (
          <a key={index} className="linked-text__link" href={piece.text} onClick={openPage}>
            {piece.text}
          </a>
        ),
      )}
    </>
  );
});
