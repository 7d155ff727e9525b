// What the composer's line will add, read again on every keystroke and
// whenever a choice or the projects change: the preview and the marked
// phrases come from the same reading the provider adds with.
import { useMemo } from 'react';

import { useEngine } from '../../core/engineContext';
import { useTodoStore } from '../../core/todoProvider';
import { quickAddTask, type QuickAddTask } from '../taskEditing';
import { quickAddOverrides, type ComposerChoices } from './composerChoices';
import { nowOfToday } from './nowOfToday';

export function useComposedLine(text: string, choices: ComposerChoices, defaultProjectId: string | null): QuickAddTask {
  const engine = useEngine();
  const { state, today } = useTodoStore();
  const { due, priority, projectChoice } = choices;
  return useMemo(
    () =>
      quickAddTask(engine, {
        text,
        now: nowOfToday(today),
        defaultProjectId,
        due,
        sectionId: null,
        overrides: quickAddOverrides({ due, priority, projectChoice }),
      }),
    // The projects a tag may name come from the session, which follows `state`.
    [engine, text, today, state.projects, due, priority, projectChoice, defaultProjectId],
  );
}
