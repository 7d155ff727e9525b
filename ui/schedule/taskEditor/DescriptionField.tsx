// The task editor's description: the rich-text editor with its "Insert
// page link" button beside the caption, the count near and over the limit
// (with the error that keeps the task from saving), the "Links" list of the
// current text and, when the editor cannot load, the notice that the
// description is read-only here and stays as it is.
import type { DescriptionSize } from '../../notes/description';
import { DescriptionCount } from '../../notes/description/DescriptionCount';
import { DescriptionEditor, type DescriptionEditorHandle } from '../../notes/description/DescriptionEditor';
import { DescriptionLinks } from '../../notes/description/DescriptionLinks';

const kOverLimit = 'The description is at most 5000 characters';
const kEditorFailed =
  'The description editor could not be loaded, so the description is read-only here. Its text is left unchanged.';
const kInsertUnavailable = 'The editor could not load, so the description is read-only';

export interface DescriptionFieldProps {
  stored: string; // the description when the dialog opened
  current: string; // the stored text until the first edit, then the editor's Markdown
  size: DescriptionSize; // of the value that would be saved
  ready: boolean;
  failed: boolean;
  onReady(handle: DescriptionEditorHandle, initialMarkdown: string): void;
  onChange(markdown: string): void;
  onLoadFailed(): void;
  onOpenLink(target: string): void;
  onSubmit(): void;
  onInsertPageLink(): void;
}

export function DescriptionField(props: DescriptionFieldProps) {
  const { stored, current, size, ready, failed } = props;
  return (
    <div className="task-editor__field">
      <div className="task-editor__caption">
        <span className="task-editor__label">Description</span>
        <button
          type="button"
          className="task-editor__insert"
          disabled={!ready || failed}
          title={failed ? kInsertUnavailable : 'Insert page link'}
          onClick={props.onInsertPageLink}
        >
          Insert page link
        </button>
      </div>
      {failed && <p className="task-editor__notice">{kEditorFailed}</p>}
      <DescriptionEditor
        initial={stored}
        placeholder="Notes, links..."
        label="Description"
        onReady={props.onReady}
        onChange={props.onChange}
        onOpenLink={props.onOpenLink}
        onSubmit={props.onSubmit}
        onLoadFailed={props.onLoadFailed}
      />
      <div className="task-editor__count">
        <DescriptionCount size={size} />
      </div>
      {size.over && (
        <p className="task-editor__error" role="alert">
          {kOverLimit}
        </p>
      )}
      <DescriptionLinks description={current} onOpenLink={props.onOpenLink} />
    </div>
  );
}
