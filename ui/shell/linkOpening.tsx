// Opening a link from anywhere in the window: a live page opens in the
// page view (the task editor closes first, since the page takes the main
// area), a page that is gone says so, a web or mail link goes to the
// system's handler, and anything else does nothing.
import { createContext, useContext, useMemo, type ReactNode } from 'react';

import type { Engine } from '../core/engine';
import { invoke as hostInvoke, type Invoke } from '../core/hostBridge';
import { classifyTarget } from '../notes/pageTree';

export const kMissingPage = 'That page no longer exists';
export const kOpenLinkFailed = 'Could not open the link';

export type OpenLink = (href: string) => void;

export interface LinkOpeningContext {
  engine: Engine;
  openPage(pageId: string): void;
  notify(text: string): void;
  invoke?: Invoke | undefined;
}

export function makeOpenLink({ engine, openPage, notify, invoke }: LinkOpeningContext): OpenLink {
  const send = invoke ?? hostInvoke;
  return (href) => {
    const target = classifyTarget(engine, href);
    switch (target.kind) {
      case 'page':
        openPage(target.pageId);
        return;
      case 'missing-page':
        notify(kMissingPage);
        return;
      case 'external':
        send('opener.open_url', { url: target.url }).catch(() => notify(kOpenLinkFailed));
        return;
      case 'ignore':
        return;
    }
  };
}

const OpenLinkContext = createContext<OpenLink | null>(null);

export function LinkOpeningProvider({ context, children }: { context: LinkOpeningContext; children: ReactNode }) {
  const { engine, openPage, notify, invoke } = context;
  const openLink = useMemo(() => makeOpenLink({ engine, openPage, notify, invoke }), [engine, openPage, notify, invoke]);
  return <OpenLinkContext.Provider value={openLink}>{children}</OpenLinkContext.Provider>;
}

export function useOpenLink(): OpenLink {
  const openLink = useContext(OpenLinkContext);
  if (openLink === null) throw new Error('useOpenLink must be used inside the main window');
  return openLink;
}
