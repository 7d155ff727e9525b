// The rich-text editor of a task's description, loaded on first use as a
// module of its own. While it loads, and when it cannot load, the stored
// text stands in its place as plain text.
export interface DescriptionEditorHandle {
  insertLink(target: string, text: string): void;
  focus(): void;
}

export interface DescriptionEditorProps {
  initial: string; // the stored description (Markdown)
  placeholder: string;
  label?: string | undefined;
  // Once loaded: the handle and the editor's normalised Markdown of `initial`.
  onReady?: ((handle: DescriptionEditorHandle, initialMarkdown: string) => void) | undefined;
  onChange(markdown: string): void; // normalised Markdown, on each change
  onOpenLink(target: string): void;
  onSubmit(): void; // Ctrl/Cmd+Enter
  onLoadFailed?: (() => void) | undefined; // at most once
}

export function DescriptionEditor({ initial }: DescriptionEditorProps) {
  return <div className="description-editor description-editor--plain">{initial}</div>;
}
