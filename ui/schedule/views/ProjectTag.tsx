// A row's project tag: the last two names of the project's path and a "#"
// in the project's mark colour. Nothing for a project the snapshot does not
// hold (yet). The mark has a light and a dark swatch; the stylesheet picks
// the one for the theme in force.
import type { CSSProperties } from 'react';

import { useEngine } from '../../core/engineContext';
import type { Project } from '../../core/entities';
import { projectMark } from '../../shell/projectTree';
import { projectPathLabel } from '../taskViews';

export function ProjectTag({ project }: { project: Project }) {
  const engine = useEngine();
  const label = projectPathLabel(engine, project.id);
  if (label === null) return null;
  const mark = projectMark(engine, project.color, project.id);
  const colours = { '--mark-light': mark.light, '--mark-dark': mark.dark } as CSSProperties;
  return (
    <span className="project-tag">
      {label}
      <span className="project-tag__mark" style={colours} aria-hidden="true">
        #
      </span>
    </span>
  );
}
