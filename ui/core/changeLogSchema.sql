CREATE TABLE IF NOT EXISTS changes (
  hlc TEXT PRIMARY KEY NOT NULL,
  entity TEXT,
  id TEXT,
  field TEXT,
  value_json TEXT,
  synced INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS meta (
  key TEXT PRIMARY KEY,
  value TEXT
);
CREATE INDEX IF NOT EXISTS changes_page_content ON changes (id, hlc) WHERE entity = 'page' AND field = 'content';
