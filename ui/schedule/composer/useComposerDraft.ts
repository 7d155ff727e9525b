// What the quick-add composer holds while a task is being written: the
// typed text, the picked due, the chosen priority and project, and the
// description (null while it is hidden). `editorKey` changes whenever the
// description is hidden or the composer is reset, so the next description
// editor starts afresh.
import { useCallback, useState } from 'react';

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

export function useComposerDraft() {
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
  return { draft, change, reset, toggleDescription };
}
