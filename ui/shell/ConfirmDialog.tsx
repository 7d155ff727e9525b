// A question before something that cannot be undone: the message, "Cancel"
// (which takes focus) and the confirm button, marked as dangerous, whose
// text also names the dialog. Escape and a press on the backdrop cancel.
import { DialogButtons } from './DialogButtons';
import { ModalDialog } from './ModalDialog';

export interface ConfirmDialogProps {
  message: string;
  confirmLabel: string;
  onConfirm(): void;
  onCancel(): void;
}

export function ConfirmDialog({ message, confirmLabel, onConfirm, onCancel }: ConfirmDialogProps) {
  return (
    <ModalDialog label={confirmLabel} role="alertdialog" className="modal--confirm" onClose={onCancel}>
      <p className="modal__message">{message}</p>
      <DialogButtons
        confirmLabel={confirmLabel}
        onCancel={onCancel}
        onConfirm={onConfirm}
        tone="danger"
        autofocus="cancel"
      />
    </ModalDialog>
  );
}
