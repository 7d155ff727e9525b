// The task editor: a modal dialog "Edit task" over one task, with its
// title, description, due value (as text, through the date picker, or as
// time and end time), priority and project. Save (the button, Enter in a
// field, or Ctrl+Enter in the description) writes only what differs from
// the task as it is at that moment; it does nothing while the Due text does
// not parse, an end time is pending or the description is over its limit,
// and a refusal (a blank title, or the store's reason) stays in the dialog
// with what was typed. "Delete"
// deletes the task at once. Cancel, Close, Escape and a press on the
// backdrop (unless the date picker or the page search is open) close
// without saving. "Insert page link" puts a link to the page picked in the
// search into the description.
//
// The dialog is a guarded editor: while its last save was refused its edits
// count as unsaved, and closing the window saves first.
import { useEffect, useId, useMemo, useRef, useState, type FormEvent } from 'react';

import { useEngine } from '../../core/engineContext';
import type { Task } from '../../core/entities';
import { useTodoStore } from '../../core/todoProvider';
import { descriptionSize, descriptionToStore } from '../../notes/description';
import type { DescriptionEditorHandle } from '../../notes/description/DescriptionEditor';
import { InsertPageLinkDialog, type PickedPageLink } from '../../notes/description/InsertPageLinkDialog';
import { classifyTarget } from '../../notes/pageTree';
import { DatePicker } from '../../shell/datePicker/DatePicker';
import { useOpenLink } from '../../shell/linkOpening';
import { ModalDialog } from '../../shell/ModalDialog';
import { projectTree } from '../../shell/projectTree';
import { useSaveGuard } from '../../shell/saveGuardContext';
import { taskEditPatch } from '../taskEditing';
import { DescriptionField } from './DescriptionField';
import { TimeFields, type PendingEnd } from './TimeFields';
import { useDueField } from './useDueField';
import { usePressWhilePopupOpen } from './usePressWhilePopupOpen';
import '../../styles/taskEditor.css';

const kCannotSave = 'Cannot save';
const kEmSpace = '\u2003';

export interface TaskEditorDialogProps {
  task: Task; // as the snapshot has it now
  onClose(): void;
}

export function TaskEditorDialog({ task, onClose }: TaskEditorDialogProps) {
  const engine = useEngine();
  const { state, today, edit, remove } = useTodoStore();
  const guard = useSaveGuard();
  const openLink = useOpenLink();
  const ids = { title: useId(), due: useId(), dueError: useId(), priority: useId(), project: useId() };

  const [title, setTitle] = useState(task.title);
  const [priority, setPriority] = useState(task.priority);
  const [projectId, setProjectId] = useState(task.projectId);
  const [stored] = useState(task.description);
  const [editor, setEditor] = useState<{ handle: DescriptionEditorHandle; initial: string } | null>(null);
  const [edited, setEdited] = useState<string | null>(null);
  const [editorFailed, setEditorFailed] = useState(false);
  const due = useDueField(task.due);
  const [pendingEnd, setPendingEnd] = useState<PendingEnd | null>(null);
  const [saveError, setSaveError] = useState<string | null>(null);
  const [pickingPage, setPickingPage] = useState(false);
  const pickerOpen = useRef(false);
  const pressedWithPopup = usePressWhilePopupOpen(() => pickerOpen.current || pickingPage);

  const tree = useMemo(() => projectTree(engine), [engine, state.projects]);
  // Until the editor reports an edit, its text is what it first wrote.
  const editorText = edited ?? editor?.initial ?? task.description;
  const description = descriptionToStore(engine, task.description, editor?.initial ?? null, editorText);
  const size = descriptionSize(engine, description);
  const dueError = 'error' in due.value ? due.value.error : null;
  const currentDue = 'due' in due.value ? due.value.due : null;

  // Yields whether the task was saved (or had nothing to save).
  const save = async (): Promise<boolean> => {
    const live = state.tasks.get(task.id);
    if (!live || live.deleted) {
      onClose();
      return false;
    }
    if (dueError !== null || pendingEnd !== null || size.over) return false;
    let patch;
    try {
      patch = taskEditPatch(engine, live, { title, description, priority, projectId, due: currentDue });
    } catch (refusal) {
      setSaveError(refusal instanceof Error && refusal.message !== '' ? refusal.message : kCannotSave);
      return false;
    }
    setSaveError(null);
    // A refused edit keeps the dialog and what was typed in it, with the
    // store's reason; the SaveGuard then asks before anything drops it.
    const refusedBy = (message: string) => {
      setSaveError(message);
      return true;
    };
    if (patch !== null && !(await guard.trackSave(edit(live.id, patch, refusedBy)))) return false;
    onClose();
    return true;
  };
  const saveNow = useRef(save);
  saveNow.current = save;
  const refused = useRef(saveError);
  refused.current = saveError;

  useEffect(
    () =>
      guard.register({
        failed: () => refused.current !== null,
        discard: onClose,
        flush: () => void saveNow.current(),
      }),
    [guard, onClose],
  );

  // A page opens in the main area, which closes the dialog: save first.
  const onOpenLink = async (target: string) => {
    if (classifyTarget(engine, target).kind === 'page' && !(await save())) return;
    openLink(target);
  };
  const onSubmit = (event: FormEvent) => {
    event.preventDefault();
    void save();
  };
  const requestClose = () => {
    if (!pressedWithPopup()) onClose();
  };
  // However the page search closes, the editor gets focus back once it has gone.
  const endPagePick = (link: PickedPageLink | null) => {
    setPickingPage(false);
    if (link) editor?.handle.insertLink(link.target, link.text);
    requestAnimationFrame(() => editor?.handle.focus());
  };
  const onDelete = () => {
    onClose();
    void remove(task.id);
  };

  return (
    <ModalDialog heading="Edit task" closeButton className="task-editor" onClose={requestClose}>
      <form className="task-editor__form" onSubmit={onSubmit}>
        <div className="task-editor__field">
          <label htmlFor={ids.title}>Title</label>
          <input
            id={ids.title}
            className="task-editor__input"
            data-autofocus="select"
            autoComplete="off"
            value={title}
            onChange={(event) => setTitle(event.target.value)}
          />
        </div>
        <DescriptionField
          stored={stored}
          current={edited ?? task.description}
          size={size}
          ready={editor !== null}
          failed={editorFailed}
          onReady={(handle, initial) => setEditor({ handle, initial })}
          onChange={setEdited}
          onLoadFailed={() => setEditorFailed(true)}
          onOpenLink={(target) => void onOpenLink(target)}
          onSubmit={() => void save()}
          onInsertPageLink={() => setPickingPage(true)}
        />
        <div className="task-editor__field">
          <label htmlFor={ids.due}>Due</label>
          <div className="task-editor__due">
            <input
              id={ids.due}
              className="task-editor__input"
              placeholder="e.g. tomorrow 5pm, every monday, none"
              spellCheck={false}
              autoComplete="off"
              value={due.text}
              aria-invalid={dueError !== null}
              aria-describedby={dueError !== null ? ids.dueError : undefined}
              onChange={(event) => due.setText(event.target.value)}
            />
            <DatePicker
              value={currentDue}
              onChange={due.setDue}
              today={today}
              onOpenChange={(open) => {
                pickerOpen.current = open;
              }}
              triggerClassName="task-editor__picker"
            />
          </div>
          {dueError !== null && (
            <p id={ids.dueError} className="task-editor__error">
              {dueError}
            </p>
          )}
        </div>
        <TimeFields
          due={currentDue}
          disabled={dueError !== null}
          pendingEnd={pendingEnd}
          onPendingEnd={setPendingEnd}
          onChange={due.setDue}
        />
        <div className="task-editor__row">
          <div className="task-editor__field">
            <label htmlFor={ids.priority}>Priority</label>
            <select id={ids.priority} value={priority} onChange={(event) => setPriority(Number(event.target.value))}>
              {[1, 2, 3, 4].map((p) => (
                <option key={p} value={p}>
                  P{p}
                </option>
              ))}
            </select>
          </div>
          <div className="task-editor__field">
            <label htmlFor={ids.project}>Project</label>
            <select
              id={ids.project}
              value={projectId ?? ''}
              onChange={(event) => setProjectId(event.target.value === '' ? null : event.target.value)}
            >
              <option value="">Inbox</option>
              {tree.map((row) => (
                <option key={row.project} value={row.project}>
                  {kEmSpace.repeat(row.depth - 1)}
                  {state.projects.get(row.project)?.name ?? ''}
                </option>
              ))}
            </select>
          </div>
        </div>
        {saveError !== null && (
          <p className="task-editor__error" role="alert">
            {saveError}
          </p>
        )}
        <div className="modal__buttons task-editor__buttons">
          <button type="button" className="button button--danger-quiet" onClick={onDelete}>
            Delete
          </button>
          <span className="task-editor__spacer" />
          <button type="button" className="button" onClick={onClose}>
            Cancel
          </button>
          <button type="submit" className="button button--primary" disabled={size.over}>
            Save
          </button>
        </div>
      </form>
      {pickingPage && <InsertPageLinkDialog onPick={endPagePick} onClose={() => endPagePick(null)} />}
    </ModalDialog>
  );
}
