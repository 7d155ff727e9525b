// Test support: a host bridge that passes every call on to a real one, counts
// the calls of each command, and can be told to refuse the nth call of a
// command from now on with a message of the test's choosing, as a host whose
// disk fills up or whose file is locked would.
import type { HostBridge } from '../hostBridge';

export interface FaultyBridge extends HostBridge {
  // Calls of `command` made so far.
  calls(command: string): number;
  // The nth call of `command` after this one (1 = the next) fails with `message`.
  failNth(command: string, nth: number, message: string): void;
}

export function faultyBridge(real: HostBridge): FaultyBridge {
  const counts = new Map<string, number>();
  const faults = new Map<string, { at: number; message: string }>();
  const pass = (command: string) => {
    const count = (counts.get(command) ?? 0) + 1;
    counts.set(command, count);
    const fault = faults.get(command);
    if (fault?.at !== count) return;
    faults.delete(command);
    throw new Error(fault.message);
  };
  return {
    invoke: async (command, args) => {
      pass(command);
      return real.invoke(command, args);
    },
    invokeText: async (command, args) => {
      pass(command);
      return real.invokeText(command, args);
    },
    calls: (command) => counts.get(command) ?? 0,
    failNth: (command, nth, message) => faults.set(command, { at: (counts.get(command) ?? 0) + nth, message }),
  };
}
