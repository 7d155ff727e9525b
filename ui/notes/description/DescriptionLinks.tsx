// The "Links" group under the task editor's description: every web and
// page link of the current text, each target once, as link buttons. The
// owner decides how a link opens (a page link saves the task first).
import { useId, useMemo } from 'react';

import { useEngine } from '../../core/engineContext';
import { useTodoStore } from '../../core/todoProvider';
import { descriptionLinks } from '../description';
import { DescriptionLinkButton, type LinkPiece } from './DescriptionLinkButton';
import '../../styles/description.css';

export interface DescriptionLinksProps {
  description: string; // the stored text until the first edit, then the editor's Markdown
  onOpenLink(target: string): void;
}

export function DescriptionLinks({ description, onOpenLink }: DescriptionLinksProps) {
  const engine = useEngine();
  const { pages } = useTodoStore().state;
  const captionId = useId();
  // The engine reads titles and icons from its session; `pages` says when they changed.
  const links = useMemo(
    () => descriptionLinks(engine, description).filter((piece): piece is LinkPiece => piece.kind !== 'text'),
    [engine, description, pages],
  );
  if (links.length === 0) return null;
  return (
    <div className="description-links" role="group" aria-labelledby={captionId}>
      <span id={captionId} className="description-links__caption">
        Links
      </span>
      <ul className="description-links__list">
        {links.map((piece) => (
          <li key={piece.href}>
            <DescriptionLinkButton piece={piece} onOpen={onOpenLink} />
          </li>
        ))}
      </ul>
    </div>
  );
}
