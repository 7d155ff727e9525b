// "Link to project": shows a root page in other projects too. One checkbox
// per active project in tree order, the home project checked, disabled and
// tagged "Home". The starting links are taken once; Save makes the engine's
// link changes one call after another, then closes.
import { useId, useMemo, useState, type CSSProperties } from 'react';

import { useEngine } from '../core/engineContext';
import { useTodoStore } from '../core/todoProvider';
import { DialogButtons } from '../shell/DialogButtons';
import { ProjectMarkGlyph } from '../shell/ProjectMarkGlyph';
import { projectTree } from '../shell/projectTree';
import { ModalDialog } from '../shell/ModalDialog';
import { displayTitle, linkChanges, linkProjects } from './pageTree';

export function LinkToProjectDialog({ pageId, onClose }: { pageId: string; onClose(): void }) {
  const engine = useEngine();
  const { state, linkPage, unlinkPage } = useTodoStore();
  const page = state.pages.get(pageId);
  const home = page?.projectId ?? null;
  const groupId = useId();
  const projects = useMemo(() => projectTree(engine), [engine, state]);
  const [starting] = useState(() => [...linkProjects(engine, pageId), ...(home === null ? [] : [home])]);
  const [checked, setChecked] = useState<ReadonlySet<string>>(() => new Set(starting));
  const [saving, setSaving] = useState(false);

  const toggle = (projectId: string) =>
    setChecked((held) => {
      const next = new Set(held);
      if (!next.delete(projectId)) next.add(projectId);
      return next;
    });

  const save = async () => {
    setSaving(true);
    const listed = projects.map((row) => row.project);
    const changes = linkChanges(engine, listed, home, starting, [...checked]);
    for (const projectId of changes.link) await linkPage(pageId, projectId);
    for (const projectId of changes.unlink) await unlinkPage(pageId, projectId);
    onClose();
  };

  const title = displayTitle(engine, page?.title ?? '');
  return (
    <ModalDialog heading="Link to project" closeButton className="modal--page" onClose={onClose}>
      <p className="page-dialog__note">
        {`Show "${title}" in these projects too. It stays one page: edits show everywhere.`}
      </p>
      <p id={groupId} className="page-dialog__label">
        Projects
      </p>
      <div role="group" aria-labelledby={groupId} className="page-dialog__checks">
        {projects.length === 0 && <p className="page-dialog__note">No projects yet.</p>}
        {projects.map(({ project: projectId, depth }, index) => {
          const project = state.projects.get(projectId);
          const isHome = projectId === home;
          const indent = { '--check-indent': `${8 + 18 * (depth - 1)}px` } as CSSProperties;
          const firstEnabled = projects.findIndex((row) => row.project !== home) === index;
          return (
            <label key={projectId} className="page-dialog__check" style={indent}>
              <input
                type="checkbox"
                checked={isHome || checked.has(projectId)}
                disabled={isHome}
                data-autofocus={firstEnabled ? '' : undefined}
                onChange={() => toggle(projectId)}
              />
              <ProjectMarkGlyph id={projectId} color={project?.color ?? null} />
              <span className="page-dialog__check-name">{project?.name}</span>
              {isHome && <span className="page-dialog__tag">Home</span>}
            </label>
          );
        })}
      </div>
      <DialogButtons
        confirmLabel="Save"
        onCancel={onClose}
        onConfirm={save}
        disabled={saving}
        autofocus={projects.every((row) => row.project === home) ? 'confirm' : undefined}
      />
    </ModalDialog>
  );
}
