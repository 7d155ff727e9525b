// The composer's line as the due-date language reads it, with the spans of
// the phrases it took, parsed again on every keystroke. The taggable
// projects are gathered once per snapshot of the projects.
import { useMemo } from 'react';

import { useEngine } from '../../core/engineContext';
import { useTodoStore } from '../../core/todoProvider';
import { parseTaskInput, type ParsedTaskInput } from '../dueLanguage';
import { taggableProjects } from './composerChoices';
import { nowOfToday } from './nowOfToday';

export function useParsedLine(text: string): ParsedTaskInput {
  const engine = useEngine();
  const { state, today } = useTodoStore();
  const projects = useMemo(() => taggableProjects(engine, state.projects), [engine, state.projects]);
  return useMemo(() => parseTaskInput(engine, text, nowOfToday(today), projects), [engine, text, today, projects]);
}
