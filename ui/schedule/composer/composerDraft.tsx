// What the quick-add composer holds while a task is being written: the
// typed text, the picked due, the chosen priority and project, and the
// description (null while it is hidden). `editorKey` changes whenever the
// description is hidden or the composer is reset, so the next description
// editor starts afresh. The window holds one draft for the Inbox's and the
// projects' composers, so that a line half written outlasts a visit to
// another view.
import { createContext, useCallback, useContext, useMemo, useState, type ReactNode } from 'react';

import type { Due } from '../../core/entities';
import type { ProjectChoice } from './composerChoices';

export interface ComposerDraft {
  readonly text: string;
  readonly due: Due | null;
  readonly priority: number | null;
  readonly projectChoice: ProjectChoice;
  readonly description: string | null;
  readonly editorKey: number;
}

const kEmpty: Omit<ComposerDraft, 'editorKey'> = {
  text: '',
  due: null,
  priority: null,
  projectChoice: undefined,
  description: null,
};

export interface ComposerDraftControls {
  readonly draft: ComposerDraft;
  change(changes: Partial<Omit<ComposerDraft, 'editorKey'>>): void;
  reset(): void;
  toggleDescription(): void;
}

const ComposerDraftContext = createContext<ComposerDraftControls | null>(null);

export function ComposerDraftProvider({ children }: { children: ReactNode }) {
  const [draft, setDraft] = useState<ComposerDraft>({ ...kEmpty, editorKey: 0 });
  const change = useCallback((changes: Partial<Omit<ComposerDraft, 'editorKey'>>) => {
    setDraft((held) => ({ ...held, ...changes }));
  }, []);
  const reset = useCallback(() => setDraft((held) => ({ ...kEmpty, editorKey: held.editorKey + 1 })), []);
  const toggleDescription = useCallback(
    () =>
      setDraft((held) =>
        held.description === null
          ? { ...held, description: '' }
          : { ...held, description: null, editorKey: held.editorKey + 1 },
      ),
    [],
  );
  const controls = useMemo(() => ({ draft, change, reset, toggleDescription }), [draft, change, reset, toggleDescription]);
  return <ComposerDraftContext.Provider value={controls}>{children}</ComposerDraftContext.Provider>;
}

export function useComposerDraft(): ComposerDraftControls {
  const controls = useContext(ComposerDraftContext);
  if (controls === null) throw new Error('useComposerDraft must be used inside the main window');
  return controls;
}
