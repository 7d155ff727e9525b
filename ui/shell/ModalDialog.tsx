// A modal dialog over a backdrop: Escape and a press on the backdrop close
// it, Tab and Shift+Tab cycle through its enabled controls without leaving
// it, and no key press inside reaches the window's shortcuts. On opening
// the element marked `data-autofocus` takes focus (else the first control),
// and `data-autofocus="select"` also selects its text; on closing, focus
// returns to the element that had it before.
//
// `label` names the dialog when it has no heading; `heading` is shown as
// its title and names it.
import { useEffect, useId, useRef, type KeyboardEvent, type ReactNode } from 'react';
import { createPortal } from 'react-dom';

import '../styles/dialogs.css';

export interface ModalDialogProps {
  heading?: string;
  label?: string;
  // Whether the dialog shows a "Close" button beside its heading.
  closeButton?: boolean;
  role?: 'dialog' | 'alertdialog';
  className?: string;
  onClose(): void;
  children: ReactNode;
}

const kFocusable =
  'button:not(:disabled), input:not(:disabled), textarea:not(:disabled), select:not(:disabled), [tabindex="0"]';

const focusablesOf = (root: HTMLElement) => [...root.querySelectorAll<HTMLElement>(kFocusable)];

export function ModalDialog({ heading, label, closeButton = false, role = 'dialog', className, onClose, children }: ModalDialogProps) {
  const panel = useRef<HTMLDivElement>(null);
  const headingId = useId();

  useEffect(() => {
    const opener = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    const root = panel.current;
    const first = root && (root.querySelector<HTMLElement>('[data-autofocus]') ?? focusablesOf(root)[0] ?? root);
    first?.focus();
    if (first instanceof HTMLInputElement && first.dataset.autofocus === 'select') first.select();
    return () => {
      if (opener?.isConnected) opener.focus();
    };
  }, []);

  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    event.stopPropagation();
    if (event.key === 'Escape' && !event.defaultPrevented) {
      event.preventDefault();
      onClose();
      return;
    }
    if (event.key !== 'Tab' || !panel.current) return;
    const controls = focusablesOf(panel.current);
    if (controls.length === 0) return;
    const at = controls.indexOf(document.activeElement as HTMLElement);
    const next = event.shiftKey ? (at <= 0 ? controls.length - 1 : at - 1) : (at + 1) % controls.length;
    event.preventDefault();
    controls[next]?.focus();
  };

  return createPortal(
    <div
      className="modal-backdrop"
      onPointerDown={(event) => {
        if (event.target === event.currentTarget) onClose();
      }}
    >
      <div
        ref={panel}
        role={role}
        aria-modal="true"
        aria-labelledby={heading !== undefined ? headingId : undefined}
        aria-label={heading === undefined ? label : undefined}
        className={`modal${className ? ` ${className}` : ''}`}
        tabIndex={-1}
        data-no-shortcuts=""
        onKeyDown={onKeyDown}
      >
        {heading !== undefined && (
          <div className="modal__header">
            <h2 id={headingId} className="modal__heading">
              {heading}
            </h2>
            {closeButton && (
              <button type="button" className="modal__close" aria-label="Close" title="Close" onClick={onClose}>
                <span aria-hidden="true">×</span>
              </button>
            )}
          </div>
        )}
        {children}
      </div>
    </div>,
    document.body,
  );
}
