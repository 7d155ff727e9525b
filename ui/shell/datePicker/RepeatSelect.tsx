// The repeat choice: the five presets, the first shown as "Does not repeat".
// A rule no preset makes (typed as text) adds "Custom (kept)", chosen and
// left alone, so that rule survives the picker's other edits.
import { useEngine } from '../../core/engineContext';
import type { Due } from '../../core/entities';
import { presetOf, repeatPresets } from '../../schedule/dueLanguage';
import { setDueRecurrence } from '../../schedule/recurrence';

const kCustom = 'custom';

export interface RepeatSelectProps {
  value: Due | null;
  today: string;
  onChange(value: Due | null): void;
}

export function RepeatSelect({ value, today, onChange }: RepeatSelectProps) {
  const engine = useEngine();
  const presets = repeatPresets(engine);
  const chosen = presetOf(engine, value?.recurrence ?? null);

  const choose = (id: string) => {
    const preset = presets.find((candidate) => candidate.id === id);
    if (preset) onChange(setDueRecurrence(engine, value, preset.rule, today));
  };

  return (
    <div className="date-picker__row">
      <select
        aria-label="Repeat"
        className="date-picker__repeat"
        value={chosen}
        onChange={(event) => choose(event.target.value)}
      >
        {presets.map((preset) => (
          <option key={preset.id} value={preset.id}>
            {preset.id === 'none' ? 'Does not repeat' : preset.label}
          </option>
        ))}
        {chosen === kCustom && <option value={kCustom}>Custom (kept)</option>}
      </select>
    </div>
  );
}
