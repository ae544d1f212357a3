#pragma once

#include <QString>

// The database a user opened last from the menu (the demo or another one),
// kept in that user's own settings so that the next start opens it again; the
// program's folder belongs to the system and holds the office's choice only.
QString rememberedDatabase();
// An empty location forgets the choice: the office's database again.
void rememberDatabase(const QString& location);

// Where the demo database of this user lives, in the user's data folder.
QString demoDatabaseFile();
