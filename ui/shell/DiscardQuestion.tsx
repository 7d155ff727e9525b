// The shell's answer to the SaveGuard's question: "Discard unsaved
// changes?". Asking again while it is open replaces the navigation that
// waits, so only the last one runs on "Discard".
import { useEffect, useState } from 'react';

import { ConfirmDialog } from './ConfirmDialog';
import { useSaveGuard } from './saveGuardContext';

export const kDiscardQuestion = 'Discard unsaved changes?';

export function DiscardQuestion() {
  const guard = useSaveGuard();
  const [pending, setPending] = useState<(() => void) | null>(null);

  useEffect(() => guard.setAsk((proceed) => setPending(() => proceed)), [guard]);

  if (pending === null) return null;
  return (
    <ConfirmDialog
      message={kDiscardQuestion}
      confirmLabel="Discard"
      onCancel={() => setPending(null)}
      onConfirm={() => {
        setPending(null);
        pending();
      }}
    />
  );
}
