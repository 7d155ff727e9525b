// TodoProvider: the root of the UI's data flow. It mounts one TodoDriver
// for the window and publishes its context to every view; views reach it
// through useTodoStore.
import { createContext, useContext, useEffect, useState, useSyncExternalStore, type ReactNode } from 'react';

import { TodoDriver, type TodoDriverOptions, type TodoStoreContext } from './todoDriver';

const StoreContext = createContext<TodoStoreContext | null>(null);

export interface TodoProviderProps extends TodoDriverOptions {
  children?: ReactNode;
}

export function TodoProvider({ children, ...options }: TodoProviderProps) {
  const [driver] = useState(() => new TodoDriver(options));
  useEffect(() => driver.attach(), [driver]);
  const context = useSyncExternalStore(driver.subscribe, driver.getContext);
  return <StoreContext.Provider value={context}>{children}</StoreContext.Provider>;
}

export function useTodoStore(): TodoStoreContext {
  const context = useContext(StoreContext);
  if (!context) throw new Error('useTodoStore must be used inside TodoProvider');
  return context;
}
