// A web or page link of a description as a small button: a live page shows
// its icon (or 📄) and title, a page that is gone says so in its tooltip,
// a web link shows its short form with the whole target as its tooltip.
// Presses, clicks, double clicks, Enter and Space stay with the button, so
// the task row or list around it neither selects nor opens anything.
import type { KeyboardEvent, SyntheticEvent } from 'react';

import { kMissingPage } from '../../shell/linkOpening';
import type { DescriptionPiece } from '../description';

export type LinkPiece = Exclude<DescriptionPiece, { kind: 'text' }>;

const keep = (event: SyntheticEvent) => event.stopPropagation();

const keepActivationKeys = (event: KeyboardEvent) => {
  if (event.key === 'Enter' || event.key === ' ') event.stopPropagation();
};

function titleOf(piece: LinkPiece): string {
  if (piece.kind === 'link') return piece.href;
  return piece.missing ? kMissingPage : `Open page: ${piece.label}`;
}

export function DescriptionLinkButton({ piece, onOpen }: { piece: LinkPiece; onOpen(target: string): void }) {
  const missing = piece.kind === 'page' && piece.missing;
  return (
    <button
      type="button"
      className={`description-link description-link--${piece.kind}${missing ? ' description-link--missing' : ''}`}
      title={titleOf(piece)}
      onClick={(event) => {
        event.stopPropagation();
        onOpen(piece.href);
      }}
      onPointerDown={keep}
      onDoubleClick={keep}
      onKeyDown={keepActivationKeys}
    >
      {piece.kind === 'page' && !piece.missing && (
        <span className="description-link__icon" aria-hidden="true">
          {piece.icon ?? '📄'}
        </span>
      )}
      {piece.label}
    </button>
  );
}
