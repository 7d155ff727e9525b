// A task's description in its row: a short plain-text preview, cut to the
// row's budget by the engine, whose web and page links are small buttons
// that open their target the app's way. Page titles and icons follow the
// pages as they change.
import { memo, useMemo } from 'react';

import { useEngine } from '../../core/engineContext';
import { useTodoStore } from '../../core/todoProvider';
import { useOpenLink } from '../../shell/linkOpening';
import { descriptionPreview } from '../description';
import { DescriptionLinkButton } from './DescriptionLinkButton';
import '../../styles/description.css';

const PreviewPieces = memo(function PreviewPieces({ description }: { description: string }) {
  const engine = useEngine();
  const { pages } = useTodoStore().state;
  const openLink = useOpenLink();
  // The engine reads titles and icons from its session; `pages` says when they changed.
  const pieces = useMemo(() => descriptionPreview(engine, description), [engine, description, pages]);
  if (pieces.length === 0) return null;
  return (
    <span className="description-preview">
      {pieces.map((piece, index) =>
        piece.kind === 'text' ? piece.text : <DescriptionLinkButton key={index} piece={piece} onOpen={openLink} />,
      )}
    </span>
  );
});

export function DescriptionPreview({ description }: { description: string }) {
  return description === '' ? null : <PreviewPieces description={description} />;
}
