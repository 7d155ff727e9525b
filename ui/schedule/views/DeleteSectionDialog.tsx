// The question before a section is deleted, in the engine's words; it
// closes by itself when the section goes away meanwhile.
import { useEffect, useMemo } from 'react';

import { useEngine } from '../../core/engineContext';
import { useTodoStore } from '../../core/todoProvider';
import { ConfirmDialog } from '../../shell/ConfirmDialog';
import { deleteSectionMessage } from '../../shell/projectTree';

export function DeleteSectionDialog({ sectionId, onClose }: { sectionId: string; onClose(): void }) {
  const engine = useEngine();
  const { state, deleteSection } = useTodoStore();
  const section = state.sections.get(sectionId);
  const live = section !== undefined && !section.deleted;
  const message = useMemo(() => (live ? deleteSectionMessage(engine, sectionId) : ''), [engine, state, live, sectionId]);

  useEffect(() => {
    if (!live) onClose();
  }, [live, onClose]);

  if (!live) return null;
  const confirm = () => {
    onClose();
    void deleteSection(sectionId);
  };
  return <ConfirmDialog message={message} confirmLabel="Delete section" onConfirm={confirm} onCancel={onClose} />;
}
