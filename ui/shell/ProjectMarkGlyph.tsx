// The "#" glyph in a project's mark colour: the palette's light or dark
// swatch by the colour scheme in force, or the colour chosen from the id.
// The stylesheet draws the glyph; it is a mark, not text to read.
import { memo, type CSSProperties } from 'react';

import { useEngine } from '../core/engineContext';
import { projectMark } from './projectTree';

export const ProjectMarkGlyph = memo(function ProjectMarkGlyph({ id, color }: { id: string; color: string | null }) {
  const mark = projectMark(useEngine(), color, id);
  const style = { '--mark-light': mark.light, '--mark-dark': mark.dark } as CSSProperties;
  return (
    <span className="project-mark" style={style} aria-hidden="true" />
  );
});
