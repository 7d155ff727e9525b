// "Move to project": gives a root page another home, a project or "Pages";
// its sub-pages go with it. Move calls setPageHome only when the choice
// differs from the home, and closes either way.
import { useId, useMemo, useState } from 'react';

import { useEngine } from '../core/engineContext';
import { useTodoStore } from '../core/todoProvider';
import { DialogButtons } from '../shell/DialogButtons';
import { projectTree } from '../shell/projectTree';
import { ModalDialog } from '../shell/ModalDialog';
import { levelIndent } from './pageLabels';
import { displayTitle, moveHomeNote } from './pageTree';

const kPages = '';

export function MoveToProjectDialog({ pageId, onClose }: { pageId: string; onClose(): void }) {
  const engine = useEngine();
  const { state, setPageHome } = useTodoStore();
  const page = state.pages.get(pageId);
  const selectId = useId();
  const projects = useMemo(() => projectTree(engine), [engine, state]);
  const note = useMemo(() => moveHomeNote(engine, pageId), [engine, state, pageId]);
  const home = page?.projectId ?? null;
  const [choice, setChoice] = useState(() =>
    home !== null && projects.some((row) => row.project === home) ? home : kPages,
  );
  const [saving, setSaving] = useState(false);

  const move = async () => {
    const projectId = choice === kPages ? null : choice;
    if (projectId !== home) {
      setSaving(true);
      await setPageHome(pageId, projectId);
    }
    onClose();
  };

  return (
    <ModalDialog heading="Move to project" closeButton className="modal--page" onClose={onClose}>
      <label className="page-dialog__label" htmlFor={selectId}>
        {`Home for "${displayTitle(engine, page?.title ?? '')}"`}
      </label>
      <select
        id={selectId}
        className="page-dialog__select"
        value={choice}
        data-autofocus=""
        onChange={(event) => setChoice(event.target.value)}
      >
        <option value={kPages}>Pages (no project)</option>
        {projects.map((row) => (
          <option key={row.project} value={row.project}>
            {levelIndent(row.depth) + (state.projects.get(row.project)?.name ?? '')}
          </option>
        ))}
      </select>
      {note !== null && (
        <p className="page-dialog__note">
          {note}
        </p>
      )}
      <DialogButtons confirmLabel="Move" onCancel={onClose} onConfirm={move} disabled={saving} />
    </ModalDialog>
  );
}
