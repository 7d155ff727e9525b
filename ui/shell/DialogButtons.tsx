// The row of buttons that ends a dialog: Cancel, then the dialog's own
// action. One component, so every dialog looks and behaves alike.
export interface DialogButtonsProps {
  confirmLabel: string;
  onCancel(): void;
  // Without it the action submits the dialog's form.
  onConfirm?(): void;
  tone?: 'primary' | 'danger';
  disabled?: boolean;
  // Which button takes focus when the dialog opens, when not its first field.
  autofocus?: 'cancel' | 'confirm' | undefined;
}

export function DialogButtons({
  confirmLabel,
  onCancel,
  onConfirm,
  tone = 'primary',
  disabled = false,
  autofocus,
}: DialogButtonsProps) {
  return (
    <div className="modal__buttons">
      <button
        type="button"
        className="button"
        data-autofocus={autofocus === 'cancel' ? '' : undefined}
        onClick={onCancel}
      >
        Cancel
      </button>
      <button
        type={onConfirm ? 'button' : 'submit'}
        className={`button button--${tone}`}
        disabled={disabled}
        data-autofocus={autofocus === 'confirm' ? '' : undefined}
        onClick={onConfirm}
      >
        {confirmLabel}
      </button>
    </div>
  );
}
