// The first screen: the product name, the engine's version and the outcome
// of the database round trip started at launch, above the screen's content.
import { Suspense, use, type ReactNode } from 'react';

import { probeText, type ProbeOutcome } from './databaseProbe';
import { useFirstFrameMark } from './useFirstFrameMark';

export interface FirstScreenProps {
  engineVersion: string;
  probe: Promise<ProbeOutcome>;
  children?: ReactNode;
}

export function FirstScreen({ engineVersion, probe, children }: FirstScreenProps) {
  useFirstFrameMark();
  return (
    <main className="first-screen">
      <h1 className="first-screen__title">Wrenfield</h1>
      <p className="first-screen__line">Engine {engineVersion}</p>
      <Suspense fallback={<p className="first-screen__line">Checking the database…</p>}>
        <ProbeStatus probe={probe} />
      </Suspense>
      {children}
    </main>
  );
}

function ProbeStatus({ probe }: { probe: Promise<ProbeOutcome> }) {
  const outcome = use(probe);
  const tone = outcome.ok ? 'first-screen__line' : 'first-screen__line first-screen__line--error';
  return <p className={tone}>{probeText(outcome)}</p>;
}
