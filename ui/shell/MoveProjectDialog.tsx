// "Move project": a new parent for the project, starting on its current
// parent when that is an enabled choice. "Save" moves it and closes
// whatever the outcome (a refusal shows in the toast).
import { useId, useMemo, useState } from 'react';

import { useEngine } from '../core/engineContext';
import { useTodoStore } from '../core/todoProvider';
import { DialogButtons } from './DialogButtons';
import { ModalDialog } from './ModalDialog';
import { ParentSelect } from './ParentSelect';
import { useProjectActions } from './projectActions';
import { parentChoices, projectMoveStartChoice } from './projectTree';

export function MoveProjectDialog({ projectId }: { projectId: string }) {
  const engine = useEngine();
  const { state, moveProject } = useTodoStore();
  const { close } = useProjectActions();
  const selectId = useId();
  const [parentId, setParentId] = useState(() => projectMoveStartChoice(engine, projectId));
  const choices = useMemo(() => parentChoices(engine, projectId), [engine, state, projectId]);
  const name = state.projects.get(projectId)?.name;
  const save = () => {
    close();
    void moveProject(projectId, parentId);
  };
  return (
    <ModalDialog heading="Move project" className="modal--move" onClose={close}>
      <div className="project-form__field">
        <label htmlFor={selectId}>{name === undefined ? 'New parent' : `New parent for "${name}"`}</label>
        <ParentSelect
          id={selectId}
          noParentLabel="No parent"
          choices={choices}
          value={parentId}
          autoFocus
          onChange={setParentId}
        />
      </div>
      <DialogButtons confirmLabel="Save" onCancel={close} onConfirm={save} />
    </ModalDialog>
  );
}
