// The project dialog, "Add project" or "Edit project": name (with its
// length counter), description, colour and parent. Submitting sends the
// trimmed texts and closes only on success; a refusal stays in the toast
// and the dialog keeps what was typed.
//
// Adding: the chosen parent unfolds in the sidebar first; a dialog opened
// with a place ("Add project above/below") adds there while the parent is
// left as preset, else the project gets no place. Editing: the fields that
// changed are updated, then a new parent is moved to, whose outcome
// decides.
import { useId, useMemo, useState, type FormEvent } from 'react';

import { useEngine } from '../core/engineContext';
import { useTodoStore } from '../core/todoProvider';
import { ColourListBox } from './ColourListBox';
import { DialogButtons } from './DialogButtons';
import { ModalDialog } from './ModalDialog';
import { useProjectActions, type AddPlace } from './projectActions';
import { ParentSelect } from './ParentSelect';
import { colourChoices, newProjectPlace, parentChoices, projectPath } from './projectTree';

export type ProjectDialogMode =
  | { readonly kind: 'add'; readonly parentId: string | null; readonly place: AddPlace | null }
  | { readonly kind: 'edit'; readonly projectId: string };

const kNameLimit = 120;
const kDescriptionLimit = 500;
const kNewProjectColour = 'charcoal';

interface Fields {
  name: string;
  description: string;
  color: string | null;
  parentId: string | null;
}

export function ProjectDialog({ mode }: { mode: ProjectDialogMode }) {
  const engine = useEngine();
  const store = useTodoStore();
  const { close, unfold } = useProjectActions();
  const editing = mode.kind === 'edit' ? store.state.projects.get(mode.projectId) : undefined;
  const editedId = mode.kind === 'edit' ? mode.projectId : null;
  const [initial] = useState<Fields>(() => {
    if (mode.kind === 'add') return { name: '', description: '', color: kNewProjectColour, parentId: mode.parentId };
    const path = projectPath(engine, mode.projectId);
    return {
      name: editing?.name ?? '',
      description: editing?.description ?? '',
      color: editing?.color ?? null,
      parentId: path.length > 1 ? path[path.length - 2]! : null,
    };
  });
  const [fields, setFields] = useState(initial);
  const [submitting, setSubmitting] = useState(false);
  const ids = { name: useId(), description: useId(), colour: useId(), parent: useId() };

  const colours = useMemo(() => colourChoices(engine, editedId !== null, initial.color), [engine, editedId, initial.color]);
  const parents = useMemo(() => parentChoices(engine, editedId), [engine, store.state, editedId]);
  const set = (changes: Partial<Fields>) => setFields((held) => ({ ...held, ...changes }));

  const submitEdit = async (projectId: string, name: string, description: string) => {
    const changes = {
      ...(name !== initial.name ? { name } : {}),
      ...(description !== initial.description ? { description } : {}),
      ...(fields.color !== initial.color ? { color: fields.color } : {}),
    };
    if (Object.keys(changes).length > 0 && !(await store.updateProject(projectId, changes))) return false;
    return fields.parentId === initial.parentId || store.moveProject(projectId, fields.parentId);
  };
  const submitAdd = (place: AddPlace | null, name: string, description: string) => {
    unfold(fields.parentId);
    const at = place && newProjectPlace(engine, place.referenceId, place.place, fields.parentId === initial.parentId);
    const options = { color: fields.color, description, ...(at ? { beforeId: at.beforeId } : {}) };
    return store.addProject(name, fields.parentId, options);
  };
  const onSubmit = async (event: FormEvent) => {
    event.preventDefault();
    const name = fields.name.trim();
    if (name === '' || submitting) return;
    const description = fields.description.trim();
    setSubmitting(true);
    const done =
      mode.kind === 'edit' ? await submitEdit(mode.projectId, name, description) : await submitAdd(mode.place, name, description);
    setSubmitting(false);
    if (done) close();
  };

  return (
    <ModalDialog heading={mode.kind === 'add' ? 'Add project' : 'Edit project'} closeButton className="modal--project" onClose={close}>
      <form className="project-form" onSubmit={onSubmit}>
        <div className="project-form__field">
          <div className="project-form__label-row">
            <label htmlFor={ids.name}>Name</label>
            <span className="project-form__counter" aria-hidden="true">
              {fields.name.length}/{kNameLimit}
            </span>
          </div>
          <input
            id={ids.name}
            data-autofocus={mode.kind === 'edit' ? 'select' : ''}
            required
            maxLength={kNameLimit}
            spellCheck={false}
            autoComplete="off"
            value={fields.name}
            onChange={(event) => set({ name: event.target.value })}
          />
        </div>
        <div className="project-form__field">
          <label htmlFor={ids.description}>Description</label>
          <textarea
            id={ids.description}
            rows={3}
            maxLength={kDescriptionLimit}
            value={fields.description}
            onChange={(event) => set({ description: event.target.value })}
          />
        </div>
        <div className="project-form__field">
          <span id={ids.colour} className="project-form__label">
            Color
          </span>
          <ColourListBox
            labelId={ids.colour}
            choices={colours}
            value={fields.color}
            projectId={editedId}
            onChange={(color) => set({ color })}
          />
        </div>
        <div className="project-form__field">
          <label htmlFor={ids.parent}>Parent project</label>
          <ParentSelect
            id={ids.parent}
            noParentLabel="No Parent"
            choices={parents}
            value={fields.parentId}
            onChange={(parentId) => set({ parentId })}
          />
        </div>
        <DialogButtons
          confirmLabel={mode.kind === 'add' ? 'Add' : 'Save'}
          onCancel={close}
          disabled={fields.name.trim() === '' || submitting}
        />
      </form>
    </ModalDialog>
  );
}
