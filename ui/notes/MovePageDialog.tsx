// "Move page": puts a page under another page of its project, or at its
// top level. The choices are the engine's move targets (targets that would
// nest too deep are disabled); Move calls movePage only when the choice
// differs from the page's parent, and closes either way.
import { useId, useMemo, useState } from 'react';

import { useEngine } from '../core/engineContext';
import { useTodoStore } from '../core/todoProvider';
import { DialogButtons } from '../shell/DialogButtons';
import { ModalDialog } from '../shell/ModalDialog';
import { levelIndent, storedTitle } from './pageLabels';
import { moveStartChoice, moveTargets } from './pageTree';

const kTopLevel = '';

export function MovePageDialog({ pageId, onClose }: { pageId: string; onClose(): void }) {
  const engine = useEngine();
  const { state, movePage } = useTodoStore();
  const page = state.pages.get(pageId);
  const selectId = useId();
  const targets = useMemo(() => moveTargets(engine, pageId), [engine, state, pageId]);
  const [choice, setChoice] = useState(() => moveStartChoice(engine, pageId) ?? kTopLevel);
  const [saving, setSaving] = useState(false);

  const move = async () => {
    const parentId = choice === kTopLevel ? null : choice;
    if (page && parentId !== page.parentId) {
      setSaving(true);
      await movePage(pageId, parentId);
    }
    onClose();
  };

  return (
    <ModalDialog heading="Move page" closeButton className="modal--page" onClose={onClose}>
      <label className="page-dialog__label" htmlFor={selectId}>
        {page ? `Put "${storedTitle(page.title)}" under` : 'Put under'}
      </label>
      <select
        id={selectId}
        className="page-dialog__select"
        value={choice}
        data-autofocus=""
        onChange={(event) => setChoice(event.target.value)}
      >
        <option value={kTopLevel}>Top level of the project</option>
        {targets.map((target) => {
          const record = state.pages.get(target.page);
          const icon = record?.icon ? `${record.icon} ` : '';
          return (
            <option key={target.page} value={target.page} disabled={target.disabled}>
              {levelIndent(target.depth) + icon + storedTitle(record?.title)}
            </option>
          );
        })}
      </select>
      <DialogButtons confirmLabel="Move" onCancel={onClose} onConfirm={move} disabled={saving} />
    </ModalDialog>
  );
}
