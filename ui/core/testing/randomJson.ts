// Test support: a seeded random source and JSON texts drawn from it, aimed
// at the corners where a JSON reader and writer can part from JavaScript's:
// numbers of every kind (huge and tiny exponents, -0, the 1e21 boundary,
// subnormals, more digits than a double holds, halfway roundings), strings
// with every escape, control characters, lone and paired surrogates, astral
// characters and U+2028, objects that repeat keys, and white space between
// every token. Texts are valid JSON unless a function says otherwise.
//
// Lone surrogates appear only as \u escapes: a raw one would not survive the
// UTF-8 encoding that carries a text to the engine.

// Mulberry32: small, fast and good enough to explore inputs; one seed gives
// one sequence everywhere.
export class Random {
  private state: number;

  constructor(seed: number) {
    this.state = seed >>> 0;
  }

  // A number in [0, 1).
  next(): number {
    this.state = (this.state + 0x6d2b79f5) >>> 0;
    let t = this.state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  }

  // An integer in [0, n).
  int(n: number): number {
    return Math.floor(this.next() * n);
  }

  // An integer in [low, high].
  between(low: number, high: number): number {
    return low + this.int(high - low + 1);
  }

  chance(probability: number): boolean {
    return this.next() < probability;
  }

  pick<T>(items: readonly T[]): T {
    return items[this.int(items.length)]!;
  }

  shuffle<T>(items: readonly T[]): T[] {
    const out = [...items];
    for (let i = out.length - 1; i > 0; i--) {
      const j = this.int(i + 1);
      [out[i], out[j]] = [out[j]!, out[i]!];
    }
    return out;
  }
}

// A seed from the environment variable `name` (decimal), else `fallback`.
export function seedFrom(name: string, fallback: number): number {
  const text = process.env[name];
  return text ? Number.parseInt(text, 10) >>> 0 : fallback;
}

// A count from the environment variable `name`, else `fallback`.
export function countFrom(name: string, fallback: number): number {
  const count = Number.parseInt(process.env[name] ?? '', 10);
  return Number.isFinite(count) && count > 0 ? count : fallback;
}

export interface TextOptions {
  // White space that may stand between tokens (JSON allows space, tab, LF, CR).
  readonly whitespace?: readonly string[];
  // Deepest nesting of arrays and objects.
  readonly maxDepth?: number;
}

const kAllWhitespace = [' ', '\t', '\n', '\r'];

// Literals at the edges of double reading and ECMAScript number writing.
export const kEdgeNumbers = [
  '0', '-0', '-0.0', '0e0', '-0E-0', '0.0e+5',
  '1e21', '1e+21', '1E21', '999999999999999900000', '999999999999999999999', '-1e21', '100000000000000000000',
  '123456789012345680000', '1e20', '1.5e21',
  '1e-7', '1.5e-7', '0.0000001', '0.000001', '0.0000015', '1e-6', '-1e-7',
  '5e-324', '4.9406564584124654e-324', '2.4703282292062327e-324', '2.4703282292062328e-324', '1e-324', '-5e-324',
  '2.2250738585072011e-308', '2.2250738585072014e-308', '2.225073858507201e-308',
  '1.7976931348623157e308', '1.7976931348623158e+308', '-1.7976931348623157e308',
  '9007199254740991', '9007199254740992', '9007199254740993', '9007199254740993.0000000000000000001',
  '18446744073709551616', '-9223372036854775808',
  '0.1', '0.2', '0.30000000000000004', '1.0000000000000002', '0.1000000000000000055511151231257827',
  '100', '1e2', '1E+2', '1e002', '0.5e1', '12.34e-5', '1.7e-322',
  // Out of a double's range: JavaScript reads Infinity, the engine refuses.
  '1.7976931348623159e308', '1e309', '-1e400',
  // More digits than any double needs.
  `0.${'0'.repeat(400)}1`, `1${'0'.repeat(400)}`, `1.${'0'.repeat(800)}1`, `${'9'.repeat(30)}.${'9'.repeat(30)}`,
];

function digits(random: Random, count: number): string {
  let out = '';
  for (let i = 0; i < count; i++) out += String(random.int(10));
  return out;
}

function isLowSurrogate(unit: number): boolean {
  return unit >= 0xdc00 && unit <= 0xdfff;
}

function randomDouble(random: Random): number {
  const view = new DataView(new ArrayBuffer(8));
  for (;;) {
    view.setUint32(0, random.int(2 ** 32));
    view.setUint32(4, random.int(2 ** 32));
    const value = view.getFloat64(0);
    if (Number.isFinite(value)) return value;
  }
}

export function randomNumberText(random: Random): string {
  switch (random.int(7)) {
    case 0:
      return random.pick(kEdgeNumbers);
    case 1: {
      // Integers, small and beyond 2^53.
      const text = String(random.between(1, 9)) + digits(random, random.int(random.chance(0.5) ? 4 : 25));
      return (random.chance(0.3) ? '-' : '') + text;
    }
    case 2:
      return String(randomDouble(random));
    case 3:
      return randomDouble(random).toExponential(random.int(21));
    case 4: {
      const value = randomDouble(random);
      return Math.abs(value) < 1e21 ? value.toFixed(random.int(21)) : String(value);
    }
    case 5: {
      // A mantissa and exponent written by hand, at any scale.
      const sign = random.chance(0.3) ? '-' : '';
      const whole = random.chance(0.2) ? '0' : String(random.between(1, 9)) + digits(random, random.int(20));
      const fraction = random.chance(0.6) ? `.${digits(random, random.between(1, 25))}` : '';
      const exponent = `${random.pick(['e', 'E'])}${random.pick(['', '+', '-'])}${random.between(0, 340)}`;
      return sign + whole + fraction + exponent;
    }
    default:
      // Fractions with few digits, the most common kind in real data.
      return (random.int(20000) / random.pick([1, 10, 100, 1000, 3])).toString();
  }
}

const kSimpleEscapes = ['\\"', '\\\\', '\\/', '\\b', '\\f', '\\n', '\\r', '\\t'];

function hex4(unit: number, random: Random): string {
  const text = unit.toString(16).padStart(4, '0');
  return `\\u${random.chance(0.5) ? text : text.toUpperCase()}`;
}

// One piece of a string literal's body, raw or escaped.
function stringPiece(random: Random): string {
  switch (random.int(12)) {
    case 0:
      return random.pick(kSimpleEscapes);
    case 1:
      return hex4(random.int(0x20), random); // an escaped control character
    case 2:
      return hex4(random.between(0xd800, 0xdbff), random); // a lone high surrogate
    case 3:
      return hex4(random.between(0xdc00, 0xdfff), random); // a lone low surrogate
    case 4: {
      const pair = String.fromCodePoint(random.between(0x10000, 0x10ffff));
      const high = pair.charCodeAt(0);
      const low = pair.charCodeAt(1);
      return random.chance(0.5) ? hex4(high, random) + hex4(low, random) : hex4(low, random) + hex4(high, random);
    }
    case 5:
      return String.fromCodePoint(random.between(0x10000, 0x10ffff)); // a raw astral character
    case 6:
      return random.pick(['\u2028', '\u2029', '\u007f', '\uffff', '\ufffe', '\ufeff', 'é', 'ß']);
    case 7:
      return random.pick([hex4(0x2028, random), hex4(0x2029, random), hex4(0x7f, random), hex4(0xfeff, random)]);
    case 8: {
      const code = random.between(0xa0, 0xffff);
      return code >= 0xd800 && code <= 0xdfff ? 'x' : String.fromCharCode(code); // raw BMP, no surrogates
    }
    case 9:
      return hex4(random.between(0x20, 0xffff), random);
    default: {
      const letters = 'abcdefghijklmnopqrstuvwxyz ABC0123456789-_.:|<>&\'';
      let out = '';
      for (let i = random.between(1, 6); i > 0; i--) out += random.pick([...letters]);
      return out;
    }
  }
}

export function randomStringText(random: Random): string {
  let body = '';
  for (let i = random.int(random.chance(0.8) ? 6 : 40); i > 0; i--) body += stringPiece(random);
  return `"${body}"`;
}

// Keys that JavaScript enumerates first, in ascending numeric order, whatever
// order the text gives them in.
const kArrayIndexKeys = ['"0"', '"1"', '"2"', '"10"', '"4294967294"'];
// Keys that look numeric but are ordinary (enumerated in insertion order).
const kNumericLookingKeys = ['"01"', '"-1"', '"4294967295"', '"1.5"', '"1e3"'];
const kCommonKeys = ['"a"', '"b"', '"id"', '""', '"__proto__"', '"constructor"', '"\\u0061"', '"é"', '"\u2028"'];

function randomKeyText(random: Random): string {
  const roll = random.int(10);
  if (roll < 5) return random.pick(kCommonKeys);
  if (roll < 6) return random.pick(kArrayIndexKeys);
  if (roll < 7) return random.pick(kNumericLookingKeys);
  return randomStringText(random);
}

class TextWriter {
  constructor(
    private readonly random: Random,
    private readonly whitespace: readonly string[],
    private readonly maxDepth: number,
  ) {}

  private space(): string {
    if (this.whitespace.length === 0 || !this.random.chance(0.15)) return '';
    let out = '';
    for (let i = this.random.between(1, 3); i > 0; i--) out += this.random.pick(this.whitespace);
    return out;
  }

  value(depth: number): string {
    const random = this.random;
    const roll = random.int(depth < this.maxDepth ? 10 : 7);
    let text: string;
    if (roll < 3) text = randomNumberText(random);
    else if (roll < 5) text = randomStringText(random);
    else if (roll < 7) text = random.pick(['null', 'true', 'false']);
    else if (roll < 8) text = this.container('[', ']', () => this.value(depth + 1));
    else text = this.container('{', '}', () => `${randomKeyText(random)}${this.space()}:${this.space()}${this.value(depth + 1)}`);
    return this.space() + text + this.space();
  }

  private container(open: string, close: string, item: () => string): string {
    const count = this.random.int(this.random.chance(0.9) ? 5 : 12);
    const items: string[] = [];
    for (let i = 0; i < count; i++) items.push(this.space() + item() + this.space());
    return open + (items.length ? items.join(',') : this.space()) + close;
  }
}

// A valid JSON text (numbers may lie outside a double's range).
export function randomJsonText(random: Random, options: TextOptions = {}): string {
  return new TextWriter(random, options.whitespace ?? kAllWhitespace, options.maxDepth ?? 4).value(0);
}

// Breaks a valid text in one of the ways a reader must refuse; the result is
// usually malformed, but callers that need certainty check with JSON.parse.
export function damagedJsonText(random: Random, text: string): string {
  let at = random.int(text.length + 1);
  if (isLowSurrogate(text.charCodeAt(at))) at--; // never split a surrogate pair
  const insert = (piece: string) => text.slice(0, at) + piece + text.slice(at);
  switch (random.int(8)) {
    case 0:
      return text.slice(0, at); // cut short
    case 1:
      return insert(random.pick([',', ':', '[', '{', ']', '}', '"', '\\', "'", '/']));
    case 2:
      return insert(String.fromCharCode(random.int(0x20))); // a raw control character
    case 3:
      return insert(random.pick(['\u00a0', '\ufeff', '\u2028', '\u000b', '\u000c']));
    case 4:
      return random.pick(['01', '1.', '.5', '+1', '-', '1e', '1e+', '0x10', 'NaN', 'Infinity', '-Infinity', '1_000']);
    case 5:
      return random.pick(['"\\x41"', '"\\u12"', '"\\u12G4"', '"\\U0041"', '"\\\'"', '"\\a"', '"abc']);
    case 6:
      return random.pick(['[1,]', '{"a":1,}', '{"a"}', '{1:2}', '[1 2]', '{"a":1 "b":2}', '[,1]', 'nul', 'True', '/*x*/1']);
    default:
      return `${text} ${random.pick(['1', '"x"', '[]', '{}', 'null'])}`; // two values
  }
}

// What a valid JSON text holds that JSON.parse's result may hide: every
// number literal and the deepest nesting of arrays and objects, members that
// a repeated key overwrites included.
export function scanJsonText(text: string): { numbers: string[]; depth: number } {
  const numbers: string[] = [];
  let depth = 0;
  let deepest = 0;
  for (let at = 0; at < text.length; at++) {
    const c = text[at]!;
    if (c === '"') {
      for (at++; text[at] !== '"'; at++) if (text[at] === '\\') at++;
    } else if (c === '[' || c === '{') {
      deepest = Math.max(deepest, ++depth);
    } else if (c === ']' || c === '}') {
      depth--;
    } else if (c === '-' || (c >= '0' && c <= '9')) {
      const end = text.slice(at).search(/[^-+.eE0-9]/);
      const literal = end < 0 ? text.slice(at) : text.slice(at, at + end);
      numbers.push(literal);
      at += literal.length - 1;
    }
  }
  return { numbers, depth: deepest };
}
