// The page's one engine, handed to every view through React context, so
// that views call the engine's rules without threading it through props.
// Mounted once by main.tsx around the provider.
import { createContext, useContext, type ReactNode } from 'react';

import type { Engine } from './engine';

const EngineContext = createContext<Engine | null>(null);

export function EngineProvider({ engine, children }: { engine: Engine; children: ReactNode }) {
  return <EngineContext.Provider value={engine}>{children}</EngineContext.Provider>;
}

export function useEngine(): Engine {
  const engine = useContext(EngineContext);
  if (!engine) throw new Error('useEngine must be used inside EngineProvider');
  return engine;
}
