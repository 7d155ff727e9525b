// The rich-text editor of a task's description, loaded on first use as a
// module of its own. While it loads, and when it cannot load or breaks, the
// stored text stands in its place as plain text, and a failure is reported
// once to the owner, which keeps the stored description as it is.
import { Component, lazy, Suspense, type ReactNode } from 'react';

import '../../styles/description.css';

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

const DescriptionEditorKit = lazy(() => import('./descriptionEditorKit'));

function PlainDescription({ text }: { text: string }) {
  return <div className="description-editor description-editor--plain">{text}</div>;
}

interface FallbackProps {
  fallback: ReactNode;
  onFailed?: (() => void) | undefined;
  children: ReactNode;
}

class EditorFailureBoundary extends Component<FallbackProps, { failed: boolean }> {
  override state = { failed: false };

  static getDerivedStateFromError() {
    return { failed: true };
  }

  override componentDidCatch() {
    this.props.onFailed?.();
  }

  override render() {
    return this.state.failed ? this.props.fallback : this.props.children;
  }
}

export function DescriptionEditor(props: DescriptionEditorProps) {
  const plain = <PlainDescription text={props.initial} />;
  return (
    <EditorFailureBoundary fallback={plain} onFailed={props.onLoadFailed}>
      <Suspense fallback={plain}>
        <DescriptionEditorKit {...props} />
      </Suspense>
    </EditorFailureBoundary>
  );
}
