#pragma once

class QObject;
struct ProgramState;

// For a French profile, Qt's own texts (the standard print, page and file
// dialogs, the buttons of its boxes) in French, from the translations the
// system carries (Debian: qt6-translations-l10n). They stay in force as long
// as `owner` lives. False when none were installed (another language, or the
// translations are missing: Qt's English texts then).
bool installQtTranslations(QObject* owner, const ProgramState& state);
