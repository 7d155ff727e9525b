// tools/seed_db/change_log_schema.h
//
// The change log's schema, as the app runs it at every open: compiled in
// from ui/core/changeLogSchema.sql, the one copy of it.
#pragma once

namespace wrenfield::seed {

extern const char kChangeLogSchema[];

}  // namespace wrenfield::seed
