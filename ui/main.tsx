// Start-up of the page: mark the platform and the stored sidebar width,
// listen to the host, start the engine, begin the database round trip and
// mount the main window with its views inside the data provider, with the
// status toast.
import { StrictMode, type ReactNode } from 'react';
import { createRoot } from 'react-dom/client';
import engineWasmUrl from 'wrenfield-engine.wasm?url';

import type { Engine } from './core/engine';
import { EngineProvider } from './core/engineContext';
import { loadEngine } from './core/engineLoader';
import { invoke, pageBridge, toError, type Invoke } from './core/hostBridge';
import { installHostEvents } from './core/hostEvents';
import { chooseLogSource } from './core/logStream';
import { TodoProvider } from './core/todoProvider';
import { InboxView, ProjectView, TodayView, UpcomingView } from './schedule/views';
import { registerCloseHandler } from './shell/closeHandler';
import { probeDatabase } from './shell/databaseProbe';
import { MainWindow, type MainWindowViews } from './shell/MainWindow';
import { markPlatform } from './shell/platformMark';
import { SaveGuard } from './shell/saveGuard';
import { SaveGuardProvider } from './shell/saveGuardContext';
import { StartFailure } from './shell/StartFailure';
import { readyLine } from './shell/startupLog';
import { StatusToast } from './shell/StatusToast';
import { applyStoredSidebarWidth } from './shell/useSidebarWidth';
import './styles/app.css';

declare global {
  interface Window {
    // For end-to-end tests and the developer tools.
    __wrenfield?: { invoke: Invoke; engine: Engine };
  }
}

const kViews: MainWindowViews = { inbox: InboxView, today: TodayView, upcoming: UpcomingView, project: ProjectView };

function mount(screen: ReactNode): void {
  const container = document.getElementById('root');
  if (!container) throw new Error('The page has no root element');
  createRoot(container).render(<StrictMode>{screen}</StrictMode>);
}

async function start(): Promise<void> {
  markPlatform(document.documentElement, navigator);
  applyStoredSidebarWidth();
  installHostEvents(window);
  const saveGuard = new SaveGuard();
  registerCloseHandler(saveGuard);

  let engine: Engine;
  let engineVersion: string;
  try {
    engine = await loadEngine(new URL(engineWasmUrl, window.location.href));
    engineVersion = engine.version();
  } catch (error) {
    const message = toError(error).message;
    console.error(`wrenfield: engine failed: ${message}`);
    mount(<StartFailure message={message} />);
    return;
  }
  window.__wrenfield = { invoke, engine };

  const probe = probeDatabase(invoke);
  void probe.then((outcome) => console.log(readyLine(engineVersion, outcome)));
  mount(
    <EngineProvider engine={engine}>
      <TodoProvider engine={engine} bridge={pageBridge} logSource={chooseLogSource(window)}>
        <SaveGuardProvider guard={saveGuard}>
          <MainWindow views={kViews} status={{ engineVersion, probe }} />
        </SaveGuardProvider>
        <StatusToast />
      </TodoProvider>
    </EngineProvider>,
  );
}

void start();
