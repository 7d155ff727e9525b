// The engine reads and writes JSON exactly as JavaScript does: a value sent
// to `echo` comes back as the text JSON.stringify writes for what JSON.parse
// reads. The only differences are the engine's documented refusals: a number
// beyond a double's range (JavaScript reads Infinity) and nesting deeper than
// the engine's limit are errors.
//
// WRENFIELD_JSON_SEED picks another random sequence, WRENFIELD_JSON_CASES
// runs more cases.
import { readFileSync } from 'node:fs';
import { beforeAll, describe, expect, it } from 'vitest';

import type { Engine } from './engine';
import { loadEngine } from './engineLoader';
import {
  Random,
  countFrom,
  damagedJsonText,
  kEdgeNumbers,
  randomJsonText,
  scanJsonText,
  seedFrom,
} from './testing/randomJson';

// The engine's nesting limit for arrays and objects, the args object included.
const kMaxDepth = 512;

let engine: Engine;
beforeAll(async () => {
  engine = await loadEngine(readFileSync(process.env.WRENFIELD_ENGINE_WASM ?? ''));
});

// The answer JavaScript semantics call for, or why the engine must refuse.
// The engine refuses an out-of-range number or too deep a nesting wherever
// it stands, even in a member that a repeated key overwrites later.
function expectedAnswer(argsText: string): { ok: string } | { refused: RegExp } {
  let args: { value: unknown };
  try {
    args = JSON.parse(argsText) as { value: unknown };
  } catch {
    return { refused: /malformed args/ };
  }
  const { numbers, depth } = scanJsonText(argsText);
  if (numbers.some((literal) => !Number.isFinite(Number(literal)))) return { refused: /number out of range/ };
  if (depth > kMaxDepth) return { refused: /nesting deeper than/ };
  return { ok: JSON.stringify({ ok: args.value }) };
}

interface Mismatch {
  text: string;
  want: string;
  got: string;
}

// Echoes each value text and lists every answer that differs from JavaScript's.
function mismatches(valueTexts: Iterable<string>): Mismatch[] {
  const found: Mismatch[] = [];
  for (const text of valueTexts) {
    const argsText = `{"value":${text}}`;
    const got = engine.callText('echo', argsText);
    const want = expectedAnswer(argsText);
    if ('ok' in want) {
      if (got !== want.ok) found.push({ text, want: want.ok, got });
      continue;
    }
    const answer = JSON.parse(got) as Record<string, unknown>;
    const refused = Object.keys(answer).join() === 'error' && want.refused.test(String(answer.error));
    if (!refused) found.push({ text, want: `an error matching ${want.refused}`, got });
  }
  return found;
}

// Fails listing the first few mismatches, each cut to a readable length.
function expectNone(found: Mismatch[], context = '') {
  const cut = (text: string) => (text.length > 240 ? `${text.slice(0, 240)}…` : text);
  const shown = found.slice(0, 3).map((m) => `\n  text ${cut(JSON.stringify(m.text))}\n  want ${cut(m.want)}\n  got  ${cut(m.got)}`);
  expect(found.length, `${context}${found.length} mismatches:${shown.join('')}`).toBe(0);
}

function* randomTexts(seed: number, count: number, make: (random: Random) => string) {
  const random = new Random(seed);
  for (let i = 0; i < count; i++) yield make(random);
}

describe('echo', () => {
  it('writes edge numbers as JavaScript does', () => {
    const signed = kEdgeNumbers.flatMap((n) => (n.startsWith('-') ? [n] : [n, `-${n}`]));
    expectNone(mismatches([...signed, `[${kEdgeNumbers.join(',')}]`]));
  });

  it.each([
    ['escapes of every kind', String.raw`"\" \\ \/ \b \f \n \r \t \u0000 \u001F \u007f \u00E9 \u2028 \u2029"`],
    ['raw characters JSON.stringify leaves alone', '"\u007f \u2028 \u2029 \ufeff \uffff é 𝄞 🐦"'],
    ['lone and reversed surrogates', String.raw`["\ud800", "\uDFFF", "a\udc00b", "\ude00\ud83d", "\ud83d\ude00"]`],
    ['a repeated key: first place, last value', '{"a":1,"b":2,"a":3}'],
    ['a repeated __proto__ key', '{"__proto__":{"x":1},"a":2,"__proto__":[3]}'],
    ['keys JavaScript enumerates first', '{"b":1,"10":2,"a":3,"2":4,"01":5,"4294967295":6,"4294967294":7}'],
    ['white space of every kind', ' \t\r\n[ 1 ,\t{ "a" :\r\n[ ] } , "x" ]\n'],
    ['empty containers', '[[],{},[{}],{"":[]}]'],
  ])('writes %s as JSON.stringify does', (_case, text) => {
    expectNone(mismatches([text]));
  });

  it('reads nesting up to its limit and refuses one level more', () => {
    const nested = (levels: number) => '['.repeat(levels) + ']'.repeat(levels);
    const answers = [kMaxDepth - 1, kMaxDepth].map((levels) => JSON.parse(engine.callText('echo', `{"value":${nested(levels)}}`)));
    expect(answers[0]).toEqual({ ok: JSON.parse(nested(kMaxDepth - 1)) });
    expect(Object.keys(answers[1])).toEqual(['error']);
  });

  it('writes random texts as JSON.stringify does', () => {
    const seed = seedFrom('WRENFIELD_JSON_SEED', 20250312);
    const found = mismatches(randomTexts(seed, countFrom('WRENFIELD_JSON_CASES', 3000), (r) => randomJsonText(r)));
    expectNone(found, `seed ${seed}: `);
  });

  it('refuses malformed texts with an error answer and reads on', () => {
    const seed = seedFrom('WRENFIELD_JSON_SEED', 20250313);
    const texts = randomTexts(seed, countFrom('WRENFIELD_JSON_CASES', 3000), (r) => damagedJsonText(r, randomJsonText(r)));
    const found = mismatches(texts);
    expectNone(found, `seed ${seed}: `);
    expect(engine.callText('echo', '{"value":"still here"}')).toBe('{"ok":"still here"}');
  });
});
