// Syntax colours for code blocks: a shiki highlighter on the JavaScript
// regex engine (no WebAssembly, nothing fetched), with one light and one
// dark theme, which the kit shows through CSS variables by the editor's
// scheme. Each grammar is its own chunk, imported the first time a code
// block names its language; a language without a grammar stays plain.
import { createBundledHighlighter, type HighlighterGeneric } from 'shiki/core';
import { createJavaScriptRegexEngine } from 'shiki/engine/javascript';

const grammar = {
  bash: () => import('shiki/langs/bash.mjs'),
  c: () => import('shiki/langs/c.mjs'),
  css: () => import('shiki/langs/css.mjs'),
  go: () => import('shiki/langs/go.mjs'),
  html: () => import('shiki/langs/html.mjs'),
  java: () => import('shiki/langs/java.mjs'),
  javascript: () => import('shiki/langs/javascript.mjs'),
  json: () => import('shiki/langs/json.mjs'),
  markdown: () => import('shiki/langs/markdown.mjs'),
  python: () => import('shiki/langs/python.mjs'),
  rust: () => import('shiki/langs/rust.mjs'),
  sql: () => import('shiki/langs/sql.mjs'),
  typescript: () => import('shiki/langs/typescript.mjs'),
  yaml: () => import('shiki/langs/yaml.mjs'),
};

const kAliases: Record<string, keyof typeof grammar> = {
  sh: 'bash',
  shell: 'bash',
  js: 'javascript',
  md: 'markdown',
  py: 'python',
  rs: 'rust',
  ts: 'typescript',
  yml: 'yaml',
};

type Language = keyof typeof grammar | keyof typeof kAliases;
type Theme = 'github-light' | 'github-dark';

const createHighlighter = createBundledHighlighter<Language, Theme>({
  langs: { ...grammar, ...Object.fromEntries(Object.entries(kAliases).map(([alias, name]) => [alias, grammar[name]])) },
  themes: {
    'github-light': () => import('shiki/themes/github-light.mjs'),
    'github-dark': () => import('shiki/themes/github-dark.mjs'),
  },
  engine: () => createJavaScriptRegexEngine(),
});

// The kit expects a refused language as a rejected promise; shiki throws
// for one it has no grammar for, so the call is made asynchronous.
export async function createCodeHighlighter(): Promise<HighlighterGeneric<Language, Theme>> {
  const highlighter = await createHighlighter({ themes: ['github-light', 'github-dark'], langs: [] });
  return { ...highlighter, loadLanguage: async (...langs) => highlighter.loadLanguage(...langs) };
}
