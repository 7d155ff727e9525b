// The quick-add composer at the top of the Inbox and of a project's Tasks
// tab: the name field with its phrases marked, an optional description, a
// preview of the task the line will add, and the chips that fix the due,
// the priority and the project in place of what the text says. Enter (or
// Ctrl+Enter in the description) adds the task through quickAdd; on success
// the composer starts over, on failure everything stays (the store's
// message is in the toast). Escape in the name field clears it all.
import { useMemo, useRef, useState, type FormEvent, type KeyboardEvent } from 'react';

import { useEngine } from '../../core/engineContext';
import { useTodoStore } from '../../core/todoProvider';
import { descriptionSize } from '../../notes/description';
import { DescriptionCount } from '../../notes/description/DescriptionCount';
import { DescriptionEditor } from '../../notes/description/DescriptionEditor';
import { useOpenLink } from '../../shell/linkOpening';
import { projectTree } from '../../shell/projectTree';
import { useQuickAddRequest } from '../../shell/shellNavigation';
import { PlusIcon } from './chipIcons';
import { liveChoice, quickAddOverrides } from './composerChoices';
import { ComposerField } from './ComposerField';
import { ComposerPreview } from './ComposerPreview';
import { DateChip } from './DateChip';
import { PriorityChip } from './PriorityChip';
import { ProjectChip } from './ProjectChip';
import { useComposerDraft } from './composerDraft';
import { useComposedLine } from './useComposedLine';
import '../../styles/composer.css';

const kEditorFailed = 'The description editor could not be loaded. The task is added without a description.';

export function QuickAddComposer({ projectId }: { projectId: string | null }) {
  const engine = useEngine();
  const { ready, state, quickAdd } = useTodoStore();
  const openLink = useOpenLink();
  const { draft, change, reset, toggleDescription } = useComposerDraft();
  const [editorFailed, setEditorFailed] = useState(false);
  // Each editor starts from the description held when it was made (empty
  // after a reset, the draft's text when the view is visited again) and is
  // not reloaded while the user types into it.
  const editorInitial = useMemo(() => draft.description ?? '', [draft.editorKey]);
  const field = useRef<HTMLInputElement>(null);
  useQuickAddRequest(() => field.current?.focus());

  const tree = useMemo(() => projectTree(engine), [engine, state.projects]);
  const choices = { due: draft.due, priority: draft.priority, projectChoice: liveChoice(draft.projectChoice, tree) };
  const line = useComposedLine(draft.text, choices, projectId);
  const size = draft.description !== null ? descriptionSize(engine, draft.description) : null;
  const blank = draft.text.trim() === '';
  const refused = blank || size?.over === true;

  const submit = async () => {
    if (refused) return;
    const description = draft.description ?? undefined;
    if (await quickAdd(draft.text, projectId, draft.due, null, quickAddOverrides(choices), description)) reset();
  };
  const clear = () => {
    reset();
    field.current?.focus();
  };
  const onSubmit = (event: FormEvent) => {
    event.preventDefault();
    void submit();
  };
  const onFieldKeyDown = (event: KeyboardEvent<HTMLInputElement>) => {
    if (event.key !== 'Escape') return;
    event.preventDefault();
    clear();
  };
  const onDescriptionChip = () => {
    if (draft.description !== null) field.current?.focus();
    toggleDescription();
  };

  return (
    <form className="composer" aria-label="Add a task" onSubmit={onSubmit}>
      <ComposerField
        text={draft.text}
        spans={line.spans}
        field={field}
        onChange={(text) => change({ text })}
        onKeyDown={onFieldKeyDown}
      />
      {draft.description !== null && (
        <div className="composer__description">
          <DescriptionEditor
            key={draft.editorKey}
            initial={editorInitial}
            placeholder="Description"
            label="Description"
            onChange={(description) => change({ description })}
            onOpenLink={openLink}
            onSubmit={() => void submit()}
            onLoadFailed={() => setEditorFailed(true)}
          />
          {editorFailed && <p className="composer__notice">{kEditorFailed}</p>}
          {size && <DescriptionCount size={size} />}
        </div>
      )}
      <ComposerPreview task={line} />
      <div className="composer__chips">
        <button
          type="button"
          className={`chip${draft.description !== null ? ' chip--set' : ''}`}
          title={draft.description !== null ? 'Remove description' : 'Add description'}
          aria-pressed={draft.description !== null}
          onClick={onDescriptionChip}
        >
          {draft.description !== null ? 'Description' : 'Add description'}
        </button>
        <DateChip due={draft.due} onChange={(due) => change({ due })} nameField={field} />
        <PriorityChip priority={draft.priority} onChange={(priority) => change({ priority })} />
        <ProjectChip
          choice={draft.projectChoice}
          viewProjectId={projectId}
          onChange={(projectChoice) => change({ projectChoice })}
        />
        <span className="composer__actions">
          <button type="button" className="chip chip--quiet" aria-label="Clear task" title="Clear (Esc)" onClick={clear}>
            Clear
          </button>
          <button
            type="submit"
            className="composer__submit"
            aria-label="Add task"
            title="Add task (Enter)"
            disabled={!ready || refused}
          >
            <PlusIcon />
            Add task
          </button>
        </span>
      </div>
    </form>
  );
}
