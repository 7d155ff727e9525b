// The one status toast: the provider's message at the bottom of the window,
// with a button that dismisses it. Nothing shows while there is no message.
import { useTodoStore } from '../core/todoProvider';
import '../styles/statusToast.css';

export function StatusToast() {
  const { message, dismissMessage } = useTodoStore();
  if (message === null) return null;
  return (
    <div className="status-toast" role="status">
      <span className="status-toast__text">{message}</span>
      <button type="button" className="status-toast__dismiss" aria-label="Dismiss" onClick={dismissMessage}>
        ×
      </button>
    </div>
  );
}
