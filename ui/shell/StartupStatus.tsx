// What start-up found: the product name is the brand's; this shows the
// engine's version and the outcome of the database round trip begun at
// launch, and logs the first painted frame.
import { Suspense, use } from 'react';

import { probeText, type ProbeOutcome } from './databaseProbe';
import { useFirstFrameMark } from './useFirstFrameMark';
import '../styles/startupStatus.css';

export interface StartupStatusProps {
  engineVersion: string;
  probe: Promise<ProbeOutcome>;
}

export function StartupStatus({ engineVersion, probe }: StartupStatusProps) {
  useFirstFrameMark();
  return (
    <div className="startup-status">
      <p className="startup-status__line">Engine {engineVersion}</p>
      <Suspense fallback={<p className="startup-status__line">Checking the database…</p>}>
        <ProbeLine probe={probe} />
      </Suspense>
    </div>
  );
}

function ProbeLine({ probe }: { probe: Promise<ProbeOutcome> }) {
  const outcome = use(probe);
  const tone = outcome.ok ? 'startup-status__line' : 'startup-status__line startup-status__line--error';
  return <p className={tone}>{probeText(outcome)}</p>;
}
