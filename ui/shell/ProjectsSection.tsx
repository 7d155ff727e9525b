// The sidebar's "Projects": the heading with its "Add project" button, the
// project tree, during a drag the strip "Drop here for top level" (the
// heading is a top-level place too) and the label that follows the
// pointer, then the Archived group.
import { useId } from 'react';
import { createPortal } from 'react-dom';

import { useTodoStore } from '../core/todoProvider';
import { ArchivedGroup } from './ArchivedGroup';
import { useProjectActions } from './projectActions';
import { ProjectTreeRows } from './ProjectTreeRows';
import { useProjectDrag, type ProjectDrag } from './useProjectDrag';
import type { ViewRef } from './viewRef';

export interface ProjectsSectionProps {
  projectCounts: Readonly<Record<string, number>>;
  shown: ViewRef;
  go(view: ViewRef): void;
}

const movesToTop = (drag: ProjectDrag | null) =>
  drag?.target?.kind === 'top' && drag.verdict.verdict === 'move' ? 'top' : undefined;

function DragLabel({ drag }: { drag: ProjectDrag }) {
  const { state } = useTodoStore();
  const invalid = drag.verdict.verdict === 'invalid';
  return createPortal(
    <div
      className={`project-drag-label${invalid ? ' project-drag-label--invalid' : ''}`}
      style={{ left: drag.pointer.x + 12, top: drag.pointer.y + 12 }}
      aria-hidden="true"
    >
      {state.projects.get(drag.moving)?.name ?? ''}
    </div>,
    document.body,
  );
}

export function ProjectsSection({ projectCounts, shown, go }: ProjectsSectionProps) {
  const headingId = useId();
  const { open } = useProjectActions();
  const { drag, onPointerDown } = useProjectDrag();
  const started = drag !== null;
  return (
    <section className="sidebar-section" aria-labelledby={headingId}>
      <div className="sidebar-section__header" data-drop-top="" data-drop={movesToTop(drag)}>
        <h2 id={headingId} className="sidebar-section__title">
          Projects
        </h2>
        <button
          type="button"
          className="sidebar-section__add"
          aria-label="Add project"
          title="Add project"
          onClick={() => open({ kind: 'add', parentId: null, place: null })}
        >
          <span aria-hidden="true">+</span>
        </button>
      </div>
      <ProjectTreeRows projectCounts={projectCounts} shown={shown} go={go} drag={drag} onPointerDown={onPointerDown} />
      {started && (
        <div className="project-drop-top" data-drop-top="" data-drop={movesToTop(drag)}>
          Drop here for top level
        </div>
      )}
      {started && <DragLabel drag={drag} />}
      <ArchivedGroup />
    </section>
  );
}
